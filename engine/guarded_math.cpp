#include "engine/guarded_math.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/invariant.h"
#include "engine/extended_constants.h"
#include "engine/parser_object.h"

namespace vantrel::engine {
namespace {

using namespace extended;

[[gnu::cold, gnu::noinline]] double Fail(TPARSER& p, std::uint8_t code, const char* info, TRaise kind) {
  p.SETLASTERROR(code, 0, info);
  p.Raise(kind);
  return 0.0;
}

// tan x = sin x / cos x in extended precision; false where cos x is exactly
// zero. The library's long double sine is exact but slow; for |x| < 2^30 we
// reduce by k * pi/2 ourselves and let the FPU compute tan r for |r| <= pi/4,
// where it needs no reduction of its own. For odd k, tan x = -cos r / sin r.
// Inlined into both callers: a call would pass t through memory as x87 state.
[[gnu::always_inline]] inline bool TanExtended(double x, long double& t) {
  const long double xe = x;
#if defined(__x86_64__) || defined(__i386__)
  if (std::fabs(xe) < kTanReduced) {
    const long double k = __builtin_rintl(xe * kTwoOverPi);
    const long double r = ((xe - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
    long double tr, one;
    __asm__("fptan" : "=t"(one), "=u"(tr) : "0"(r));
    if ((static_cast<long long>(k) & 1) == 0) {
      t = tr;
      return true;
    }
    if (r == 0) return false;
    t = -1.0L / tr;
    return true;
  }
#endif
  const long double c = std::cos(xe);
  if (c == 0) return false;
  t = std::sin(xe) / c;
  return true;
}

long double ArcCosExtended(long double x) {
  if (x == 0) return kHalfPi;
  const long double a = std::atan(std::sqrt(1.0L - x * x) / x);
  return x > 0 ? a : a + kPi;
}

// |b|^e for b > 0 (or NaN) and e != 0, rounded once.
[[gnu::noinline]] double PositivePower(long double b, long double e) {
  if (e > 0) return static_cast<double>(std::exp(e * std::log(b)));
  return static_cast<double>(1.0L / std::exp(-e * std::log(b)));
}

// A value as an unevaluated sum hi + lo of two doubles.
struct TDoubleDouble {
  double hi, lo;
};

// a * b exactly as hi + lo (for products of normal size): with a fused
// multiply-add where the processor has one, else by Dekker's splitting. Both
// give the same exact error term, so results never depend on the processor.
template <bool kFused>
[[gnu::always_inline]] inline TDoubleDouble TwoProduct(double a, double b) {
  const double h = a * b;
  if constexpr (kFused) {
    return {h, __builtin_fma(a, b, -h)};
  } else {
    constexpr double kSplit = 134217729.0;  // 2^27 + 1
    double c = kSplit * a;
    const double aHi = c - (c - a), aLo = a - aHi;
    c = kSplit * b;
    const double bHi = c - (c - b), bLo = b - bHi;
    return {h, ((aHi * bHi - h) + aHi * bLo + aLo * bHi) + aLo * bLo};
  }
}

template <bool kFused>
[[gnu::always_inline]] inline TDoubleDouble Times(TDoubleDouble a, double b) {
  TDoubleDouble p = TwoProduct<kFused>(a.hi, b);
  p.lo += a.lo * b;
  return p;
}

template <bool kFused>
[[gnu::always_inline]] inline TDoubleDouble Times(TDoubleDouble a, TDoubleDouble b) {
  TDoubleDouble p = TwoProduct<kFused>(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return p;
}

// |b|^n for 1 <= |n| <= 8 rounded once, or false when the exp/ln rule must
// decide. The products carry about 104 bits (off by far less than a unit of
// the 64th bit), the rule is off by about 1 + |E| units where 2^E is the size
// of the result (the rounding of e * ln b grows with it). Where the exact
// power lies farther than 6 + |E| units from the midpoint between two
// doubles, both round to the same double, the nearest one. Nearer the
// midpoint the rule itself decides, so the result is the rule's wherever the
// rule rounds correctly, and the correct one where it does not.
template <bool kFused>
[[gnu::always_inline]] inline bool ProductPowerOf(double b, int n, double& result) {
  const unsigned k = static_cast<unsigned>(n < 0 ? -n : n);
  const double x = std::fabs(b);
  TDoubleDouble p{x, 0.0};
  if (k >= 2) {
    const TDoubleDouble x2 = TwoProduct<kFused>(x, x);
    switch (k) {
      case 2: p = x2; break;
      case 3: p = Times<kFused>(x2, x); break;
      case 4: p = Times<kFused>(x2, x2); break;
      case 5: p = Times<kFused>(Times<kFused>(x2, x2), x); break;
      case 6: p = Times<kFused>(Times<kFused>(x2, x2), x2); break;
      case 7: p = Times<kFused>(Times<kFused>(Times<kFused>(x2, x2), x2), x); break;
      default: {
        const TDoubleDouble x4 = Times<kFused>(x2, x2);
        p = Times<kFused>(x4, x4);
      }
    }
  }
  if (n < 0) {
    // 1 / (hi + lo) = q (1 + e - q lo) to the order that matters, where
    // e = 1 - q hi is exact.
    const double q = 1.0 / p.hi;
    const TDoubleDouble qh = TwoProduct<kFused>(q, p.hi);
    const double e = (1.0 - qh.hi) - qh.lo;
    p = {q, q * (e - q * p.lo)};
  }
  const double r = p.hi + p.lo;
  const double delta = p.lo - (r - p.hi);  // the exact power minus r, nearly
  std::uint64_t bits;
  std::memcpy(&bits, &r, sizeof bits);
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  // Near the ends of the range the products lose bits (and NaN and infinity
  // land here too): the rule decides. So it does just below a power of two,
  // where the doubles lie twice as close.
  if (exponent < -960 || exponent > 960) return false;
  if ((bits & 0xFFFFFFFFFFFFFull) == 0 && delta < 0.0) return false;
  // In units of 2^(E-63) the midpoint lies 1024 away from r.
  const std::uint64_t scaleBits = static_cast<std::uint64_t>(63 - exponent + 1023) << 52;
  double scale;
  std::memcpy(&scale, &scaleBits, sizeof scale);
  if (!(std::fabs(delta) * scale < 1018.0 - std::abs(exponent))) return false;
  result = r;
  return true;
}

}  // namespace

// CalcPower without the product path, with and without a parser.
double CalcPowerByRule(TPARSER& p, double b, double e);
TRaise PowerByRule(double b, double e, double& r);

namespace {

// What a failed power records: the rule's code and info; a range-check
// failure records nothing, its chain does.
[[gnu::cold, gnu::noinline]] double PowerFailed(TPARSER& p, TRaise kind) {
  if (kind == TRaise::DivByZero) return Fail(p, kErrDivByZero, "", kind);
  if (kind == TRaise::NegTrunc) return Fail(p, kErrNegTrunc, "^", kind);
  p.Raise(kind);
  return 0.0;
}

}  // namespace

namespace {

// CalcSmallPower in one of the two ways.
template <bool kFused>
[[gnu::always_inline]] inline double SmallPower(TPARSER& p, double b, int n) {
  if (b == 0.0) return CalcPowerByRule(p, b, n);
  // b^1 is b exactly: no double lies nearer.
  if (n == 1) return b;
  double product;
  if (ProductPowerOf<kFused>(b, n, product)) return (b < 0.0 && (n & 1) != 0) ? -product : product;
  return CalcPowerByRule(p, b, n);
}

// The same over a block of bases, without a parser.
template <bool kFused>
[[gnu::always_inline]] inline bool SmallPowers(const double* bases, std::uint32_t count, int n, double* results,
                                               TRaise* kinds) {
  bool failed = false;
  for (std::uint32_t i = 0; i < count; ++i) {
    const double b = bases[i];
    kinds[i] = TRaise::None;
    double product;
    if (b != 0.0 && n == 1) {
      results[i] = b;
    } else if (b != 0.0 && ProductPowerOf<kFused>(b, n, product)) {
      results[i] = (b < 0.0 && (n & 1) != 0) ? -product : product;
    } else {
      kinds[i] = PowerByRule(b, n, results[i]);
      failed = failed || kinds[i] != TRaise::None;
    }
  }
  return failed;
}

#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("fma")]] bool ProductPowerFused(double b, int n, double& result) {
  return ProductPowerOf<true>(b, n, result);
}
bool ProductPowerSplit(double b, int n, double& result) { return ProductPowerOf<false>(b, n, result); }
[[gnu::target("fma")]] double SmallPowerFused(TPARSER& p, double b, int n) { return SmallPower<true>(p, b, n); }
double SmallPowerSplit(TPARSER& p, double b, int n) { return SmallPower<false>(p, b, n); }
[[gnu::target("fma")]] bool SmallPowersFused(const double* b, std::uint32_t count, int n, double* r, TRaise* k) {
  return SmallPowers<true>(b, count, n, r, k);
}
bool SmallPowersSplit(const double* b, std::uint32_t count, int n, double* r, TRaise* k) {
  return SmallPowers<false>(b, count, n, r, k);
}

bool DetectFma() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma");
}
const bool kHasFma = DetectFma();
#else
inline bool ProductPower(double b, int n, double& result) { return ProductPowerOf<true>(b, n, result); }
#endif

}  // namespace

TRaise TryTan(double x, double& r) {
  long double t;
  if (!TanExtended(x, t)) return TRaise::BadFunctionCall;
  r = static_cast<double>(t);
  return TRaise::None;
}

TRaise TryArcCos(double x, double& r) {
  if (x < -1.0 || x > 1.0) return TRaise::BadFunctionCall;
  r = static_cast<double>(ArcCosExtended(x));
  return TRaise::None;
}

TRaise TryArcSin(double x, double& r) {
  if (x < -1.0 || x > 1.0) return TRaise::BadFunctionCall;
  const long double xe = x;
  const long double a = ArcCosExtended(std::sqrt(1.0L - xe * xe));
  r = static_cast<double>(x > 0 ? a : -a);
  return TRaise::None;
}

TRaise TryPower(double b, double e, double& r) {
  if (std::fabs(e) <= kMaxSmallPower && std::trunc(e) == e && e != 0.0) {
    TRaise kind;
    SmallPowerBlock(&b, 1, static_cast<int>(e), &r, &kind);
    return kind;
  }
  return PowerByRule(b, e, r);
}

bool SmallPowerBlock(const double* bases, std::uint32_t count, int n, double* results, TRaise* kinds) {
  VANTREL_ASSERT(n != 0 && n >= -kMaxSmallPower && n <= kMaxSmallPower);
#if defined(__x86_64__) || defined(__i386__)
  return kHasFma ? SmallPowersFused(bases, count, n, results, kinds)
                 : SmallPowersSplit(bases, count, n, results, kinds);
#else
  return SmallPowers<true>(bases, count, n, results, kinds);
#endif
}

double CalcTan(TPARSER& p, double x) {
  long double t;
  if (!TanExtended(x, t)) return Fail(p, kErrBadFunctionCall, "Tan", TRaise::BadFunctionCall);
  return static_cast<double>(t);
}

double CalcArcCos(TPARSER& p, double x) {
  if (x < -1.0 || x > 1.0) return Fail(p, kErrBadFunctionCall, "ArcCos", TRaise::BadFunctionCall);
  return static_cast<double>(ArcCosExtended(x));
}

double CalcArcSin(TPARSER& p, double x) {
  if (x < -1.0 || x > 1.0) return Fail(p, kErrBadFunctionCall, "ArcSin", TRaise::BadFunctionCall);
  const long double xe = x;
  const long double r = ArcCosExtended(std::sqrt(1.0L - xe * xe));
  return static_cast<double>(x > 0 ? r : -r);
}

double CalcSqrt(TPARSER& p, double x) {
  if (x < 0.0) return Fail(p, kErrNegTrunc, "Sqrt", TRaise::NegTrunc);
  return std::sqrt(x);
}

double CalcLn(TPARSER& p, double x) {
  if (x <= 0.0) return Fail(p, kErrBadFunctionCall, "Ln", TRaise::BadFunctionCall);
  return std::log(x);
}

double CalcPower(TPARSER& p, double b, double e) {
  if (std::fabs(e) <= kMaxSmallPower && std::trunc(e) == e && e != 0.0)
    return CalcSmallPower(p, b, static_cast<int>(e));
  return CalcPowerByRule(p, b, e);
}

TRaise PowerByRule(double b, double e, double& r) {
  if (e == 0.0) return r = 1.0, TRaise::None;
  if (b == 0.0) {
    if (e < 0.0) return TRaise::DivByZero;
    return r = 0.0, TRaise::None;
  }
  if (!(b < 0.0)) return r = PositivePower(b, e), TRaise::None;
  // A negative base needs an integral exponent that fits 32 bits.
  constexpr double kTwo31 = 2147483648.0;
  if (std::fabs(e) == kTwo31) return TRaise::RangeCheck;
  if (!(std::fabs(e) < kTwo31) || std::trunc(e) != e) return TRaise::NegTrunc;
  r = PositivePower(-static_cast<long double>(b), e);
  const long long n = static_cast<long long>(e);
  if (n % 2 != 0) r = -r;
  return TRaise::None;
}

double CalcPowerByRule(TPARSER& p, double b, double e) {
  double r;
  const TRaise kind = PowerByRule(b, e, r);
  return kind == TRaise::None ? r : PowerFailed(p, kind);
}

double CalcSmallPower(TPARSER& p, double b, int n) {
  VANTREL_ASSERT(n != 0 && n >= -kMaxSmallPower && n <= kMaxSmallPower);
#if defined(__x86_64__) || defined(__i386__)
  return kHasFma ? SmallPowerFused(p, b, n) : SmallPowerSplit(p, b, n);
#else
  return SmallPower<true>(p, b, n);
#endif
}

bool SmallPowerByProducts(double base, int n, bool fused, double& result) {
  VANTREL_ASSERT(base != 0.0 && (n >= 2 || n <= -2) && n >= -kMaxSmallPower && n <= kMaxSmallPower);
#if defined(__x86_64__) || defined(__i386__)
  return fused && kHasFma ? ProductPowerFused(base, n, result) : ProductPowerSplit(base, n, result);
#else
  (void)fused;
  return ProductPower(base, n, result);
#endif
}

bool HasFusedMultiplyAdd() {
#if defined(__x86_64__) || defined(__i386__)
  return kHasFma;
#else
  return true;
#endif
}

double PowerByLogarithm(double b, double e) {
  if (!(b < 0.0)) return PositivePower(b, e);
  const double r = PositivePower(-static_cast<long double>(b), e);
  return static_cast<long long>(e) % 2 != 0 ? -r : r;
}

double ApplyFunction(TPARSER& p, unsigned char funcId, double s) {
  switch (funcId) {
    case kFuncNone: return s;
    case kFuncSin: return std::sin(s);
    case kFuncCos: return std::cos(s);
    case kFuncTan: return CalcTan(p, s);
    case kFuncArcSin: return CalcArcSin(p, s);
    case kFuncArcCos: return CalcArcCos(p, s);
    case kFuncArcTan: return std::atan(s);
    case kFuncAbs: return std::fabs(s);
    case kFuncSqr: return s * s;
    case kFuncSqrt: return CalcSqrt(p, s);
    case kFuncLn: return CalcLn(p, s);
    case kFuncExp: return std::exp(s);
    case kFuncInt: return std::trunc(s);
    case kFuncFrac: return s - std::trunc(s);
    default: return Fail(p, kErrRendering, "", TRaise::Render);
  }
}

}  // namespace vantrel::engine
