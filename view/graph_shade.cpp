// The area the integral dialog computes, shaded between the x axis and f
// from its lower to its upper bound: one vertical line per pixel column, the
// height interpolated between the samples around it. Painting evaluates
// nothing; where a sample failed the column stays empty.
#include <algorithm>
#include <cmath>

#include "platform/presentation_space.h"
#include "view/graph_colors.h"
#include "view/graph_view.h"

namespace vantrel::view {

namespace {

// How much of the curve's colour the tint keeps; the rest is background.
constexpr double kTintShare = 0.35;

std::int32_t Tint(std::int32_t color, std::int32_t background) {
  const std::uint32_t c = platform::ColorRgb(color), b = platform::ColorRgb(background);
  std::uint32_t rgb = 0;
  for (int shift = 16; shift >= 0; shift -= 8) {
    const double cc = (c >> shift) & 0xFF, bb = (b >> shift) & 0xFF;
    rgb |= static_cast<std::uint32_t>(std::lround(bb + (cc - bb) * kTintShare)) << shift;
  }
  return platform::RgbColor(rgb);
}

}  // namespace

void TGRAPHVIEW::DrawShade(platform::PresentationSpace& ps, const RECTL& target, const settings::TSETTINGS& settings) {
  if (!shade_) return;
  // Only a function graph of this view is shaded.
  const curves::TVALUELIST* list = FunctionList(shade_->curve);
  const std::size_t graph = GraphIndex(*shade_->curve);
  if (list == nullptr || list->GETCOUNT() < 2 || graph >= curves_.size() || curves_[graph].get() != shade_->curve)
    return;
  const double* xs = list->XData();
  const double* ys = list->YData();
  const std::uint8_t* codes = list->RCData();
  const std::uint32_t n = list->GETCOUNT();
  const double width = static_cast<double>(target.xRight) - target.xLeft;
  if (width <= 0) return;
  const double unitsPerPixel = (range_.XMax - range_.XMin) / width;
  const std::int32_t first = std::max(target.xLeft, WORLDTOWINDOW(shade_->from, 0.0, target).x);
  const std::int32_t last = std::min(target.xRight - 1, WORLDTOWINDOW(shade_->to, 0.0, target).x);
  const std::int32_t axis = std::clamp(WORLDTOWINDOW(0.0, 0.0, target).y, target.yBottom - 1, target.yTop + 1);
  ps.SetColor(Tint(GraphColor(settings.COLORS, graph), settings.COLORS.BACKGROUND));
  ps.SetLineType(platform::kLineDefault);
  std::uint32_t i = 0;  // the first sample at or right of the column
  for (std::int32_t column = first; column <= last; ++column) {
    const double x = range_.XMin + (column - target.xLeft) * unitsPerPixel;
    if (x < shade_->from || x > shade_->to) continue;
    while (i < n && xs[i] < x) ++i;
    if (i == 0 || i >= n || codes[i] != 0 || codes[i - 1] != 0) continue;
    const double share = (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
    const double y = ys[i - 1] + (ys[i] - ys[i - 1]) * share;
    if (!std::isfinite(y)) continue;
    const std::int32_t top = std::clamp(WORLDTOWINDOW(x, y, target).y, target.yBottom - 1, target.yTop + 1);
    ps.Move({column, axis});
    ps.Line({column, top});
  }
}

}  // namespace vantrel::view
