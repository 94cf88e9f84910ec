// The guarded functions of evaluation. Each records its error (position 0 and
// the info the message shows) and marks the failure in flight. Steps with
// several operations run in extended precision and are rounded once, so that
// for example 2^3 through exp and ln is exactly 8.
#pragma once

namespace vantrel::engine {

class TPARSER;

double CalcTan(TPARSER& p, double x);
double CalcArcSin(TPARSER& p, double x);
double CalcArcCos(TPARSER& p, double x);
double CalcSqrt(TPARSER& p, double x);
double CalcLn(TPARSER& p, double x);
double CalcPower(TPARSER& p, double base, double exponent);

// The built-in function `funcId` (1 to 13) applied to s; an invalid id
// records 111 and raises a rendering error.
double ApplyFunction(TPARSER& p, unsigned char funcId, double s);

}  // namespace vantrel::engine
