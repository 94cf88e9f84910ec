// The window's Intersections command on two function curves: the search of
// curves/intersections.h and the list of the points (dialog 233).
#pragma once
#include "curves/func_curve.h"

namespace vantrel::curves {

// Shows the intersections of f and g; when they agree at every sample, or
// their difference cannot be made, a message instead.
void SHOWINTERSECTIONS(TFUNCCURVE& f, TFUNCCURVE& g);

}  // namespace vantrel::curves
