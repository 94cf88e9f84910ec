// Evaluation of compiled programs over an interval of one variable: for each
// program an enclosure of every value the function takes there, and whether
// the point evaluation may fail there (tape_interval.cpp). The other
// variables keep point values. One state per thread: the programs are only
// read.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/fixed_values.h"
#include "engine/interval.h"
#include "engine/interval_math.h"

namespace vantrel::engine {

struct TVARENTRY;

// A function over an interval. With Defined, the point evaluation succeeds
// at every x of it and gives a value in [lo, hi] (or NaN, where mayBeNaN
// says it may); with MayFail, it may fail at some x and [lo, hi] holds the
// values at the others; with FailsEverywhere it fails at every x and lo, hi
// mean nothing.
struct TEnclosure {
  double lo = -kInf, hi = kInf;
  TIntervalStatus status = TIntervalStatus::MayFail;
  bool mayBeNaN = true;
  bool mayJump = true;  // may be discontinuous in the range (int, frac)
};

class TIntervalState {
 public:
  TIntervalState() = default;
  TIntervalState(const TIntervalState&) = delete;
  TIntervalState& operator=(const TIntervalState&) = delete;

  // The variable that takes the interval; every other variable is read from
  // its entry, unless a value of its own is fixed here.
  void SetVarying(const TVARENTRY* var) { varying_ = var; }
  void Fix(const TVARENTRY* var, double value) { fixed_.Fix(var, value); }

  // The next interval [lo, hi] (lo <= hi). Values shared between programs
  // hold from here until the next one.
  void StartRange(double lo, double hi);

 private:
  friend class TFunctionTape;
  TInterval ValueOf(const TVARENTRY* var) const;

  const TVARENTRY* varying_ = nullptr;
  TFixedValues fixed_;
  TInterval range_;
  std::uint64_t rangeId_ = 0;
  std::vector<TInterval> stack_;
  std::vector<TInterval> slots_;
  std::vector<std::uint64_t> slotRange_;  // the range whose value a slot holds (0: none)
  TIntervalMath math_;
};

}  // namespace vantrel::engine
