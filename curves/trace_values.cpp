// The values the trace shows.
#include "curves/trace_values.h"

#include "curves/curve_functions.h"
#include "curves/intersections.h"

namespace vantrel::curves {

TTRACEVALUES::TTRACEVALUES(const TFUNCCURVE& curve) : curve_(curve) {
  derivative_ = curve.Handle(1);
  if (derivative_ != 0) return;
  // Without f' the trace shows no slope; that needs no message.
  derivative_ = engine::ParserDerivateFunction(curve.Handle(0), "x");
  ownDerivative_ = true;
  if (derivative_ != 0 && engine::ParserGetLastError() != 0) {
    ReleaseHandle(derivative_);
    derivative_ = 0;
  }
}

TTRACEVALUES::~TTRACEVALUES() {
  if (ownDerivative_) ReleaseHandle(derivative_);
}

std::optional<double> TTRACEVALUES::F(double x) const { return ValueAt(curve_.Handle(0), x); }

std::optional<double> TTRACEVALUES::Derivative(double x) const {
  if (derivative_ == 0) return std::nullopt;
  return ValueAt(derivative_, x);
}

}  // namespace vantrel::curves
