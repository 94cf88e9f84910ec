#include "view/scale_labels.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"

namespace vantrel::view {

std::vector<std::string> ScaleLabelTexts(const std::vector<SCALEMARK>& marks, double step, int digits) {
  std::vector<double> values;
  values.reserve(marks.size());
  for (const SCALEMARK& mark : marks) values.push_back(std::fabs(mark.value) < step * 1e-9 ? 0.0 : mark.value);
  return FormatNeighbours(values, digits, kLongestFixedLabel, 2);
}

void FitLabelSpans(std::vector<LABELSPAN>& spans, double lowEdge, double highEdge, double gap) {
  std::vector<bool> moved(spans.size(), false);
  for (std::size_t i = 0; i < spans.size(); ++i) {
    LABELSPAN& s = spans[i];
    const double size = s.high - s.low;
    double shift = 0.0;
    if (s.low < lowEdge) shift = lowEdge - s.low;
    if (s.high + shift > highEdge) shift = highEdge - s.high;
    if (shift == 0.0) continue;
    // A label larger than the whole axis fits nowhere.
    if (size > highEdge - lowEdge) {
      s.shown = false;
      continue;
    }
    s.low += shift;
    s.high += shift;
    moved[i] = true;
  }
  // The labels that stayed keep their places (the step keeps them apart); a
  // moved one gives way to its neighbours.
  const auto clash = [&](std::size_t a, std::size_t b) {
    return spans[a].shown && spans[b].shown && spans[a].low < spans[b].high + gap && spans[b].low < spans[a].high + gap;
  };
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (!moved[i]) continue;
    if ((i > 0 && clash(i, i - 1)) || (i + 1 < spans.size() && clash(i, i + 1))) spans[i].shown = false;
  }
}

}  // namespace vantrel::view
