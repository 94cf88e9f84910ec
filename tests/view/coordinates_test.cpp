// World and device coordinates, range validation, status texts and the range
// tools.
#include "view/coordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vantrel::view {
namespace {

// 12 units across 600 pixels and 9 units up 450 give 50 pixels per unit both ways; many expected
// values below rest on this scale.
const VIEWRANGE kDefault{-6.0, -4.5, 6.0, 4.5};
const RECTL kWindow{0, 0, 600, 450};

TEST(Coordinates, RoundsHalfAwayFromZero) {
  EXPECT_EQ(RoundHalfAway(2.5), 3.0);
  EXPECT_EQ(RoundHalfAway(-2.5), -3.0);
  EXPECT_EQ(RoundHalfAway(2.4999), 2.0);
  EXPECT_EQ(RoundToInt(-0.5), -1);
  // Values beyond 32 bits stop at the nearest limit; a plain cast of 1e300 to an integer would be
  // undefined in C++.
  EXPECT_EQ(RoundToInt(1e300), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(RoundToInt(-1e300), std::numeric_limits<std::int32_t>::min());
}

TEST(Coordinates, WorldToWindowTable) {
  // The page case has 2400 / 12 = 200 pixels per unit across and 1800 / 9 = 200 up, so (1, 1)
  // lands on 100 + 7 x 200 = 1500 and 750 + 5.5 x 200 = 1850.
  struct Case {
    double x, y;
    RECTL target;
    POINTL expected;
  } cases[] = {
      {-6.0, -4.5, kWindow, {0, 0}},
      {6.0, 4.5, kWindow, {600, 450}},  // the exclusive right and top edges
      {0.0, 0.0, kWindow, {300, 225}},
      {1.0, 1.0, RECTL{100, 750, 2500, 2550}, {1500, 1850}},  // a fitted page rectangle
      {-1e200, 1e200, kWindow, {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WorldToWindow(kDefault, c.x, c.y, c.target), c.expected) << c.x << "," << c.y;
  }
  // Half a pixel rounds away from zero on both sides of the left edge.
  const VIEWRANGE unit{-8, -8, 8, 8};
  // One unit is one pixel here: x = 0.5 lies 8.5 from the left edge and becomes 9, while y = -8.5
  // lies at -0.5 and becomes -1, not 0.
  EXPECT_EQ(WorldToWindow(unit, 0.5, -8.5, {0, 0, 16, 16}), (POINTL{9, -1}));
}

TEST(Coordinates, WindowToWorldIsTheInverseWithoutRounding) {
  EXPECT_EQ(WindowToWorld(kDefault, {0, 0}, kWindow), (WORLDPOINT{-6.0, -4.5}));
  EXPECT_EQ(WindowToWorld(kDefault, {600, 450}, kWindow), (WORLDPOINT{6.0, 4.5}));
  // One pixel right of and one below the centre (300, 225), so 1/50 = 0.02 of a unit each way; the
  // tolerance absorbs floating-point error.
  const WORLDPOINT w = WindowToWorld(kDefault, {301, 224}, kWindow);
  EXPECT_NEAR(w.x, 0.02, 1e-12);
  EXPECT_NEAR(w.y, -0.02, 1e-12);
}

TEST(Coordinates, ValidRanges) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(IsValidRange(kDefault));
  EXPECT_FALSE(IsValidRange({1, 0, 1, 2}));  // XMin = XMax
  EXPECT_FALSE(IsValidRange({2, 0, 1, 2}));  // reversed
  EXPECT_FALSE(IsValidRange({0, 3, 1, 2}));  // y reversed
  // Comparisons with NaN are false, so a check that only rejects min >= max would accept this
  // range.
  EXPECT_FALSE(IsValidRange({nan, 0, 1, 1}));
  EXPECT_FALSE(IsValidRange({0, 0, inf, 1}));
}

TEST(Coordinates, StatusTexts) {
  EXPECT_EQ(RangeStatusText(kDefault), "x:[-6.000;6.000] y:[-4.500;4.500]");
  EXPECT_EQ(RangeStatusText({-4.8, -3.6, 4.8, 3.6}), "x:[-4.800;4.800] y:[-3.600;3.600]");
  EXPECT_EQ(CoordsText(1.25, -0.5), "  1.250: -0.500");
  EXPECT_EQ(CoordsText(0.0, 0.0), "  0.000:  0.000");
  EXPECT_EQ(CoordsText(-12345.5, 2.0), "-12345.500:  2.000");  // wider than 7: not cut
}

TEST(Coordinates, StatusTextsAtEveryScale) {
  struct RangeRow {
    VIEWRANGE range;
    const char* text;
  } ranges[] = {
      {{0, -4.5, 1e-9, 4.5}, "x:[0.000000000;0.000000001] y:[-4.500;4.500]"},
      {{1, 0, 1.000000001, 1}, "x:[1.000000000;1.000000001] y:[0.000;1.000]"},
      {{0, 0, 1e300, 1}, "x:[0.000e+00;1.000e+300] y:[0.000;1.000]"},
      {{-1e300, 1e-300, 1e300, 2e-300}, "x:[-1.000e+300;1.000e+300] y:[1.000e-300;2.000e-300]"},
      {{-0.508, -1, 0.772, 1}, "x:[-0.508;0.772] y:[-1.000;1.000]"},
  };
  for (const RangeRow& r : ranges) EXPECT_EQ(RangeStatusText(r.range), r.text);

  struct CoordRow {
    double x, y, xPixel, yPixel;
    const char* text;
  } coords[] = {
      {1.25, -0.5, 0.02, 0.02, "  1.250: -0.500"},             // pixels of the default view
      {5e-10, 0.125, 1e-12, 0.02, "5.0000e-10:  0.125"},       // fixed would show no digit in ten characters
      {1.0000000005, 0, 1e-12, 1e-12, "1.00000000:  0.000"},   // fewer decimals show more than 1.0000e+00
      {0.00123, 0.5, 1e-5, 1e-5, "0.00123:0.50000"},           // five decimals tell the pixels apart
      {-1e300, 1e300, 1e297, 1e297, "-1.00e+300:1.000e+300"},  // never more than ten characters
      {12345678.5, 1e-300, 0, 0, "12345678.5:  0.000"},
      {1e20, -1e-300, 0, 0, "1.0000e+20:  0.000"},
  };
  for (const CoordRow& c : coords) EXPECT_EQ(CoordsText(c.x, c.y, c.xPixel, c.yPixel), c.text);
}

TEST(Coordinates, FitRatio) {
  struct Case {
    VIEWRANGE range;
    std::int32_t w, h;
    VIEWRANGE expected;
  } cases[] = {
      {kDefault, 800, 450, {-8.0, -4.5, 8.0, 4.5}},  // too narrow: x widened
      {kDefault, 600, 450, kDefault},                // equal ratios: unchanged
      {kDefault, 600, 900, {-6.0, -9.0, 6.0, 9.0}},  // too flat: y widened
      {{1, 1, 3, 2}, 100, 100, {1, 0.5, 3, 2.5}},    // keeps the centre
      {kDefault, 0, 450, kDefault},                  // a window without extent
  };
  for (const auto& c : cases) {
    // A height of 9 units on 800 x 450 pixels needs 9 x 800 / 450 = 16 units across, hence -8 to
    // 8. One extent only ever grows in these cases; none shrinks.
    const VIEWRANGE fit = FitRatio(c.range, c.w, c.h);
    EXPECT_DOUBLE_EQ(fit.XMin, c.expected.XMin);
    EXPECT_DOUBLE_EQ(fit.XMax, c.expected.XMax);
    EXPECT_DOUBLE_EQ(fit.YMin, c.expected.YMin);
    EXPECT_DOUBLE_EQ(fit.YMax, c.expected.YMax);
  }
}

TEST(Coordinates, UnionExtents) {
  EXPECT_EQ(UnionExtents({}), VIEWRANGE{});
  EXPECT_EQ(UnionExtents({{-1, -2, 3, 4}}), (VIEWRANGE{-1, -2, 3, 4}));
  // Each edge is chosen on its own: YMin -2 comes from the first range, XMin -5 from the second.
  EXPECT_EQ(UnionExtents({{-1, -2, 3, 4}, {-5, 0, 1, 9}}), (VIEWRANGE{-5, -2, 3, 9}));
}

}  // namespace
}  // namespace vantrel::view
