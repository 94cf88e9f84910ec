// World and device coordinates.
#include "view/coordinates.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "settings/range_width.h"

namespace vantrel::view {

namespace {
constexpr double kFarAway = 1e18;
}

double RoundHalfAway(double value) { return std::round(value); }

std::int32_t RoundToInt(double value) {
  const double r = std::round(value);
  // NaN fails both comparisons below and would reach the cast, which is undefined for it, as for
  // values out of range.
  if (std::isnan(r)) return 0;
  if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

double DevicePosition(double world, double worldMin, double worldMax, std::int32_t low, std::int32_t high) {
  const double extent = static_cast<double>(high) - static_cast<double>(low);
  // The offset is rounded before the low edge is added, so halves go away from that edge and not
  // from device zero: 12.5 pixels from a low edge of -20 give 13 and thus -7, where rounding -7.5
  // would give -8.
  const double offset = std::round((world - worldMin) * extent / (worldMax - worldMin));
  if (std::isnan(offset)) return offset;
  return std::clamp(offset, -kFarAway, kFarAway) + low;
}

POINTL WorldToWindow(const VIEWRANGE& range, double x, double y, const RECTL& target) {
  return {RoundToInt(DevicePosition(x, range.XMin, range.XMax, target.xLeft, target.xRight)),
          RoundToInt(DevicePosition(y, range.YMin, range.YMax, target.yBottom, target.yTop))};
}

// The inverse without the rounding: with x from -6 to 6 on a target from 0 to 600, pixel 150 gives
// 150 * 12 / 600 - 6 = -3. It divides by the target's width and height, so neither may be zero.
WORLDPOINT WindowToWorld(const VIEWRANGE& range, POINTL point, const RECTL& target) {
  const double w = static_cast<double>(target.xRight) - target.xLeft;
  const double h = static_cast<double>(target.yTop) - target.yBottom;
  return {(static_cast<double>(point.x) - target.xLeft) * (range.XMax - range.XMin) / w + range.XMin,
          (static_cast<double>(point.y) - target.yBottom) * (range.YMax - range.YMin) / h + range.YMin};
}

// Finite ends are not enough: -1e308 to 1e308 has a width that overflows a double, and the
// mappings calculate with that width.
bool IsValidRange(const VIEWRANGE& r) {
  return settings::RangeWidthIsFinite(r.XMin, r.XMax) && settings::RangeWidthIsFinite(r.YMin, r.YMax) &&
         r.XMin < r.XMax && r.YMin < r.YMax;
}

namespace {

constexpr std::size_t kLongestRangeEnd = 12;
constexpr std::size_t kLongestCoordinate = 10;

std::string RangeEnds(double min, double max) {
  const std::vector<std::string> ends = FormatNeighbours({min, max}, 3, kLongestRangeEnd, 4);
  return "[" + ends[0] + ";" + ends[1] + "]";
}

}  // namespace

// The decimals that tell neighbouring pixels apart (at least three) while
// the text fits its kLongestCoordinate characters; else whichever of fewer
// decimals and scientific notation shows more digits in that room.
std::string CoordinateText(double value, double pixel) {
  int decimals = 3;
  // A pixel of 0.0004 gives -log10 = 3.4 and so 4 decimals; one of 0.05 would need 2 and gets the
  // minimum of 3. Zero and an unknown pixel size stay at 3.
  if (value != 0 && pixel > 0 && std::isfinite(pixel))
    decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(pixel))), 3, 40);
  std::string text = FormatFixed(value, decimals);
  // Decimals go one at a time until the text fits: 12345.678 at 5 decimals takes 11 characters, at
  // 4 it takes 10. A number too long even without decimals turns scientific; on equal digits the
  // fixed form stays.
  if (text.size() > kLongestCoordinate && std::isfinite(value)) {
    while (text.size() > kLongestCoordinate && decimals > 0) text = FormatFixed(value, --decimals);
    const std::string scientific = FormatScientificAtMost(value, static_cast<int>(kLongestCoordinate));
    if (text.size() > kLongestCoordinate || SignificantDigits(scientific) > SignificantDigits(text)) text = scientific;
  }
  return AlignRight(text, 7);
}

std::string RangeStatusText(const VIEWRANGE& r) {
  return "x:" + RangeEnds(r.XMin, r.XMax) + " y:" + RangeEnds(r.YMin, r.YMax);
}

std::string CoordsText(double x, double y, double xPixel, double yPixel) {
  return CoordinateText(x, xPixel) + ":" + CoordinateText(y, yPixel);
}

VIEWRANGE UnionExtents(const std::vector<VIEWRANGE>& extents) {
  if (extents.empty()) return {};
  // Starting from the first extent and not from zeros keeps the origin out: a single extent from 5
  // to 6 must not become 0 to 6.
  VIEWRANGE u = extents.front();
  for (const auto& e : extents) {
    u.XMin = std::min(u.XMin, e.XMin);
    u.YMin = std::min(u.YMin, e.YMin);
    u.XMax = std::max(u.XMax, e.XMax);
    u.YMax = std::max(u.YMax, e.YMax);
  }
  return u;
}

VIEWRANGE FitRatio(const VIEWRANGE& range, std::int32_t windowWidth, std::int32_t windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return range;
  const double rs = static_cast<double>(windowWidth) / windowHeight;
  const double rw = (range.XMax - range.XMin) / (range.YMax - range.YMin);
  VIEWRANGE fit = range;
  // A range without height makes the ratio infinite or NaN, and there is nothing to scale by.
  if (rw == rs || !std::isfinite(rw)) return fit;
  if (rw < rs) {
    // Only the axis that is too short grows, half on each side, so nothing visible is lost. For -1
    // to 1 on both axes in a 200 by 100 window, rs is 2 and rw is 1, d is 1, and x becomes -2 to
    // 2.
    const double d = (range.XMax - range.XMin) * (rs / rw - 1.0) / 2.0;
    fit.XMin -= d;
    fit.XMax += d;
  } else {
    const double d = (range.YMax - range.YMin) * (rw / rs - 1.0) / 2.0;
    fit.YMin -= d;
    fit.YMax += d;
  }
  return fit;
}

}  // namespace vantrel::view
