// The intersection search: roots of the difference, checked.
#include "curves/intersections.h"

#include <algorithm>
#include <cmath>

#include "curves/function_analysis.h"
#include "curves/zero_search.h"

namespace vantrel::curves {

namespace {

// A root c of f - g is an intersection when both functions are defined at
// c, and they agree there up to rounding or their difference changes sign
// within the search's tolerance around c (a steep crossing).
std::optional<TIntersection> Checked(engine::THandle f, engine::THandle g, double c) {
  const std::optional<double> fc = ValueAt(f, c);
  const std::optional<double> gc = ValueAt(g, c);
  if (!fc || !gc || !std::isfinite(*fc) || !std::isfinite(*gc)) return std::nullopt;
  const double scale = std::max({1.0, std::fabs(*fc), std::fabs(*gc)});
  if (std::fabs(*fc - *gc) <= 1e-9 * scale) return TIntersection{c, *fc, *gc, {}};
  const auto difference = [&](double x) -> std::optional<double> {
    const std::optional<double> a = ValueAt(f, x);
    const std::optional<double> b = ValueAt(g, x);
    if (!a || !b) return std::nullopt;
    return *a - *b;
  };
  const std::optional<double> left = difference(c - ZEROTOLERANCE);
  const std::optional<double> right = difference(c + ZEROTOLERANCE);
  if (left && right && std::signbit(*left) != std::signbit(*right)) return TIntersection{c, *fc, *gc, {}};
  return std::nullopt;
}

}  // namespace

std::string DifferenceTerm(const std::string& f, const std::string& g) { return "(" + f + ")-(" + g + ")"; }

std::vector<TIntersection> FindIntersections(TFUNCCURVE& difference, engine::THandle f, engine::THandle g,
                                             std::vector<TSTRETCH>* undecided) {
  std::vector<TIntersection> found;
  // The same search as the roots, so that it gains whatever the roots gain.
  const std::unique_ptr<TPOINTLIST> roots = FindRoots(difference);
  if (roots == nullptr) return found;
  for (const TZERO& zero : roots->ZEROS()) {
    if (auto point = Checked(f, g, zero.x)) {
      point->zero = zero;
      found.push_back(*point);
    }
  }
  if (undecided != nullptr) *undecided = roots->UNDECIDED;
  return found;
}

std::optional<double> ValueAt(engine::THandle h, double x) {
  engine::ParserSetVar("x", x);
  const double y = engine::ParserRenderFunction(h);
  if (engine::ParserGetLastError() != 0) return std::nullopt;
  return y;
}

bool VanishesAtEverySample(engine::THandle h, const TVALUELIST& positions) {
  std::uint32_t valid = 0;
  for (std::uint32_t i = 0; i < positions.GETCOUNT(); ++i) {
    const std::optional<double> value = ValueAt(h, positions.XData()[i]);
    if (!value) continue;
    if (*value != 0.0) return false;
    ++valid;
  }
  return valid >= 2;
}

}  // namespace vantrel::curves
