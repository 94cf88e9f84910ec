// The complete point searches beside the sample scan they replace: for each
// function, FindRoots (interval enclosures, proven pieces) against FINDZEROS
// with touching zeros over the curve's own samples, the way the roots command
// searched before. Both run on an already sampled curve; the ratio is read
// from the CPU times of a pair. Also the turning points (zeros of f') against
// the scan of the f' samples.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/function_curve_fixture.h"
#include "curves/func_curve.h"
#include "curves/function_analysis.h"
#include "curves/zero_search.h"

namespace {

using namespace vantrel;

// f' sampled too, for the scan of turning points.
struct Fixture : bench::FunctionCurveFixture {
  Fixture(const char* term, double xMin, double xMax, std::uint32_t values)
      : FunctionCurveFixture(term, xMin, xMax, values, 1) {}
};

struct Function {
  const char* term;
  double xMin, xMax;
  std::uint32_t values;
};

// The functions of the sampling benchmark, the default view and a few with
// many or awkward zeros.
const Function kFunctions[] = {
    {"sin(x)*exp(-x/5)", -6, 6, 300}, {"sin(x)*exp(-x/5)", -6, 6, 100000},
    {"sin(x)", -6, 6, 300},           {"sin(x)", -100, 100, 100000},
    {"x^3-2*x", -6, 6, 300},          {"sin(50*x)", -6, 6, 300},
    {"tan(x)", -6, 6, 300},           {"sqrt(1-x^2)", -6, 6, 300},
    {"(x-1)^2*(x-1.01)", -6, 6, 300},
};

void Label(benchmark::State& state, const Function& f) {
  state.SetLabel(std::string(f.term) + " [" + std::to_string(static_cast<int>(f.xMin)) + "," +
                 std::to_string(static_cast<int>(f.xMax)) + "] " + std::to_string(f.values));
}

void BM_SampleScanRoots(benchmark::State& state) {
  const Function& fn = kFunctions[state.range(0)];
  Fixture f(fn.term, fn.xMin, fn.xMax, fn.values);
  std::size_t found = 0;
  for (auto _ : state) {
    auto P = f.curve->FINDZEROS(curves::TOUCHINGZEROS, f.curve->GetListHead(), f.curve->Handle(0));
    found = P->COUNT();
    benchmark::DoNotOptimize(found);
  }
  state.counters["points"] = static_cast<double>(found);
  Label(state, fn);
}
BENCHMARK(BM_SampleScanRoots)->DenseRange(0, std::size(kFunctions) - 1)->Unit(benchmark::kMicrosecond);

void BM_CompleteRoots(benchmark::State& state) {
  const Function& fn = kFunctions[state.range(0)];
  Fixture f(fn.term, fn.xMin, fn.xMax, fn.values);
  std::size_t found = 0, undecided = 0;
  for (auto _ : state) {
    auto P = curves::FindRoots(*f.curve);
    found = P->COUNT();
    undecided = P->UNDECIDED.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["points"] = static_cast<double>(found);
  state.counters["undecided"] = static_cast<double>(undecided);
  Label(state, fn);
}
BENCHMARK(BM_CompleteRoots)->DenseRange(0, std::size(kFunctions) - 1)->Unit(benchmark::kMicrosecond);

void BM_SampleScanTurning(benchmark::State& state) {
  const Function& fn = kFunctions[state.range(0)];
  Fixture f(fn.term, fn.xMin, fn.xMax, fn.values);
  for (auto _ : state) {
    auto P = f.curve->FINDZEROS(0, f.curve->List(1), f.curve->Handle(1));
    benchmark::DoNotOptimize(P->COUNT());
  }
  Label(state, fn);
}
BENCHMARK(BM_SampleScanTurning)->DenseRange(0, std::size(kFunctions) - 1)->Unit(benchmark::kMicrosecond);

void BM_CompleteTurning(benchmark::State& state) {
  const Function& fn = kFunctions[state.range(0)];
  Fixture f(fn.term, fn.xMin, fn.xMax, fn.values);
  for (auto _ : state) {
    auto P = curves::FindDerivativeZeros(*f.curve, 1);
    benchmark::DoNotOptimize(P->COUNT());
  }
  Label(state, fn);
}
BENCHMARK(BM_CompleteTurning)->DenseRange(0, std::size(kFunctions) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
