// Sampling arithmetic shared by the curve kinds and the temporary lists of the
// point searches. Positions advance as a running sum (x := x + step), not as
// start + k * step, so that every list meets the same x values as before.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/parser.h"
#include "curves/value_list.h"

namespace vantrel::curves {

// Step of the x sampling of function curves and family members: n samples
// with the last on the maximum, so the divisor is n - 1.
double FunctionStep(double minimum, double maximum, std::uint32_t n);

// Step of the t, phi and temporary-list sampling: the divisor is n, so the
// last sample lies one step short of the maximum.
double PeriodStep(double minimum, double maximum, std::uint32_t n);

// Samples function h into every sample of list from its index 0: sets the
// variable, evaluates, stores x, y and the parser's result code, advances.
void SampleFunctionList(TVALUELIST& list, engine::THandle h, const std::string& variable, double start, double step);

// The same for several functions at once, x by x: what their programs share
// (f and its derivatives repeat the same calls) is computed once per x. The
// values are those of sampling each list on its own.
void SampleFunctionLists(const std::vector<TVALUELIST*>& lists, const std::vector<engine::THandle>& handles,
                         const std::string& variable, double start, double step);

// Samples h into every sample of list at the x values of `positions` (a list
// of the same count), from index 0.
void SampleFunctionAt(TVALUELIST& list, const TVALUELIST& positions, engine::THandle h, const std::string& variable);

}  // namespace vantrel::curves
