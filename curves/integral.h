// The definite integral of a function of x: an adaptive Gauss-Kronrod
// quadrature with an error bound, which tells apart the integrals that exist
// from those that do not (a pole, a stretch where f is not defined, an
// overflow). Also the trapezoidal rule over the samples of a value list that
// the program used before, kept for comparison.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "curves/value_list.h"

namespace vantrel::curves {

// f at one x: its value, or the engine's error code (code 0: the value holds).
struct TPointValue {
  double y = 0.0;
  std::uint8_t code = 0;
};
using TPointFunction = std::function<TPointValue(double x)>;

enum class TIntegralKind {
  Value,      // the integral exists: `value`, off by at most about `error`
  Pole,       // f grows without bound at `at` and the integral diverges there
  Undefined,  // f is not defined on `from` .. `to` (`code`: the engine's error)
  Overflow,   // f, or its integral, exceeds the largest number on `from` .. `to`
};

struct TIntegralResult {
  TIntegralKind kind = TIntegralKind::Value;
  double value = 0.0;
  double error = 0.0;
  double at = 0.0;
  double from = 0.0;
  double to = 0.0;
  std::uint8_t code = 0;
  std::uint64_t evaluations = 0;

  bool Exists() const { return kind == TIntegralKind::Value; }
  // Whether `value` shown with `decimals` decimals is right in every digit:
  // the error bound is below half a unit of the last one.
  bool DigitsCertain(int decimals) const;
};

// The bound the quadrature aims at: well below half a unit of the sixth
// decimal that the dialog shows. Where rounding of a large integral does not
// allow it, the bound that rounding allows.
inline constexpr double kIntegralTolerance = 5e-10;

// The integral of f over [a, b] (a < b, both finite). `suspects` are x values
// where f is known to fail (the failed samples of a curve); f is examined
// there first. Every evaluation goes through f; the work is bounded, so the
// call always ends, with a larger error bound when the budget ran out.
TIntegralResult IntegrateFunction(const TPointFunction& f, double a, double b,
                                  const std::vector<double>& suspects = {});

// h * (y1/2 + y2 + ... + yk-1 + yk/2) over the valid samples 1..k in order,
// h the spacing after the first valid sample. None for fewer than 2 samples;
// 0 when fewer than two samples are valid. Moves the list's cursor.
std::optional<double> TrapezoidIntegral(TVALUELIST& L);

}  // namespace vantrel::curves
