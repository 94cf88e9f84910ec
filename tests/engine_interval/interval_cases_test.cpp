// Interval evaluation, one operation or built-in function at a time, over
// intervals across the edges of its domain: the status, and an enclosure that
// holds the exact function (MPFR at 256 bits) and the point evaluation at
// many x of the interval, without being much wider than they are.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/interval_evaluator.h"
#include "engine/parser_object.h"

namespace vantrel::engine {
namespace {

using TStatus = TIntervalStatus;
// The exact function at x into r; false where the engine's rules give it no
// value.
using TReference = bool (*)(mpfr_t r, mpfr_srcptr x);

// A double has 53 significant bits, so at 256 bits the reference's own rounding is tiny beside the
// errors being checked, and every double converts to it exactly.
constexpr mpfr_prec_t kPrecision = 256;

// One term over one interval. The interval may be a single point (lo equal to hi), as for 1/x at
// 0. The reference has to return false where the engine has no value, since a true result is
// compared with the enclosure.
struct TCase {
  const char* term;
  double lo, hi;
  TStatus status;
  TReference exact;
  // How much wider than the values seen the enclosure may be, relative to
  // their spread: more where the term holds x twice (the interval cannot
  // know that both are the same x) or where the point evaluation's extended
  // steps are bounded step by step.
  double looseness = 1e-3;
};

// Integer test at full precision, used to decide whether a negative base may be raised to the
// exponent.
bool Whole(mpfr_srcptr x) { return mpfr_integer_p(x) != 0; }

// The engine's powers: a negative base only with a whole exponent, 0 only
// with a positive one.
bool EnginePower(mpfr_t r, mpfr_srcptr b, mpfr_srcptr e) {
  // The exponent is tested before the base, so 0^0 counts as 1; x^x over [-1, 1] meets this at x =
  // 0. The MPFR call returns a rounding indicator, which the comma drops in favour of true.
  if (mpfr_zero_p(e)) return mpfr_set_ui(r, 1, MPFR_RNDN), true;
  if (mpfr_zero_p(b)) return mpfr_sgn(e) > 0 ? (mpfr_set_ui(r, 0, MPFR_RNDN), true) : false;
  // MPFR would answer NaN here. Its comparisons return 0 for NaN, so such a result would pass both
  // bounds unnoticed; returning false keeps it out.
  if (mpfr_sgn(b) < 0 && !Whole(e)) return false;
  mpfr_pow(r, b, e, MPFR_RNDN);
  return true;
}
// The exponent becomes an MPFR number of its own so that whole and broken exponents share
// EnginePower's rules. The result is kept in a variable because the number must be cleared before
// returning.
bool PowerOf(mpfr_t r, mpfr_srcptr x, double e) {
  mpfr_t ex;
  mpfr_init2(ex, kPrecision);
  mpfr_set_d(ex, e, MPFR_RNDN);
  const bool ok = EnginePower(r, x, ex);
  mpfr_clear(ex);
  return ok;
}

// The status describes the whole interval, not the sampled points. The double 1.5707963267948966
// lies just below pi/2, so tan is Defined on [1.57, 1.5707963267948966] although its values reach
// about 1.6e16, while [1.5, 1.6] holds the pole and is MayFail. References that have no value at
// some x test for it first and let && skip the computation.
const TCase kCases[] = {
    // Sums and products, exact at the edges.
    {"x+1", -1, 2, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_add_ui(r, x, 1, MPFR_RNDN), true; }},
    {"3*x-1", -2, 0.75, TStatus::Defined,
     [](mpfr_t r, mpfr_srcptr x) { return mpfr_mul_ui(r, x, 3, MPFR_RNDN), mpfr_sub_ui(r, r, 1, MPFR_RNDN), true; }},
    {"1-x*x", -1, 1, TStatus::Defined,
     [](mpfr_t r, mpfr_srcptr x) { return mpfr_sqr(r, x, MPFR_RNDN), mpfr_ui_sub(r, 1, r, MPFR_RNDN), true; }},
    // Division around 0.
    {"1/x", 0.5, 2, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_ui_div(r, 1, x, MPFR_RNDN), true; }},
    {"1/x", -1, 1, TStatus::MayFail,
     [](mpfr_t r, mpfr_srcptr x) { return !mpfr_zero_p(x) && (mpfr_ui_div(r, 1, x, MPFR_RNDN), true); }},
    {"1/x", 0, 1, TStatus::MayFail,
     [](mpfr_t r, mpfr_srcptr x) { return !mpfr_zero_p(x) && (mpfr_ui_div(r, 1, x, MPFR_RNDN), true); }},
    {"1/x", 0, 0, TStatus::FailsEverywhere, [](mpfr_t, mpfr_srcptr) { return false; }},
    {"1/(x-1)", -6, 6, TStatus::MayFail,
     [](mpfr_t r, mpfr_srcptr x) {
       // The difference goes into r first, because the pole is where x - 1 is zero, not where x
       // is.
       mpfr_sub_ui(r, x, 1, MPFR_RNDN);
       return !mpfr_zero_p(r) && (mpfr_ui_div(r, 1, r, MPFR_RNDN), true);
     }},
    // ln at 0.
    {"ln(x)", 1e-300, 10, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_log(r, x, MPFR_RNDN), true; }},
    {"ln(x)", 0, 1, TStatus::MayFail,
     [](mpfr_t r, mpfr_srcptr x) { return mpfr_sgn(x) > 0 && (mpfr_log(r, x, MPFR_RNDN), true); }},
    {"ln(x)", -1, 0, TStatus::FailsEverywhere, [](mpfr_t, mpfr_srcptr) { return false; }},
    // sqrt at 0.
    {"sqrt(x)", 0, 4, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_sqrt(r, x, MPFR_RNDN), true; }},
    {"sqrt(x)", -1, 4, TStatus::MayFail,
     [](mpfr_t r, mpfr_srcptr x) { return mpfr_sgn(x) >= 0 && (mpfr_sqrt(r, x, MPFR_RNDN), true); }},
    {"sqrt(x)", -4, -1e-300, TStatus::FailsEverywhere, [](mpfr_t, mpfr_srcptr) { return false; }},
    {"sqrt(1-x*x)", -1, 1, TStatus::Defined,
     [](mpfr_t r, mpfr_srcptr x) {
       // Each step overwrites r with its own result. The square of a double needs at most 106 of
       // the 256 bits, so it is exact, and at x = -1 and 1 the root gets exactly 0 and never a
       // slightly negative number.
       return mpfr_sqr(r, x, MPFR_RNDN), mpfr_ui_sub(r, 1, r, MPFR_RNDN), mpfr_sqrt(r, r, MPFR_RNDN), true;
     }},
    // tan at pi/2 and far out (a pole at 2e9 + 0.417).
    {"tan(x)", 2e9 + 0.3, 2e9 + 0.5, TStatus::MayFail,
     [](mpfr_t r, mpfr_srcptr x) { return mpfr_tan(r, x, MPFR_RNDN), true; }},
    {"tan(x)", -1, 1, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_tan(r, x, MPFR_RNDN), true; }},
    {"tan(x)", 1.5, 1.6, TStatus::MayFail, [](mpfr_t r, mpfr_srcptr x) { return mpfr_tan(r, x, MPFR_RNDN), true; }},
    {"tan(x)", 1.5707963267948966, 1.5707963267948966, TStatus::Defined,
     [](mpfr_t r, mpfr_srcptr x) { return mpfr_tan(r, x, MPFR_RNDN), true; }},
    {"tan(x)", 1.57, 1.5707963267948966, TStatus::Defined,
     [](mpfr_t r, mpfr_srcptr x) { return mpfr_tan(r, x, MPFR_RNDN), true; }},
    {"tan(x)", 2e9, 2e9 + 0.3, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_tan(r, x, MPFR_RNDN), true; }},
    {"tan(x)", 1e12, 1e12 + 0.25, TStatus::Defined,
     [](mpfr_t r, mpfr_srcptr x) { return mpfr_tan(r, x, MPFR_RNDN), true; }},
    // arcsin and arccos at +-1 (computed in extended precision by the point).
    {"arcsin(x)", -1, 1, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_asin(r, x, MPFR_RNDN), true; }},
    {"arcsin(x)", 1e-10, 1e-9, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_asin(r, x, MPFR_RNDN), true; },
     0.1},
    {"arcsin(x)", 0.5, 1.5, TStatus::MayFail,
     [](mpfr_t r, mpfr_srcptr x) { return mpfr_cmp_ui(x, 1) <= 0 && (mpfr_asin(r, x, MPFR_RNDN), true); }},
    {"arcsin(x)", 1.0000001, 2, TStatus::FailsEverywhere, [](mpfr_t, mpfr_srcptr) { return false; }},
    {"arccos(x)", -1, 1, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_acos(r, x, MPFR_RNDN), true; }},
    {"arccos(x)", 0.99999, 1, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_acos(r, x, MPFR_RNDN), true; }},
    {"arccos(x)", -1 - 1e-15, -0.5, TStatus::MayFail,
     [](mpfr_t r, mpfr_srcptr x) { return mpfr_cmp_si(x, -1) >= 0 && (mpfr_acos(r, x, MPFR_RNDN), true); }},
    {"arccos(x)", -3, -2, TStatus::FailsEverywhere, [](mpfr_t, mpfr_srcptr) { return false; }},
    // Functions without a domain edge: periods, overflow, huge arguments.
    {"sin(x)", 0, 3, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_sin(r, x, MPFR_RNDN), true; }},
    {"sin(x)", 1e10, 1e10 + 1, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_sin(r, x, MPFR_RNDN), true; }},
    {"cos(x)", -0.5, 7, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_cos(r, x, MPFR_RNDN), true; }},
    {"arctan(x)", -1e300, 5, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_atan(r, x, MPFR_RNDN), true; }},
    {"exp(x)", -745, 709, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_exp(r, x, MPFR_RNDN), true; }},
    {"exp(x)", 700, 1000, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_exp(r, x, MPFR_RNDN), true; }},
    {"abs(x)", -3, 2, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_abs(r, x, MPFR_RNDN), true; }},
    {"sqr(x)", -3, 2, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_sqr(r, x, MPFR_RNDN), true; }},
    {"int(x)", -2.5, 2.5, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_trunc(r, x), true; }},
    {"frac(x)", -0.5, 0.5, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_frac(r, x, MPFR_RNDN), true; }},
    {"frac(x)", 1.2, 1.7, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_frac(r, x, MPFR_RNDN), true; }},
    {"frac(x)", -3.5, -0.5, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return mpfr_frac(r, x, MPFR_RNDN), true; }},
    // Powers: whole exponents (products), others (exp and ln), negative bases.
    {"x^2", -2, 3, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return PowerOf(r, x, 2); }},
    {"x^3", -2, 3, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return PowerOf(r, x, 3); }},
    {"x^10", -2, 1.5, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return PowerOf(r, x, 10); }},
    {"x^(-1)", -1, 1, TStatus::MayFail, [](mpfr_t r, mpfr_srcptr x) { return PowerOf(r, x, -1); }},
    {"x^(-2)", 0.5, 2, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return PowerOf(r, x, -2); }},
    {"x^(-3)", -2, -0.5, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return PowerOf(r, x, -3); }},
    {"x^0.5", 0, 4, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return PowerOf(r, x, 0.5); }},
    {"x^0.5", -1, 4, TStatus::MayFail, [](mpfr_t r, mpfr_srcptr x) { return PowerOf(r, x, 0.5); }},
    {"x^0.5", -4, -1, TStatus::FailsEverywhere, [](mpfr_t, mpfr_srcptr) { return false; }},
    {"x^(-0.5)", 0, 1, TStatus::MayFail, [](mpfr_t r, mpfr_srcptr x) { return PowerOf(r, x, -0.5); }},
    {"x^(1/3)", -8, -1, TStatus::FailsEverywhere, [](mpfr_t, mpfr_srcptr) { return false; }},
    {"x^2.5", 1, 2, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return PowerOf(r, x, 2.5); }},
    {"x^3", -1e100, 1e100, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return PowerOf(r, x, 3); }},
    {"x^x", 0.5, 2, TStatus::Defined, [](mpfr_t r, mpfr_srcptr x) { return EnginePower(r, x, x); }, 0.2},
    {"x^x", -1, 1, TStatus::MayFail, [](mpfr_t r, mpfr_srcptr x) { return EnginePower(r, x, x); }},
    {"2^x", -10, 10, TStatus::Defined,
     [](mpfr_t r, mpfr_srcptr x) { return mpfr_ui_pow(r, 2, x, MPFR_RNDN), true; }},
    {"(0-2)^x", 0, 3, TStatus::MayFail,
     [](mpfr_t r, mpfr_srcptr x) {
       // mpfr_ui_pow takes no negative base, so -2 is held in a number of its own. Only whole x
       // have a value here: 1, -2, 4 and -8 for x = 0 to 3. Their spread is 12, and with a
       // looseness of 1.0 the enclosure may reach about 12 beyond either end.
       mpfr_t b;
       mpfr_init2(b, kPrecision);
       mpfr_set_si(b, -2, MPFR_RNDN);
       const bool ok = EnginePower(r, b, x);
       mpfr_clear(b);
       return ok;
     },
     1.0},
    // abs is defined everywhere, also across its kink.
    {"abs(3*x-1)", 0, 1, TStatus::Defined,
     [](mpfr_t r, mpfr_srcptr x) { return mpfr_mul_ui(r, x, 3, MPFR_RNDN), mpfr_sub_ui(r, r, 1, MPFR_RNDN), mpfr_abs(r, r, MPFR_RNDN), true; }},
};

// Gives each case its own parser with x and the compiled term, so no error state or value of x
// carries over between cases.
class IntervalCases : public ::testing::TestWithParam<TCase> {
 protected:
  void SetUp() override {
    p_.CREATEVAR("x", 0);
    // A fatal failure in SetUp keeps the test body from running with a handle of 0.
    ASSERT_EQ(p_.CREATEFUNCTION(GetParam().term, h_), 0) << p_.GETLASTERRORSTR(0);
  }
  TPARSER p_;
  THandle h_ = 0;
};

// x of [lo, hi]: both ends, evenly spaced points and the doubles next to the ends.
std::vector<double> PointsOf(double lo, double hi) {
  // The neighbours of the ends catch enclosures that are a single rounding step too tight. For a
  // single-point interval nextafter returns the same value, so the point is merely tested several
  // times.
  std::vector<double> xs{lo, hi, std::nextafter(lo, hi), std::nextafter(hi, lo)};
  // Whole numbers matter where a term has values or poles only there. For (0-2)^x over [0, 3] the
  // even steps of 0.0015 miss 1 and 2, so without this loop the values -2 and 4 would never be
  // seen. Wider intervals go without: 1/(x-1) over [-6, 6] has steps of 0.006, which also pass by
  // its pole at 1.
  if (hi - lo <= 10)
    for (double whole = std::ceil(lo); whole <= hi; ++whole) xs.push_back(whole);
  constexpr int kSteps = 2000;
  // Runs from 1 to kSteps - 1 because both ends are already in the list.
  for (int i = 1; i < kSteps; ++i) xs.push_back(lo + (hi - lo) * i / kSteps);
  return xs;
}

// Evaluates the interval once, then tests the enclosure point by point against two sources, the
// engine's own point evaluation and the MPFR reference. Both also widen the seen range, which at
// the end limits how loose the enclosure may be.
TEST_P(IntervalCases, StatusAndEnclosure) {
  const TCase& c = GetParam();
  TIntervalEvaluator evaluator(p_, {h_}, "x");
  std::vector<TEnclosure> out;
  evaluator.Evaluate(c.lo, c.hi, out);
  // One enclosure is expected for each handle passed to the evaluator. The check is fatal because
  // the next line reads the first element.
  ASSERT_EQ(out.size(), 1u);
  const TEnclosure& e = out[0];
  EXPECT_EQ(static_cast<int>(e.status), static_cast<int>(c.status));
  // Without any value there are no bounds worth checking. Returning here comes before the MPFR
  // numbers are set up, so nothing has to be cleared.
  if (e.status == TStatus::FailsEverywhere) return;
  EXPECT_LE(e.lo, e.hi);

  mpfr_t exact;
  mpfr_init2(exact, kPrecision);
  mpfr_t x;
  mpfr_init2(x, kPrecision);
  // Starts inverted so that the first value replaces both ends. If no point gives a value they
  // stay infinite, and the width check below is skipped.
  double seenLo = kInf, seenHi = -kInf;
  int failures = 0, points = 0;
  for (double v : PointsOf(c.lo, c.hi)) {
    SCOPED_TRACE("x = " + std::to_string(v));
    ++points;
    p_.SETVAR("x", v);
    const double y = p_.RENDERFUNCTION(h_);
    // A point where the engine reports an error has no value to enclose; it is only counted, and
    // the count is judged against the status after the loop.
    if (p_.LASTERROR != 0) {
      ++failures;
    } else {
      EXPECT_LE(e.lo, y);
      EXPECT_GE(e.hi, y);
      seenLo = std::min(seenLo, y);
      seenHi = std::max(seenHi, y);
    }
    // Exact, since 53 bits fit into 256: the reference computes with the very x the engine got.
    mpfr_set_d(x, v, MPFR_RNDN);
    if (c.exact(exact, x)) {
      // Compared at full precision. Rounding the exact value to a double first could move it onto
      // the bound and hide that it lies just outside; the conversion in the message is for display
      // only.
      EXPECT_GE(mpfr_cmp_d(exact, e.lo), 0) << mpfr_get_d(exact, MPFR_RNDN) << " below " << e.lo;
      EXPECT_LE(mpfr_cmp_d(exact, e.hi), 0) << mpfr_get_d(exact, MPFR_RNDN) << " above " << e.hi;
      // Rounds down for the lower end and up for the upper, so the seen range holds the exact
      // values. Beyond the range of double this gives infinity: exp(1000) makes seenHi infinite,
      // and that case skips the width check.
      seenLo = std::min(seenLo, mpfr_get_d(exact, MPFR_RNDD));
      seenHi = std::max(seenHi, mpfr_get_d(exact, MPFR_RNDU));
    }
  }
  // Reached in every run that set the numbers up, because the loop uses only EXPECT checks, which
  // don't leave the function.
  mpfr_clear(x);
  mpfr_clear(exact);
  if (c.status == TStatus::Defined) {
    EXPECT_EQ(failures, 0);
  }
  // No failing point is required, since the samples may miss a lone pole, but at least one must
  // succeed, or the case would not differ from FailsEverywhere.
  if (c.status == TStatus::MayFail) {
    EXPECT_LT(failures, points) << "the case should hold good points too";
  }
  // Not much wider than what the points show, where what they show is finite.
  if (std::isfinite(seenLo) && std::isfinite(seenHi) && std::isfinite(e.lo) && std::isfinite(e.hi)) {
    // For x+1 over [-1, 2] the values span 0 to 3, so each bound may lie about 0.003 outside. The
    // second part grows with the size of the values and leaves room for rounding where the spread
    // is almost zero, as for tan at a single point.
    const double slack = c.looseness * (seenHi - seenLo) + 1e-12 * (1 + std::max(std::fabs(seenLo), std::fabs(seenHi)));
    EXPECT_GE(e.lo, seenLo - slack) << "seen [" << seenLo << ", " << seenHi << "]";
    EXPECT_LE(e.hi, seenHi + slack) << "seen [" << seenLo << ", " << seenHi << "]";
  }
}

// Test names must be unique and may hold only letters, digits and underscores. Terms such as 1/x
// occur more than once, so the index goes in front: the first of them becomes "3_1_x".
INSTANTIATE_TEST_SUITE_P(, IntervalCases, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = std::to_string(info.index) + "_";
  // The cast is needed because isalnum is undefined for negative values, which a plain char can
  // have.
  for (const char* s = info.param.term; *s; ++s) name += std::isalnum(static_cast<unsigned char>(*s)) ? *s : '_';
  return name;
});

}  // namespace
}  // namespace vantrel::engine
