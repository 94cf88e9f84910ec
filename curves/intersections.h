// Where two function graphs f and g meet on the x range: the roots of f - g,
// found by the same search as the roots of a function (touching points
// included, the same tolerance), each checked against both functions. The
// window's Intersections command and vantrel-cli intersect share it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "curves/complete_search.h"
#include "curves/func_curve.h"
#include "curves/value_list.h"
#include "engine/parser.h"

namespace vantrel::curves {

struct TIntersection {
  double x = 0.0;
  double f = 0.0;  // f(x)
  double g = 0.0;  // g(x)
  TZERO zero;      // what the search proved of the root of f - g
};

// The term whose roots are the intersections: "(f)-(g)".
std::string DifferenceTerm(const std::string& f, const std::string& g);

// The intersections of f and g in ascending x. `difference` is the function
// curve of DifferenceTerm over the same settings; f and g are the handles of
// the two functions. `undecided`, when given, receives the stretches the
// search could not decide.
std::vector<TIntersection> FindIntersections(TFUNCCURVE& difference, engine::THandle f, engine::THandle g,
                                             std::vector<TSTRETCH>* undecided = nullptr);

// Evaluates h at x; none when the evaluation fails.
std::optional<double> ValueAt(engine::THandle h, double x);

// Whether h is exactly 0 at every x of `positions` where it evaluates (at
// two of them at least): then the sign-change search finds every sample, and
// its zeros are no separate points.
bool VanishesAtEverySample(engine::THandle h, const TVALUELIST& positions);

}  // namespace vantrel::curves
