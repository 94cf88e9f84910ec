// DRAWCURVE: each value list of a curve as a polyline, broken at failed
// samples and at steps that pass the window vertically (poles).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/invariant.h"
#include "view/graph_colors.h"
#include "view/graph_view.h"

namespace vantrel::view {

namespace {

constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr double kInt32Min = std::numeric_limits<std::int32_t>::min();
// Segments with an end beyond the 32-bit range are cut to the target
// enlarged by this margin before they are drawn.
constexpr double kClipMargin = 8.0;

bool Fits(double x, double y) { return x >= kInt32Min && x <= kInt32Max && y >= kInt32Min && y <= kInt32Max; }

POINTL ToPoint(double x, double y) { return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)}; }

// WORLDTOWINDOW on one axis, kept as a real (see DevicePosition), inlined
// for the sample loop: the pixels per unit are divided out once per list.
class AxisMap {
 public:
  AxisMap(double min, double max, std::int32_t low, std::int32_t high)
      : min_(min), scale_((static_cast<double>(high) - low) / (max - min)), low_(low) {}
  // The distance from the low edge in pixels, not yet rounded.
  double Offset(double world) const { return (world - min_) * scale_; }
  // The device position of an offset.
  double Place(double offset) const {
    offset = RoundHalfAwayFast(offset);
    if (offset > kFarAway) return kFarAway + low_;
    if (offset < -kFarAway) return -kFarAway + low_;
    return offset + low_;  // NaN stays NaN
  }

 private:
  // Rounds half away from zero, exactly, without a library call and without
  // a branch on the fraction (which would be a coin toss for the predictor).
  static double RoundHalfAwayFast(double v) {
    if (!(std::fabs(v) < 4.0e15)) return v;  // already whole, or not a number
    const double t = static_cast<double>(static_cast<std::int64_t>(v));
    const double d = v - t;
    return t + static_cast<double>(d >= 0.5) - static_cast<double>(d <= -0.5);
  }
  static constexpr double kFarAway = 1e18;
  double min_, scale_, low_;
};

// Offsets up to this many pixels are rounded the short way (RoundNear).
constexpr double kNearLimit = 1073741824.0;  // 2^30

// Rounds half away from zero, as AxisMap does, for |v| <= 2^30: the largest
// double below 0.5, added with v's sign, carries exactly the fractions from
// one half up over the next whole number, and the conversion truncates.
std::int32_t RoundNear(double v) {
  VANTREL_ASSERT(std::fabs(v) <= kNearLimit);
  return static_cast<std::int32_t>(v + std::copysign(0.49999999999999994, v));
}

// Liang-Barsky; false when the segment misses the box. In extended
// precision: an end may lie 1e18 away, and the cut point must still land on
// the right pixel.
bool ClipSegment(double& outX1, double& outY1, double& outX2, double& outY2, double left, double bottom, double right,
                 double top) {
  using real = long double;
  const real x1 = outX1, y1 = outY1, x2 = outX2, y2 = outY2;
  real t0 = 0.0, t1 = 1.0;
  const real dx = x2 - x1, dy = y2 - y1;
  const real p[4] = {-dx, dx, -dy, dy};
  const real q[4] = {x1 - left, right - x1, y1 - bottom, top - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const real r = q[i] / p[i];
    if (p[i] < 0.0) {
      if (r > t1) return false;
      if (r > t0) t0 = r;
    } else {
      if (r < t0) return false;
      if (r < t1) t1 = r;
    }
  }
  outX1 = static_cast<double>(std::round(x1 + t0 * dx));
  outY1 = static_cast<double>(std::round(y1 + t0 * dy));
  outX2 = static_cast<double>(std::round(x1 + t1 * dx));
  outY2 = static_cast<double>(std::round(y1 + t1 * dy));
  return true;
}

// A step with an end beyond 32 bits, cut to the target enlarged by the
// margin and drawn; the space's current position is then its cut end.
void DrawCut(double x1, double y1, double x2, double y2, const RECTL& target, platform::PresentationSpace& ps) {
  if (ClipSegment(x1, y1, x2, y2, target.xLeft - kClipMargin, target.yBottom - kClipMargin, target.xRight + kClipMargin,
                  target.yTop + kClipMargin)) {
    ps.Move(ToPoint(x1, y1));
    ps.Line(ToPoint(x2, y2));
  }
}

// Where the pen of one list stands: Q, the end of the last drawn or
// moved-to point, in whole pixels when it fits 32 bits, else as a real.
struct PenState {
  bool down = false;
  bool qFits = false;
  bool qOutside = false;  // Q lies above or below the target
  std::int32_t qx = 0, qy = 0;
  double farQx = 0.0, farQy = 0.0;
};

// The polyline of connected points collected so far, drawn as one call.
void Flush(std::vector<POINTL>& run, platform::PresentationSpace& ps) {
  ps.PolyLine(run);
  run.clear();
}

// The rare steps below stay out of the sample loop (noinline), so that the
// loop keeps its state in registers.

// The pen is set down afresh at p; the run so far is drawn first.
[[gnu::noinline]] void MoveTo(std::vector<POINTL>& run, platform::PresentationSpace& ps, POINTL p) {
  Flush(run, ps);
  ps.Move(p);
}

// A step from or to a point beyond 32 bits.
[[gnu::noinline]] void CutStep(std::vector<POINTL>& run, platform::PresentationSpace& ps, const RECTL& target,
                               const PenState& pen, double px, double py, bool pFits) {
  Flush(run, ps);
  DrawCut(pen.qFits ? pen.qx : pen.farQx, pen.qFits ? pen.qy : pen.farQy, px, py, target, ps);
  if (pFits) ps.Move(ToPoint(px, py));
}

// One sample at a device position (px, py) that may lie beyond 32 bits or
// be no number at all: the whole rule.
[[gnu::noinline]] void FarSample(std::vector<POINTL>& run, platform::PresentationSpace& ps, const RECTL& target,
                                 PenState& pen, double px, double py) {
  // A value that is not a number has no place on the plane: it breaks the
  // curve like a failed sample.
  if (std::isnan(px) || std::isnan(py)) {
    pen.down = false;
    return;
  }
  const bool fits = Fits(px, py);
  const bool outside = py > target.yTop || py < target.yBottom;
  if (pen.down && !(pen.qOutside && outside)) {
    if (fits && pen.qFits) {
      const POINTL p = ToPoint(px, py);
      if (p.x != pen.qx || p.y != pen.qy) run.push_back(p);
    } else {
      CutStep(run, ps, target, pen, px, py, fits);
    }
  } else if (fits) {
    MoveTo(run, ps, ToPoint(px, py));
  }
  if (fits) {
    pen.qx = static_cast<std::int32_t>(px);
    pen.qy = static_cast<std::int32_t>(py);
  } else {
    pen.farQx = px;
    pen.farQy = py;
  }
  pen.qFits = fits;
  pen.qOutside = outside;
  pen.down = true;
}

}  // namespace

void TGRAPHVIEW::DRAWCURVE(const curves::TCURVE& curve, const RECTL& target, platform::PresentationSpace& ps) {
  const settings::TSETTINGS& settings = measures_.settings ? *measures_.settings : Settings();
  const std::size_t graph = GraphIndex(curve);
  const bool function = curve.GETKIND() == curves::kKindFunction;
  for (const curves::TVALUELIST* list : curve.Lists()) {
    if (!list) continue;
    const unsigned number = list->GETCURVENUMBER();
    ps.SetColor(ListColor(settings.COLORS, graph, number));
    ps.SetLineType(ListLineType(graph, function, number));
    DrawList(*list, target, ps);
  }
  ps.SetLineType(platform::kLineDefault);
}

void TGRAPHVIEW::DrawList(const curves::TVALUELIST& list, const RECTL& target, platform::PresentationSpace& ps) {
  const double* xs = list.XData();
  const double* ys = list.YData();
  const std::uint8_t* codes = list.RCData();
  const std::uint32_t count = list.GETCOUNT();
  if (!xs || !ys || !codes) return;

  const AxisMap mapX(range_.XMin, range_.XMax, target.xLeft, target.xRight);
  const AxisMap mapY(range_.YMin, range_.YMax, target.yBottom, target.yTop);
  const std::int32_t left = target.xLeft, bottom = target.yBottom, top = target.yTop;
  // Offsets up to 2^30 from a rectangle within 2^30 of the origin land in 32
  // bits: such samples take the short way, the others the whole rule.
  const std::int64_t reach = std::max({std::abs(std::int64_t{target.xLeft}), std::abs(std::int64_t{target.xRight}),
                                       std::abs(std::int64_t{target.yBottom}), std::abs(std::int64_t{target.yTop})});
  const double nearLimit = reach <= static_cast<std::int64_t>(kNearLimit) ? kNearLimit : -1.0;
  std::vector<POINTL>& run = run_;
  run.clear();
  // The pen lives in locals here (registers) and in `pen` for the rare steps.
  PenState pen;
  bool down = false, qFits = false, qOutside = false;
  std::int32_t qx = 0, qy = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (codes[i] != 0) {
      down = false;
      continue;
    }
    const double offsetX = mapX.Offset(xs[i]);
    const double offsetY = mapY.Offset(ys[i]);
    if (std::fabs(offsetX) <= nearLimit && std::fabs(offsetY) <= nearLimit) [[likely]] {
      const std::int32_t px = RoundNear(offsetX) + left;
      const std::int32_t py = RoundNear(offsetY) + bottom;
      const bool outside = (py > top) | (py < bottom);
      if (down & qFits & !(qOutside & outside)) [[likely]] {
        // A step that stays on the same pixel adds nothing to the picture;
        // with many more samples than pixels most steps are such.
        if ((px != qx) | (py != qy)) run.push_back({px, py});
      } else if (down & !(qOutside & outside)) {  // from a point beyond 32 bits
        pen = {down, qFits, qOutside, qx, qy, pen.farQx, pen.farQy};
        CutStep(run, ps, target, pen, px, py, true);
      } else {
        MoveTo(run, ps, {px, py});
      }
      qx = px;
      qy = py;
      qFits = true;
      qOutside = outside;
      down = true;
      continue;
    }
    pen = {down, qFits, qOutside, qx, qy, pen.farQx, pen.farQy};
    FarSample(run, ps, target, pen, mapX.Place(offsetX), mapY.Place(offsetY));
    down = pen.down;
    qFits = pen.qFits;
    qOutside = pen.qOutside;
    qx = pen.qx;
    qy = pen.qy;
  }
  Flush(run, ps);
}

}  // namespace vantrel::view
