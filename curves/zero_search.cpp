#include "curves/zero_search.h"

#include <cmath>
#include <numeric>

namespace vantrel::curves {
namespace {

int Sign(double v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

}  // namespace

bool BisectBracket(engine::THandle h, double a, double fa, double b, double fb, double& c) {
  bool ok = true;
  c = a;
  engine::ParserSetVar("x", 0.0);  // also starts with a clean error state
  while (b - a >= ZEROTOLERANCE && ok) {
    // (a + b) / 2 without overflowing near the largest numbers.
    const double mid = std::midpoint(a, b);
    // Where neighbouring numbers lie further apart than the tolerance the
    // bracket cannot shrink any more: the end nearer to zero is the answer.
    if (mid == a || mid == b) {
      c = std::fabs(fa) <= std::fabs(fb) ? a : b;
      break;
    }
    c = mid;
    engine::ParserSetVar("x", c);
    const double fc = engine::ParserRenderFunction(h);
    // f does not exist there: no root, whatever the signs around it say.
    if (engine::ParserGetLastError() != 0) return false;
    if (Sign(fc) == Sign(fa)) {
      a = c;
      if (std::fabs(fc) > std::fabs(fa)) ok = false;
      else fa = fc;
    } else {
      b = c;
      if (std::fabs(fc) > std::fabs(fb)) ok = false;
      else fb = fc;
    }
  }
  return ok;
}

void ScanSignChanges(std::uint16_t mode, TVALUELIST& L, engine::THandle h, TPOINTLIST& P) {
  L.SETINDEX(0);
  const double* xs = L.XData();
  const double* ys = L.YData();
  const std::uint8_t* rcs = L.RCData();
  const std::uint32_t n = L.GETCOUNT();
  int previousSign = 0;
  bool previousValid = false;
  for (std::uint32_t i = 0; i < n; ++i) {
    // The common case in a tight loop: valid samples that keep the sign.
    if (previousSign > 0) {
      while (i < n && rcs[i] == 0 && ys[i] > 0) ++i;
    } else if (previousSign < 0) {
      while (i < n && rcs[i] == 0 && ys[i] < 0) ++i;
    }
    if (i == n) break;
    const double y = ys[i];
    const int s = (y > 0) - (y < 0);
    // A NaN that the engine let through is no value either: treat it like a
    // failed sample instead of letting it pose as a zero.
    if (rcs[i] != 0 || (s == 0 && std::isnan(y))) {
      previousSign = 0;
      previousValid = false;
      continue;
    }
    if (s == -previousSign) {
      // After a failed sample, as at the first one, the bracket is this
      // sample alone: bisecting into the failed part would list a root where
      // f does not exist.
      const std::uint32_t j = previousValid ? i - 1 : i;
      double c = 0;
      if (BisectBracket(h, xs[j], ys[j], xs[i], ys[i], c)) P.INSERT(c);
    } else if (s == 0 && (mode & TOUCHINGZEROS) != 0) {
      P.INSERT(xs[i]);
    }
    previousSign = s;
    previousValid = true;
  }
}

bool IsTouchingZero(engine::THandle h, engine::THandle dh, double c) {
  engine::ParserSetVar("x", c);
  const double fc = engine::ParserRenderFunction(h);
  if (engine::ParserGetLastError() != 0) return false;
  const double dc = engine::ParserRenderFunction(dh);
  if (engine::ParserGetLastError() != 0) return false;
  if (dc == 0) return fc == 0;
  return std::fabs(fc / dc) <= ZEROTOLERANCE;
}

}  // namespace vantrel::curves
