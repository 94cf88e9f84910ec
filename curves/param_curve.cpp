// The parameter curve: x(t) and y(t) sampled together into one list.
#include "curves/param_curve.h"

#include "common/bounded_text.h"
#include "curves/curve_environment.h"
#include "curves/curve_errors.h"
#include "curves/curve_functions.h"
#include "curves/curve_strings.h"
#include "curves/same_bytes.h"
#include "curves/sampling.h"

namespace vantrel::curves {

TPARAMCURVE::TPARAMCURVE(const std::string& termX, const std::string& termY, TCURVEOWNER* owner,
                         const settings::TSETTINGS& settings)
    : TCURVE(owner, settings), TERMX(CutText(termX)), TERMY(CutText(termY)) {
  Create();
}

TPARAMCURVE::~TPARAMCURVE() {
  // Done here because the base destructor can no longer reach this class's FREEFUNCTIONS.
  DestroyLists();
  FREEFUNCTIONS();
}

std::uint8_t TPARAMCURVE::MAKEFUNCTIONS() {
  CreateCurveVariables({"t"});
  std::uint8_t code = ParseCurveTerm(TERMX, XHandle);
  if (code != 0) return code;
  code = ParseCurveTerm(TERMY, YHandle);
  // A curve needs both terms, so a failing y term also gives up the x function already parsed.
  if (code != 0) ReleaseHandle(XHandle);
  return code;
}

void TPARAMCURVE::FREEFUNCTIONS() {
  ReleaseHandle(XHandle);
  ReleaseHandle(YHandle);
  engine::ParserClearFreeVars();
}

bool TPARAMCURVE::NEEDSUPDATE(const settings::TSETTINGS& settings) {
  if (TCURVE::NEEDSUPDATE(settings)) return true;
  const settings::TPARAMRANGE& now = settings.RANGES.PARAM;
  // Only the t range is compared here, the base class having checked its own settings first. The
  // comparison is by bytes, so a NaN bound does not force a new calculation every time.
  return !SameBytes(LastRange.TMIN, now.TMIN) || !SameBytes(LastRange.TMAX, now.TMAX);
}

void TPARAMCURVE::CALCULATE() {
  DestroyLists();
  const std::uint32_t n = ValueCount();
  TVALUELIST* list = AppendSingleList(n);
  // LastRange keeps its old value on this way out, so a changed t range still counts as needing an
  // update.
  if (list == nullptr) return;

  const settings::TPARAMRANGE& range = Settings().RANGES.PARAM;
  // For t from 0 to 6 and n = 600 the step is 0.01 and the last sample lies at 5.99.
  const double step = PeriodStep(range.TMIN, range.TMAX, n);
  SampleParameterList(*list, XHandle, YHandle, range.TMIN, step);
  LastRange = range;
}

void TPARAMCURVE::SETCOMMANDS() { SetCurveCommands(false); }

}  // namespace vantrel::curves
