// The lines printed above the graph on a page: the term or terms of each
// curve, with the names the input dialogs give them.
#pragma once
#include <string>
#include <vector>

#include "curves/curve.h"
#include "view/logo_view.h"

namespace vantrel::view {

// "f(x) = sin(x)", "f(x,t) = sqr(x)+t", "x(t) = sin(t),  y(t) = cos(t)",
// "r(phi) = phi"; empty for a curve of no known kind.
std::string CurveTermLine(const curves::TCURVE& curve);

// One line per curve of the view, in the order they were added; none for a
// view without curves.
std::vector<std::string> PageTermLines(const TLOGOVIEW& view);

}  // namespace vantrel::view
