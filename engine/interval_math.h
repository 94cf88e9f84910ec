// Enclosures of the built-in functions and of powers over an interval, with
// the guards of guarded_math.cpp turned into the interval's flags. Rigorous
// bounds come from Arb (ball arithmetic) where it is fast and tight, else
// from MPFI (interval arithmetic on MPFR). Each enclosure holds
// the exact function over the interval and the value the point evaluation
// computes: a function computed by the C library in double precision is
// widened by that library's error bound; a step the point evaluation does in
// extended precision is repeated in 64-bit MPFI, operation by operation, so
// that its roundings are bounded as well.
#pragma once
#include <memory>

#include "engine/interval.h"

namespace vantrel::engine {

// What a guarded function gives over an interval: the values where it
// succeeds, and whether it fails at every x of it.
struct TGuarded {
  TInterval value;
  bool failsEverywhere = false;
};

// Scratch numbers of the library: one per thread of evaluation.
class TIntervalMath {
 public:
  TIntervalMath();
  ~TIntervalMath();
  TIntervalMath(const TIntervalMath&) = delete;
  TIntervalMath& operator=(const TIntervalMath&) = delete;

  TInterval Sin(const TInterval& a);
  TInterval Cos(const TInterval& a);
  TInterval ArcTan(const TInterval& a);
  TInterval Exp(const TInterval& a);
  TGuarded Tan(const TInterval& a);
  TGuarded ArcSin(const TInterval& a);
  TGuarded ArcCos(const TInterval& a);
  TGuarded Sqrt(const TInterval& a);
  TGuarded Ln(const TInterval& a);
  // CalcPower(b, e) for every b and e of the intervals.
  TGuarded Power(const TInterval& base, const TInterval& exponent);

 private:
  bool WholePower(const TInterval& base, const TInterval& exponent, TGuarded& out);
  struct TScratch;
  std::unique_ptr<TScratch> s_;
};

}  // namespace vantrel::engine
