// The label of a curve by its kind.
#include "curves/curve_label.h"

#include "curves/family_curve.h"
#include "curves/func_curve.h"
#include "curves/param_curve.h"
#include "curves/polar_curve.h"

namespace vantrel::curves {

// Each pointer cast yields null when the curve is of another class, so the first match decides the
// label. A class not tested here gets an empty string, so a new kind needs its own line.
std::string CurveLabel(const TCURVE& curve) {
  if (const auto* f = dynamic_cast<const TFUNCCURVE*>(&curve)) return "f(x) = " + f->Term();
  if (const auto* f = dynamic_cast<const TFAMILYCURVE*>(&curve)) return "f(x,t) = " + f->Term();
  if (const auto* p = dynamic_cast<const TPARAMCURVE*>(&curve))
    return "x(t) = " + p->TermX() + "; y(t) = " + p->TermY();
  if (const auto* r = dynamic_cast<const TPOLARCURVE*>(&curve)) return "r(phi) = " + r->Term();
  return std::string();
}

}  // namespace vantrel::curves
