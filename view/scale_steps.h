// The choice of the scale step and of the first scale mark on one axis, and
// the positions of the marks. Pure functions over one axis at a time.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace vantrel::view {

// One axis as the scale sees it.
struct SCALEAXIS {
  double min = 0.0;                 // XMin or YMin
  double max = 0.0;                 // XMax or YMax
  double pixelScale = 0.0;          // sx or sy: pixels per world unit
  std::int32_t lowEdge = 0;         // xLeft or yBottom
  std::int32_t highEdge = 0;        // xRight or yTop (exclusive)
  std::int32_t originPosition = 0;  // device position of the world origin on this axis
};

struct SCALESTEP {
  double step = 0.0;    // s > 0
  double offset = 0.0;  // o >= 0: the first mark lies at min + o
  friend bool operator==(const SCALESTEP&, const SCALESTEP&) = default;
};

struct SCALEMARK {
  std::int32_t position = 0;  // device x on the x axis, device y on the y axis
  double value = 0.0;         // min + world offset, the label's value
};

// Offset of the first whole multiple of s at or above min (min < 0), or
// strictly above min (min >= 0).
double StartOffset(double min, double step);

// Mode 1: the given step width. None when the width is not a positive number.
std::optional<SCALESTEP> StepByWidth(const SCALEAXIS& axis, double stepWidth);
// Mode 2: quantity marks from min to max, aligned to the origin when it lies
// inside the range. None when the quantity is not above 1.
std::optional<SCALESTEP> StepByQuantity(const SCALEAXIS& axis, double quantity);
// Automatic: halves and fifths (or doubles and fives) of 1 until one step is
// between the label size and six times it. None when the scale has no finite
// positive size.
std::optional<SCALESTEP> StepAutomatic(const SCALEAXIS& axis, double labelSize);

// The step for a scale mode (1 by width, 2 by quantity, anything else
// automatic). None for an axis without extent or a step that cannot be used.
std::optional<SCALESTEP> ChooseScaleStep(std::uint8_t mode, const SCALEAXIS& axis, double stepWidth, double quantity,
                                         double labelSize);

// The marks from min + offset in steps while the device position is at most
// the high edge. Ends as well when adding the step no longer changes the
// running sum, and after four marks per device pixel of the axis, so that a
// tiny step can never hang the drawing.
std::vector<SCALEMARK> ScaleMarks(const SCALEAXIS& axis, const SCALESTEP& step);

}  // namespace vantrel::view
