// The derivatives a turning point's kind is read from.
#include "curves/turning_kinds.h"

#include "curves/curve_environment.h"
#include "curves/curve_functions.h"
#include "curves/intersections.h"
#include "ids/strings.h"

namespace vantrel::curves {

TDerivatives::TDerivatives(const TFUNCCURVE& f) {
  handles_[0] = f.Handle(0);
  for (int order = 1; order <= 2; ++order) {
    handles_[order] = f.Handle(order);
    if (handles_[order] != 0 || handles_[order - 1] == 0) continue;
    made_[order] = engine::ParserDerivateFunction(handles_[order - 1], "x");
    if (made_[order] != 0 && engine::ParserGetLastError() == 0) handles_[order] = made_[order];
  }
}

TDerivatives::~TDerivatives() {
  for (engine::THandle& h : made_) ReleaseHandle(h);
}

TTurningKind TDerivatives::KindAt(double x) const {
  const std::optional<double> value = handles_[2] == 0 ? std::nullopt : ValueAt(handles_[2], x);
  if (!value) return TTurningKind::NoSecondDerivative;
  if (*value < 0) return TTurningKind::Maximum;
  if (*value > 0) return TTurningKind::Minimum;
  return TTurningKind::Undecided;
}

std::string TurningKindText(TTurningKind kind) {
  switch (kind) {
    case TTurningKind::Maximum: return CurveString(ids::kStrMaximum);
    case TTurningKind::Minimum: return CurveString(ids::kStrMinimum);
    case TTurningKind::Undecided: return CurveString(ids::kStrNeither);
    case TTurningKind::NoSecondDerivative: break;
  }
  return std::string();
}

}  // namespace vantrel::curves
