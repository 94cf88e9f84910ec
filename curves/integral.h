// The trapezoidal rule over the valid samples of a value list.
#pragma once
#include <optional>

#include "curves/value_list.h"

namespace vantrel::curves {

// h * (y1/2 + y2 + ... + yk-1 + yk/2) over the valid samples 1..k in order,
// h the spacing after the first valid sample. None for fewer than 2 samples;
// 0 when fewer than two samples are valid. Moves the list's cursor.
std::optional<double> TrapezoidIntegral(TVALUELIST& L);

}  // namespace vantrel::curves
