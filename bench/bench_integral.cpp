// The integral by adaptive quadrature (curves::Integral: evaluates f through
// the engine until the error bound is reached, or finds the pole or gap)
// against the trapezoidal sum over the 300 samples the curve already holds,
// which the program showed before. Counter "evaluations" is the number of
// evaluations of f per integral; the ratio is read from the CPU times of
// each pair.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/function_curve_fixture.h"
#include "curves/func_curve.h"
#include "curves/function_analysis.h"
#include "curves/integral.h"
#include "settings/settings.h"

namespace {

using namespace vantrel;

struct Case {
  const char* term;
  double xMin, xMax;
};
const Case kCases[] = {
    {"sin(x)", 0, 3.14159265358979},  // smooth
    {"sqrt(1-x^2)", -1, 1},           // steep at both ends
    {"exp(x)", -6, 6},                // large values
    {"1/(x^2+0.000001)", -1, 1},      // a narrow peak
    {"1/(x-1)", -6, 6},               // a pole: the integral does not exist
    {"1/sqrt(abs(x))", -1, 1},        // an integrable singularity inside
};

// The default 300 samples, f alone.
struct Fixture : bench::FunctionCurveFixture {
  explicit Fixture(const Case& c) : FunctionCurveFixture(c.term, c.xMin, c.xMax, settings::TOPTIONS{}.VALUES, 0) {}
};

void BM_Quadrature(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  Fixture fixture(c);
  std::uint64_t evaluations = 0;
  for (auto _ : state) {
    const std::optional<curves::TIntegralResult> result = curves::Integral(*fixture.curve);
    evaluations = result ? result->evaluations : 0;
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(c.term);
  state.counters["evaluations"] = static_cast<double>(evaluations);
}
BENCHMARK(BM_Quadrature)->DenseRange(0, std::size(kCases) - 1)->Unit(benchmark::kMicrosecond);

void BM_TrapezoidOfSamples(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  Fixture fixture(c);
  for (auto _ : state) benchmark::DoNotOptimize(curves::TrapezoidIntegral(*fixture.curve->GetListHead()));
  state.SetLabel(c.term);
  state.counters["evaluations"] = 0;
}
BENCHMARK(BM_TrapezoidOfSamples)->DenseRange(0, std::size(kCases) - 1)->Unit(benchmark::kMicrosecond);

// The old way including the sampling it rests on, for the case that the
// curve is new: 300 evaluations.
void BM_SamplingAndTrapezoid(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  Fixture fixture(c);
  for (auto _ : state) {
    fixture.curve->CALCULATE();
    benchmark::DoNotOptimize(curves::TrapezoidIntegral(*fixture.curve->GetListHead()));
  }
  state.SetLabel(c.term);
}
BENCHMARK(BM_SamplingAndTrapezoid)->DenseRange(0, std::size(kCases) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
