// Painting the graph: background, axes, arrowheads, scales with their labels,
// then the curves.
#include <algorithm>

#include "common/number_format.h"
#include "view/graph_view.h"
#include "view/scale_labels.h"

namespace vantrel::view {

namespace {

// a + d in device coordinates; saturates instead of overflowing when a lies
// at the far end of the 32-bit range (an origin far outside the window).
std::int32_t Shift(std::int32_t a, double d) { return RoundToInt(static_cast<double>(a) + d); }

// The x step in automatic mode depends on the label width and the labels on
// the step: start from the texts of the range's ends (as long as a label may
// be) and widen until the labels of the chosen step fit.
std::optional<SCALESTEP> XScaleStep(const settings::TSCALEOPTIONS& scale, const SCALEAXIS& axis, int digits,
                                    const platform::FONTMETRICS& font, double& labelWidth) {
  std::size_t n = std::max(FormatFixed(axis.min, digits).size(), FormatFixed(axis.max, digits).size());
  n = std::min(n, kLongestFixedLabel);
  std::optional<SCALESTEP> step;
  for (int round = 0; round < 4; ++round) {
    labelWidth = static_cast<double>(n) * (font.averageCharWidth + 1);
    step = ChooseScaleStep(scale.MODE, axis, scale.STEPX, scale.QUANTITYX, labelWidth);
    if (!step) return step;
    std::size_t longest = 0;
    for (const std::string& text : ScaleLabelTexts(ScaleMarks(axis, *step), step->step, digits))
      longest = std::max(longest, text.size());
    if (longest <= n) break;
    n = longest;
  }
  return step;
}

}  // namespace

void TGRAPHVIEW::PAINTGRAPH(platform::PresentationSpace& ps, const RECTL& target, const settings::TSETTINGS& settings) {
  PAINTMEASURES& m = measures_;
  m.settings = &settings;
  m.target = target;
  m.font = ps.QueryFontMetrics();
  m.markLength = RoundToInt(m.font.xHeight * 0.7);
  m.labelHeight = RoundHalfAway(m.font.maxAscender * 1.1);
  const int digits = settings.OPTIONS.CAPTION.DIGITS;
  const std::size_t n = std::max(FormatFixed(range_.XMin, digits).size(), FormatFixed(range_.XMax, digits).size());
  m.labelWidth = static_cast<double>(std::min(n, kLongestFixedLabel)) * (m.font.averageCharWidth + 1);

  ps.SetMix(platform::Mix::Overpaint);
  ps.SetLineType(platform::kLineDefault);
  ps.FillRect(target, settings.COLORS.BACKGROUND);
  // Only a view whose settings never held a usable range has none; there is
  // nothing to map then.
  if (!IsValidRange(range_)) {
    m.settings = nullptr;
    return;
  }
  const POINTL origin = WORLDTOWINDOW(0.0, 0.0, target);
  m.origin = origin;
  DrawShade(ps, target, settings);

  ps.SetColor(settings.COLORS.AXIS);
  ps.Move({origin.x, target.yBottom});
  ps.Line({origin.x, target.yTop});
  ps.Move({target.xLeft, origin.y});
  ps.Line({target.xRight, origin.y});

  const std::int32_t mark = m.markLength;
  ps.SetColor(settings.COLORS.SCALE);
  ps.Move({target.xRight, origin.y});
  ps.Line({Shift(target.xRight, -mark), Shift(origin.y, -mark)});
  ps.Move({target.xRight, origin.y});
  ps.Line({Shift(target.xRight, -mark), Shift(origin.y, mark)});
  ps.Move({origin.x, target.yTop});
  ps.Line({Shift(origin.x, -mark), Shift(target.yTop, -mark)});
  ps.Move({origin.x, target.yTop});
  ps.Line({Shift(origin.x, mark), Shift(target.yTop, -mark)});

  const settings::TSCALEOPTIONS& scale = settings.OPTIONS.SCALE;
  const double w = static_cast<double>(target.xRight) - target.xLeft;
  const double h = static_cast<double>(target.yTop) - target.yBottom;
  if (w > 0) {
    const SCALEAXIS x{range_.XMin, range_.XMax, w / (range_.XMax - range_.XMin), target.xLeft, target.xRight, origin.x};
    if (auto step = XScaleStep(scale, x, digits, m.font, m.labelWidth)) DRAWSCALE(ps, AXIS::X, x, *step);
  }
  if (h > 0) {
    const SCALEAXIS y{range_.YMin, range_.YMax, h / (range_.YMax - range_.YMin), target.yBottom, target.yTop, origin.y};
    if (auto step = ChooseScaleStep(scale.MODE, y, scale.STEPY, scale.QUANTITYY, m.labelHeight))
      DRAWSCALE(ps, AXIS::Y, y, *step);
  }

  for (const auto& curve : curves_) curve->DRAWCURVE(target, ps);
  DrawLegend(ps, target, settings);
  DrawTraceMarker(ps, target);
  ps.Flush();
  m.settings = nullptr;
}

void TGRAPHVIEW::DRAWSCALE(platform::PresentationSpace& ps, AXIS axis, const SCALEAXIS& scaleAxis,
                           const SCALESTEP& step) {
  const PAINTMEASURES& m = measures_;
  const settings::TSETTINGS& settings = m.settings ? *m.settings : Settings();
  const settings::TOPTIONS& options = settings.OPTIONS;
  const RECTL& t = m.target;
  const std::vector<SCALEMARK> marks = ScaleMarks(scaleAxis, step);
  std::vector<std::string> texts;
  std::vector<POINTL> starts;
  std::vector<LABELSPAN> spans;
  if (options.CAPTION.SHOWN) {
    texts = ScaleLabelTexts(marks, step.step, options.CAPTION.DIGITS);
    const double charWidth = m.font.averageCharWidth;
    const double descent = std::max(m.font.maxDescender, 0);
    for (std::size_t i = 0; i < marks.size(); ++i) {
      const std::int32_t q = marks[i].position;
      const double len = static_cast<double>(texts[i].size());
      POINTL start;
      if (axis == AXIS::X) {
        start.x = RoundToInt(q - RoundHalfAway(len * charWidth / 2.0));
        start.y = RoundToInt(m.origin.y - 1.2 * m.font.maxAscender - m.markLength);
        spans.push_back({static_cast<double>(start.x), static_cast<double>(start.x) + ps.TextWidth(texts[i])});
      } else {
        // In reals: an origin far off the window sits at the end of the
        // 32-bit range, where taking the mark length off would overflow.
        start.x = RoundToInt(static_cast<double>(m.origin.x) - m.markLength - (len + 0.5) * (charWidth + 1));
        start.y = RoundToInt(q - RoundHalfAway(m.font.xHeight / 2.0));
        spans.push_back({start.y - descent, static_cast<double>(start.y) + m.font.maxAscender});
      }
      starts.push_back(start);
    }
    // Labels of an axis that is in the picture are whole inside it; those of
    // an axis outside it stay with their axis, out of sight.
    if (axis == AXIS::X && m.origin.y >= t.yBottom && m.origin.y <= t.yTop) {
      // A glyph may reach a pixel past its advance; the right edge is exclusive.
      FitLabelSpans(spans, t.xLeft, t.xRight - 2.0, charWidth / 2.0);
      // An axis at the bottom edge has its labels above it.
      const bool above = starts.empty() || starts[0].y - descent < t.yBottom;
      for (std::size_t i = 0; i < starts.size(); ++i) {
        starts[i].x = RoundToInt(spans[i].low);
        if (above) starts[i].y = RoundToInt(m.origin.y + 3 + descent);
      }
    } else if (axis == AXIS::Y && m.origin.x >= t.xLeft && m.origin.x <= t.xRight) {
      FitLabelSpans(spans, t.yBottom, t.yTop, 0.0);
      // An axis at the left edge has its labels right of it.
      for (std::size_t i = 0; i < starts.size(); ++i) {
        starts[i].y = RoundToInt(spans[i].low + descent);
        if (starts[i].x < t.xLeft) starts[i].x = RoundToInt(m.origin.x + 3.0);
      }
    }
  }
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const std::int32_t q = marks[i].position;
    if (options.SCALE.SHOWN) {
      if (options.GRID.SHOWN) {
        ps.SetLineType(options.GRID.LINETYPE);
        if (axis == AXIS::X) {
          ps.Move({q, t.yBottom});
          ps.Line({q, t.yTop});
        } else {
          ps.Move({t.xLeft, q});
          ps.Line({t.xRight, q});
        }
        ps.SetLineType(platform::kLineDefault);
      } else if (axis == AXIS::X) {
        ps.Move({q, m.origin.y});
        ps.Line({q, Shift(m.origin.y, -m.markLength)});
      } else {
        ps.Move({m.origin.x, q});
        ps.Line({Shift(m.origin.x, -m.markLength), q});
      }
    }
    if (options.CAPTION.SHOWN && spans[i].shown) {
      ps.SetColor(settings.COLORS.SCALETEXT);
      ps.Text(starts[i], texts[i]);
      ps.SetColor(settings.COLORS.SCALE);
    }
  }
}

}  // namespace vantrel::view
