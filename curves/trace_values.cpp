// The values the trace shows.
#include "curves/trace_values.h"

#include "curves/curve_environment.h"
#include "curves/curve_functions.h"

namespace vantrel::curves {

// The derivative's handle is taken once, here, so this object must not be used after the curve has
// released or remade its functions.
TTRACEVALUES::TTRACEVALUES(const TFUNCCURVE& curve) : curve_(curve) {
  derivative_ = curve.Handle(1);
  if (derivative_ != 0) return;
  // Without f' the trace shows no slope; that needs no message.
  derivative_ = DeriveCurveFunction(curve.Handle(0));
  ownDerivative_ = true;
}

TTRACEVALUES::~TTRACEVALUES() {
  // A handle borrowed from the curve is left alone, as the curve releases it itself.
  if (ownDerivative_) ReleaseHandle(derivative_);
}

namespace {

// Sets the parser's x, which stays changed afterwards. The error is read straight after the
// evaluation it belongs to.
TTRACEVALUE Evaluate(engine::THandle h, double x) {
  engine::ParserSetVar("x", x);
  const double y = engine::ParserRenderFunction(h);
  if (engine::ParserGetLastError() != 0) return {std::nullopt, LastParserErrorText()};
  return {y, std::string()};
}

}  // namespace

TTRACEVALUE TraceValue(const TFUNCCURVE& curve, double x) { return Evaluate(curve.Handle(0), x); }

TTRACEVALUE TTRACEVALUES::F(double x) const { return Evaluate(curve_.Handle(0), x); }

TTRACEVALUE TTRACEVALUES::Derivative(double x) const {
  // Neither value nor error: there is no f' to evaluate.
  if (derivative_ == 0) return {};
  return Evaluate(derivative_, x);
}

}  // namespace vantrel::curves
