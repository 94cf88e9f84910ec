// Intervals of doubles for evaluating a program over a whole range of x at
// once. An interval holds every value the exact subterm takes over the range
// and every value the point evaluation computes there (both, since the point
// evaluation rounds). + - * / and the exact functions are done here in
// doubles: a result rounded to nearest and moved one double outward bounds
// the exact result and the point's rounding of it alike. Functions that need
// a library (sin, ln, powers, ...) are in interval_math.h.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace vantrel::engine {

inline constexpr double kInf = std::numeric_limits<double>::infinity();

// What an interval evaluation found over its range.
enum class TIntervalStatus : std::uint8_t {
  Defined,          // no x in the range makes the point evaluation fail
  MayFail,          // some x in the range may make it fail: the enclosure holds the values of the others
  FailsEverywhere,  // every x in the range makes it fail: there is no enclosure
};

// A value over a range: lo <= every value <= hi, infinities included. The
// flags say what else the point evaluation may meet at some x.
struct TInterval {
  double lo = 0.0, hi = 0.0;
  bool mayFail = false;   // a guard may record an error somewhere in the range
  bool mayBeNaN = false;  // a value may be NaN there (no error: after an infinity)
  bool mayJump = false;   // the function may be discontinuous there (int, frac at a whole number)
};

namespace interval {

inline TInterval Point(double v) {
  if (std::isnan(v)) return {-kInf, kInf, false, true};
  return {v, v, false, false};
}

// The next double up or down; infinities and NaN stay.
inline double NextUp(double v) {
  if (!(v < kInf)) return v;
  if (v == 0.0) return std::numeric_limits<double>::denorm_min();
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  bits += v > 0.0 ? 1 : -1;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}
inline double NextDown(double v) { return -NextUp(-v); }

// Bounds of a + b and a * b: moved outward only where rounding changed them,
// so that 1 - 1 * 1 stays exactly 0 (sqrt(1 - x*x) at x = 1 is defined).
inline bool SumIsExact(double a, double b, double s) {
  if (!std::isfinite(s)) return !std::isfinite(a) || !std::isfinite(b);
  const double bb = s - a;
  return (a - (s - bb)) + (b - bb) == 0.0;
}
inline double SumDown(double a, double b) {
  const double s = a + b;
  return std::isnan(s) ? -kInf : SumIsExact(a, b, s) ? s : NextDown(s);
}
inline double SumUp(double a, double b) {
  const double s = a + b;
  return std::isnan(s) ? kInf : SumIsExact(a, b, s) ? s : NextUp(s);
}
inline bool ProductIsExact(double a, double b, double p) {
  if (a == 0.0 || b == 0.0) return true;
  if (!std::isfinite(p)) return !std::isfinite(a) || !std::isfinite(b);
  // A product that underflowed lost bits that fma cannot show.
  if (std::fabs(p) < 0x1p-969) return false;
  return __builtin_fma(a, b, -p) == 0.0;
}

inline bool Contains(const TInterval& a, double v) { return a.lo <= v && v <= a.hi; }
inline bool ReachesInfinity(const TInterval& a) { return a.lo == -kInf || a.hi == kInf; }

inline TInterval Flags(TInterval r, const TInterval& a) {
  r.mayFail = r.mayFail || a.mayFail;
  r.mayBeNaN = r.mayBeNaN || a.mayBeNaN;
  r.mayJump = r.mayJump || a.mayJump;
  return r;
}
inline TInterval Flags(TInterval r, const TInterval& a, const TInterval& b) { return Flags(Flags(r, a), b); }

inline TInterval Hull(const TInterval& a, const TInterval& b) {
  return Flags({std::min(a.lo, b.lo), std::max(a.hi, b.hi)}, a, b);
}

inline TInterval Add(const TInterval& a, const TInterval& b) {
  TInterval r{SumDown(a.lo, b.lo), SumUp(a.hi, b.hi)};
  r.mayBeNaN = (a.hi == kInf && b.lo == -kInf) || (a.lo == -kInf && b.hi == kInf);
  return Flags(r, a, b);
}

inline TInterval Negate(const TInterval& a) { return Flags({-a.hi, -a.lo}, a); }

inline TInterval Sub(const TInterval& a, const TInterval& b) { return Add(a, Negate(b)); }

// Bounds of a * b; 0 * inf counts as 0 (the products near it are small), the
// point itself is NaN there.
inline double ProductDown(double a, double b) {
  if (a == 0.0 || b == 0.0) return 0.0;
  const double p = a * b;
  return ProductIsExact(a, b, p) ? p : NextDown(p);
}
inline double ProductUp(double a, double b) {
  if (a == 0.0 || b == 0.0) return 0.0;
  const double p = a * b;
  return ProductIsExact(a, b, p) ? p : NextUp(p);
}

inline TInterval Mul(const TInterval& a, const TInterval& b) {
  TInterval r{std::min(std::min(ProductDown(a.lo, b.lo), ProductDown(a.lo, b.hi)),
                       std::min(ProductDown(a.hi, b.lo), ProductDown(a.hi, b.hi))),
              std::max(std::max(ProductUp(a.lo, b.lo), ProductUp(a.lo, b.hi)),
                       std::max(ProductUp(a.hi, b.lo), ProductUp(a.hi, b.hi)))};
  r.mayBeNaN = (Contains(a, 0.0) && ReachesInfinity(b)) || (Contains(b, 0.0) && ReachesInfinity(a));
  return Flags(r, a, b);
}

inline TInterval Abs(const TInterval& a) {
  if (a.lo >= 0.0) return a;
  if (a.hi <= 0.0) return Negate(a);
  return Flags({0.0, std::max(-a.lo, a.hi)}, a);
}

// x * x, rounded once as the point does it.
inline TInterval Sqr(const TInterval& a) {
  const TInterval m = Abs(a);
  return Flags({std::max(0.0, ProductDown(m.lo, m.lo)), ProductUp(m.hi, m.hi)}, a);
}

// The integer part, truncated toward zero: exact and monotone.
inline TInterval Int(const TInterval& a) {
  TInterval r{std::trunc(a.lo), std::trunc(a.hi)};
  r.mayJump = r.lo != r.hi || !std::isfinite(a.lo) || !std::isfinite(a.hi);
  return Flags(r, a);
}

// x - trunc(x), exact for every finite double; NaN at an infinity.
inline TInterval Frac(const TInterval& a) {
  TInterval r;
  if (std::isfinite(a.lo) && std::isfinite(a.hi) && std::trunc(a.lo) == std::trunc(a.hi)) {
    const double t = std::trunc(a.lo);
    r = {a.lo - t, a.hi - t};
  } else {
    r = {a.lo >= 0.0 ? 0.0 : -1.0, a.hi <= 0.0 ? 0.0 : 1.0};
    r.mayJump = true;
  }
  r.mayBeNaN = ReachesInfinity(a);
  return Flags(r, a);
}

// Bounds of 1 / v for v other than 0.
inline bool QuotientIsExact(double v, double q) {
  if (!std::isfinite(v)) return true;
  if (!std::isfinite(q) || std::fabs(q) < 0x1p-969) return false;
  return __builtin_fma(q, v, -1.0) == 0.0;
}
inline double QuotientDown(double v) {
  const double q = 1.0 / v;
  return QuotientIsExact(v, q) ? q : NextDown(q);
}
inline double QuotientUp(double v) {
  const double q = 1.0 / v;
  return QuotientIsExact(v, q) ? q : NextUp(q);
}

// 1 / v; the point fails where v is 0 (either zero).
inline TInterval Reciprocal(const TInterval& a, bool& failsEverywhere) {
  failsEverywhere = a.lo == 0.0 && a.hi == 0.0 && !a.mayBeNaN;
  TInterval r;
  if (a.lo > 0.0 || a.hi < 0.0) {
    r = {QuotientDown(a.hi), QuotientUp(a.lo)};
    // 1 / inf is 0 exactly, and keeps its sign.
    if (a.hi == kInf) r.lo = 0.0;
    if (a.lo == -kInf) r.hi = 0.0;
  } else {
    r.mayFail = true;
    r.lo = a.lo < 0.0 ? -kInf : (a.hi == kInf ? 0.0 : QuotientDown(a.hi));
    r.hi = a.hi > 0.0 ? kInf : (a.lo == -kInf ? 0.0 : QuotientUp(a.lo));
  }
  return Flags(r, a);
}

}  // namespace interval
}  // namespace vantrel::engine
