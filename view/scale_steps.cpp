// Scale steps, offsets and mark positions.
#include "view/scale_steps.h"

#include <cmath>

#include "view/coordinates.h"

namespace vantrel::view {

namespace {
// The strict edge comparison keeps the extent nonzero for the division in StepByQuantity. Whether
// max exceeds min is not tested here.
bool UsableScale(const SCALEAXIS& axis) {
  return axis.highEdge > axis.lowEdge && std::isfinite(axis.pixelScale) && axis.pixelScale > 0.0 &&
         std::isfinite(axis.min) && std::isfinite(axis.max);
}
}  // namespace

double StartOffset(double min, double step) {
  // Truncation moves towards zero, so it already rounds a negative min up: min -2.5 with step 1
  // gives k = -2 and offset 0.5. From zero upwards one step is added, so min 2 gives k = 3 and
  // offset 1.
  const double k = min < 0.0 ? std::trunc(min / step) : std::trunc(min / step) + 1.0;
  return k * step - min;
}

std::optional<SCALESTEP> StepByWidth(const SCALEAXIS& axis, double stepWidth) {
  // The negated comparison also rejects NaN.
  if (!(stepWidth > 0.0) || !std::isfinite(stepWidth)) return std::nullopt;
  return SCALESTEP{stepWidth, StartOffset(axis.min, stepWidth)};
}

std::optional<SCALESTEP> StepByQuantity(const SCALEAXIS& axis, double quantity) {
  if (!(quantity > 1.0) || !std::isfinite(quantity)) return std::nullopt;
  // Marks at both ends leave one gap fewer than marks; a reversed range gives a negative step,
  // refused below.
  const double step = (axis.max - axis.min) / (quantity - 1.0);
  if (!(step > 0.0) || !std::isfinite(step)) return std::nullopt;
  double offset = 0.0;
  if (axis.min < 0.0 && axis.max > 0.0) {
    const double extent = static_cast<double>(axis.highEdge) - axis.lowEdge;
    // r counts the steps from the low edge to the origin, and its fraction leads to the first mark
    // in line with zero. For -2.5 to 7.5 with quantity 11, r is 2.5 and the offset 0.5.
    const double r = std::abs((static_cast<double>(axis.originPosition) - axis.lowEdge) / extent * (quantity - 1.0));
    offset = (r - std::trunc(r)) * step;
  }
  return SCALESTEP{step, offset};
}

std::optional<SCALESTEP> StepAutomatic(const SCALEAXIS& axis, double labelSize) {
  if (!UsableScale(axis)) return std::nullopt;
  // A font without size would let the step shrink to nothing.
  const double label = labelSize >= 1.0 ? labelSize : 1.0;
  double s = 1.0;
  double p = s * axis.pixelScale;
  bool firstPosition = true;
  // Dividing by at most 5 from above six labels cannot land below one label, so the growing loop
  // then stays idle. With 400 pixels per unit and label 10, s goes 1, 0.5, 0.1.
  while (p > 6.0 * label) {
    const double divisor = firstPosition ? 2.0 : 5.0;
    s /= divisor;
    p /= divisor;
    firstPosition = !firstPosition;
  }
  while (p < label) {
    const double factor = firstPosition ? 2.0 : 5.0;
    s *= factor;
    p *= factor;
    firstPosition = !firstPosition;
  }
  // A minute pixelScale can drive s to infinity.
  if (!(s > 0.0) || !std::isfinite(s)) return std::nullopt;
  return SCALESTEP{s, StartOffset(axis.min, s)};
}

std::optional<SCALESTEP> ChooseScaleStep(std::uint8_t mode, const SCALEAXIS& axis, double stepWidth, double quantity,
                                         double labelSize) {
  // StepByWidth and StepByQuantity rely on this check.
  if (!UsableScale(axis)) return std::nullopt;
  switch (mode) {
    case 1: return StepByWidth(axis, stepWidth);
    case 2: return StepByQuantity(axis, quantity);
    default: return StepAutomatic(axis, labelSize);
  }
}

std::vector<SCALEMARK> ScaleMarks(const SCALEAXIS& axis, const SCALESTEP& step) {
  std::vector<SCALEMARK> marks;
  if (!UsableScale(axis) || !(step.step > 0.0) || !std::isfinite(step.offset)) return marks;
  const std::size_t limit = 4 * (static_cast<std::size_t>(axis.highEdge - axis.lowEdge) + 1);
  double w = step.offset;
  while (marks.size() < limit) {
    const double position = RoundHalfAway(w * axis.pixelScale) + axis.lowEdge;
    // Stopping here, on NaN too, keeps the cast below within range at the top.
    if (!(position <= axis.highEdge)) break;
    marks.push_back({static_cast<std::int32_t>(position), axis.min + w});
    const double next = w + step.step;
    if (next == w) break;
    w = next;
  }
  return marks;
}

}  // namespace vantrel::view
