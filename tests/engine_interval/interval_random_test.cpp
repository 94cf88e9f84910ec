// Interval evaluation against point evaluation on random terms, f with its
// derivatives evaluated together as a search would: wherever the point
// evaluation succeeds at an x of the interval its value lies in the
// enclosure (or the enclosure admits NaN), and the status agrees with every
// point (Defined: none fails; FailsEverywhere: all fail).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/interval_evaluator.h"
#include "engine/parser_object.h"
#include "tests/engine_tape/term_generator.h"
#include "tests/engine_tape/tree_and_program.h"

namespace vantrel::engine {
namespace {

// The point evaluation of `h` at x against its enclosure over an interval
// holding x; an empty text when they agree.
std::string Disagreement(TPARSER& p, THandle h, double x, const TEnclosure& e) {
  p.SETVAR("x", x);
  const double y = p.RENDERFUNCTION(h);
  const bool failed = p.LASTERROR != 0;
  if (e.status == TIntervalStatus::Defined && failed) return "fails at a point of a Defined interval";
  if (e.status == TIntervalStatus::FailsEverywhere) return failed ? "" : "succeeds in a FailsEverywhere interval";
  if (failed) return "";
  if (std::isnan(y)) return e.mayBeNaN ? "" : "NaN not admitted";
  if (y < e.lo || y > e.hi) return "value " + std::to_string(y) + " outside the enclosure";
  return "";
}

TEST(IntervalRandom, EveryPointValueLiesInTheEnclosure) {
  tapecheck::TermGenerator gen(2602);
  std::mt19937 rng(26);
  const double kCentres[] = {0.0, 1.0, -1.0, 0.5, 1.5707963267948966, 3.141592653589793, -2.5, 10.0, 1e-8, 7.3};
  const double kWidths[] = {0.0, 1e-12, 1e-6, 1e-3, 0.1, 1.0, 4.0, 30.0};
  int checked = 0;
  for (int i = 0; i < 1500; ++i) {
    const std::string term = gen.Sum(2);
    TPARSER p;
    p.CREATEVAR("x", 0);
    p.CREATEVAR("t", 0.75);
    THandle h = 0;
    if (p.CREATEFUNCTION(term, h) != 0) continue;
    const std::vector<THandle> handles = tapecheck::WithDerivatives(p, h);
    TIntervalEvaluator evaluator(p, handles, "x");
    ASSERT_EQ(evaluator.Error(), 0);
    std::vector<TEnclosure> out;
    for (int r = 0; r < 4; ++r) {
      const double centre = kCentres[rng() % std::size(kCentres)];
      const double width = kWidths[rng() % std::size(kWidths)];
      const double lo = centre - width * std::uniform_real_distribution<double>(0, 1)(rng);
      const double hi = centre + width * std::uniform_real_distribution<double>(0, 1)(rng);
      evaluator.Evaluate(lo, hi, out);
      std::vector<double> xs{lo, hi, std::nextafter(lo, hi), std::nextafter(hi, lo), centre};
      for (int k = 0; k < 12; ++k) xs.push_back(std::uniform_real_distribution<double>(lo, hi)(rng));
      for (std::size_t k = 0; k < handles.size(); ++k)
        for (double x : xs) {
          const std::string why = Disagreement(p, handles[k], x, out[k]);
          ASSERT_EQ(why, "") << term << ", order " << k << ", x = " << x << " in [" << lo << ", " << hi
                             << "], enclosure [" << out[k].lo << ", " << out[k].hi << "] status "
                             << static_cast<int>(out[k].status);
          ++checked;
        }
    }
  }
  EXPECT_GT(checked, 10000);
}

// Functions evaluated together share what they have in common; each must
// still get what it gets alone.
TEST(IntervalRandom, SharedValuesChangeNoEnclosure) {
  tapecheck::TermGenerator gen(77);
  for (int i = 0; i < 200; ++i) {
    const std::string term = gen.Sum(2);
    TPARSER p;
    p.CREATEVAR("x", 0);
    p.CREATEVAR("t", 0.75);
    THandle h = 0;
    if (p.CREATEFUNCTION(term, h) != 0) continue;
    const THandle d = p.DERIVATEFUNCTION(h, "x");
    if (d == 0) continue;
    TIntervalEvaluator both(p, {h, d}, "x"), alone(p, {d}, "x");
    std::vector<TEnclosure> a, b;
    for (double lo : {-2.0, 0.25, 3.0}) {
      both.Evaluate(lo, lo + 0.5, a);
      alone.Evaluate(lo, lo + 0.5, b);
      EXPECT_EQ(a[1].lo, b[0].lo) << term;
      EXPECT_EQ(a[1].hi, b[0].hi) << term;
      EXPECT_EQ(a[1].status, b[0].status) << term;
    }
  }
}

// 1^inf is exp(inf * 0): NaN at the point, without an error.
TEST(IntervalEvaluator, AnInfiniteExponentAtBaseOneAdmitsNaN) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  THandle h = 0;
  ASSERT_EQ(p.CREATEFUNCTION("x^1e400", h), 0);
  TIntervalEvaluator evaluator(p, {h}, "x");
  std::vector<TEnclosure> out;
  for (double lo : {1.0, 0.5}) {
    evaluator.Evaluate(lo, 1.5, out);
    EXPECT_EQ(out[0].status, TIntervalStatus::Defined);
    EXPECT_TRUE(out[0].mayBeNaN);
  }
  p.SETVAR("x", 1);
  EXPECT_TRUE(std::isnan(p.RENDERFUNCTION(h)));
  EXPECT_EQ(p.LASTERROR, 0);
}

// A value below the domain of sqrt that may also be NaN (1^inf) fails
// wherever it is a number: somewhere in the range, not nowhere.
TEST(IntervalEvaluator, OutsideTheDomainOrNaNMayFail) {
  const char* const terms[] = {"sqrt(-2-x^1e3081)", "ln(-2-x^1e3081)", "arcsin(-2-x^1e3081)", "arccos(-2-x^1e3081)"};
  for (const char* term : terms) {
    SCOPED_TRACE(term);
    TPARSER p;
    p.CREATEVAR("x", 0);
    THandle h = 0;
    ASSERT_EQ(p.CREATEFUNCTION(term, h), 0);
    TIntervalEvaluator evaluator(p, {h}, "x");
    std::vector<TEnclosure> out;
    evaluator.Evaluate(1 - 1e-9, 1 + 5e-10, out);
    EXPECT_EQ(out[0].status, TIntervalStatus::MayFail);
    p.SETVAR("x", 1 - 1e-9);
    p.RENDERFUNCTION(h);
    EXPECT_NE(p.LASTERROR, 0) << "the point below 1 fails";
  }
}

// int and frac jump at whole numbers: an enclosure over a range that holds
// one says so, the searches then prove no zero by a sign change there.
TEST(IntervalEvaluator, JumpsOfIntAndFracAreFlagged) {
  struct Case {
    const char* term;
    double lo, hi;
    bool jump;
  } cases[] = {
      {"int(x)", 0.25, 0.75, false}, {"int(x)", 0.5, 1.5, true},    {"frac(x)-0.5", 1.25, 1.75, false},
      {"frac(x)", 0.5, 1.5, true},   {"frac(x)", -0.5, 0.5, false}, {"sin(x)+x^3", -3, 3, false},
      {"int(x)*0+x", -2, 2, true},   {"0^x", -1, 1, true},          {"x^2+int(2)", -3, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " over " + std::to_string(c.lo) + " " + std::to_string(c.hi));
    TPARSER p;
    p.CREATEVAR("x", 0);
    THandle h = 0;
    ASSERT_EQ(p.CREATEFUNCTION(c.term, h), 0);
    TIntervalEvaluator evaluator(p, {h}, "x");
    std::vector<TEnclosure> out;
    evaluator.Evaluate(c.lo, c.hi, out);
    EXPECT_EQ(out[0].mayJump, c.jump);
  }
}

TEST(IntervalEvaluator, MissingFunctionsAndVariablesSayNothing) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  p.CREATEVAR("t", 2);
  THandle h = 0;
  ASSERT_EQ(p.CREATEFUNCTION("x*t", h), 0);
  TIntervalEvaluator missing(p, {h, 99}, "x");
  EXPECT_EQ(missing.Error(), kErrBadHandle);
  std::vector<TEnclosure> out;
  missing.Evaluate(1, 2, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].status, TIntervalStatus::Defined);
  EXPECT_EQ(out[1].status, TIntervalStatus::MayFail);
  EXPECT_EQ(out[1].lo, -kInf);
  EXPECT_EQ(out[1].hi, kInf);

  // Another variable keeps a point value, fixed or from its entry.
  EXPECT_EQ(missing.Fix("t", -1), 0);
  EXPECT_EQ(missing.Fix("nope", 1), kErrVarNotFound);
  missing.Evaluate(2, 1, out);  // ends swapped
  EXPECT_LE(out[0].lo, -2);
  EXPECT_GE(out[0].lo, -2.0000001);
  EXPECT_GE(out[0].hi, -1);
  EXPECT_LE(out[0].hi, -0.9999999);

  TIntervalEvaluator noVariable(p, {h}, "y");
  EXPECT_EQ(noVariable.Error(), kErrVarNotFound);
  noVariable.Evaluate(0, 1, out);
  EXPECT_EQ(out[0].status, TIntervalStatus::MayFail);
}

}  // namespace
}  // namespace vantrel::engine
