// Scale label texts at every scale, and fitting the labels inside the picture
// without covering each other.
#include "view/scale_labels.h"

#include <gtest/gtest.h>

#include "common/number_format.h"

namespace vantrel::view {
namespace {

std::vector<SCALEMARK> Marks(double first, double step, int count) {
  std::vector<SCALEMARK> marks;
  double sum = 0.0;
  for (int i = 0; i < count; ++i, sum += step) marks.push_back({10 * i, first + sum});
  return marks;
}

TEST(ScaleLabelTexts, Table) {
  struct Row {
    double first, step;
    int count, digits;
    std::vector<std::string> texts;
  };
  const Row rows[] = {
      {-1.0, 0.5, 5, 2, {"-1.00", "-0.50", "0.00", "0.50", "1.00"}},            // the caption digits as they stand
      {-0.3, 0.1, 7, 0, {"-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2", "0.3"}},  // one more decimal, no -0.0
      {1e-10, 1e-10, 3, 2, {"0.0000000001", "0.0000000002", "0.0000000003"}},
      {1.0, 2e-10, 3, 2, {"1.0000000000", "1.0000000002", "1.0000000004"}},
      {1e-12, 1e-12, 3, 2, {"1.0e-12", "2.0e-12", "3.0e-12"}},  // fixed would need 14 characters
      {2e299, 2e299, 3, 2, {"2.0e+299", "4.0e+299", "6.0e+299"}},
      {-1e300, 5e299, 5, 2, {"-1.0e+300", "-5.0e+299", "0.0e+00", "5.0e+299", "1.0e+300"}},
      {1.5e-300, 1e-302, 3, 2, {"1.50e-300", "1.51e-300", "1.52e-300"}},
      {1e9, 1e9, 3, 2, {"1.0e+09", "2.0e+09", "3.0e+09"}},  // 1000000000.00 is 13 characters
      {1e8, 1e8, 3, 2, {"100000000.00", "200000000.00", "300000000.00"}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ScaleLabelTexts(Marks(r.first, r.step, r.count), r.step, r.digits), r.texts)
        << FormatG17(r.first) << " step " << FormatG17(r.step);
  }
}

TEST(FitLabelSpans, MovesLabelsInsideAndDropsOnesThatWouldCover) {
  struct Row {
    std::vector<LABELSPAN> spans;
    std::vector<LABELSPAN> fitted;
  };
  const Row rows[] = {
      // Inside already: untouched.
      {{{10, 40}, {60, 90}}, {{10, 40}, {60, 90}}},
      // Past both edges: moved inside, both still clear of their neighbours.
      {{{-15, 15}, {35, 65}, {85, 115}}, {{0, 30}, {35, 65}, {70, 100}}},
      // The moved label would touch its neighbour: it gives way.
      {{{-15, 15}, {5, 35}}, {{0, 30, false}, {5, 35}}},
      // Larger than the axis: shown nowhere.
      {{{-10, 120}}, {{-10, 120, false}}},
  };
  for (const Row& r : rows) {
    std::vector<LABELSPAN> spans = r.spans;
    FitLabelSpans(spans, 0, 100, 2);
    ASSERT_EQ(spans.size(), r.fitted.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].shown, r.fitted[i].shown) << i;
      if (spans[i].shown) {
        EXPECT_EQ(spans[i].low, r.fitted[i].low) << i;
        EXPECT_EQ(spans[i].high, r.fitted[i].high) << i;
      }
    }
  }
}

}  // namespace
}  // namespace vantrel::view
