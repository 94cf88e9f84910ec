// Test helpers for the engine: a stored tree written as an S-expression, and a
// parser prepared with the variables the tables use.
//
// Shape: B<FUNCID>[...], P<VORZEICHEN>[...], M<DIVISION>[...], numbers as
// "%.17g" text, variables by name. With starts, every node gets "@START".
// Example: the stored tree of x^2 is "B0[M0[x,2]]".
#pragma once
#include <string>

#include "engine/parser.h"

namespace vantrel::engine::enginetest {

std::string Shape(const TTERMITEM* node, bool withStart = false);

// Shape of the stored tree of a handle, or "<none>".
std::string StoredShape(const TPARSER& parser, THandle handle, bool withStart = false);

// Number of TVAR nodes bound to `entry` in all stored trees.
unsigned CountVarNodes(const TPARSER& parser, const TVARENTRY* entry);

// Clears every function and variable of the global parser and its error state.
void ResetGlobalParser();

}  // namespace vantrel::engine::enginetest
