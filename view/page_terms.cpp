/*
 * Turns a view's curves into the text lines for a printed page. The dynamic type of a curve
 * decides how its line reads, and the list is walked from the head curve along the next links,
 * which ADDCURVE keeps in the order of adding.
 */
#include "view/page_terms.h"

#include "curves/family_curve.h"
#include "curves/func_curve.h"
#include "curves/param_curve.h"
#include "curves/polar_curve.h"

namespace vantrel::view {

std::string CurveTermLine(const curves::TCURVE& curve) {
  if (const auto* f = dynamic_cast<const curves::TFUNCCURVE*>(&curve)) return "f(x) = " + f->Term();
  if (const auto* family = dynamic_cast<const curves::TFAMILYCURVE*>(&curve)) return "f(x,t) = " + family->Term();
  if (const auto* param = dynamic_cast<const curves::TPARAMCURVE*>(&curve))
    return "x(t) = " + param->TermX() + ",  y(t) = " + param->TermY();
  if (const auto* polar = dynamic_cast<const curves::TPOLARCURVE*>(&curve)) return "r(phi) = " + polar->Term();
  return {};
}

std::vector<std::string> PageTermLines(const TLOGOVIEW& view) {
  std::vector<std::string> lines;
  for (const curves::TCURVE* curve = view.HeadCurve(); curve != nullptr; curve = curve->GetNextCurve()) {
    std::string line = CurveTermLine(*curve);
    // A curve of no known kind leaves no blank line, so there may be fewer lines than curves.
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace vantrel::view
