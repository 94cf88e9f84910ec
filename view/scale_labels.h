// The scale labels of one axis: their texts, and where they go so that each
// is whole inside the picture and none covers another.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "view/scale_steps.h"

namespace vantrel::view {

// The longest label written in fixed point; longer ones are scientific.
inline constexpr std::size_t kLongestFixedLabel = 12;

// The texts of the marks: fixed point with `digits` decimals, or as many more
// as neighbouring marks need to differ; when that is longer than
// kLongestFixedLabel, scientific notation with the significant digits that
// tell neighbours apart, unless that is longer still. A value within a billionth of a step of 0 is 0, so
// the running sum of the steps never shows as -0.00 or 1.4e-17.
std::vector<std::string> ScaleLabelTexts(const std::vector<SCALEMARK>& marks, double step, int digits);

// The stretch a label covers along its axis, in device units, and whether it
// is drawn.
struct LABELSPAN {
  double low = 0.0;
  double high = 0.0;
  bool shown = true;
};

// Moves each span that reaches past an edge inside [lowEdge, highEdge]; a
// moved span that then comes closer than `gap` to a neighbour is not shown.
// The spans are in the order of their marks.
void FitLabelSpans(std::vector<LABELSPAN>& spans, double lowEdge, double highEdge, double gap);

}  // namespace vantrel::view
