// The function family: one member per t step, sampled like f(x).
#include "curves/family_curve.h"

#include <cmath>
#include <vector>

#include "common/bounded_text.h"
#include "common/number_format.h"
#include "curves/curve_environment.h"
#include "curves/curve_errors.h"
#include "curves/curve_export.h"
#include "curves/curve_functions.h"
#include "curves/same_bytes.h"
#include "curves/sampling.h"
#include "engine/parser.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/strings.h"
#include "platform/msgbox.h"

namespace vantrel::curves {
namespace {

// A family may take this much memory; past it, it counts as out of memory. A
// t range of millions of steps would take all memory before any allocation
// failed (the system promises memory it does not have) and the program would
// be killed.
constexpr double kFamilyMemoryBudget = 512.0 * 1024 * 1024;

// How many members the t loop makes, at most (the running sum may make one
// more than the quotient says).
double MemberCount(const settings::TFAMILYRANGE& family) {
  if (!(family.TMIN <= family.TMAX) || !(family.TMIN + family.TSTEP > family.TMIN)) return 1;
  return std::floor((family.TMAX - family.TMIN) / family.TSTEP) + 2;
}

}  // namespace

bool TFAMILYCURVE::TFailedCalculation::Matches(const settings::TSETTINGS& settings) const {
  return SameBytes(family, settings.RANGES.FAMILY) && values == settings.OPTIONS.VALUES &&
         SameBytes(xMin, settings.RANGES.XY.XMin) && SameBytes(xMax, settings.RANGES.XY.XMax);
}

TFAMILYCURVE::TFAMILYCURVE(const std::string& term, TCURVEOWNER* owner, const settings::TSETTINGS& settings)
    : TCURVE(owner, settings), TERM(CutText(term)) {
  Create();
}

TFAMILYCURVE::~TFAMILYCURVE() {
  DestroyLists();
  FREEFUNCTIONS();
}

std::uint8_t TFAMILYCURVE::MAKEFUNCTIONS() {
  CreateCurveVariables({"x", "t"});
  return ParseCurveTerm(TERM, FunctionHandle);
}

void TFAMILYCURVE::FREEFUNCTIONS() {
  ReleaseHandle(FunctionHandle);
  engine::ParserClearFreeVars();
}

bool TFAMILYCURVE::NEEDSUPDATE(const settings::TSETTINGS& settings) {
  if (Failed && Failed->Matches(settings)) return false;
  if (TCURVE::NEEDSUPDATE(settings)) return true;
  const settings::TFAMILYRANGE& now = settings.RANGES.FAMILY;
  return !SameBytes(LastRange.TMIN, now.TMIN) || !SameBytes(LastRange.TMAX, now.TMAX) ||
         !SameBytes(LastRange.TSTEP, now.TSTEP);
}

void TFAMILYCURVE::CALCULATE() {
  const TArrayRecycling recycling;
  DestroyLists();
  Failed.reset();
  const std::uint32_t n = ValueCount();
  const settings::VIEWRANGE& xy = Settings().RANGES.XY;
  const settings::TFAMILYRANGE& family = Settings().RANGES.FAMILY;
  const double step = FunctionStep(xy.XMin, xy.XMax, n);

  // The members share one x array; each adds its y values, result codes and
  // record. A family that cannot fit is refused before anything is sampled.
  const double memberBytes = static_cast<double>(ValueListBytes(n, false));
  double bytes = static_cast<double>(ValueListBytes(n, true)) - memberBytes;
  if (!(bytes + MemberCount(family) * memberBytes <= kFamilyMemoryBudget)) {
    OutOfMemory();
    return;
  }
  // The members are made in order first, then sampled together (on all
  // cores); members made before memory ran out are sampled all the same.
  std::vector<TVALUELIST*> members;
  bool outOfMemory = false;
  std::uint32_t k = 1;
  double t = family.TMIN;
  const TVALUELIST* first = nullptr;
  for (;;) {
    std::unique_ptr<TVALUELIST> made;
    try {
      bytes += memberBytes;
      if (bytes > kFamilyMemoryBudget) throw EALLOCCURVEMEM("VANTREL: Could not allocate memory for yList");
      const std::string name = "f_" + FormatFixed(k, 0);
      made = first ? std::make_unique<TVALUELIST>(name, *first) : std::make_unique<TVALUELIST>(name, n);
    } catch (const EALLOCCURVEMEM&) {
      outOfMemory = true;
      break;
    }
    TVALUELIST* member = AppendList(std::move(made));
    member->SETINDEX(0);
    member->SETT(t);
    member->SETCURVENUMBER(static_cast<std::uint8_t>((k - 1) % 10 + 1));
    members.push_back(member);
    first = first ? first : member;
    const double next = t + family.TSTEP;
    ++k;
    // A step that does not move t (zero, negative, too small or NaN, as only
    // a damaged key file can hold) would add members until memory runs out.
    if (!(next > t)) break;
    t = next;
    if (!(t <= family.TMAX)) break;
  }
  SampleFamilyMembers(members, FunctionHandle, xy.XMin, step);
  if (outOfMemory) {
    OutOfMemory();
    return;
  }
  LastRange = family;
}

void TFAMILYCURVE::OutOfMemory() {
  LibraryMessage(ids::kStrCalculateTitle, ids::kStrOutOfMemory, {}, platform::kMbIconCritical);
  const settings::TSETTINGS& settings = Settings();
  Failed = TFailedCalculation{settings.RANGES.FAMILY, settings.OPTIONS.VALUES, settings.RANGES.XY.XMin,
                              settings.RANGES.XY.XMax};
}

bool TFAMILYCURVE::EXPORT(std::uint16_t format, TExportFile& file) {
  const settings::TFAMILYRANGE& family = Settings().RANGES.FAMILY;
  TKindBlock kind;
  kind.termLines = [&](TExportText& out) {
    out.Comment(" f: x |---> f(x,t)");
    out.Comment(" f(x,t) = " + TERM);
    out.Key("TERM", TERM);
  };
  kind.rangeKeys = [&](TExportText& out) {
    out.Key("FAMILYTRANGE", TExportText::Range(family.TMIN, family.TMAX));
    out.Key("FAMILYTSTEPWIDTH", TExportText::Real(family.TSTEP));
  };
  kind.table = [&](TExportText& out) {
    ExportListTable(out, GetListHead(),
                    [](const TVALUELIST& l) { return l.GETNAME() + "(x,t = " + TExportText::Real(l.GETT()) + ")"; });
  };
  return WriteExportBlock(Settings(), format, file, kind);
}

void TFAMILYCURVE::SHOWERRORS() { ShowFailedSamples(*this, ids::kDlgErrors, {{ids::kCtlTerm, TERM}}); }

std::vector<TFailureList> TFAMILYCURVE::FailureLists() {
  std::vector<TFailureList> lists;
  for (const TVALUELIST* member = GetListHead(); member != nullptr; member = member->GETNEXTLIST()) {
    TFAILUREBLOCK head;
    head.list = member->GETNAME();
    head.term = TERM;
    head.t = member->GETT();
    lists.push_back({std::move(head), member, std::nullopt});
  }
  return lists;
}

TFailureExplainer TFAMILYCURVE::FailureExplainer(const TVALUELIST& list) {
  return [h = FunctionHandle, name = list.GETNAME(), t = list.GETT()](std::uint32_t i, double x) {
    engine::ParserSetVar("t", t);
    return ExplainAgain(i, name, "x", x, h);
  };
}

std::optional<std::pair<double, double>> TFAMILYCURVE::ParameterRange() const { return std::nullopt; }

std::vector<std::string> TFAMILYCURVE::TableColumns() const {
  std::vector<std::string> columns{"x"};
  for (const TVALUELIST* list : Lists())
    columns.push_back(list->GETNAME() + "(x,t = " + FormatShortest(list->GETT()) + ")");
  return columns;
}

}  // namespace vantrel::curves
