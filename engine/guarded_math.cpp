#include "engine/guarded_math.h"

#include <cmath>

#include "engine/parser_object.h"

namespace vantrel::engine {
namespace {

constexpr long double kHalfPi = 1.5707963267948966;
constexpr long double kPi = 3.141592653589793;

double Fail(TPARSER& p, std::uint8_t code, const char* info, TRaise kind) {
  p.SETLASTERROR(code, 0, info);
  p.Raise(kind);
  return 0.0;
}

long double ArcCosExtended(long double x) {
  if (x == 0) return kHalfPi;
  const long double a = std::atan(std::sqrt(1.0L - x * x) / x);
  return x > 0 ? a : a + kPi;
}

// |b|^e for b > 0 (or NaN) and e != 0, rounded once.
double PositivePower(long double b, long double e) {
  if (e > 0) return static_cast<double>(std::exp(e * std::log(b)));
  return static_cast<double>(1.0L / std::exp(-e * std::log(b)));
}

}  // namespace

double CalcTan(TPARSER& p, double x) {
  const long double c = std::cos(static_cast<long double>(x));
  if (c == 0) return Fail(p, kErrBadFunctionCall, "Tan", TRaise::BadFunctionCall);
  return static_cast<double>(std::sin(static_cast<long double>(x)) / c);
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
  if (e == 0.0) return 1.0;
  if (b == 0.0) {
    if (e < 0.0) return Fail(p, kErrDivByZero, "", TRaise::DivByZero);
    return 0.0;
  }
  if (!(b < 0.0)) return PositivePower(b, e);
  // A negative base needs an integral exponent that fits 32 bits.
  constexpr double kTwo31 = 2147483648.0;
  if (std::fabs(e) == kTwo31) {
    p.Raise(TRaise::RangeCheck);
    return 0.0;
  }
  if (!(std::fabs(e) < kTwo31) || std::trunc(e) != e) return Fail(p, kErrNegTrunc, "^", TRaise::NegTrunc);
  const double r = PositivePower(-static_cast<long double>(b), e);
  const long long n = static_cast<long long>(e);
  return (n % 2 != 0) ? -r : r;
}

}  // namespace vantrel::engine
