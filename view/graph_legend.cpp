// The legend of a view with several graphs: a box in the upper right corner
// with one line per graph, a short stroke and the graph's term(s), both in
// the graph's colour. The box is filled with the background so that the
// texts stay readable over the curves.
#include <algorithm>

#include "common/bounded_text.h"
#include "curves/curve_label.h"
#include "view/graph_colors.h"
#include "view/graph_view.h"

namespace vantrel::view {

namespace {

constexpr std::int32_t kMargin = 6;   // between the box and the window's edges
constexpr std::int32_t kPadding = 4;  // inside the box
constexpr std::int32_t kStroke = 18;  // the stroke before each label
// Long terms are shortened in the middle to at most this many bytes.
constexpr std::size_t kLongestLabel = 60;

}  // namespace

void TGRAPHVIEW::DrawLegend(platform::PresentationSpace& ps, const RECTL& target, const settings::TSETTINGS& settings) {
  if (!settings.LEGEND.SHOWN || curves_.size() < 2) return;
  const platform::FONTMETRICS font = ps.QueryFontMetrics();
  const std::int32_t lineHeight = std::max(font.maxAscender + std::max(font.maxDescender, 0) + 2, 1);
  std::vector<std::string> labels;
  std::int32_t widest = 0;
  for (const auto& curve : curves_) {
    labels.push_back(ElideMiddle(curves::CurveLabel(*curve), kLongestLabel));
    widest = std::max(widest, ps.TextWidth(labels.back()));
  }
  const std::int32_t width = kPadding + kStroke + kPadding + widest + kPadding;
  const std::int32_t height = kPadding * 2 + lineHeight * static_cast<std::int32_t>(labels.size());
  const std::int32_t right = target.xRight - kMargin;
  const std::int32_t top = target.yTop - kMargin;
  const RECTL box{right - width, top - height, right, top};
  ps.FillRect(box, settings.COLORS.BACKGROUND);
  ps.SetColor(settings.COLORS.SCALE);
  ps.Move({box.xLeft, box.yBottom});
  ps.Box(platform::BoxStyle::Outline, {box.xRight, box.yTop});
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const std::int32_t baseline =
        top - kPadding - lineHeight * static_cast<std::int32_t>(i + 1) + std::max(font.maxDescender, 0) + 1;
    const std::int32_t middle = baseline + font.xHeight / 2;
    ps.SetColor(GraphColor(settings.COLORS, i));
    ps.Move({box.xLeft + kPadding, middle});
    ps.Line({box.xLeft + kPadding + kStroke, middle});
    ps.Text({box.xLeft + kPadding * 2 + kStroke, baseline}, labels[i]);
  }
}

}  // namespace vantrel::view
