// The mapping between world coordinates (reals) and device coordinates
// (whole pixels) inside a target rectangle, the validation of a visible range
// and the range tools of the x/y range page. Pure functions.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/presentation_space.h"
#include "settings/view_range.h"

namespace vantrel::view {

using platform::POINTL;
using platform::RECTL;
using settings::VIEWRANGE;

struct WORLDPOINT {
  double x = 0.0;
  double y = 0.0;
  friend bool operator==(const WORLDPOINT&, const WORLDPOINT&) = default;
};

// Rounds half away from zero: R(2.5) = 3, R(-2.5) = -3.
double RoundHalfAway(double value);
std::int32_t RoundToInt(double value);  // R, saturated to the 32-bit range

// A device position as a real, already rounded: it may lie beyond the 32-bit
// range (far outside the rectangle) and is kept within +-1e18 so that the
// arithmetic on it stays finite. NaN stays NaN.
double DevicePosition(double world, double worldMin, double worldMax, std::int32_t low, std::int32_t high);

// WORLDTOWINDOW; positions beyond the 32-bit range are saturated.
POINTL WorldToWindow(const VIEWRANGE& range, double x, double y, const RECTL& target);
// WINDOWTOWORLD; no rounding.
WORLDPOINT WindowToWorld(const VIEWRANGE& range, POINTL point, const RECTL& target);

// A range SETRANGE accepts: finite bounds and widths, XMin < XMax and YMin < YMax.
bool IsValidRange(const VIEWRANGE& range);

// "x:[-6.000;6.000] y:[-4.500;4.500]", the text of status field 4: three
// decimals, or as many as the two ends of an axis need to differ, or
// scientific notation for ends too long for that.
std::string RangeStatusText(const VIEWRANGE& range);
// One coordinate pair of status fields 2 and 3: "  1.250: -0.500". Each
// number shows three decimals, or as many as tell neighbouring pixels apart
// when one pixel is `xPixel` by `yPixel` world units (0: unknown), padded to
// 7 characters; one that takes more than 10 is scientific.
std::string CoordsText(double x, double y, double xPixel = 0.0, double yPixel = 0.0);
// One number of such a pair.
std::string CoordinateText(double value, double pixel = 0.0);

// The smallest range holding all extents; all zero for none.
VIEWRANGE UnionExtents(const std::vector<VIEWRANGE>& extents);
// The range widened about its centre to the window's aspect ratio. A window
// without extent leaves the range as it is.
VIEWRANGE FitRatio(const VIEWRANGE& range, std::int32_t windowWidth, std::int32_t windowHeight);

}  // namespace vantrel::view
