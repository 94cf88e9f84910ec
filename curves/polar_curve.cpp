// The polar curve: r(phi) sampled and stored as Cartesian points.
#include "curves/polar_curve.h"

#include <cmath>
#include <numbers>

#include "common/bounded_text.h"
#include "curves/curve_environment.h"
#include "curves/curve_errors.h"
#include "curves/curve_export.h"
#include "curves/curve_functions.h"
#include "curves/same_bytes.h"
#include "curves/sampling.h"
#include "engine/parser.h"
#include "ids/controls.h"
#include "ids/dialogs.h"

namespace vantrel::curves {

// Create needs TERM in place and this class's overrides reachable, so it is called in this body,
// after the base and the members are built.
TPOLARCURVE::TPOLARCURVE(const std::string& term, TCURVEOWNER* owner, const settings::TSETTINGS& settings)
    : TCURVE(owner, settings), TERM(CutText(term)) {
  Create();
}

// The base destructor could no longer reach this class's FREEFUNCTIONS, so the clean-up is done
// here.
TPOLARCURVE::~TPOLARCURVE() {
  DestroyLists();
  FREEFUNCTIONS();
}

// The variable phi has to exist before the term that uses it is parsed. The parser's code is
// handed on to the caller, 0 meaning success.
std::uint8_t TPOLARCURVE::MAKEFUNCTIONS() {
  CreateCurveVariables({"phi"});
  return ParseCurveTerm(TERM, FunctionHandle);
}

void TPOLARCURVE::FREEFUNCTIONS() {
  ReleaseHandle(FunctionHandle);
  // This acts on the parser as a whole and not on this curve's handle alone.
  engine::ParserClearFreeVars();
}

// The base class's check comes first; after it, only a changed phi range asks for new samples.
bool TPOLARCURVE::NEEDSUPDATE(const settings::TSETTINGS& settings) {
  if (TCURVE::NEEDSUPDATE(settings)) return true;
  const settings::TPOLARRANGE& now = settings.RANGES.POLAR;
  return !SameBytes(LastRange.PHIMIN, now.PHIMIN) || !SameBytes(LastRange.PHIMAX, now.PHIMAX);
}

// Replaces the old samples by n new ones. When no list can be made, the curve stays without one
// and LastRange keeps its former value.
void TPOLARCURVE::CALCULATE() {
  DestroyLists();
  const std::uint32_t n = ValueCount();
  TVALUELIST* list = AppendSingleList(n);
  if (list == nullptr) return;

  const settings::TPOLARRANGE& range = Settings().RANGES.POLAR;
  // For 0 to 6 with n = 3 the step is 2, so phi takes the values 0, 2 and 4 and stops short of 6.
  const double step = PeriodStep(range.PHIMIN, range.PHIMAX, n);
  SamplePolarList(*list, FunctionHandle, range.PHIMIN, step);
  LastRange = range;
}

bool TPOLARCURVE::EXPORT(std::uint16_t format, TExportFile& file) {
  const settings::TPOLARRANGE& range = Settings().RANGES.POLAR;
  TKindBlock kind;
  kind.termLines = [&](TExportText& out) {
    out.Comment(" r: phi |---> r(phi)");
    out.Comment(" r(phi) = " + TERM);
    out.Key("TERM", TERM);
  };
  kind.rangeKeys = [&](TExportText& out) { out.Key("PHIRANGE", TExportText::Range(range.PHIMIN, range.PHIMAX)); };
  kind.table = [&](TExportText& out) {
    out.Columns({" phi", "r(phi)", "x", "y"});
    TVALUELIST* list = GetListHead();
    if (list == nullptr) return;
    // GETX and GETY read at the list's cursor, which must start at the first sample and move on
    // once per row.
    list->SETINDEX(0);
    for (std::uint32_t i = 0; i < list->GETCOUNT(); ++i) {
      // The list keeps Cartesian points, so both polar columns are worked out from x and y: the
      // point (3, 4) gives the radius 5 and the angle atan(4/3), about 0.927. Because y is tested
      // before x, the origin gets the angle 0, and the division is reached only with x other than
      // 0.
      const double x = list->GETX();
      const double y = list->GETY();
      // The angle of the stored point as arctan(y/x), not the sampled phi.
      const double phi = y == 0 ? 0.0 : (x == 0 ? std::numbers::pi / 2 : std::atan(y / x));
      const double row[4] = {phi, std::sqrt(x * x + y * y), x, y};
      out.DataLine(row, 4);
      list->NEXT();
    }
  };
  return WriteExportBlock(Settings(), format, file, kind);
}

// Without a list there are no samples to report on, so no dialog opens.
void TPOLARCURVE::SHOWERRORS() {
  if (GetListHead() == nullptr) return;
  ShowFailedSamples(*this, ids::kDlgErrors, {{ids::kCtlTerm, TERM}});
}

// The one list goes with the phi range, so that a failed sample can be named by its angle.
std::vector<TFailureList> TPOLARCURVE::FailureLists() {
  if (GetListHead() == nullptr) return {};
  return {{{}, GetListHead(), ParameterRange()}};
}

TFailureExplainer TPOLARCURVE::FailureExplainer(const TVALUELIST&) {
  // Evaluates again at the failed phi to get the reason. The closure holds a copy of the handle,
  // which has to be still in use by the curve when it is called.
  return [h = FunctionHandle](std::uint32_t i, double phi) { return ExplainAgain(i, "f", "phi", phi, h); };
}

std::optional<std::pair<double, double>> TPOLARCURVE::ParameterRange() const {
  const settings::TPOLARRANGE& range = Settings().RANGES.POLAR;
  return std::make_pair(range.PHIMIN, range.PHIMAX);
}

// These are the angle and the stored point; the radius is a column of the export table only.
std::vector<std::string> TPOLARCURVE::TableColumns() const { return {"phi", "x", "y"}; }

}  // namespace vantrel::curves
