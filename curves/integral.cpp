/*
 * Adds up the valid samples with half weight for the first and last, then multiplies by one
 * spacing.
 */
#include "curves/integral.h"

namespace vantrel::curves {

std::optional<double> TrapezoidIntegral(TVALUELIST& L) {
  if (L.GETCOUNT() < 2) return std::nullopt;
  L.SETINDEX(0);
  while (L.GETRC() != 0 && L.GETINDEX() < L.GETCOUNT() - 1) L.NEXT();
  double S = L.GETY() / 2;
  const std::uint32_t first = L.GETINDEX();
  if (first == L.GETCOUNT() - 1) return 0.0;
  double nextX = 0;
  L.GETXAT(first + 1, nextX);
  const double h = nextX - L.GETX();
  std::uint32_t last = 0;
  while (L.NEXT()) {
    if (L.GETRC() == 0) {
      S += L.GETY();
      last = L.GETINDEX();
    }
  }
  // 0 can mean "none", as a later valid sample has index 1 or more.
  if (last == 0) {
    S = 0;
  } else {
    double lastY = 0;
    L.GETYAT(last, lastY);
    // For y = 1, 3, 5 and h = 0.5, S goes from 8.5 to 6, giving 3.
    S -= lastY / 2;
  }
  return S * h;
}

}  // namespace vantrel::curves
