// The result of a point search: ascending x values without repetitions, with
// a cursor.
#pragma once
#include <cstdint>
#include <vector>

namespace vantrel::curves {

class TPOINTLIST {
 public:
  // Keeps the order; a value already held is not added again. The inserted
  // (or already present) value becomes the cursor.
  void INSERT(double x);
  void FIRST();
  // false, cursor unchanged, when there is no cursor or it is on the last value.
  bool NEXT();
  double CURRENT() const;  // 0 without a cursor
  std::uint32_t COUNT() const { return static_cast<std::uint32_t>(Values.size()); }

  const std::vector<double>& VALUES() const { return Values; }

 private:
  std::vector<double> Values;
  long Cursor = -1;
};

}  // namespace vantrel::curves
