// The derivatives a turning point's kind is read from.
#include "curves/turning_kinds.h"

#include <algorithm>
#include <cmath>

#include "curves/curve_environment.h"
#include "curves/curve_functions.h"
#include "curves/intersections.h"
#include "ids/strings.h"

namespace vantrel::curves {

// Takes each derivative from the curve where it has one, else derives it from the order below.
// With f' but no f'' in the curve, only f'' is made here. Where the order below is missing too,
// the handle stays 0.
TDerivatives::TDerivatives(const TFUNCCURVE& f) {
  handles_[0] = f.Handle(0);
  for (int order = 1; order <= 2; ++order) {
    handles_[order] = f.Handle(order);
    if (handles_[order] != 0 || handles_[order - 1] == 0) continue;
    made_[order] = DeriveCurveFunction(handles_[order - 1]);
    handles_[order] = made_[order];
  }
}

TDerivatives::~TDerivatives() {
  // made_ holds only the handles derived here; those borrowed from the curve are not in it.
  for (engine::THandle& h : made_) ReleaseHandle(h);
}

// A clear sign of f'' decides at once: negative is a maximum, positive a minimum.
TTurningKind TDerivatives::KindAt(double x) const {
  const std::optional<double> value = handles_[2] == 0 ? std::nullopt : ValueAt(handles_[2], x);
  if (value && *value < 0) return TTurningKind::Maximum;
  if (value && *value > 0) return TTurningKind::Minimum;
  // f'' is 0 there (x^4 at 0) or cannot be computed (a kink, abs(x) at 0):
  // a turning point is where f' changes its sign, and that decides.
  if (handles_[1] != 0) {
    for (double h = 1e-12; h <= 1e-4; h *= 100) {
      // The step grows with x, since near x = 1e6 adding 1e-12 would not change x at all; scaled,
      // it is 1e-6.
      const double step = h * std::max(1.0, std::fabs(x));
      const std::optional<double> left = ValueAt(handles_[1], x - step);
      const std::optional<double> right = ValueAt(handles_[1], x + step);
      // A side that fails, is 0 or has the same sign as the other proves nothing, so a wider step
      // is tried.
      if (!left || !right || *left == 0 || *right == 0 || (*left < 0) == (*right < 0)) continue;
      // For x^4 at 0, f' = 4x^3 is negative on the left and positive on the right: a minimum.
      return *left < 0 ? TTurningKind::Minimum : TTurningKind::Maximum;
    }
  }
  return value ? TTurningKind::Undecided : TTurningKind::NoSecondDerivative;
}

std::string TurningKindText(TTurningKind kind) {
  switch (kind) {
    case TTurningKind::Maximum: return LibraryString(ids::kStrMaximum);
    case TTurningKind::Minimum: return LibraryString(ids::kStrMinimum);
    case TTurningKind::Undecided: return LibraryString(ids::kStrNeither);
    // This kind has no text; the caller gets an empty string.
    case TTurningKind::NoSecondDerivative: break;
  }
  return std::string();
}

}  // namespace vantrel::curves
