// The guarded functions of evaluation. Each records its error (position 0 and
// the info the message shows) and marks the failure in flight. Steps with
// several operations run in extended precision and are rounded once, so that
// for example 2^3 through exp and ln is exactly 8.
#pragma once
#include <cstdint>

#include "engine/render_errors.h"

namespace vantrel::engine {

class TPARSER;

double CalcTan(TPARSER& p, double x);
double CalcArcSin(TPARSER& p, double x);
double CalcArcCos(TPARSER& p, double x);
double CalcSqrt(TPARSER& p, double x);
double CalcLn(TPARSER& p, double x);
double CalcPower(TPARSER& p, double base, double exponent);
// CalcPower for a whole exponent n with 1 <= |n| <= 8.
double CalcSmallPower(TPARSER& p, double base, int n);
inline constexpr int kMaxSmallPower = 8;

// The product path of CalcSmallPower alone, for a base other than 0 and
// 2 <= |n| <= 8: |base|^n, or false where the rule decides. It runs with
// fused multiply-add where the processor has it, else with split products;
// both must give the same. `fused` asks for the first (only where it exists).
bool SmallPowerByProducts(double base, int n, bool fused, double& result);
bool HasFusedMultiplyAdd();

// The exp/ln rule of CalcPower alone, for a base other than 0 and an
// exponent other than 0 that is whole when the base is negative: what
// CalcPower gives without its product path. Tests and benchmarks compare.
double PowerByLogarithm(double base, double exponent);

// The guards without a parser, for evaluation over blocks of values: the
// kind of the failure (TRaise::None on success, with the value in r). The
// values are exactly those of the Calc functions.
TRaise TryTan(double x, double& r);
TRaise TryArcSin(double x, double& r);
TRaise TryArcCos(double x, double& r);
TRaise TryPower(double base, double exponent, double& r);
// CalcSmallPower of `count` bases: results[i] and kinds[i] for each; true
// when some base failed.
bool SmallPowerBlock(const double* bases, std::uint32_t count, int n, double* results, TRaise* kinds);

// The built-in function `funcId` (1 to 13) applied to s; an invalid id
// records 111 and raises a rendering error.
double ApplyFunction(TPARSER& p, unsigned char funcId, double s);

}  // namespace vantrel::engine
