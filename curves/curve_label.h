// How a curve is named where the user picks or reads it (the legend, the
// curve choice of the analysis commands, the trace): its term(s) with the
// names of its kind, "f(x) = x^2", "x(t) = sin(t); y(t) = cos(t)".
#pragma once
#include <string>

#include "curves/curve.h"

namespace vantrel::curves {

std::string CurveLabel(const TCURVE& curve);

}  // namespace vantrel::curves
