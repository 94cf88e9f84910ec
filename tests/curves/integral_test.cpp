// The integral: trapezoidal rule over the valid samples, shown with the
// settings' bounds.
#include "curves/integral.h"

#include <cmath>

#include "common/number_format.h"
#include "curve_fixture.h"
#include "curves/func_curve.h"
#include "ids/controls.h"
#include "ids/dialogs.h"

namespace vantrel::curves::testing {
namespace {

using Integral = CurveTest;

TEST_F(Integral, OfXFromZeroToTen) {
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

TEST_F(Integral, SquareRootCountsOnlyTheNonNegativeSamples) {
  TFUNCCURVE curve("sqrt(x)", nullptr, settings);
  const TVALUELIST& f = *curve.GetListHead();
  // The same sum by hand over the valid samples.
  const double h = f.XData()[1] - f.XData()[0];
  double sum = 0, first = NAN, last = 0;
  for (std::uint32_t i = 0; i < f.GETCOUNT(); ++i) {
    if (f.RCData()[i] != 0) continue;
    if (std::isnan(first)) first = f.YData()[i];
    sum += f.YData()[i];
    last = f.YData()[i];
  }
  const double expected = h * (sum - first / 2 - last / 2);
  curve.SHOWINTEGRAL();
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(FieldText(Dialogs()[0], ids::kCtlIntegralValue), FormatFixed(expected, 6));
  EXPECT_NEAR(expected, 2.0 / 3 * std::pow(6.0, 1.5), 0.05);
  EXPECT_EQ(FieldText(Dialogs()[0], ids::kCtlLowerBound), "-6.000000");
}

TEST_F(Integral, TooFewSamplesShowNothing) {
  settings.OPTIONS.VALUES = 1;
  TFUNCCURVE curve("x", nullptr, settings);
  curve.SHOWINTEGRAL();
  EXPECT_TRUE(Dialogs().empty());
}

}  // namespace
}  // namespace vantrel::curves::testing
