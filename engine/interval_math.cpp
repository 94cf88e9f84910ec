#include "engine/interval_math.h"

#include <arb.h>
#include <mpfi.h>

#include <cmath>

#include "engine/extended_constants.h"

namespace vantrel::engine {
namespace {

using interval::Flags;

// The C library's sin, cos, atan, exp and log are within 1 ulp of the exact
// value (its documented bound); the extended-precision ones (logl, expl,
// atanl, sinl, cosl, fptan) within 1 ulp of 64 bits. We allow 2.
constexpr int kLibraryUlps = 2;
constexpr mpfr_prec_t kDouble = 53;
constexpr mpfr_prec_t kExtended = 64;

using namespace extended;
constexpr double kQuarterPiAndMore = 0.78539816339744831 + 0x1p-30;

// Outside the domain wherever the value is a number: fails there (everywhere
// unless the value may also be NaN, which passes the guards).
const TInterval kOutsideDomain{-kInf, kInf, true, false};

void Widen(mpfi_ptr v, int ulps) {
  for (int i = 0; i < ulps; ++i) {
    mpfr_nextbelow(&v->left);
    mpfr_nextabove(&v->right);
  }
}

// `ulps` doubles outward on either side.
TInterval Widened(TInterval r, int ulps) {
  for (int i = 0; i < ulps; ++i) {
    r.lo = interval::NextDown(r.lo);
    r.hi = interval::NextUp(r.hi);
  }
  return r;
}

// The interval as doubles, outward; a NaN bound bounds nothing.
TInterval ToDoubles(mpfi_srcptr v, int ulps = 0) {
  TInterval r;
  r.lo = mpfr_nan_p(&v->left) ? -kInf : mpfr_get_d(&v->left, MPFR_RNDD);
  r.hi = mpfr_nan_p(&v->right) ? kInf : mpfr_get_d(&v->right, MPFR_RNDU);
  return Widened(r, ulps);
}

void Set(mpfi_ptr v, double lo, double hi) { mpfi_interv_d(v, lo, hi); }

bool HasZero(mpfi_srcptr v) { return mpfr_sgn(&v->left) <= 0 && mpfr_sgn(&v->right) >= 0; }

// Grows `sum` (empty while `any` is false) by `part`.
void Join(TInterval& sum, bool& any, const TInterval& part) {
  sum = any ? interval::Hull(sum, part) : part;
  any = true;
}
// The same for library intervals.
void Join(mpfi_ptr sum, bool& any, mpfi_srcptr part) {
  if (any) mpfi_union(sum, sum, part);
  else mpfi_set(sum, part);
  any = true;
}

}  // namespace

// The functions of the C library in double precision, and how Arb computes
// them. Arb is many times faster than MPFI, but it works on balls (midpoint
// and radius): a function that rises is taken at both ends, where the balls
// are points; sin and cos take the ball of a narrow interval, which is how
// searches call them most. Anything else goes to MPFI.
enum class TLibraryFunction { Sin, Cos, ArcTan, Exp, Ln };
constexpr double kNarrow = 0.5;

struct TIntervalMath::TScratch {
  mpfi_t d[3];  // double precision
  mpfi_t x[8];  // extended precision
  arb_t ball, image;
  arf_t lo, hi;
  mpfr_t halfPiParts[3];  // kHalfPi1, kHalfPi2, kHalfPi3 at 64 bits, for Tan
  TScratch() {
    for (auto& v : d) mpfi_init2(v, kDouble);
    for (auto& v : x) mpfi_init2(v, kExtended);
    arb_init(ball);
    arb_init(image);
    arf_init(lo);
    arf_init(hi);
    const long double parts[] = {kHalfPi1, kHalfPi2, kHalfPi3};
    for (int i = 0; i < 3; ++i) {
      mpfr_init2(halfPiParts[i], kExtended);
      mpfr_set_ld(halfPiParts[i], parts[i], MPFR_RNDN);
    }
  }
  ~TScratch() {
    for (auto& v : d) mpfi_clear(v);
    for (auto& v : x) mpfi_clear(v);
    arb_clear(ball);
    arb_clear(image);
    arf_clear(lo);
    arf_clear(hi);
    for (auto& v : halfPiParts) mpfr_clear(v);
  }
  TScratch(const TScratch&) = delete;
  TScratch& operator=(const TScratch&) = delete;

  void Apply(TLibraryFunction f, arb_t r, const arb_t a) {
    switch (f) {
      case TLibraryFunction::Sin: arb_sin(r, a, kDouble); break;
      case TLibraryFunction::Cos: arb_cos(r, a, kDouble); break;
      case TLibraryFunction::ArcTan: arb_atan(r, a, kDouble); break;
      case TLibraryFunction::Exp: arb_exp(r, a, kDouble); break;
      case TLibraryFunction::Ln: arb_log(r, a, kDouble); break;
    }
  }
  static void Mpfi(TLibraryFunction f, mpfi_ptr r, mpfi_srcptr a) {
    switch (f) {
      case TLibraryFunction::Sin: mpfi_sin(r, a); break;
      case TLibraryFunction::Cos: mpfi_cos(r, a); break;
      case TLibraryFunction::ArcTan: mpfi_atan(r, a); break;
      case TLibraryFunction::Exp: mpfi_exp(r, a); break;
      case TLibraryFunction::Ln: mpfi_log(r, a); break;
    }
  }
  // The bounds of a ball as doubles, for balls well inside the range of
  // doubles (the callers see to it).
  double LowerOf(const arb_t b) {
    arb_get_lbound_arf(lo, b, kDouble);
    return arf_get_d(lo, ARF_RND_FLOOR);
  }
  double UpperOf(const arb_t b) {
    arb_get_ubound_arf(hi, b, kDouble);
    return arf_get_d(hi, ARF_RND_CEIL);
  }

  // A function of the C library in double precision over [from, to].
  TInterval Library(TLibraryFunction f, double from, double to) {
    const bool finite = std::isfinite(from) && std::isfinite(to);
    const bool rises = f == TLibraryFunction::ArcTan || f == TLibraryFunction::Ln ||
                       (f == TLibraryFunction::Exp && from >= -700 && to <= 700);
    if (finite && rises) {
      arb_set_d(ball, from);
      Apply(f, image, ball);
      const bool low = arb_is_finite(image);
      const double rLo = LowerOf(image);
      arb_set_d(ball, to);
      Apply(f, image, ball);
      if (low && arb_is_finite(image)) return Widened({rLo, UpperOf(image)}, kLibraryUlps);
    } else if (finite && (f == TLibraryFunction::Sin || f == TLibraryFunction::Cos) && to - from <= kNarrow &&
               std::fabs(from) < 1e15 && std::fabs(to) < 1e15) {
      arf_set_d(lo, from);
      arf_set_d(hi, to);
      arb_set_interval_arf(ball, lo, hi, kDouble);
      Apply(f, image, ball);
      if (arb_is_finite(image)) return Widened({LowerOf(image), UpperOf(image)}, kLibraryUlps);
    }
    Set(d[0], from, to);
    Mpfi(f, d[1], d[0]);
    return ToDoubles(d[1], kLibraryUlps);
  }

  // ArcCosExtended of guarded_math.cpp over the long doubles of `in` (inside
  // [-1, 1]), step by step in 64 bits, into `out`.
  void ArcCosExtended(mpfi_ptr out, mpfi_srcptr in) {
    mpfi_ptr part = x[4], w = x[5], acc = x[6];
    bool any = false;
    // x > 0 and x < 0: atan(sqrt(1 - x*x) / x), plus pi for x < 0.
    for (int side : {1, -1}) {
      if (side > 0 ? mpfr_sgn(&in->right) <= 0 : mpfr_sgn(&in->left) >= 0) continue;
      mpfi_set(part, in);
      if (side > 0 && mpfr_sgn(&part->left) <= 0) mpfr_set_ui_2exp(&part->left, 1, -16445, MPFR_RNDD);
      if (side < 0 && mpfr_sgn(&part->right) >= 0) mpfr_set_si_2exp(&part->right, -1, -16445, MPFR_RNDU);
      mpfi_sqr(w, part);
      mpfi_ui_sub(w, 1, w);
      if (mpfr_sgn(&w->left) < 0) mpfr_set_ui(&w->left, 0, MPFR_RNDD);
      mpfi_sqrt(w, w);
      mpfi_div(w, w, part);
      mpfi_atan(w, w);
      Widen(w, kLibraryUlps);
      if (side < 0) {
        mpfi_set_d(part, static_cast<double>(kPi));
        mpfi_add(w, w, part);
      }
      Join(acc, any, w);
    }
    if (HasZero(in)) {
      mpfi_set_d(w, static_cast<double>(kHalfPi));
      Join(acc, any, w);
    }
    mpfi_set(out, acc);
  }
};

TIntervalMath::TIntervalMath() : s_(std::make_unique<TScratch>()) {}
TIntervalMath::~TIntervalMath() = default;

TInterval TIntervalMath::Sin(const TInterval& a) {
  if (interval::ReachesInfinity(a)) return Flags({-1.0, 1.0, false, true}, a);
  TInterval r = s_->Library(TLibraryFunction::Sin, a.lo, a.hi);
  return Flags({std::max(r.lo, -1.0), std::min(r.hi, 1.0)}, a);
}

TInterval TIntervalMath::Cos(const TInterval& a) {
  if (interval::ReachesInfinity(a)) return Flags({-1.0, 1.0, false, true}, a);
  TInterval r = s_->Library(TLibraryFunction::Cos, a.lo, a.hi);
  return Flags({std::max(r.lo, -1.0), std::min(r.hi, 1.0)}, a);
}

TInterval TIntervalMath::ArcTan(const TInterval& a) {
  return Flags(s_->Library(TLibraryFunction::ArcTan, a.lo, a.hi), a);
}

TInterval TIntervalMath::Exp(const TInterval& a) {
  TInterval r = s_->Library(TLibraryFunction::Exp, a.lo, a.hi);
  r.lo = std::max(r.lo, 0.0);
  return Flags(r, a);
}

TGuarded TIntervalMath::Sqrt(const TInterval& a) {
  // Fails where x < 0; sqrt is rounded correctly.
  if (a.hi < 0.0) return {Flags(kOutsideDomain, a), !a.mayBeNaN};
  Set(s_->d[0], std::max(a.lo, 0.0), a.hi);
  mpfi_sqrt(s_->d[1], s_->d[0]);
  TInterval r = Flags(ToDoubles(s_->d[1]), a);
  r.lo = std::max(r.lo, 0.0);
  r.mayFail = r.mayFail || a.lo < 0.0;
  return {r, false};
}

TGuarded TIntervalMath::Ln(const TInterval& a) {
  // Fails where x <= 0.
  if (a.hi <= 0.0) return {Flags(kOutsideDomain, a), !a.mayBeNaN};
  TInterval r;
  if (a.lo > 0.0) {
    r = s_->Library(TLibraryFunction::Ln, a.lo, a.hi);
  } else {
    r = s_->Library(TLibraryFunction::Ln, a.hi, a.hi);
    r.lo = -kInf;
    r.mayFail = true;
  }
  return {Flags(r, a), false};
}

TGuarded TIntervalMath::ArcCos(const TInterval& a) {
  // Fails where x < -1 or x > 1.
  if (a.hi < -1.0 || a.lo > 1.0) return {Flags(kOutsideDomain, a), !a.mayBeNaN};
  const double lo = std::max(a.lo, -1.0), hi = std::min(a.hi, 1.0);
  Set(s_->x[0], lo, hi);
  s_->ArcCosExtended(s_->x[1], s_->x[0]);
  Set(s_->d[0], lo, hi);
  mpfi_acos(s_->d[1], s_->d[0]);
  mpfi_union(s_->x[1], s_->x[1], s_->d[1]);
  TInterval r = Flags(ToDoubles(s_->x[1]), a);
  r.mayFail = r.mayFail || a.lo < -1.0 || a.hi > 1.0;
  return {r, false};
}

TGuarded TIntervalMath::ArcSin(const TInterval& a) {
  if (a.hi < -1.0 || a.lo > 1.0) return {Flags(kOutsideDomain, a), !a.mayBeNaN};
  const double lo = std::max(a.lo, -1.0), hi = std::min(a.hi, 1.0);
  mpfi_ptr part = s_->x[0], y = s_->x[1], acc = s_->x[2];
  // arcsin x = +-ArcCosExtended(sqrt(1 - x*x)), + for x > 0, - for x <= 0.
  Set(s_->d[0], lo, hi);
  mpfi_asin(acc, s_->d[0]);
  for (int side : {1, -1}) {
    if (side > 0 && hi <= 0.0) continue;
    if (side < 0 && lo > 0.0) continue;
    Set(part, side > 0 ? std::max(lo, std::numeric_limits<double>::denorm_min()) : lo,
        side > 0 ? hi : std::min(hi, 0.0));
    mpfi_sqr(y, part);
    mpfi_ui_sub(y, 1, y);
    if (mpfr_sgn(&y->left) < 0) mpfr_set_ui(&y->left, 0, MPFR_RNDD);
    mpfi_sqrt(y, y);
    s_->ArcCosExtended(y, y);
    if (side < 0) mpfi_neg(y, y);
    mpfi_union(acc, acc, y);
  }
  TInterval r = Flags(ToDoubles(acc), a);
  r.mayFail = r.mayFail || a.lo < -1.0 || a.hi > 1.0;
  return {r, false};
}

TGuarded TIntervalMath::Tan(const TInterval& a) {
  // The point fails only where its cosine comes out exactly 0, next to a
  // pole; the exact function has no value at a pole. Either makes the
  // interval "may fail" with nothing known of the values.
  const TInterval unknown = Flags({-kInf, kInf, true, interval::ReachesInfinity(a)}, a);
  if (interval::ReachesInfinity(a)) return {unknown, false};
  mpfi_ptr acc = s_->x[0], r = s_->x[1], t = s_->x[2], k = s_->x[3];
  Set(s_->d[0], a.lo, a.hi);
  mpfi_tan(acc, s_->d[0]);
  if (!mpfi_bounded_p(acc)) return {unknown, false};
  // Below 2^30: x - k pi/2 in three parts, then tan r, or -1 / tan r for odd k.
  const double lo = std::max(a.lo, -std::nextafter(kTanReduced, 0.0)),
               hi = std::min(a.hi, std::nextafter(kTanReduced, 0.0));
  if (lo <= hi) {
    const long double kLo = __builtin_rintl(static_cast<long double>(lo) * kTwoOverPi);
    const long double kHi = __builtin_rintl(static_cast<long double>(hi) * kTwoOverPi);
    if (kHi - kLo >= 3) return {unknown, false};
    for (long double kk = kLo; kk <= kHi; kk += 1) {
      Set(r, lo, hi);
      for (const auto& part : s_->halfPiParts) {
        mpfi_set_d(k, 0);
        mpfr_set_ld(&k->left, kk * 1.0L, MPFR_RNDD);
        mpfr_set_ld(&k->right, kk * 1.0L, MPFR_RNDU);
        mpfi_mul_fr(k, k, part);
        mpfi_sub(r, r, k);
      }
      // k is the nearest whole number to x * 2/pi, so |r| <= pi/4 + 2^-33
      // below 2^30: the rest of the interval belongs to another k.
      mpfi_interv_d(k, -kQuarterPiAndMore, kQuarterPiAndMore);
      mpfi_intersect(r, r, k);
      if (mpfi_is_empty(r)) continue;
      const bool odd = (static_cast<long long>(kk) & 1) != 0;
      if (odd && HasZero(r)) return {unknown, false};
      mpfi_tan(t, r);
      Widen(t, kLibraryUlps);
      if (!mpfi_bounded_p(t)) return {unknown, false};
      if (odd) {
        if (HasZero(t)) return {unknown, false};
        mpfi_inv(t, t);
        mpfi_neg(t, t);
      }
      mpfi_union(acc, acc, t);
    }
  }
  // From 2^30 on: sinl x / cosl x.
  for (int side : {-1, 1}) {
    const double from = side < 0 ? a.lo : std::max(a.lo, kTanReduced);
    const double to = side < 0 ? std::min(a.hi, -kTanReduced) : a.hi;
    if (from > to) continue;
    Set(r, from, to);
    mpfi_cos(t, r);
    Widen(t, kLibraryUlps);
    if (HasZero(t)) return {unknown, false};
    mpfi_sin(k, r);
    Widen(k, kLibraryUlps);
    mpfi_div(t, k, t);
    mpfi_union(acc, acc, t);
  }
  return {Flags(ToDoubles(acc), a), false};
}

namespace {

// v^n for v >= 0 with every product rounded up or down: a bound of the exact
// power.
double PowerUp(double v, int n) {
  double p = v;
  for (int i = 1; i < n; ++i) p = interval::ProductUp(p, v);
  return p;
}
double PowerDown(double v, int n) {
  double p = v;
  for (int i = 1; i < n; ++i) p = interval::ProductDown(p, v);
  return p;
}

// Four doubles outward: the point evaluation rounds a whole power within
// about one unit of the exact one; 0 stays, as 0^n is exactly 0 there too.
double Outward(double v, bool up) {
  for (int i = 0; i < 4 && v != 0.0; ++i) v = up ? interval::NextUp(v) : interval::NextDown(v);
  return v;
}

}  // namespace

// b^n for a whole constant n with 1 <= |n| <= 64 in doubles: the common
// powers (x^2, x^3, x^-1) without the library.
bool TIntervalMath::WholePower(const TInterval& b, const TInterval& e, TGuarded& out) {
  if (e.lo != e.hi || e.mayBeNaN || e.mayFail || std::trunc(e.lo) != e.lo || std::fabs(e.lo) > 64 || e.lo == 0)
    return false;
  if (!std::isfinite(b.lo) || !std::isfinite(b.hi) || b.mayBeNaN) return false;
  const int n = static_cast<int>(std::fabs(e.lo));
  TInterval p;
  if (n % 2 == 1) {
    p.lo = b.lo >= 0 ? PowerDown(b.lo, n) : -PowerUp(-b.lo, n);
    p.hi = b.hi >= 0 ? PowerUp(b.hi, n) : -PowerDown(-b.hi, n);
  } else {
    const TInterval m = interval::Abs(b);
    p.lo = PowerDown(m.lo, n);
    p.hi = PowerUp(m.hi, n);
  }
  p.lo = Outward(p.lo, false);
  p.hi = Outward(p.hi, true);
  p = interval::Flags(p, b);
  if (e.lo > 0) {
    out = {p, false};
    return true;
  }
  bool everywhere = false;
  TInterval r = interval::Reciprocal(p, everywhere);
  r.lo = Outward(r.lo, false);
  r.hi = Outward(r.hi, true);
  out = {r, everywhere};
  return true;
}

TGuarded TIntervalMath::Power(const TInterval& b, const TInterval& e) {
  if (TGuarded whole; WholePower(b, e, whole)) return whole;
  TInterval sum{};
  bool any = false, mayFail = false;
  const bool mayBeNaN = b.mayBeNaN || e.mayBeNaN;
  // e = 0: 1, whatever the base.
  if (interval::Contains(e, 0.0)) Join(sum, any, {1.0, 1.0});
  // b = 0: 0 for e > 0; e < 0 fails.
  if (interval::Contains(b, 0.0)) {
    if (e.hi > 0.0) Join(sum, any, {0.0, 0.0});
    if (e.lo < 0.0) mayFail = true;
  }
  mpfi_ptr base = s_->x[0], ex = s_->x[1], l = s_->x[2], v = s_->x[3], acc = s_->x[4];
  bool accAny = false, nanAtOne = false;
  // |b|^e for b of [bLo, bHi] (> 0) and the part of the exponents of one
  // sign, as PositivePower computes it: exp(e ln b), or 1 / exp(-e ln b).
  auto positive = [&](double bLo, double bHi) {
    for (int sign : {1, -1}) {
      const double eLo = sign > 0 ? std::max(e.lo, std::numeric_limits<double>::denorm_min()) : e.lo;
      const double eHi = sign > 0 ? e.hi : std::min(e.hi, -std::numeric_limits<double>::denorm_min());
      if (eLo > eHi) continue;
      if ((eLo == -kInf || eHi == kInf) && bLo <= 1.0 && 1.0 <= bHi) {
        // inf * ln 1 is NaN there: nothing known.
        Set(v, 0.0, kInf);
        nanAtOne = true;
      } else {
        Set(base, bLo, bHi);
        mpfi_log(l, base);
        Widen(l, kLibraryUlps);
        Set(ex, sign > 0 ? eLo : -eHi, sign > 0 ? eHi : -eLo);
        mpfi_mul(v, ex, l);
        mpfi_exp(v, v);
        Widen(v, kLibraryUlps);
        if (mpfr_sgn(&v->left) < 0) mpfr_set_ui(&v->left, 0, MPFR_RNDD);
        if (sign < 0) mpfi_inv(v, v);
      }
      Join(acc, accAny, v);
    }
  };
  const double tiny = std::numeric_limits<double>::denorm_min();
  if (b.hi > 0.0) {
    positive(std::max(b.lo, tiny), b.hi);
    if (accAny) Join(sum, any, ToDoubles(acc));
    accAny = false;
  }
  if (b.lo < 0.0) {
    // A negative base needs a whole exponent below 2^31 in size.
    constexpr double kTwo31 = 2147483648.0;
    const double bLo = std::max(-b.hi, tiny), bHi = -b.lo;
    if (e.lo == e.hi) {
      const double n = e.lo;
      if (std::fabs(n) < kTwo31 && std::trunc(n) == n && n != 0.0) {
        positive(bLo, bHi);
        TInterval r = ToDoubles(acc);
        if (std::fmod(n, 2.0) != 0.0) r = interval::Negate(r);
        Join(sum, any, r);
      } else if (n != 0.0) {
        mayFail = true;
      }
    } else {
      mayFail = true;
      // Some whole exponents other than 0 in range: either sign.
      const double wholeLo = std::ceil(std::max(e.lo, -kTwo31 + 1)), wholeHi = std::floor(std::min(e.hi, kTwo31 - 1));
      if (wholeLo <= wholeHi && !(wholeLo == 0.0 && wholeHi == 0.0)) {
        positive(bLo, bHi);
        const TInterval r = ToDoubles(acc);
        const double m = std::max(std::fabs(r.lo), std::fabs(r.hi));
        Join(sum, any, {-m, m});
      }
    }
    if (e.mayBeNaN) mayFail = true;
  }
  if (!any) return {{-kInf, kInf, true, mayBeNaN}, !mayBeNaN};
  sum.mayFail = mayFail || b.mayFail || e.mayFail;
  // 0^e is 1 at e = 0 and 0 beside it.
  sum.mayJump = b.mayJump || e.mayJump || (interval::Contains(b, 0.0) && interval::Contains(e, 0.0) && e.lo < e.hi);
  sum.mayBeNaN = mayBeNaN || nanAtOne || sum.mayBeNaN;
  return {sum, false};
}

}  // namespace vantrel::engine
