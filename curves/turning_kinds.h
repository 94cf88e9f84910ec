// What kind of turning point a zero of f' is, from the sign of f'' there:
// the window's turning point list and vantrel-cli analyze say the same.
#pragma once
#include <string>

#include "curves/func_curve.h"

namespace vantrel::curves {

enum class TTurningKind { Maximum, Minimum, Undecided, NoSecondDerivative };

// f' and f'' of a curve: its own, or made here (released by the destructor);
// 0 where a derivative cannot be made.
class TDerivatives {
 public:
  explicit TDerivatives(const TFUNCCURVE& f);
  ~TDerivatives();
  TDerivatives(const TDerivatives&) = delete;
  TDerivatives& operator=(const TDerivatives&) = delete;

  engine::THandle Of(int order) const { return handles_[order]; }
  // Maximum for f'' < 0, minimum for f'' > 0, undecided for f'' = 0.
  TTurningKind KindAt(double x) const;

 private:
  engine::THandle handles_[3] = {0, 0, 0};
  engine::THandle made_[3] = {0, 0, 0};
};

// What the turning point list writes after a point: "maximum", "minimum" or
// "neither maximum nor minimum" in the language of the library; nothing
// where f'' cannot be evaluated.
std::string TurningKindText(TTurningKind kind);

}  // namespace vantrel::curves
