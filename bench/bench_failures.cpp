// Failing samples: sqrt(1-x*x) over [-6, 6], where five of six samples fail,
// beside the same term over [-1, 1], where none does, and beside muparser
// over both ranges. 100,000 samples through the unit functions, and the same
// as CALCULATE of a function curve, which stores code and value per sample.
// A failing sample should cost no more than a good one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "curves/func_curve.h"
#include "engine/parser.h"
#include "settings/app_context.h"
#include "settings/app_info.h"
#include "settings/settings.h"

#ifdef VANTREL_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

using namespace vantrel;

constexpr int kSamples = 100000;
constexpr const char* kTerm = "sqrt(1-x*x)";

// Adding step again and again lets rounding errors pile up, so the last position can miss xMax by
// a tiny amount. Over [-6, 6] the step is 12/99999, about 0.00012.
std::vector<double> Positions(double xMin, double xMax) {
  std::vector<double> xs(kSamples);
  const double step = (xMax - xMin) / (kSamples - 1);
  double x = xMin;
  for (double& v : xs) {
    v = x;
    x += step;
  }
  return xs;
}

// Call it after the timing loop, when iterations() is final. The inverted rate is time divided by
// samples: 10 iterations in one second are 1,000,000 samples, so 1000 ns each.
void PerSample(benchmark::State& state) {
  state.counters["ns_per_sample"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSamples,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Vantrel(benchmark::State& state, double xMin, double xMax) {
  engine::ParserCreateVar("x", 0);
  engine::THandle h = 0;
  if (engine::ParserCreateFunction(kTerm, h) != 0) state.SkipWithError("term does not parse");
  const auto xs = Positions(xMin, xMax);
  // Made once, so that building the string is not timed with every sample.
  const std::string x = "x";
  int failed = 0;
  for (auto _ : state) {
    double sum = 0;
    // Reset in each pass, so the counter reports the failures of one pass and not their total over
    // the iterations.
    failed = 0;
    for (double v : xs) {
      engine::ParserSetVar(x, v);
      const double y = engine::ParserRenderFunction(h);
      // The error code belongs to the evaluation just made, so it is read before the next one. A
      // failing sample's y stays out of the sum.
      if (engine::ParserGetLastError() != 0) ++failed;
      else sum += y;
    }
    benchmark::DoNotOptimize(sum);
  }
  PerSample(state);
  state.counters["failed"] = failed;
  // The engine's functions and variables outlive this call, so they are released here before the
  // next benchmark creates its own x.
  engine::ParserClearFunction(h);
  engine::ParserClearFreeVars();
}

#ifdef VANTREL_HAVE_MUPARSER
void BM_MuParser(benchmark::State& state, double xMin, double xMax) {
  mu::Parser p;
  double x = 0;
  // The parser keeps the address of x, so assigning x is enough to move to the next sample.
  p.DefineVar("x", &x);
  p.SetExpr(kTerm);
  const auto xs = Positions(xMin, xMax);
  int failed = 0;
  for (auto _ : state) {
    double sum = 0;
    failed = 0;
    for (double v : xs) {
      x = v;
      const double y = p.Eval();
      // A negative radicand shows up as NaN: x = -6 gives sqrt(-35).
      if (std::isnan(y)) ++failed;
      else sum += y;
    }
    benchmark::DoNotOptimize(sum);
  }
  PerSample(state);
  state.counters["failed"] = failed;
}
#endif

// The curve's own sampling: value, code and position stored per sample.
void BM_Calculate(benchmark::State& state, double xMin, double xMax) {
  settings::TSETTINGS settings;
  settings::APPINFO appInfo;
  settings.RANGES.XY.XMin = xMin;
  settings.RANGES.XY.XMax = xMax;
  settings.OPTIONS.VALUES = kSamples;
  appInfo.DERIVATIONSET = 0;
  const settings::TAppScope app(appInfo, settings);
  {
    curves::TFUNCCURVE curve(kTerm, nullptr, settings);
    for (auto _ : state) {
      curve.CALCULATE();
      benchmark::DoNotOptimize(curve.GetListHead());
    }
    int failed = 0;
    // Counted once after timing, from the codes of the last CALCULATE. Whatever its code, a
    // failing sample adds one; without a list the count stays 0.
    const curves::TVALUELIST* list = curve.GetListHead();
    for (std::uint32_t i = 0; list && i < list->GETCOUNT(); ++i) failed += list->RCData()[i] != 0;
    state.counters["failed"] = failed;
  }
  PerSample(state);
}

// Samples with |x| > 1 fail, 10/12 of the range or about 83,333.
BENCHMARK_CAPTURE(BM_Vantrel, failing_6, -6.0, 6.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Vantrel, good_1, -1.0, 1.0)->Unit(benchmark::kMicrosecond);
#ifdef VANTREL_HAVE_MUPARSER
BENCHMARK_CAPTURE(BM_MuParser, failing_6, -6.0, 6.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MuParser, good_1, -1.0, 1.0)->Unit(benchmark::kMicrosecond);
#endif
BENCHMARK_CAPTURE(BM_Calculate, failing_6, -6.0, 6.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, good_1, -1.0, 1.0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
