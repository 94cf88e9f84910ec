// The constants that curves and vantrel-cli offer as the variables pi and e:
// the doubles nearest to them.
#pragma once

namespace vantrel::engine {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kE = 2.718281828459045;

}  // namespace vantrel::engine
