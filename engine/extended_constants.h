// The constants of the guarded functions' extended-precision steps
// (guarded_math.cpp). Their enclosures (interval_math.cpp) repeat those steps
// and must bound exactly what the point evaluation computes, so both read
// them from here.
#pragma once

namespace vantrel::engine::extended {

// The doubles nearest to pi/2 and pi, as long doubles.
inline constexpr long double kHalfPi = 1.5707963267948966;
inline constexpr long double kPi = 3.141592653589793;

// pi/2 in three parts (32, 32 and 64 significant bits), so that k * part is
// exact for |k| < 2^30 and the reduced argument keeps full extended precision.
inline constexpr long double kHalfPi1 = 0x1.921fb54400000000p+0L;
inline constexpr long double kHalfPi2 = 0x1.0b4611a600000000p-34L;
inline constexpr long double kHalfPi3 = 0x1.3198a2e03707344ap-69L;
inline constexpr long double kTwoOverPi = 0x1.45f306dc9c882a54p-1L;

// Below it in size the tangent reduces by k * pi/2 itself.
inline constexpr double kTanReduced = 0x1p30;

}  // namespace vantrel::engine::extended
