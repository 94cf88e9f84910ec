// The Integral dialog: the integral of f between bounds the user may type
// (at first the visible x range), computed again on Enter, with the area
// shaded in the view while the dialog is open.
#pragma once
#include <optional>

#include "curves/func_curve.h"
#include "curves/integral.h"

namespace vantrel::curves {

// The integral of f from a to b by the quadrature of IntegrateFunction; for
// b < a the negative of the integral from b to a, for a = b zero.
TIntegralResult IntegralBetween(TFUNCCURVE& f, double a, double b);

// Dialog 207 on f; nothing when f has fewer than 2 samples.
void RunIntegralDialog(TFUNCCURVE& f);

}  // namespace vantrel::curves
