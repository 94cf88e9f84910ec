// Scale steps, start offsets and mark positions.
#include "view/scale_steps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel::view {
namespace {

// An x axis of a 600 pixel wide window over [min, max].
SCALEAXIS XAxis(double min, double max, std::int32_t width = 600) {
  const std::int32_t origin = static_cast<std::int32_t>(std::round((0.0 - min) * width / (max - min)));
  return {min, max, width / (max - min), 0, width, origin};
}

TEST(ScaleSteps, StartOffsetTable) {
  struct Case {
    double min, step, firstMark;
  } cases[] = {
      {-3.0, 1.0, -3.0},                   // negative: the edge itself when it is a multiple
      {-2.5, 1.0, -2.0}, {0.0, 1.0, 1.0},  // zero: one step to the right, no mark at 0
      {3.0, 1.0, 4.0},                     // positive multiple: strictly above
      {3.2, 0.5, 3.5},   {-6.0, 2.0, -6.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.min + StartOffset(c.min, c.step), c.firstMark) << c.min;
}

TEST(ScaleSteps, AutomaticTable) {
  struct Case {
    double min, max, labelSize, step, offset;
  } cases[] = {
      {-6, 6, 35, 1.0, 0.0},      // default view, 50 px per unit: no change
      {-60, 60, 42, 10.0, 0.0},   // 5 px per unit: 1 -> 2 -> 10
      {-0.6, 0.6, 35, 0.1, 0.1},  // 500 px per unit: 1 -> 0.5 -> 0.1; -0.6 / 0.1 truncates to -5
      {-1, 1, 35, 0.5, 0.0},      // 300 px per unit, above 6L = 210: one halving
      {-3, 3, 35, 1.0, 0.0},      // 100 px per unit: no change
      {-600, 600, 42, 100.0, 0.0}, {0.25, 1.45, 35, 0.1, 0.05},  // first mark strictly above the minimum
  };
  for (const auto& c : cases) {
    auto step = StepAutomatic(XAxis(c.min, c.max), c.labelSize);
    ASSERT_TRUE(step) << c.min;
    EXPECT_DOUBLE_EQ(step->step, c.step) << c.min;
    EXPECT_NEAR(step->offset, c.offset, 1e-12) << c.min;
  }
}

TEST(ScaleSteps, AutomaticStepLiesBetweenLabelAndSixLabels) {
  for (double width : {1e-9, 0.003, 0.7, 12.0, 450.0, 1e7}) {
    const auto axis = XAxis(-width / 2, width / 2);
    auto step = StepAutomatic(axis, 35);
    ASSERT_TRUE(step);
    const double pixels = step->step * axis.pixelScale;
    EXPECT_GE(pixels, 35.0) << width;
    EXPECT_LE(pixels, 6 * 35.0) << width;
  }
}

TEST(ScaleSteps, ByWidth) {
  auto step = StepByWidth(XAxis(0, 12), 1.0);
  ASSERT_TRUE(step);
  const auto marks = ScaleMarks(XAxis(0, 12), *step);
  ASSERT_FALSE(marks.empty());
  EXPECT_DOUBLE_EQ(marks.front().value, 1.0);  // no mark at 0
  EXPECT_EQ(marks.front().position, 50);
  EXPECT_DOUBLE_EQ(marks.back().value, 12.0);
  EXPECT_FALSE(StepByWidth(XAxis(0, 12), 0.0));
  EXPECT_FALSE(StepByWidth(XAxis(0, 12), -1.0));
  EXPECT_FALSE(StepByWidth(XAxis(0, 12), std::nan("")));
}

TEST(ScaleSteps, ByQuantityAlignsToTheOrigin) {
  const auto axis = XAxis(-6, 6);
  auto step = StepByQuantity(axis, 12);
  ASSERT_TRUE(step);
  EXPECT_DOUBLE_EQ(step->step, 12.0 / 11.0);
  EXPECT_DOUBLE_EQ(step->offset, 0.5 * 12.0 / 11.0);
  bool markOnZero = false;
  for (const auto& mark : ScaleMarks(axis, *step)) {
    const double multiples = mark.value / step->step;
    EXPECT_NEAR(multiples, std::round(multiples), 1e-9) << mark.value;
    if (std::abs(mark.value) < 1e-9) {
      markOnZero = true;
      EXPECT_EQ(mark.position, 300);
    }
  }
  EXPECT_TRUE(markOnZero);
}

TEST(ScaleSteps, ByQuantityWithoutOriginRunsFromMinToMax) {
  const auto axis = XAxis(1, 5);
  auto step = StepByQuantity(axis, 5);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->offset, 0.0);
  const auto marks = ScaleMarks(axis, *step);
  ASSERT_EQ(marks.size(), 5u);
  EXPECT_DOUBLE_EQ(marks.front().value, 1.0);
  EXPECT_EQ(marks.front().position, 0);
  EXPECT_DOUBLE_EQ(marks.back().value, 5.0);
  EXPECT_EQ(marks.back().position, 600);
  EXPECT_FALSE(StepByQuantity(axis, 1.0));  // a damaged quantity gives no scale
}

TEST(ScaleSteps, ModesAndAxesWithoutExtent) {
  const auto axis = XAxis(-6, 6);
  EXPECT_EQ(ChooseScaleStep(1, axis, 2.0, 12, 35)->step, 2.0);
  EXPECT_DOUBLE_EQ(ChooseScaleStep(2, axis, 2.0, 12, 35)->step, 12.0 / 11.0);
  EXPECT_EQ(ChooseScaleStep(3, axis, 2.0, 12, 35)->step, 1.0);
  EXPECT_EQ(ChooseScaleStep(0, axis, 2.0, 12, 35)->step, 1.0);  // any other mode is automatic
  SCALEAXIS flat = axis;
  flat.highEdge = flat.lowEdge;
  EXPECT_FALSE(ChooseScaleStep(3, flat, 1, 12, 35));
  EXPECT_TRUE(ScaleMarks(flat, {1.0, 0.0}).empty());
}

TEST(ScaleSteps, MarksOfTheDefaultXAxis) {
  const auto marks = ScaleMarks(XAxis(-6, 6), {1.0, 0.0});
  ASSERT_EQ(marks.size(), 13u);  // -6 at the left edge to 6 at the right edge
  for (std::size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(marks[i].position, static_cast<std::int32_t>(50 * i));
    EXPECT_DOUBLE_EQ(marks[i].value, -6.0 + static_cast<double>(i));
  }
}

TEST(ScaleSteps, TinyStepsEndInsteadOfHanging) {
  // A step width the settings allow (> 0) but far below a pixel.
  const auto axis = XAxis(-6, 6);
  const auto marks = ScaleMarks(axis, *StepByWidth(axis, 1e-9));
  EXPECT_LE(marks.size(), 4u * 601u);
  // A step lost in the running sum ends the marks at once.
  const auto lost = ScaleMarks(XAxis(1e17, 1e17 + 12), {1.0, 1e17});
  EXPECT_LE(lost.size(), 1u);
}

}  // namespace
}  // namespace vantrel::view
