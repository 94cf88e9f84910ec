// Term fuzzing: parsing with folding, the printed text, derivatives up to the
// third, and evaluation. The flattened program must give exactly what the
// tree gives (value bits, code, position, info), one sample at a time and
// over blocks of samples (f with its derivatives, as a curve samples them,
// blocks of every length, the family parameter fixed per block); nothing may
// crash, hang or leak, whatever the text. Interval evaluation must enclose
// every point value around those points.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "engine/constants.h"
#include "engine/interval_evaluator.h"
#include "engine/parser_object.h"
#include "tests/engine_tape/tree_and_program.h"

namespace {

using namespace vantrel::engine;

using tapecheck::ByProgram;
using tapecheck::Result;
using tapecheck::SameBits;

// The program returns 0 for any failure, also one the tree only recorded.
Result ByTree(TPARSER& p, THandle h) {
  Result r = tapecheck::ByTree(p, h);
  if (r.code != 0) r.value = 0;
  return r;
}

const double kPoints[] = {-2.5, -1.0, -0.0, 0.0, 0.5, 1.0, 3.0, 1e10, -1e300, 1e-310};

void CheckAgreement(TPARSER& p, THandle h) {
  for (double x : kPoints) {
    p.SETVAR("x", x);
    p.SETVAR("t", -x);
    const Result tree = ByTree(p, h);
    const Result program = ByProgram(p, h);
    if (!SameBits(tree.value, program.value) || tree.code != program.code || tree.position != program.position ||
        tree.info != program.info)
      std::abort();
  }
}

// The points as blocks: all of them, each alone, and a long block that
// repeats them so that failures fall in every position of a block; the length
// picks where it is cut.
void CheckBlocks(TPARSER& p, const std::vector<THandle>& handles, std::size_t length) {
  const std::vector<double> all(std::begin(kPoints), std::end(kPoints));
  if (!tapecheck::BlockMismatch(p, handles, all, -2.5).empty()) std::abort();
  for (double x : kPoints)
    if (!tapecheck::BlockMismatch(p, {handles.back()}, {x}, x).empty()) std::abort();
  std::vector<double> longer(length);
  for (std::size_t i = 0; i < length; ++i) longer[i] = kPoints[(i * 7) % std::size(kPoints)];
  if (!tapecheck::BlockMismatch(p, handles, longer, 0.5).empty()) std::abort();
}

// Over intervals around the points, every point value of the interval lies
// in the enclosure of f and of each derivative, and the status agrees with
// every point.
void CheckIntervals(TPARSER& p, const std::vector<THandle>& handles) {
  TIntervalEvaluator evaluator(p, handles, "x");
  evaluator.Fix("t", 0.5);
  p.SETVAR("t", 0.5);
  std::vector<TEnclosure> out;
  for (double x : kPoints)
    for (double width : {0.0, 1e-9, 0.25, 3.0}) {
      const double lo = x - width, hi = x + width / 2;
      evaluator.Evaluate(lo, hi, out);
      for (std::size_t k = 0; k < handles.size(); ++k)
        for (double at : {lo, hi, x, lo + (hi - lo) / 3}) {
          p.SETVAR("x", at);
          const double y = p.RENDERFUNCTION(handles[k]);
          const bool failed = p.LASTERROR != 0;
          const TEnclosure& e = out[k];
          if (failed ? e.status == TIntervalStatus::Defined : e.status == TIntervalStatus::FailsEverywhere)
            std::abort();
          if (!failed && !(std::isnan(y) ? e.mayBeNaN : e.lo <= y && y <= e.hi)) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 400) return 0;  // parsing refuses long terms anyway; keep runs quick
  // The first byte picks the decimals of the printed text; the rest is the term.
  const std::uint8_t decimals = size > 0 ? data[0] % 12 : 4;
  const std::string term(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);

  TPARSER p;
  p.CREATEVAR("pi", vantrel::engine::kPi);
  p.CREATEVAR("e", vantrel::engine::kE);
  p.CREATEVAR("x", 0.0);
  p.CREATEVAR("t", 0.0);
  p.CREATEVAR("phi", 0.0);

  THandle h = 0;
  if (p.CREATEFUNCTION(term, h) != 0) {
    (void)p.GETLASTERRORSTR(1);
    (void)p.GETLASTERRORSTR(2);
    return 0;
  }
  CheckAgreement(p, h);
  const std::string text = p.GETFUNCTIONTERM(h, decimals);
  // The printed text may not parse back (numbers from 1e36 on, for one), but
  // parsing it must be as safe as parsing anything else.
  THandle again = 0;
  if (p.CREATEFUNCTION(text, again) == 0) {
    CheckAgreement(p, again);
    p.CLEARFUNCTION(again);
  }
  THandle d = h;
  std::vector<THandle> handles{h};
  for (int order = 1; order <= 3; ++order) {
    const THandle next = p.DERIVATEFUNCTION(d, "x");
    if (next == 0) break;
    CheckAgreement(p, next);
    (void)p.GETFUNCTIONTERM(next, decimals);
    d = next;
    handles.push_back(next);
  }
  CheckBlocks(p, handles, 250 + size % 300);
  CheckIntervals(p, handles);
  p.CLEARALL();
  return 0;
}
