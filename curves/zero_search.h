// The pieces of the zero search: the scan for sign changes between
// neighbouring samples, the bisection of one bracket and the Newton-step test
// for zeros that only touch the axis.
#pragma once
#include <cstdint>

#include "curves/point_list.h"
#include "curves/value_list.h"
#include "engine/parser.h"

namespace vantrel::curves {

// Bracket width at which bisection stops; also the bound of the touching test.
inline constexpr double ZEROTOLERANCE = 1e-7;

// Search mode flags.
inline constexpr std::uint16_t TOUCHINGZEROS = 8;

// Narrows [a, b] with end values fa, fb of h. Returns false when |h| grew
// while the bracket shrank (a pole) or h cannot be evaluated at a midpoint
// (no root where h does not exist); a bracket that no double lies inside any
// more (wider than the tolerance far from zero) counts. c receives the
// result.
bool BisectBracket(engine::THandle h, double a, double fa, double b, double fb, double& c);

// Scans L for sign changes and inserts the bisected roots into P; with
// TOUCHINGZEROS a sample that is exactly 0 is inserted as well. A failed
// sample resets the remembered sign.
void ScanSignChanges(std::uint16_t mode, TVALUELIST& L, engine::THandle h, TPOINTLIST& P);

// Whether a sign change c of the derivative dh is a zero of h that touches
// the axis: both evaluate, and the Newton step |h/dh| is within tolerance.
bool IsTouchingZero(engine::THandle h, engine::THandle dh, double c);

}  // namespace vantrel::curves
