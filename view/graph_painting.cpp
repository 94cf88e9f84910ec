// Painting the graph: background, axes, arrowheads, scales with their labels,
// then the curves.
#include <algorithm>

#include "common/number_format.h"
#include "view/graph_view.h"

namespace vantrel::view {

namespace {

// a + d in device coordinates; saturates instead of overflowing when a lies
// at the far end of the 32-bit range (an origin far outside the window).
std::int32_t Shift(std::int32_t a, double d) { return RoundToInt(static_cast<double>(a) + d); }

// A label that rounds to zero is written without a minus sign: the running
// sum of the steps may land a hair below zero.
std::string LabelText(double value, int digits) {
  std::string text = FormatFixed(value, digits);
  if (!text.empty() && text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
  return text;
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
  m.labelWidth = static_cast<double>(n) * (m.font.averageCharWidth + 1);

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
    if (auto step = ChooseScaleStep(scale.MODE, x, scale.STEPX, scale.QUANTITYX, m.labelWidth))
      DRAWSCALE(ps, AXIS::X, x, *step);
  }
  if (h > 0) {
    const SCALEAXIS y{range_.YMin, range_.YMax, h / (range_.YMax - range_.YMin), target.yBottom, target.yTop, origin.y};
    if (auto step = ChooseScaleStep(scale.MODE, y, scale.STEPY, scale.QUANTITYY, m.labelHeight))
      DRAWSCALE(ps, AXIS::Y, y, *step);
  }

  for (const auto& curve : curves_) curve->DRAWCURVE(target, ps);
  ps.Flush();
  m.settings = nullptr;
}

void TGRAPHVIEW::DRAWSCALE(platform::PresentationSpace& ps, AXIS axis, const SCALEAXIS& scaleAxis,
                           const SCALESTEP& step) {
  const PAINTMEASURES& m = measures_;
  const settings::TSETTINGS& settings = m.settings ? *m.settings : Settings();
  const settings::TOPTIONS& options = settings.OPTIONS;
  const RECTL& t = m.target;
  for (const SCALEMARK& mark : ScaleMarks(scaleAxis, step)) {
    const std::int32_t q = mark.position;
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
    if (options.CAPTION.SHOWN) {
      ps.SetColor(settings.COLORS.SCALETEXT);
      const std::string text = LabelText(mark.value, options.CAPTION.DIGITS);
      const double len = static_cast<double>(text.size());
      POINTL start;
      if (axis == AXIS::X) {
        start.x = RoundToInt(q - RoundHalfAway(len * m.font.averageCharWidth / 2.0));
        start.y = RoundToInt(m.origin.y - 1.2 * m.font.maxAscender - m.markLength);
      } else {
        // In reals: an origin far off the window sits at the end of the
        // 32-bit range, where taking the mark length off would overflow.
        start.x =
            RoundToInt(static_cast<double>(m.origin.x) - m.markLength - (len + 0.5) * (m.font.averageCharWidth + 1));
        start.y = RoundToInt(q - RoundHalfAway(m.font.xHeight / 2.0));
      }
      ps.Text(start, text);
      ps.SetColor(settings.COLORS.SCALE);
    }
  }
}

}  // namespace vantrel::view
