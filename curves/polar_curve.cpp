// The polar curve: r(phi) sampled and stored as Cartesian points.
#include "curves/polar_curve.h"

#include "common/bounded_text.h"
#include "curves/curve_environment.h"
#include "curves/curve_errors.h"
#include "curves/curve_functions.h"
#include "curves/curve_strings.h"
#include "curves/same_bytes.h"
#include "curves/sampling.h"

namespace vantrel::curves {

TPOLARCURVE::TPOLARCURVE(const std::string& term, TCURVEOWNER* owner, const settings::TSETTINGS& settings)
    : TCURVE(owner, settings), TERM(CutText(term)) {
  // Runs once this class's overrides can be reached by virtual calls, which is not yet so in the
  // base constructor.
  Create();
}

TPOLARCURVE::~TPOLARCURVE() {
  DestroyLists();
  FREEFUNCTIONS();
}

std::uint8_t TPOLARCURVE::MAKEFUNCTIONS() {
  CreateCurveVariables({"phi"});
  return ParseCurveTerm(TERM, FunctionHandle);
}

void TPOLARCURVE::FREEFUNCTIONS() {
  ReleaseHandle(FunctionHandle);
  engine::ParserClearFreeVars();
}

bool TPOLARCURVE::NEEDSUPDATE(const settings::TSETTINGS& settings) {
  if (TCURVE::NEEDSUPDATE(settings)) return true;
  const settings::TPOLARRANGE& now = settings.RANGES.POLAR;
  // Compares bits, not numbers: a bound going from 0.0 to -0.0 triggers a recalculation, an
  // unchanged NaN does not.
  return !SameBytes(LastRange.PHIMIN, now.PHIMIN) || !SameBytes(LastRange.PHIMAX, now.PHIMAX);
}

void TPOLARCURVE::CALCULATE() {
  DestroyLists();
  const std::uint32_t n = ValueCount();
  TVALUELIST* list = AppendSingleList(n);
  // Without a list nothing is sampled, and LastRange goes on describing the last range that was.
  if (list == nullptr) return;

  const settings::TPOLARRANGE& range = Settings().RANGES.POLAR;
  // The step is the range divided by n, so a range of one full period does not sample its starting
  // point a second time at the end.
  const double step = PeriodStep(range.PHIMIN, range.PHIMAX, n);
  SamplePolarList(*list, FunctionHandle, range.PHIMIN, step);
  // Stored only after sampling, as NEEDSUPDATE measures new settings against it.
  LastRange = range;
}

void TPOLARCURVE::SETCOMMANDS() { SetCurveCommands(false); }

}  // namespace vantrel::curves
