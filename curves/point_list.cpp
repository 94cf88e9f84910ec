/*
 * Keeps distinct x values in a sorted vector, with an index as cursor. Binary search finds the
 * place for each new value; readers call FIRST, then NEXT until it returns false.
 */
#include "curves/point_list.h"

#include <algorithm>
#include <cmath>

namespace vantrel::curves {

void TPOINTLIST::INSERT(double x) {
  if (std::isnan(x)) return;  // not a point, and it would break the order
  auto at = std::lower_bound(Values.begin(), Values.end(), x);
  // Inserting can move the storage, so the iterator is renewed from the return value.
  if (at == Values.end() || *at != x) at = Values.insert(at, x);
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
