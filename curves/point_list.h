// The result of a point search: ascending x values without repetitions, with
// a cursor; for each value what the search proved of it, and the stretches
// it could not decide.
#pragma once
#include <cstdint>
#include <vector>

#include "curves/complete_search.h"

namespace vantrel::curves {

class TPOINTLIST {
 public:
  // Keeps the order; a value already held is not added again. The inserted
  // (or already present) value becomes the cursor. Without `zero` the value
  // counts as a proven crossing at exactly x.
  void INSERT(double x);
  void INSERT(const TZERO& zero);
  void FIRST();
  // false, cursor unchanged, when there is no cursor or it is on the last value.
  bool NEXT();
  double CURRENT() const;  // 0 without a cursor
  std::uint32_t COUNT() const { return static_cast<std::uint32_t>(Values.size()); }
  const std::vector<double>& VALUES() const { return Values; }
  // One entry per value, in the same order.
  const std::vector<TZERO>& ZEROS() const { return Zeros; }
  // Stretches of the range where the search could not decide, ascending.
  std::vector<TSTRETCH> UNDECIDED;
  // Stretches where the function is 0 throughout (no separate points).
  std::vector<TSTRETCH> VANISHING;

 private:
  std::vector<double> Values;
  std::vector<TZERO> Zeros;
  long Cursor = -1;
};

}  // namespace vantrel::curves
