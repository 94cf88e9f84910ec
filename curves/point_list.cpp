/*
 * Keeps Values and Zeros as parallel arrays in ascending x, with Cursor as an index into both, or
 * -1 while the list is empty.
 */
#include "curves/point_list.h"

#include <algorithm>
#include <cmath>

namespace vantrel::curves {

void TPOINTLIST::INSERT(double x) { INSERT(TZERO{x, x, x, true, TZeroKind::Crossing}); }

void TPOINTLIST::INSERT(const TZERO& zero) {
  if (std::isnan(zero.x)) return;  // not a point, and it would break the order
  auto at = std::lower_bound(Values.begin(), Values.end(), zero.x);
  if (at == Values.end() || *at != zero.x) {
    // The same offset is used in both arrays, so entry i of one describes entry i of the other: 2
    // put into {1, 3} goes to offset 1 in each. For an x already held, the first record stays.
    Zeros.insert(Zeros.begin() + (at - Values.begin()), zero);
    at = Values.insert(at, zero.x);
  }
  Cursor = at - Values.begin();
}

void TPOINTLIST::FIRST() { Cursor = Values.empty() ? -1 : 0; }

bool TPOINTLIST::NEXT() {
  if (Cursor < 0 || Cursor + 1 >= static_cast<long>(Values.size())) return false;
  ++Cursor;
  return true;
}

double TPOINTLIST::CURRENT() const { return Cursor < 0 ? 0.0 : Values[static_cast<std::size_t>(Cursor)]; }

}  // namespace vantrel::curves
