// Raw-byte comparison of stored parameters: two NaNs with the same bits are
// equal, 0.0 and -0.0 are not, unlike the numeric comparison.
#pragma once
#include <cstring>

namespace vantrel::curves {

template <typename T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace vantrel::curves
