// Interval evaluation: the cost of one enclosure of a trig sum over a piece of
// the range (as a search splits it), beside one point evaluation of the same
// term, and beside the same sum written directly against MPFI (every
// operation in the library) and against Arb (ball arithmetic), which is how
// the library was chosen. Pieces are 1/300 of [-6, 6], as wide as the
// spacing of the default samples.
#include <benchmark/benchmark.h>
#include <mpfi.h>

#include <vector>

#include "engine/interval_evaluator.h"
#include "engine/parser_object.h"

#ifdef VANTREL_HAVE_ARB
#include <arb.h>
#endif

namespace {

using namespace vantrel::engine;

constexpr int kPieces = 300;
constexpr double kFrom = -6, kTo = 6;
// sin(x) + cos(2x) + sin(3x) + arctan(x)
const char* const kTerm = "sin(x)+cos(2*x)+sin(3*x)+arctan(x)";

double PieceStart(int i) { return kFrom + (kTo - kFrom) * i / kPieces; }

// The time of one evaluation: each iteration evaluates every piece once.
void PerEvaluation(benchmark::State& state) {
  state.counters["ns_per_eval"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPieces,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Point(benchmark::State& state) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  THandle h = 0;
  if (p.CREATEFUNCTION(kTerm, h) != 0) state.SkipWithError("term does not parse");
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i < kPieces; ++i) {
      p.SETVAR("x", PieceStart(i));
      sum += p.RENDERFUNCTION(h);
    }
    benchmark::DoNotOptimize(sum);
  }
  PerEvaluation(state);
}

// The engine's interval mode: outward-rounded doubles for + - *, MPFI for
// the functions. With `derivatives`, f' and f'' too, sharing their parts.
void BM_Interval(benchmark::State& state, int derivatives) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  THandle h = 0;
  if (p.CREATEFUNCTION(kTerm, h) != 0) state.SkipWithError("term does not parse");
  std::vector<THandle> handles{h};
  for (int k = 0; k < derivatives; ++k) handles.push_back(p.DERIVATEFUNCTION(handles.back(), "x"));
  TIntervalEvaluator evaluator(p, handles, "x");
  std::vector<TEnclosure> out;
  for (auto _ : state) {
    double width = 0;
    for (int i = 0; i < kPieces; ++i) {
      evaluator.Evaluate(PieceStart(i), PieceStart(i + 1), out);
      width += out[0].hi - out[0].lo;
    }
    benchmark::DoNotOptimize(width);
  }
  PerEvaluation(state);
}

// The same sum with every operation in MPFI at double precision.
void BM_MpfiOnly(benchmark::State& state) {
  mpfi_t x, t, u, s;
  for (auto* v : {&x, &t, &u, &s}) mpfi_init2(*v, 53);
  for (auto _ : state) {
    double width = 0;
    for (int i = 0; i < kPieces; ++i) {
      mpfi_interv_d(x, PieceStart(i), PieceStart(i + 1));
      mpfi_sin(s, x);
      mpfi_mul_ui(t, x, 2);
      mpfi_cos(u, t);
      mpfi_add(s, s, u);
      mpfi_mul_ui(t, x, 3);
      mpfi_sin(u, t);
      mpfi_add(s, s, u);
      mpfi_atan(u, x);
      mpfi_add(s, s, u);
      width += mpfr_get_d(&s->right, MPFR_RNDU) - mpfr_get_d(&s->left, MPFR_RNDD);
    }
    benchmark::DoNotOptimize(width);
  }
  for (auto* v : {&x, &t, &u, &s}) mpfi_clear(*v);
  PerEvaluation(state);
}

#ifdef VANTREL_HAVE_ARB
// The same sum in Arb: a ball around the piece, 53 bits.
void BM_ArbOnly(benchmark::State& state) {
  arb_t x, t, u, s;
  arf_t lo, hi;
  for (auto* v : {&x, &t, &u, &s}) arb_init(*v);
  arf_init(lo);
  arf_init(hi);
  for (auto _ : state) {
    double width = 0;
    for (int i = 0; i < kPieces; ++i) {
      arf_set_d(lo, PieceStart(i));
      arf_set_d(hi, PieceStart(i + 1));
      arb_set_interval_arf(x, lo, hi, 53);
      arb_sin(s, x, 53);
      arb_mul_ui(t, x, 2, 53);
      arb_cos(u, t, 53);
      arb_add(s, s, u, 53);
      arb_mul_ui(t, x, 3, 53);
      arb_sin(u, t, 53);
      arb_add(s, s, u, 53);
      arb_atan(u, x, 53);
      arb_add(s, s, u, 53);
      arb_get_lbound_arf(lo, s, 53);
      arb_get_ubound_arf(hi, s, 53);
      width += arf_get_d(hi, ARF_RND_CEIL) - arf_get_d(lo, ARF_RND_FLOOR);
    }
    benchmark::DoNotOptimize(width);
  }
  for (auto* v : {&x, &t, &u, &s}) arb_clear(*v);
  arf_clear(lo);
  arf_clear(hi);
  PerEvaluation(state);
}
BENCHMARK(BM_ArbOnly);
#endif

BENCHMARK(BM_Point);
BENCHMARK_CAPTURE(BM_Interval, f, 0);
BENCHMARK_CAPTURE(BM_Interval, f_and_two_derivatives, 2);
BENCHMARK(BM_MpfiOnly);

}  // namespace

BENCHMARK_MAIN();
