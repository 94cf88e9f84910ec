// The integral of a function curve, over its x range or between bounds, and
// the integral dialog with its bound fields.
#include "curves/integral_dialog.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "curves/curve_environment.h"
#include "curves/curve_owner.h"
#include "curves/function_analysis.h"
#include "curves/integral_text.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/strings.h"
#include "platform/msgbox.h"

namespace vantrel::curves {

namespace {

// Reads a bound field; none after the entry-field message naming it.
std::optional<double> ReadBound(const platform::Dialog& dialog, std::uint16_t field, std::uint32_t name) {
  const std::optional<double> value = ParseDouble(dialog.Text(field));
  if (value && std::isfinite(*value)) return value;
  LibraryMessage(ids::kStrFieldErrorTitle, ids::kStrBadNumber, {LibraryString(name)}, platform::kMbIconCritical);
  return std::nullopt;
}

// The quadrature of f over [low, high], low <= high. Where a sample failed,
// f is examined first: a gap narrower than the quadrature's pieces would
// otherwise go unseen.
TIntegralResult IntegralOver(TFUNCCURVE& f, double low, double high) {
  std::vector<double> failed;
  if (const TVALUELIST* L = f.List(0))
    for (std::uint32_t i = 0; i < L->GETCOUNT(); ++i)
      if (L->RCData()[i] != 0 && L->XData()[i] >= low && L->XData()[i] <= high) failed.push_back(L->XData()[i]);
  const engine::THandle h = f.Handle(0);
  const TPointFunction value = [h](double x) {
    engine::ParserSetVar("x", x);
    const double y = engine::ParserRenderFunction(h);
    return TPointValue{y, engine::ParserGetLastError()};
  };
  return IntegrateFunction(value, low, high, failed);
}

}  // namespace

std::optional<TIntegralResult> Integral(TFUNCCURVE& f) {
  f.UPDATE();
  const TVALUELIST* L = f.GetListHead();
  if (L == nullptr || L->GETCOUNT() < 2) return std::nullopt;
  const settings::VIEWRANGE& xy = f.Settings().RANGES.XY;
  return IntegralOver(f, std::min(xy.XMin, xy.XMax), std::max(xy.XMin, xy.XMax));
}

TIntegralResult IntegralBetween(TFUNCCURVE& f, double a, double b) {
  if (a == b) return TIntegralResult{};
  TIntegralResult result = IntegralOver(f, std::min(a, b), std::max(a, b));
  if (a > b) result.value = -result.value;
  return result;
}

void RunIntegralDialog(TFUNCCURVE& f) {
  f.UPDATE();
  const TVALUELIST* L = f.GetListHead();
  if (L == nullptr || L->GETCOUNT() < 2) return;
  TCURVEOWNER* view = f.GetOwnerView();
  const auto compute = [&f, view](platform::Dialog& dialog) {
    const std::optional<double> a = ReadBound(dialog, ids::kCtlLowerBound, ids::kStrLowerBound);
    if (!a) return;
    const std::optional<double> b = ReadBound(dialog, ids::kCtlUpperBound, ids::kStrUpperBound);
    if (!b) return;
    dialog.SetText(ids::kCtlIntegralValue, IntegralValueText(IntegralBetween(f, *a, *b)));
    if (view) view->SHADEAREA(&f, *a, *b);
  };
  std::unique_ptr<platform::Dialog> dialog =
      LoadLibraryDialog(ids::kDlgIntegral, [compute](platform::Dialog& d, const platform::DialogEvent& event) {
        if (event.kind != platform::DialogEvent::Kind::kCommand || event.id != ids::kCtlIntegralCompute) return false;
        compute(d);
        return true;
      });
  if (dialog == nullptr) return;
  const settings::VIEWRANGE& xy = f.Settings().RANGES.XY;
  dialog->SetText(ids::kCtlTerm, f.Term());
  const std::vector<std::string> bounds = IntegralBoundTexts(xy.XMin, xy.XMax);
  dialog->SetText(ids::kCtlLowerBound, bounds[0]);
  dialog->SetText(ids::kCtlUpperBound, bounds[1]);
  dialog->SetFocus(ids::kCtlLowerBound);
  // The first value is over the x range itself, not over its rounded text.
  const std::optional<TIntegralResult> I = Integral(f);
  if (I) dialog->SetText(ids::kCtlIntegralValue, IntegralValueText(*I));
  if (view) view->SHADEAREA(&f, std::min(xy.XMin, xy.XMax), std::max(xy.XMin, xy.XMax));
  RunLibraryDialog(*dialog);
  if (view) view->SHADEAREA(nullptr, 0.0, 0.0);
}

}  // namespace vantrel::curves
