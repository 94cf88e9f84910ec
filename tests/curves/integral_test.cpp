// The integral: the quadrature through the engine's evaluation, right to the
// digits shown, and the integrals that do not exist (poles, stretches where
// f is not defined, overflow) shown as such; the old trapezoidal rule over
// the samples, which the benchmark compares against.
#include "curves/integral.h"

#include <cmath>
#include <numbers>

#include "common/number_format.h"
#include "curve_fixture.h"
#include "curves/func_curve.h"
#include "curves/function_analysis.h"
#include "curves/integral_text.h"
#include "ids/controls.h"
#include "ids/dialogs.h"

namespace vantrel::curves::testing {
namespace {

using std::numbers::pi;

class Integral : public CurveTest {
 protected:
  TIntegralResult Of(const std::string& term, double xMin, double xMax, std::uint32_t values = 300) {
    settings.RANGES.XY = {xMin, -1, xMax, 1};
    settings.OPTIONS.VALUES = values;
    TFUNCCURVE curve(term, nullptr, settings);
    const std::optional<TIntegralResult> result = curves::Integral(curve);
    EXPECT_TRUE(result.has_value()) << term;
    return result.value_or(TIntegralResult{});
  }
  // The dialog's value field after the Integral command.
  std::string Shown(const std::string& term, double xMin, double xMax) {
    settings.RANGES.XY = {xMin, -1, xMax, 1};
    TFUNCCURVE curve(term, nullptr, settings);
    curve.SHOWINTEGRAL();
    if (Dialogs().empty()) return "(no dialog)";
    return FieldText(Dialogs().back(), ids::kCtlIntegralValue);
  }
};

// Si(6), the sine integral, for sin(x)/x.
constexpr double kSi6 = 1.4246875512805065;

TEST_F(Integral, ExistingIntegralsAreRightToTheShownDigits) {
  struct Case {
    const char* term;
    double xMin, xMax, exact;
  };
  const Case cases[] = {
      {"sin(x)", 0, 3.14159265358979, 2.0},  // the trapezoid sum showed 1.999982
      {"sqrt(1-x^2)", -1, 1, pi / 2},        // 1.570475; steep at both ends
      {"x", 0, 10, 50},
      {"x^3-2*x+1", -2, 3, 16.25},  // polynomials are exact
      {"x^10", -6, 6, 2 * std::pow(6.0, 11) / 11},
      {"3*sqr(x)", 0, 1, 1},
      {"exp(x)", -6, 6, std::exp(6.0) - std::exp(-6.0)},
      {"1/(x^2+0.000001)", -1, 1, 2000 * std::atan(1000.0)},  // steep but finite
      {"tan(x)", -1, 1, 0},                                   // odd, no pole inside
      {"frac(x)", 0, 2.5, 1.125},                             // jumps
      {"abs(x-0.3)", -1, 1, 1.09},                            // a kink off the middle
      // Integrable singularities: at an end, inside, and close to divergence.
      {"1/sqrt(x)", 0, 1, 2},
      {"ln(x)", 0, 1, -1},
      {"1/sqrt(abs(x))", -1, 1, 4},
      {"1/abs(x)^0.9", -1, 1, 20},
      // f fails at one point only: the limits exist on both sides.
      {"sin(x)/x", -6, 6, 2 * kSi6},
      {"x/x", -1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    const TIntegralResult r = Of(c.term, c.xMin, c.xMax);
    ASSERT_EQ(r.kind, TIntegralKind::Value);
    EXPECT_TRUE(r.DigitsCertain(6)) << "error bound " << r.error;
    EXPECT_LE(std::fabs(r.value - c.exact), std::max(r.error, 1e-12)) << "error bound " << r.error;
    EXPECT_EQ(IntegralValueText(r), FormatFixed(c.exact, 6));
  }
}

TEST_F(Integral, PolesSayTheIntegralDoesNotExist) {
  struct Case {
    const char* term;
    double xMin, xMax;
    std::uint32_t values;
    double pole;
  };
  const Case cases[] = {
      {"1/(x-1)", -6, 6, 300, 1},                    // between samples: the trapezoid sum showed -1.178262
      {"1/(x-1)", -6, 6, 301, 1},                    // a sample on the pole fails
      {"tan(x)", -6, 6, 300, -3 * pi / 2},           // the leftmost of its four poles
      {"tan(x)", 0, 3.14159265358979, 300, pi / 2},  // a symmetric rule sees 0 there
      {"1/x", -1, 1, 300, 0},
      {"1/x", 0, 1, 300, 0},            // at the end: the improper integral diverges
      {"1/sqr(x)", -1, 1, 300, 0},      // overflows around the pole
      {"1/abs(x)^1.1", -1, 1, 300, 0},  // just past the border of 1/abs(x)^0.9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " with " + std::to_string(c.values) + " values from " + FormatFixed(c.xMin, 1));
    const TIntegralResult r = Of(c.term, c.xMin, c.xMax, c.values);
    ASSERT_EQ(r.kind, TIntegralKind::Pole) << "value " << r.value;
    EXPECT_NEAR(r.at, c.pole, 1e-9);
    EXPECT_EQ(IntegralValueText(r), "does not exist: pole at " + FormatFixed(c.pole, 7));
  }
}

TEST_F(Integral, StretchesWhereFIsNotDefinedSaySo) {
  struct Case {
    const char* term;
    double xMin, xMax;
    double from, to;
    std::uint8_t code;
  };
  const Case cases[] = {
      {"sqrt(x)", -1, 1, -1, 0, 120},
      {"ln(x)", -1, 1, -1, 0, 112},
      {"sqrt(x)", -6, 6, -6, 0, 120},                 // every negative sample failed
      {"sqrt(x*x-0.0001)", -6, 6, -0.01, 0.01, 120},  // narrower than the samples' spacing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    const TIntegralResult r = Of(c.term, c.xMin, c.xMax);
    ASSERT_EQ(r.kind, TIntegralKind::Undefined) << "value " << r.value;
    EXPECT_NEAR(r.from, c.from, 1e-12);
    EXPECT_NEAR(r.to, c.to, 1e-12);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(IntegralValueText(r),
              "does not exist: f is not defined on " + FormatFixed(c.from, 7) + " \u2026 " + FormatFixed(c.to, 7));
  }
}

TEST_F(Integral, ValuesBeyondTheLargestNumberAreAnOverflow) {
  const TIntegralResult r = Of("exp(x*x)", -30, 30);
  ASSERT_EQ(r.kind, TIntegralKind::Overflow);
  // exp overflows from |x| = sqrt(709.78...) on.
  const double edge = std::sqrt(std::log(std::numeric_limits<double>::max()));
  EXPECT_TRUE((r.from >= edge - 1e-9 && r.to == 30) || (r.from == -30 && r.to <= -edge + 1e-9))
      << r.from << " .. " << r.to;
  // Every value finite, but the sum is not.
  const TIntegralResult sum = Of("exp(700)", 0, 1e10);
  EXPECT_EQ(sum.kind, TIntegralKind::Overflow);
}

TEST_F(Integral, AnIntegralBeyondItsBudgetEndsAndSaysItsDigitsAreUncertain) {
  // sin(1/x) oscillates ever faster towards 0: no rule resolves it there.
  const TIntegralResult r = Of("sin(1/x)", -1, 1);
  ASSERT_EQ(r.kind, TIntegralKind::Value);
  EXPECT_FALSE(r.DigitsCertain(6));
  EXPECT_LE(std::fabs(r.value), r.error);  // the integral is 0
  EXPECT_EQ(IntegralValueText(r),
            FormatFixed(r.value, 6) + ", error up to " + FormatFixed(r.error, 6) + ": not every digit is certain");
}

TEST_F(Integral, TheDialogShowsTheBoundsAndTheValueOrWhyThereIsNone) {
  settings.RANGES.XY = {0, -1, 10, 1};
  TFUNCCURVE curve("x", nullptr, settings);
  curve.SHOWINTEGRAL();
  ASSERT_EQ(Dialogs().size(), 1u);
  const auto& shown = Dialogs()[0];
  EXPECT_EQ(shown.dialogId, ids::kDlgIntegral);
  EXPECT_EQ(FieldText(shown, ids::kCtlTerm), "x");
  EXPECT_EQ(FieldText(shown, ids::kCtlLowerBound), "0.000000");
  EXPECT_EQ(FieldText(shown, ids::kCtlUpperBound), "10.000000");
  EXPECT_EQ(FieldText(shown, ids::kCtlIntegralValue), "50.000000");

  EXPECT_EQ(Shown("1/(x-1)", -6, 6), "does not exist: pole at 1.0000000");
  EXPECT_EQ(Shown("sqrt(x)", -1, 1), "does not exist: f is not defined on -1.0000000 \u2026 0.0000000");
  EXPECT_EQ(FieldText(Dialogs().back(), ids::kCtlLowerBound), "-1.000000");
  EXPECT_EQ(Shown("sin(x)", 0, 3.14159265358979), "2.000000");
  EXPECT_EQ(Shown("x", -0.5, 0.5), "0.000000");  // never a -0.000000 from rounding
}

TEST_F(Integral, TooFewSamplesShowNothing) {
  settings.OPTIONS.VALUES = 1;
  TFUNCCURVE curve("x", nullptr, settings);
  curve.SHOWINTEGRAL();
  EXPECT_TRUE(Dialogs().empty());
}

// The quadrature on its own, with failures the engine would report.
TEST(Quadrature, FailuresAtSinglePointsAndTheSuspectsGiven) {
  // 1/|x| would be a pole; here f fails only at 0 and is 1 elsewhere.
  const TPointFunction oneExceptAtZero = [](double x) { return x == 0 ? TPointValue{0, 107} : TPointValue{1, 0}; };
  TIntegralResult r = IntegrateFunction(oneExceptAtZero, -1, 3, {0.0});
  ASSERT_EQ(r.kind, TIntegralKind::Value);
  EXPECT_NEAR(r.value, 4, 1e-12);
  // A gap that no node of the rule meets is found from a failed sample.
  const TPointFunction gap = [](double x) {
    return x > 0.1 && x < 0.1 + 1e-9 ? TPointValue{0, 120} : TPointValue{x, 0};
  };
  r = IntegrateFunction(gap, 0, 1, {0.1 + 5e-10});
  ASSERT_EQ(r.kind, TIntegralKind::Undefined);
  EXPECT_NEAR(r.from, 0.1, 1e-15);
  EXPECT_NEAR(r.to, 0.1 + 1e-9, 1e-15);
  // The work stays bounded for a function that never settles.
  const TPointFunction noise = [](double x) {
    return TPointValue{std::sin(1e6 * x * x) / std::sqrt(std::fabs(x - 0.5) + 1e-300), 0};
  };
  r = IntegrateFunction(noise, 0, 1);
  EXPECT_LE(r.evaluations, 3'100'000u);
}

// Builds a list by hand: y values, failed where rc is not 0, x = index.
std::unique_ptr<TVALUELIST> Samples(const std::vector<double>& y, const std::vector<int>& rc) {
  auto list = std::make_unique<TVALUELIST>("f", static_cast<std::uint32_t>(y.size()));
  for (std::uint32_t i = 0; i < y.size(); ++i) {
    list->SETXAT(i, i * 0.5);
    list->SETYAT(i, y[i]);
    list->SETRCAT(i, static_cast<std::uint8_t>(rc[i]));
  }
  return list;
}

TEST(TrapezoidRule, SkipsFailedSamplesAndWeightsTheValidEnds) {
  struct Case {
    std::vector<double> y;
    std::vector<int> rc;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {{2, 4, 6}, {0, 0, 0}, 0.5 * (1 + 4 + 3)},
      {{9, 2, 4, 6, 9}, {120, 0, 0, 0, 120}, 0.5 * (1 + 4 + 3)},  // failed ends
      {{2, 9, 6}, {0, 107, 0}, 0.5 * (1 + 3)},                    // a failed middle sample drops out
      {{1, 1, 1}, {112, 112, 112}, 0.0},                          // every sample failed
      {{1, 5, 1}, {112, 0, 112}, 0.0},                            // only one valid sample
      {{3, 5}, {112, 0}, 0.0},                                    // the first valid sample is the last
      {{3}, {0}, std::nullopt},                                   // fewer than 2 samples
  };
  for (const Case& c : cases) {
    auto list = Samples(c.y, c.rc);
    EXPECT_EQ(TrapezoidIntegral(*list), c.expected) << c.y.size() << " samples, first y " << c.y[0];
  }
}

}  // namespace
}  // namespace vantrel::curves::testing
