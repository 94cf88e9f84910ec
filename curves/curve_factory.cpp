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

// One row of the table below. The size of `lists` is also the number of terms `make` expects, so
// the two must change together.
struct TCurveKind {
  std::uint16_t kind;
  // The term list of each term, in the order of the terms.
  std::vector<TERMLIST> lists;
  std::unique_ptr<TCURVE> (*make)(const Terms& terms, const settings::TSETTINGS& settings);
  TSampledRange (*range)(settings::TRANGES& ranges);
};

// The order of the rows does not matter, because Find searches by kind number. A new kind needs a
// row here before any of the functions below accept it.
const TCurveKind kKinds[] = {
    {kKindFunction,
     {TERMLIST::FUNCTION},
     [](const Terms& t, const settings::TSETTINGS& s) -> std::unique_ptr<TCURVE> {
       return std::make_unique<TFUNCCURVE>(t[0], nullptr, s);
     },
     [](settings::TRANGES& r) {
       // The result holds references to the fields of `r`: writing to min or max changes the
       // caller's ranges, which must outlive it.
       return TSampledRange{r.XY.XMin, r.XY.XMax, true};
     }},
    {kKindFamily,
     {TERMLIST::FAMILY},
     [](const Terms& t, const settings::TSETTINGS& s) -> std::unique_ptr<TCURVE> {
       return std::make_unique<TFAMILYCURVE>(t[0], nullptr, s);
     },
     [](settings::TRANGES& r) {
       return TSampledRange{r.XY.XMin, r.XY.XMax, true};
     }},
    {kKindParameter,
     {TERMLIST::PARAMX, TERMLIST::PARAMY},
     [](const Terms& t, const settings::TSETTINGS& s) -> std::unique_ptr<TCURVE> {
       return std::make_unique<TPARAMCURVE>(t[0], t[1], nullptr, s);
     },
     [](settings::TRANGES& r) {
       return TSampledRange{r.PARAM.TMIN, r.PARAM.TMAX, false};
     }},
    {kKindPolar,
     {TERMLIST::POLAR},
     [](const Terms& t, const settings::TSETTINGS& s) -> std::unique_ptr<TCURVE> {
       return std::make_unique<TPOLARCURVE>(t[0], nullptr, s);
     },
     [](settings::TRANGES& r) {
       return TSampledRange{r.POLAR.PHIMIN, r.POLAR.PHIMAX, false};
     }},
};

const TCurveKind& Find(std::uint16_t kind) {
  for (const TCurveKind& entry : kKinds)
    if (entry.kind == kind) return entry;
  throw std::invalid_argument("no curve kind " + std::to_string(kind));
}

}  // namespace

std::size_t CurveTermCount(std::uint16_t kind) { return Find(kind).lists.size(); }

// Index 0 is the first entry of each term list. For kKindParameter the result is the x term
// followed by the y term, the order CreateCurve expects.
std::vector<std::string> EnteredTerms(std::uint16_t kind, const settings::TTERMS& terms) {
  std::vector<std::string> entered;
  for (TERMLIST list : Find(kind).lists) entered.push_back(terms[list][0]);
  return entered;
}

TSampledRange SampledRange(std::uint16_t kind, settings::TRANGES& ranges) { return Find(kind).range(ranges); }

std::unique_ptr<TCURVE> CreateCurve(std::uint16_t kind, const std::vector<std::string>& terms,
                                    const settings::TSETTINGS& settings) {
  const TCurveKind& entry = Find(kind);
  // Must come before `make`, whose functions index the terms unchecked: kKindParameter with a
  // single term would otherwise read t[1] past the end of the vector.
  if (terms.size() != entry.lists.size())
    throw std::invalid_argument("curve kind " + std::to_string(kind) + " takes " + std::to_string(entry.lists.size()) +
                                " term(s), not " + std::to_string(terms.size()));
  // Sampling happens inside the constructor called here, so an exception from it passes straight
  // to the caller and no curve is returned.
  return entry.make(terms, settings);
}

}  // namespace vantrel::curves
