// What the point searches and the integral of a function curve show,
// without the dialog: for batch use and for the dialogs themselves.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "curves/func_curve.h"
#include "curves/integral.h"
#include "curves/point_list.h"

namespace vantrel::curves {

// Each updates the curve first and returns null or none where the dialog
// would show nothing (after the same messages).
// The roots, with the zeros that touch the axis.
std::unique_ptr<TPOINTLIST> FindRoots(TFUNCCURVE& f);
// The sign changes of f' (order 1, turning points) or f'' (order 2, saddle
// points): on the curve's own list of that order or a temporary "Temp fd1"
// list of a derivative made for the search.
std::unique_ptr<TPOINTLIST> FindDerivativeZeros(TFUNCCURVE& f, int order);
// The integral of f over the x range, or why it does not exist; none for a
// curve with fewer than 2 samples.
std::optional<TIntegralResult> Integral(TFUNCCURVE& f);

// A line of the result dialog: "P_", number, "(", x and y with 7 decimals in
// 15 characters each, "|" between them, ")".
std::string PointLine(std::uint32_t number, double x, double y);
// The line of a stretch the search could not decide: "undecided: a … b".
std::string UndecidedLine(const TSTRETCH& stretch);
// What follows a point's line: " kink", " touches the axis, not proven" or
// nothing.
std::string PointMark(const TZERO& zero);
// The lines of a result list in the order of x: each point with f(x) and its
// mark (and what `after` says of its x, behind a blank), each undecided
// stretch, each stretch where the function is 0 throughout.
std::vector<std::string> ResultLines(const TPOINTLIST& P, engine::THandle f,
                                     const std::function<std::string(double)>& after = {});

}  // namespace vantrel::curves
