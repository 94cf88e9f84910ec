// Steps of MAKEFUNCTIONS that every kind shares: the variables and the
// parsing of a term with its message.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/parser.h"

namespace vantrel::curves {

// "pi" and "e" (the ten-digit value), then the kind's own variables with 0.
// A variable that exists already keeps its value.
void CreateCurveVariables(std::initializer_list<const char*> ownVariables);

// Parses term into handle. On failure shows "Parsing error: Invalid function
// term" with the parser's text, leaves handle 0 (a handle that folding stored
// together with an error is released) and returns the parser's code.
std::uint8_t ParseCurveTerm(const std::string& term, engine::THandle& handle);

// Releases a handle that is not 0 (it becomes 0).
void ReleaseHandle(engine::THandle& handle);

// The derivative of h by "x", or 0 when it cannot be made (a handle stored
// together with an error is released), with the parser's text of why in
// `reason` when given.
engine::THandle DeriveCurveFunction(engine::THandle h, std::string* reason = nullptr);

}  // namespace vantrel::curves
