// The table of curve kinds.
#include "curves/curve_factory.h"

#include <stdexcept>

#include "curves/family_curve.h"
#include "curves/func_curve.h"
#include "curves/param_curve.h"
#include "curves/polar_curve.h"

namespace vantrel::curves {
namespace {

using settings::TERMLIST;
using Terms = std::vector<std::string>;

// One row per kind. The length of lists doubles as the number of terms, so it has to match the
// terms that make reads.
struct TCurveKind {
  std::uint16_t kind;
  // The term list of each term, in the order of the terms.
  std::vector<TERMLIST> lists;
  // Reads t[0], and t[1] for the parameter curve, without checking; CreateCurve compares the count
  // before it calls this.
  std::unique_ptr<TCURVE> (*make)(const Terms& terms, const settings::TSETTINGS& settings);
};

// A new kind needs a row here to be known to the three functions below. The nullptr in each call
// is the owner view.
const TCurveKind kKinds[] = {
    {kKindFunction,
     {TERMLIST::FUNCTION},
     [](const Terms& t, const settings::TSETTINGS& s) -> std::unique_ptr<TCURVE> {
       return std::make_unique<TFUNCCURVE>(t[0], nullptr, s);
     }},
    {kKindFamily,
     {TERMLIST::FAMILY},
     [](const Terms& t, const settings::TSETTINGS& s) -> std::unique_ptr<TCURVE> {
       return std::make_unique<TFAMILYCURVE>(t[0], nullptr, s);
     }},
    {kKindParameter,
     {TERMLIST::PARAMX, TERMLIST::PARAMY},
     [](const Terms& t, const settings::TSETTINGS& s) -> std::unique_ptr<TCURVE> {
       return std::make_unique<TPARAMCURVE>(t[0], t[1], nullptr, s);
     }},
    {kKindPolar,
     {TERMLIST::POLAR},
     [](const Terms& t, const settings::TSETTINGS& s) -> std::unique_ptr<TCURVE> {
       return std::make_unique<TPOLARCURVE>(t[0], nullptr, s);
     }},
};

// Null for an unknown number; each caller decides what that means: 0 terms, an empty list or an
// exception.
const TCurveKind* Find(std::uint16_t kind) {
  for (const TCurveKind& entry : kKinds)
    if (entry.kind == kind) return &entry;
  return nullptr;
}

}  // namespace

std::size_t CurveTermCount(std::uint16_t kind) {
  const TCurveKind* entry = Find(kind);
  return entry == nullptr ? 0 : entry->lists.size();
}

// Follows the order of lists, so the result can go straight to CreateCurve: for kKindParameter it
// is the first entry of PARAMX, then that of PARAMY.
std::vector<std::string> EnteredTerms(std::uint16_t kind, const settings::TTERMS& terms) {
  std::vector<std::string> entered;
  if (const TCurveKind* entry = Find(kind))
    for (TERMLIST list : entry->lists) entered.push_back(terms[list][0]);
  return entered;
}

std::unique_ptr<TCURVE> CreateCurve(std::uint16_t kind, const std::vector<std::string>& terms,
                                    const settings::TSETTINGS& settings) {
  const TCurveKind* entry = Find(kind);
  if (entry == nullptr) throw std::invalid_argument("no curve kind " + std::to_string(kind));
  // Guards the indexing in make. One term for kind 3 raises "curve kind 3 takes 2 term(s), not 1".
  if (terms.size() != entry->lists.size())
    throw std::invalid_argument("curve kind " + std::to_string(kind) + " takes " + std::to_string(entry->lists.size()) +
                                " term(s), not " + std::to_string(terms.size()));
  return entry->make(terms, settings);
}

}  // namespace vantrel::curves
