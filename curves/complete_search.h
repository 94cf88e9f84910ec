// The complete search for the zeros of a function over a range: the range is
// split until every piece is proven free of zeros, proven to hold exactly one
// (refined to a few doubles), or smaller than doubles can resolve there.
// Proofs come from interval enclosures of the function and its derivative, so
// no zero between samples, at a tangency or at the edge of the domain is
// missed; what the search cannot decide within its budget is reported as an
// undecided stretch, never dropped and never listed as a point.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/parser.h"

namespace vantrel::curves {

enum class TZeroKind : std::uint8_t {
  Crossing,  // a sign change of a continuous function
  Exact,     // the function is exactly 0 at the listed x
  Touching,  // the function touches 0 without changing sign (a simple zero of its derivative)
  Kink,      // a sign change across one place where the function fails and `continuous` does not
};

struct TZERO {
  double x = 0.0;   // the point listed
  double lo = 0.0;  // an enclosure of the zero: lo <= zero <= hi
  double hi = 0.0;
  bool proven = true;  // existence proven (a touching zero is not)
  TZeroKind kind = TZeroKind::Crossing;
};

struct TSTRETCH {
  double from = 0.0;
  double to = 0.0;
};

struct TZEROSEARCH {
  std::vector<TZERO> zeros;         // ascending
  std::vector<TSTRETCH> undecided;  // ascending, apart from each other
  std::vector<TSTRETCH> vanishing;  // where the function is 0 throughout: no points
  bool budgetSpent = false;         // some undecided stretch is one the budget left
  std::uint64_t evaluations = 0;    // interval evaluations the search made
};

// What to search: the zeros of `function` (a handle of the global parser,
// variable "x"); `derivative` proves a piece monotone (0: none, then only
// exact zeros and sign changes at the resolution are found); `second` is the
// derivative's derivative, for telling touching zeros (0: none);
// `continuous`, when not 0, is the function whose continuity across a failing
// place makes a sign change there a kink.
struct TZEROPROBLEM {
  engine::THandle function = 0;
  engine::THandle derivative = 0;
  engine::THandle second = 0;
  engine::THandle continuous = 0;
  bool touching = false;  // list zeros that touch 0 without a sign change
};

struct TSEARCHBUDGET {
  std::uint64_t evaluations = 600000;  // interval evaluations
  double seconds = 1.0;
};

TZEROSEARCH SearchZeros(const TZEROPROBLEM& problem, double from, double to, const TSEARCHBUDGET& budget = {});

}  // namespace vantrel::curves
