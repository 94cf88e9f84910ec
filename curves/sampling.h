// Sampling arithmetic shared by the curve kinds and the temporary lists of the
// point searches. Positions advance as a running sum (x := x + step), not as
// start + k * step, so that every list meets the same x values as before.
// The functions are evaluated over blocks of positions at once; every sample
// gets the value and code that setting the variable and evaluating would give
// it, and the parser is left as that would leave it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "curves/value_list.h"
#include "engine/parser.h"

namespace vantrel::curves {

// Step of the x sampling of function curves and family members: n samples
// with the last on the maximum, so the divisor is n - 1.
double FunctionStep(double minimum, double maximum, std::uint32_t n);

// Step of the t, phi and temporary-list sampling: the divisor is n, so the
// last sample lies one step short of the maximum.
double PeriodStep(double minimum, double maximum, std::uint32_t n);

// How the lists are filled: over blocks (the program's way), or sample by
// sample through ParserSetVar and ParserRenderFunction, which tests and
// benchmarks compare against.
enum class TSamplingMode { Blocks, PerSample };
void SetSamplingMode(TSamplingMode mode);
TSamplingMode SamplingMode();

// Samples function h into every sample of list from its index 0: sets the
// variable, evaluates, stores x, y and the parser's result code, advances.
void SampleFunctionList(TVALUELIST& list, engine::THandle h, const std::string& variable, double start, double step);

// The same for several functions at once: what their programs share (f and
// its derivatives repeat the same calls) is computed once per x. The values
// are those of sampling each list on its own, x by x.
void SampleFunctionLists(const std::vector<TVALUELIST*>& lists, const std::vector<engine::THandle>& handles,
                         const std::string& variable, double start, double step);

// Samples h into every sample of list at the x values of `positions` (a list
// of the same count), from index 0.
void SampleFunctionAt(TVALUELIST& list, const TVALUELIST& positions, engine::THandle h, const std::string& variable);

// The members of a family, in order: "x" from `start` by `step` into the x
// array they share, "t" at each member's T. The members are sampled on all
// cores (SamplingThreads); the result is that of sampling them one after
// the other, and the parser is left as the last member leaves it.
void SampleFamilyMembers(const std::vector<TVALUELIST*>& members, engine::THandle h, double start, double step);

// A parameter curve: "t" from `start` by `step`; X := x(t), and only where
// that succeeds Y := y(t), else Y stays as at the sample before (0 at the
// first); the code of the last evaluation made.
void SampleParameterList(TVALUELIST& list, engine::THandle xh, engine::THandle yh, double start, double step);

// A polar curve: "phi" from `start` by `step`; r := r(phi), stored as
// (r cos phi, r sin phi) where it succeeds, else the point before (the
// origin at the first).
void SamplePolarList(TVALUELIST& list, engine::THandle h, double start, double step);

}  // namespace vantrel::curves
