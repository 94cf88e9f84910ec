/*
 * Draws a sampled curve as line calls on a presentation space. Two AxisMap objects turn each
 * sample into pixel coordinates, and the loop joins it to the previous sample held in qx and qy.
 * Near points are gathered in run and sent as one polyline; a segment with an end outside 32 bits
 * is cut by ClipSegment and drawn alone. The run continues from the space's current position, so
 * it must be flushed before any Move.
 */
#include "reference_curve_drawing.h"

#include <cmath>
#include <limits>
#include <vector>

namespace vantrel::view::testing {

namespace {

using platform::POINTL;
using platform::RECTL;

constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr double kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr double kClipMargin = 8.0;

bool Fits(double x, double y) { return x >= kInt32Min && x <= kInt32Max && y >= kInt32Min && y <= kInt32Max; }

POINTL ToPoint(double x, double y) { return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)}; }

class AxisMap {
 public:
  AxisMap(double min, double max, std::int32_t low, std::int32_t high)
      : min_(min), scale_((static_cast<double>(high) - low) / (max - min)), low_(low) {}
  double operator()(double world) const {
    const double offset = RoundHalfAway((world - min_) * scale_);
    // Infinite offsets become 1e18, so ClipSegment works with finite numbers; NaN fails both
    // comparisons and reaches the caller's isnan check.
    if (offset > kFarAway) return kFarAway + low_;
    if (offset < -kFarAway) return -kFarAway + low_;
    return offset + low_;
  }

 private:
  static double RoundHalfAway(double v) {
    // The negated test also catches NaN and infinity, and keeps the cast to int64 in range.
    if (!(std::fabs(v) < 4.0e15)) return v;
    const double t = static_cast<double>(static_cast<std::int64_t>(v));
    const double d = v - t;
    // Halves go away from zero: 2.5 gives 2 + 1 = 3, and -2.5 gives -2 - 1 = -3.
    return t + static_cast<double>(d >= 0.5) - static_cast<double>(d <= -0.5);
  }
  static constexpr double kFarAway = 1e18;
  double min_, scale_, low_;
};

// Liang-Barsky clipping: t0 and t1 bound the part of the segment inside all four edges. The
// arguments change only when true is returned.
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

}  // namespace

void ReferenceDrawList(const double* xs, const double* ys, const std::uint8_t* codes, std::uint32_t count,
                       const settings::VIEWRANGE& range, const RECTL& target, platform::PresentationSpace& ps) {
  const AxisMap mapX(range.XMin, range.XMax, target.xLeft, target.xRight);
  const AxisMap mapY(range.YMin, range.YMax, target.yBottom, target.yTop);
  const double top = target.yTop, bottom = target.yBottom;
  std::vector<POINTL> run;
  const auto flush = [&] {
    ps.PolyLine(run);
    run.clear();
  };
  bool penDown = false;
  bool spaceAtQ = false;
  double qx = 0.0, qy = 0.0;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (codes[i] != 0) {
      penDown = false;
      continue;
    }
    const double px = mapX(xs[i]);
    const double py = mapY(ys[i]);
    if (std::isnan(px) || std::isnan(py)) {
      penDown = false;
      continue;
    }
    const bool fits = Fits(px, py);
    // A segment with both ends outside the target in y is skipped, even one from above to below,
    // so a jump across a pole leaves no vertical line.
    if (penDown && !((qy > top || qy < bottom) && (py > top || py < bottom))) {
      if (fits && Fits(qx, qy)) {
        if (!spaceAtQ) {
          flush();
          ps.Move(ToPoint(qx, qy));
        }
        const POINTL p = ToPoint(px, py);
        // Samples falling on the same pixel as the one before add no point.
        if (p != ToPoint(qx, qy)) run.push_back(p);
      } else {
        flush();
        double x1 = qx, y1 = qy, x2 = px, y2 = py;
        if (ClipSegment(x1, y1, x2, y2, target.xLeft - kClipMargin, bottom - kClipMargin, target.xRight + kClipMargin,
                        top + kClipMargin)) {
          ps.Move(ToPoint(x1, y1));
          ps.Line(ToPoint(x2, y2));
        }
        // Puts the position back on the sample, since a following near segment continues from
        // there.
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

}  // namespace vantrel::view::testing
