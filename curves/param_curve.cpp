// The parameter curve: x(t) and y(t) sampled together into one list.
#include "curves/param_curve.h"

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

// The terms are cut before Create runs. Create is called here and not in the base constructor,
// because virtual calls reach this class's overrides only once the base is built.
TPARAMCURVE::TPARAMCURVE(const std::string& termX, const std::string& termY, TCURVEOWNER* owner,
                         const settings::TSETTINGS& settings)
    : TCURVE(owner, settings), TERMX(CutText(termX)), TERMY(CutText(termY)) {
  Create();
}

// Lists and functions are released here, since in the base destructor virtual calls no longer
// reach this class.
TPARAMCURVE::~TPARAMCURVE() {
  DestroyLists();
  FREEFUNCTIONS();
}

// Makes both functions or neither, and returns 0 or the code of the term that failed. The variable
// t is created first so that the terms can refer to it.
std::uint8_t TPARAMCURVE::MAKEFUNCTIONS() {
  CreateCurveVariables({"t"});
  std::uint8_t code = ParseCurveTerm(TERMX, XHandle);
  if (code != 0) return code;
  code = ParseCurveTerm(TERMY, YHandle);
  // Without y(t) the curve has no use for x(t), so its handle is given back before the code is
  // returned.
  if (code != 0) ReleaseHandle(XHandle);
  return code;
}

void TPARAMCURVE::FREEFUNCTIONS() {
  ReleaseHandle(XHandle);
  ReleaseHandle(YHandle);
  engine::ParserClearFreeVars();
}

// Besides what the base class checks, a t range that differs from the one last sampled asks for
// new samples. The bytes are compared, so an unchanged NaN bound does not count as a change.
bool TPARAMCURVE::NEEDSUPDATE(const settings::TSETTINGS& settings) {
  if (TCURVE::NEEDSUPDATE(settings)) return true;
  const settings::TPARAMRANGE& now = settings.RANGES.PARAM;
  return !SameBytes(LastRange.TMIN, now.TMIN) || !SameBytes(LastRange.TMAX, now.TMAX);
}

void TPARAMCURVE::CALCULATE() {
  DestroyLists();
  const std::uint32_t n = ValueCount();
  TVALUELIST* list = AppendSingleList(n);
  if (list == nullptr) return;

  const settings::TPARAMRANGE& range = Settings().RANGES.PARAM;
  // With a range of 0 to 10 and n = 5 the step is 2, and the samples lie at t = 0, 2, 4, 6 and 8.
  const double step = PeriodStep(range.TMIN, range.TMAX, n);
  SampleParameterList(*list, XHandle, YHandle, range.TMIN, step);
  // Stored only after sampling. When no list could be made, the early return leaves the former
  // range here.
  LastRange = range;
}

bool TPARAMCURVE::EXPORT(std::uint16_t format, TExportFile& file) {
  const settings::TPARAMRANGE& range = Settings().RANGES.PARAM;
  TKindBlock kind;
  kind.termLines = [&](TExportText& out) {
    out.Comment(" x: t |---> x(t)");
    out.Comment(" x(t) = " + TERMX);
    out.Comment(" y: t |---> y(t)");
    out.Comment(" y(t) = " + TERMY);
    out.Key("TERMX", TERMX);
    out.Key("TERMY", TERMY);
  };
  kind.rangeKeys = [&](TExportText& out) { out.Key("PARAMTRANGE", TExportText::Range(range.TMIN, range.TMAX)); };
  kind.table = [&](TExportText& out) {
    out.Columns({" t", "x(t)", "y(t)"});
    TVALUELIST* list = GetListHead();
    if (list == nullptr) return;
    // The rows are read through the list's own cursor, so it goes back to the start first.
    list->SETINDEX(0);
    const double n = Settings().OPTIONS.VALUES;
    for (std::uint32_t i = 1; i <= list->GETCOUNT(); ++i) {
      // The list holds x and y but not t, so t is computed again from the row number: for 0 to 10
      // with n = 5, row i = 3 gives 10 * 2 / 5 = 4.
      const double row[3] = {range.TMIN + (range.TMAX - range.TMIN) * (i - 1) / n, list->GETX(), list->GETY()};
      out.DataLine(row, 3);
      list->NEXT();
    }
  };
  return WriteExportBlock(Settings(), format, file, kind);
}

void TPARAMCURVE::SHOWERRORS() {
  if (GetListHead() == nullptr) return;
  ShowFailedSamples(*this, ids::kDlgParamErrors, {{ids::kCtlTerm, TERMX}, {ids::kCtlTermY, TERMY}});
}

std::vector<TFailureList> TPARAMCURVE::FailureLists() {
  if (GetListHead() == nullptr) return {};
  return {{{}, GetListHead(), ParameterRange()}};
}

TFailureExplainer TPARAMCURVE::FailureExplainer(const TVALUELIST&) {
  // The handles are copied into the closure, so it may be called only while the curve still holds
  // these functions.
  return [hx = XHandle, hy = YHandle](std::uint32_t i, double t) {
    engine::ParserSetVar("t", t);
    // x(t) is tried first because sampling evaluates y(t) only where x(t) succeeds.
    engine::ParserRenderFunction(hx);
    // When x(t) evaluates, the failure was in y(t).
    return engine::ParserGetLastError() == 0 ? ExplainAgain(i, "y", "t", t, hy) : ExplainAgain(i, "x", "t", t, hx);
  };
}

std::optional<std::pair<double, double>> TPARAMCURVE::ParameterRange() const {
  const settings::TPARAMRANGE& range = Settings().RANGES.PARAM;
  return std::make_pair(range.TMIN, range.TMAX);
}

std::vector<std::string> TPARAMCURVE::TableColumns() const { return {"t", "x(t)", "y(t)"}; }

}  // namespace vantrel::curves
