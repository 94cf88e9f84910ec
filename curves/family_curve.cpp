// The function family: one member per t step, sampled like f(x).
#include "curves/family_curve.h"

#include "common/bounded_text.h"
#include "common/number_format.h"
#include "curves/curve_environment.h"
#include "curves/curve_errors.h"
#include "curves/curve_functions.h"
#include "curves/curve_strings.h"
#include "curves/same_bytes.h"
#include "curves/sampling.h"

namespace vantrel::curves {
namespace {

constexpr double kBytesPerSample = 17;  // x, y and the result code
constexpr double kFamilyMemoryBudget = 512.0 * 1024 * 1024;

}  // namespace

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
  if (TCURVE::NEEDSUPDATE(settings)) return true;
  const settings::TFAMILYRANGE& now = settings.RANGES.FAMILY;
  return !SameBytes(LastRange.TMIN, now.TMIN) || !SameBytes(LastRange.TMAX, now.TMAX) ||
         !SameBytes(LastRange.TSTEP, now.TSTEP);
}

void TFAMILYCURVE::CALCULATE() {
  DestroyLists();
  const std::uint32_t n = ValueCount();
  const settings::VIEWRANGE& xy = Settings().RANGES.XY;
  const settings::TFAMILYRANGE& family = Settings().RANGES.FAMILY;
  const double step = FunctionStep(xy.XMin, xy.XMax, n);

  std::uint32_t k = 1;
  double t = family.TMIN;
  double bytes = 0;
  for (;;) {
    std::unique_ptr<TVALUELIST> made;
    try {
      // A t range of millions of steps would take all memory before any
      // allocation failed (the system promises memory it does not have) and
      // the program would be killed; past the budget it counts as failed.
      bytes += kBytesPerSample * static_cast<double>(n);
      if (bytes > kFamilyMemoryBudget) throw EALLOCCURVEMEM("VANTREL: Could not allocate memory for xList");
      made = std::make_unique<TVALUELIST>("f_" + FormatFixed(k, 0), n);
    } catch (const EALLOCCURVEMEM&) {
      CurveMessage(kStrCalculateTitle, kStrOutOfMemory, {}, kStyleError);
      return;
    }
    TVALUELIST* member = AppendList(std::move(made));
    member->SETINDEX(0);
    member->SETT(t);
    engine::ParserSetVar("t", t);
    member->SETCURVENUMBER(static_cast<std::uint8_t>((k - 1) % 10 + 1));
    SampleFunctionList(*member, FunctionHandle, "x", xy.XMin, step);
    const double next = t + family.TSTEP;
    ++k;
    // A step that does not move t (zero, negative, too small or NaN, as only
    // a damaged key file can hold) would add members until memory runs out.
    if (!(next > t)) break;
    t = next;
    if (!(t <= family.TMAX)) break;
  }
  LastRange = family;
}

void TFAMILYCURVE::SETCOMMANDS() { SetCurveCommands(false); }

}  // namespace vantrel::curves
