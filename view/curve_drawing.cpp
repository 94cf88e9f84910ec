// DRAWCURVE: each value list of a curve as a polyline, broken at failed
// samples and at steps that pass the window vertically (poles).
#include <cmath>
#include <limits>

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
  double operator()(double world) const {
    const double offset = RoundHalfAwayFast((world - min_) * scale_);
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

// Liang-Barsky; false when the segment misses the box. In extended
// precision: an end may lie 1e18 away, and the cut point must still land on
// the right pixel.
bool ClipSegment(double& outX1, double& outY1, double& outX2, double& outY2, double left, double bottom,
                 double right, double top) {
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

}  // namespace

void TGRAPHVIEW::DRAWCURVE(const curves::TCURVE& curve, const RECTL& target, platform::PresentationSpace& ps) {
  for (const curves::TVALUELIST* list : curve.Lists())
    if (list) DrawList(*list, target, ps);
}

void TGRAPHVIEW::DrawList(const curves::TVALUELIST& list, const RECTL& target, platform::PresentationSpace& ps) {
  const settings::TSETTINGS& settings = measures_.settings ? *measures_.settings : Settings();
  const auto& colors = settings.COLORS.CURVES;
  // Curve numbers are 1 to 10; anything else takes the colour it would have
  // if the numbers went on cycling.
  const unsigned number = list.GETCURVENUMBER();
  ps.SetColor(colors[number == 0 ? 0 : (number - 1) % colors.size()]);

  const double* xs = list.XData();
  const double* ys = list.YData();
  const std::uint8_t* codes = list.RCData();
  const std::uint32_t count = list.GETCOUNT();
  if (!xs || !ys || !codes) return;

  const AxisMap mapX(range_.XMin, range_.XMax, target.xLeft, target.xRight);
  const AxisMap mapY(range_.YMin, range_.YMax, target.yBottom, target.yTop);
  const double top = target.yTop, bottom = target.yBottom;
  // Connected points are collected and handed over as one polyline.
  std::vector<POINTL>& run = run_;
  run.clear();
  const auto flush = [&] {
    ps.PolyLine(run);
    run.clear();
  };
  bool penDown = false;
  bool spaceAtQ = false;  // the space's current position (or the run's end) is Q
  double qx = 0.0, qy = 0.0;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (codes[i] != 0) {
      penDown = false;
      continue;
    }
    const double px = mapX(xs[i]);
    const double py = mapY(ys[i]);
    // A value that is not a number has no place on the plane: it breaks the
    // curve like a failed sample.
    if (std::isnan(px) || std::isnan(py)) {
      penDown = false;
      continue;
    }
    const bool fits = Fits(px, py);
    if (penDown && !((qy > top || qy < bottom) && (py > top || py < bottom))) {
      if (fits && Fits(qx, qy)) {
        if (!spaceAtQ) {
          flush();
          ps.Move(ToPoint(qx, qy));
        }
        // A step that stays on the same pixel adds nothing to the picture;
        // with many more samples than pixels most steps are such.
        const POINTL p = ToPoint(px, py);
        if (p != ToPoint(qx, qy)) run.push_back(p);
      } else {
        flush();
        double x1 = qx, y1 = qy, x2 = px, y2 = py;
        if (ClipSegment(x1, y1, x2, y2, target.xLeft - kClipMargin, bottom - kClipMargin,
                        target.xRight + kClipMargin, top + kClipMargin)) {
          ps.Move(ToPoint(x1, y1));
          ps.Line(ToPoint(x2, y2));
        }
        if (fits) ps.Move(ToPoint(px, py));
      }
    } else if (fits) {
      flush();
      ps.Move(ToPoint(px, py));
    }
    spaceAtQ = fits;
    qx = px;
    qy = py;
    penDown = true;
  }
  flush();
}

}  // namespace vantrel::view
