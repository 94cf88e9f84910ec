// Evaluation speed: 100,000 samples per curve through the unit functions
// (ParserSetVar + ParserRenderFunction), beside muparser and native C++ of the
// same formulas. Native powers use std::pow; "product" is the power as plain
// multiplication, "power_rule" the exp/ln rule that whole powers replace.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/guarded_math.h"
#include "engine/parser.h"

#ifdef VANTREL_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

using namespace vantrel::engine;

// Times each formula of the table in the engine, in native C++ and, where it is built in, in
// muParser, over the same x values. Registration runs while the globals are initialised, so the
// benchmarks exist before main starts, and each one gets a pointer to its table row. The loops add
// up their results and pass the sum to DoNotOptimize, so the evaluations cannot be dropped as
// unused. The engine takes x by name and reports failure through a separate call, so its loop goes
// set, render, read the error.
constexpr int kSamples = 100000;

struct Case {
  const char* name;
  const char* term;
  // Differs from term only in the trig row, where arctan(x) has to be written atan(x) for
  // muParser.
  const char* muTerm;
  double xMin, xMax;
  double (*native)(double);
};

// The registered benchmarks keep addresses of these rows, so the table must live as long as the
// program.
const Case kCases[] = {
    {"sin_exp", "sin(x)*exp(-x/5)", "sin(x)*exp(-x/5)", -6, 6, [](double x) { return std::sin(x) * std::exp(-x / 5); }},
    {"power", "x^3-2*x", "x^3-2*x", -6, 6, [](double x) { return std::pow(x, 3.0) - 2 * x; }},
    {"power_rule", "x^3-2*x", "x^3-2*x", -6, 6, [](double x) { return PowerByLogarithm(x, 3) - 2 * x; }},
    {"product", "x*x*x-2*x", "x*x*x-2*x", -6, 6, [](double x) { return x * x * x - 2 * x; }},
    {"sqrt_in", "sqrt(1-x*x)", "sqrt(1-x*x)", -1, 1, [](double x) { return std::sqrt(1 - x * x); }},
    {"sqrt_out", "sqrt(1-x*x)", "sqrt(1-x*x)", -6, 6, [](double x) { return std::sqrt(1 - x * x); }},
    {"pole", "1/(x-1)", "1/(x-1)", -6, 6, [](double x) { return 1 / (x - 1); }},
    // The cost of one evaluation through the unit functions, and of a power alone.
    {"variable", "x", "x", -6, 6, [](double x) { return x; }},
    {"square", "x^2", "x^2", -6, 6, [](double x) { return std::pow(x, 2.0); }},
    {"cube", "x^3", "x^3", -6, 6, [](double x) { return std::pow(x, 3.0); }},
    {"trig", "sin(x)+cos(x)+tan(x)+arctan(x)", "sin(x)+cos(x)+tan(x)+atan(x)", -6, 6,
     [](double x) { return std::sin(x) + std::cos(x) + std::tan(x) + std::atan(x); }},
};

std::vector<double> Samples(const Case& c) {
  std::vector<double> xs(kSamples);
  // 100,000 points have 99,999 gaps: from -6 to 6 the step is 12 / 99999, about 0.00012, and the
  // last x lands on xMax up to the rounding of the sum.
  const double step = (c.xMax - c.xMin) / (kSamples - 1);
  double x = c.xMin;
  for (double& v : xs) {
    v = x;
    x += step;
  }
  return xs;
}

void BM_Vantrel(benchmark::State& state, const Case* c) {
  ParserCreateVar("x", 0);
  THandle h = 0;
  // The error set here keeps the timed loop from running at all, so no sample is rendered through
  // a handle that was not made.
  if (ParserCreateFunction(c->term, h) != 0) state.SkipWithError("term does not parse");
  const auto xs = Samples(*c);
  const std::string x = "x";
  int failed = 0;
  for (auto _ : state) {
    double sum = 0;
    // Reset on each pass, so the counter shows the failures of one pass and does not grow with the
    // iteration count.
    failed = 0;
    for (double v : xs) {
      ParserSetVar(x, v);
      const double y = ParserRenderFunction(h);
      // Must be read before the next sample is rendered. A failed y stays out of the sum; in
      // sqrt_out about 83,333 of 100,000 samples go this way, as only 2 of the 12 units of x lie
      // in [-1, 1].
      if (ParserGetLastError() != 0) ++failed;
      else sum += y;
    }
    benchmark::DoNotOptimize(sum);
  }
  // Rate and invert together give time per evaluation: 10 passes in 0.05 s are 1,000,000
  // evaluations, so 50 ns.
  state.counters["ns_per_eval"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSamples,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["failed"] = failed;
  // The library may call this function several times while it settles on an iteration count, so
  // each call gives back what it created.
  ParserClearFunction(h);
  ParserClearFreeVars();
}

void BM_Native(benchmark::State& state, const Case* c) {
  const auto xs = Samples(*c);
  for (auto _ : state) {
    double sum = 0;
    for (double v : xs) {
      const double y = c->native(v);
      // One NaN, as sqrt gives outside its domain, would turn the whole sum into NaN.
      if (!std::isnan(y)) sum += y;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["ns_per_eval"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSamples,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

#ifdef VANTREL_HAVE_MUPARSER
void BM_MuParser(benchmark::State& state, const Case* c) {
  mu::Parser p;
  double x = 0;
  // Binds the address of x, so a plain assignment in the loop is all that Eval needs to see the
  // new value.
  p.DefineVar("x", &x);
  p.SetExpr(c->muTerm);
  const auto xs = Samples(*c);
  for (auto _ : state) {
    double sum = 0;
    for (double v : xs) {
      x = v;
      const double y = p.Eval();
      if (!std::isnan(y)) sum += y;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["ns_per_eval"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSamples,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
#endif

int Register() {
  for (const Case& c : kCases) {
    // c is a reference, so &c is the address of the table row itself; with a copy it would dangle
    // once the loop moves on.
    benchmark::RegisterBenchmark((std::string("vantrel/") + c.name).c_str(), BM_Vantrel, &c)
        ->Unit(benchmark::kMicrosecond);
#ifdef VANTREL_HAVE_MUPARSER
    benchmark::RegisterBenchmark((std::string("muparser/") + c.name).c_str(), BM_MuParser, &c)
        ->Unit(benchmark::kMicrosecond);
#endif
    benchmark::RegisterBenchmark((std::string("native/") + c.name).c_str(), BM_Native, &c)
        ->Unit(benchmark::kMicrosecond);
  }
  return 0;
}
// The value is of no interest; initialising it is what makes Register run before main.
const int kRegistered = Register();

}  // namespace

BENCHMARK_MAIN();
