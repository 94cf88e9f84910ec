// f(x) and f'(x) of a function curve at any x, for the trace: f' is the
// curve's own derivative when it has one, else one made here and released
// with this object.
#pragma once
#include <optional>
#include <string>

#include "curves/func_curve.h"

namespace vantrel::curves {

// A value, or the parser's text of the error that stopped it.
struct TTRACEVALUE {
  std::optional<double> value;
  std::string error;  // empty with a value, and where f' could not be made
};

class TTRACEVALUES {
 public:
  explicit TTRACEVALUES(const TFUNCCURVE& curve);
  ~TTRACEVALUES();
  TTRACEVALUES(const TTRACEVALUES&) = delete;
  TTRACEVALUES& operator=(const TTRACEVALUES&) = delete;

  const TFUNCCURVE& Curve() const { return curve_; }
  TTRACEVALUE F(double x) const;
  TTRACEVALUE Derivative(double x) const;

 private:
  const TFUNCCURVE& curve_;
  engine::THandle derivative_ = 0;
  bool ownDerivative_ = false;
};

// f of `curve` at x, as the trace shows it.
TTRACEVALUE TraceValue(const TFUNCCURVE& curve, double x);

}  // namespace vantrel::curves
