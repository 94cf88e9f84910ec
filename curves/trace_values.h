// f(x) and f'(x) of a function curve at any x, for the trace: f' is the
// curve's own derivative when it has one, else one made here and released
// with this object.
#pragma once
#include <optional>

#include "curves/func_curve.h"

namespace vantrel::curves {

class TTRACEVALUES {
 public:
  explicit TTRACEVALUES(const TFUNCCURVE& curve);
  ~TTRACEVALUES();
  TTRACEVALUES(const TTRACEVALUES&) = delete;
  TTRACEVALUES& operator=(const TTRACEVALUES&) = delete;

  const TFUNCCURVE& Curve() const { return curve_; }
  // None where the evaluation fails (or f' could not be made).
  std::optional<double> F(double x) const;
  std::optional<double> Derivative(double x) const;

 private:
  const TFUNCCURVE& curve_;
  engine::THandle derivative_ = 0;
  bool ownDerivative_ = false;
};

}  // namespace vantrel::curves
