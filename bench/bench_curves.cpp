// Sampling and zero search beside the bare evaluation they are built on.
// CALCULATE of a function curve with f, f', f'' and f''' at 100,000 values
// against ParserSetVar + ParserRenderFunction of the same four functions at
// the same x; FINDZEROS of sin(x) over [-100, 100] at 100,000 values against
// the evaluations it cannot avoid (the derivative at every sample for the
// touching zeros), and sampling plus search against sin and its derivative.
// Counters give ns per value; the ratio is read from the CPU times of pairs.
// Also f alone as the yardstick of all four, and the heap a family takes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/function_curve_fixture.h"
#include "curves/family_curve.h"
#include "curves/func_curve.h"
#include "curves/zero_search.h"
#include "engine/parser.h"
#include "settings/app_context.h"
#include "settings/app_info.h"
#include "settings/settings.h"

namespace {

using namespace vantrel;

constexpr std::uint32_t kValues = 100000;
constexpr const char* kTerm = "sin(x)*exp(-x/5)";
// The variable name made once, as the sampling loop has it.
const std::string kX = "x";

struct Fixture : bench::FunctionCurveFixture {
  Fixture(const char* term, double xMin, double xMax, std::uint8_t derivatives)
      : FunctionCurveFixture(term, xMin, xMax, kValues, derivatives) {}
};

// The x positions the curve samples, as its running sum makes them.
std::vector<double> Positions(double xMin, double xMax) {
  std::vector<double> xs(kValues);
  const double step = (xMax - xMin) / (kValues - 1);
  double x = xMin;
  for (double& v : xs) {
    v = x;
    x += step;
  }
  return xs;
}

void PerValue(benchmark::State& state, double values) {
  state.counters["ns_per_value"] = benchmark::Counter(values * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CalculateFourLists(benchmark::State& state) {
  Fixture f(kTerm, -6, 6, 7);
  for (auto _ : state) {
    f.curve->CALCULATE();
    benchmark::DoNotOptimize(f.curve->GetListHead());
  }
  PerValue(state, 4.0 * kValues);
}
BENCHMARK(BM_CalculateFourLists)->Unit(benchmark::kMillisecond);

// The yardstick of the one above: f alone, sampled the same way. The ratio
// of the CPU times per x is the cost of adding the three derivatives.
void BM_CalculateFAlone(benchmark::State& state) {
  Fixture f(kTerm, -6, 6, 0);
  for (auto _ : state) {
    f.curve->CALCULATE();
    benchmark::DoNotOptimize(f.curve->GetListHead());
  }
  PerValue(state, kValues);
}
BENCHMARK(BM_CalculateFAlone)->Unit(benchmark::kMillisecond);

// Memory of a family: heap bytes per sample and member, x stored once.
void BM_FamilyMemory(benchmark::State& state) {
  settings::TSETTINGS settings;
  settings::APPINFO appInfo;
  const settings::TAppScope app(appInfo, settings);
  settings.OPTIONS.VALUES = kValues;
  settings.RANGES.FAMILY = {0, 100, 1};  // 101 members
  double perSample = 0;
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    curves::TFAMILYCURVE family("x+t", nullptr, settings);
    const std::size_t after = mallinfo2().uordblks;
    perSample = static_cast<double>(after - before) / (101.0 * kValues);
    benchmark::DoNotOptimize(family.GetListHead());
  }
  state.counters["bytes_per_sample"] = perSample;
}
BENCHMARK(BM_FamilyMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BareFourFunctions(benchmark::State& state) {
  Fixture f(kTerm, -6, 6, 7);
  const std::vector<double> xs = Positions(-6, 6);
  std::vector<double> ys(kValues);
  for (auto _ : state) {
    for (int order = 0; order <= 3; ++order) {
      const engine::THandle h = f.curve->Handle(order);
      for (std::uint32_t i = 0; i < kValues; ++i) {
        engine::ParserSetVar(kX, xs[i]);
        ys[i] = engine::ParserRenderFunction(h);
      }
      benchmark::DoNotOptimize(ys.data());
    }
  }
  PerValue(state, 4.0 * kValues);
}
BENCHMARK(BM_BareFourFunctions)->Unit(benchmark::kMillisecond);

void BM_FindRootsOfSine(benchmark::State& state) {
  Fixture f("sin(x)", -100, 100, 0);
  std::size_t found = 0;
  for (auto _ : state) {
    auto P = f.curve->FINDZEROS(curves::TOUCHINGZEROS, f.curve->GetListHead(), f.curve->Handle(0));
    found = P->COUNT();
    benchmark::DoNotOptimize(found);
  }
  state.counters["roots"] = static_cast<double>(found);
  PerValue(state, kValues);
}
BENCHMARK(BM_FindRootsOfSine)->Unit(benchmark::kMillisecond);

// What FINDZEROS cannot do without: the derivative cos(x) at every sample.
void BM_BareDerivativeOfSine(benchmark::State& state) {
  Fixture f("sin(x)", -100, 100, 1);
  const std::vector<double> xs = Positions(-100, 100);
  std::vector<double> ys(kValues);
  for (auto _ : state) {
    const engine::THandle h = f.curve->Handle(1);
    for (std::uint32_t i = 0; i < kValues; ++i) {
      engine::ParserSetVar(kX, xs[i]);
      ys[i] = engine::ParserRenderFunction(h);
    }
    benchmark::DoNotOptimize(ys.data());
  }
  PerValue(state, kValues);
}
BENCHMARK(BM_BareDerivativeOfSine)->Unit(benchmark::kMillisecond);

// The roots command without its dialog: sampling sin(x), then the search.
void BM_SampleAndFindRootsOfSine(benchmark::State& state) {
  Fixture f("sin(x)", -100, 100, 0);
  for (auto _ : state) {
    f.curve->CALCULATE();
    auto P = f.curve->FINDZEROS(curves::TOUCHINGZEROS, f.curve->GetListHead(), f.curve->Handle(0));
    benchmark::DoNotOptimize(P->COUNT());
  }
  PerValue(state, kValues);
}
BENCHMARK(BM_SampleAndFindRootsOfSine)->Unit(benchmark::kMillisecond);

// The same functions bare: sin(x) and its derivative at every sample.
void BM_BareSineAndDerivative(benchmark::State& state) {
  Fixture f("sin(x)", -100, 100, 1);
  const std::vector<double> xs = Positions(-100, 100);
  std::vector<double> ys(kValues);
  for (auto _ : state) {
    for (int order = 0; order <= 1; ++order) {
      const engine::THandle h = f.curve->Handle(order);
      for (std::uint32_t i = 0; i < kValues; ++i) {
        engine::ParserSetVar(kX, xs[i]);
        ys[i] = engine::ParserRenderFunction(h);
      }
      benchmark::DoNotOptimize(ys.data());
    }
  }
  PerValue(state, kValues);
}
BENCHMARK(BM_BareSineAndDerivative)->Unit(benchmark::kMillisecond);

// The sign-change scan alone (turning and saddle points use it this way).
void BM_ScanSineWithoutTouchingZeros(benchmark::State& state) {
  Fixture f("sin(x)", -100, 100, 0);
  for (auto _ : state) {
    auto P = f.curve->FINDZEROS(0, f.curve->GetListHead(), f.curve->Handle(0));
    benchmark::DoNotOptimize(P->COUNT());
  }
  PerValue(state, kValues);
}
BENCHMARK(BM_ScanSineWithoutTouchingZeros)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
