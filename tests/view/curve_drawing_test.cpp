// DRAWCURVE on value lists filled by hand: breaks at failed samples, steps
// that pass the window vertically, poles, values beyond 32 bits, colours.
// The window is 600 x 450 over the default range, so x = -6 + k/50 maps to
// pixel k and y = -4.5 + k/50 to pixel k.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "curves/func_curve.h"
#include "settings/app_context.h"
#include "settings/app_info.h"
#include "view/graph_view.h"
#include "view_fixture.h"

namespace vantrel::view {
namespace {

using namespace testing;
using platform::POINTL;
using Sample = std::tuple<double, double, std::uint8_t>;
using Segment = std::pair<POINTL, POINTL>;

// World coordinates of a device pixel of the default view.
double X(double px) { return -6.0 + px / 50.0; }
double Y(double py) { return -4.5 + py / 50.0; }

class CurveDrawing : public ::testing::Test {
 protected:
  // The curve lines (curve colour 1 unless asked otherwise) of one paint.
  std::vector<Segment> Draw(const std::vector<Sample>& samples) {
    auto curve = std::make_unique<HandCurve>(settings, curves::kKindFunction);
    curve->List(1, samples);
    return Lines(OfColor(PaintCurve(std::move(curve)), Kind::Line, settings.COLORS.CURVES[0]));
  }
  std::vector<RecordedPrimitive> PaintCurve(std::unique_ptr<HandCurve> curve) {
    RecordingHost host(600, 450);
    TGRAPHVIEW view(host, "Graph", settings, std::move(curve));
    platform::RecordingPresentationSpace ps({0, 0, 600, 450});
    // Only the curve: the axes and scale are other colours anyway.
    settings.OPTIONS.SCALE.SHOWN = false;
    settings.OPTIONS.CAPTION.SHOWN = false;
    view.PAINT(ps);
    return ps.Primitives();
  }

  settings::TSETTINGS settings;
};

TEST_F(CurveDrawing, ConnectsSuccessiveSamples) {
  const auto lines = Draw({{X(10), Y(10), 0}, {X(20), Y(30), 0}, {X(30), Y(20), 0}});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (Segment{{10, 10}, {20, 30}}));
  EXPECT_EQ(lines[1], (Segment{{20, 30}, {30, 20}}));
}

TEST_F(CurveDrawing, FailedSamplesBreakTheLine) {
  const auto lines =
      Draw({{X(10), Y(10), 0}, {X(20), Y(20), 0}, {X(30), 0.0, 107}, {X(40), Y(40), 0}, {X(50), Y(50), 0}});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (Segment{{10, 10}, {20, 20}}));
  EXPECT_EQ(lines[1], (Segment{{40, 40}, {50, 50}}));
}

TEST_F(CurveDrawing, FailuresAtTheStartDrawNothingFromTheLeft) {
  // As sqrt(x) over -6..6: every x < 0 fails with y = 0.
  std::vector<Sample> samples;
  for (int k = 0; k <= 600; k += 100) samples.emplace_back(X(k), k < 300 ? 0.0 : Y(225 + k / 10), k < 300 ? 105 : 0);
  const auto lines = Draw(samples);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].first, (POINTL{300, 255}));
}

TEST_F(CurveDrawing, VerticalRule) {
  struct Case {
    const char* what;
    double y1, y2;  // device rows of two neighbouring samples
    bool drawn;
  } cases[] = {
      {"both inside", 100, 200, true},
      {"inside to above", 100, 600, true},
      {"below to inside", -300, 200, true},
      {"both above", 500, 900, false},
      {"both below", -10, -500, false},
      {"above to below (a pole)", 5000, -5000, false},
      {"on the top edge and above", 450, 460, true},  // only rows beyond yTop count as outside
      {"left and right of the window", 100, 200, true},
  };
  for (const auto& c : cases) {
    const double x1 = std::string(c.what).find("left") == 0 ? -50 : 100;
    const double x2 = std::string(c.what).find("left") == 0 ? 700 : 110;
    const auto lines = Draw({{X(x1), Y(c.y1), 0}, {X(x2), Y(c.y2), 0}});
    EXPECT_EQ(lines.size(), c.drawn ? 1u : 0u) << c.what;
  }
}

TEST_F(CurveDrawing, TangentPoleIsNotBridged) {
  // tan(x) with 300 values over -6..6, y over -4.5..4.5.
  std::vector<Sample> samples;
  const double step = 12.0 / 299;
  double x = -6.0;
  for (int i = 0; i < 300; ++i, x += step) samples.emplace_back(x, std::tan(x), 0);
  const auto lines = Draw(samples);
  ASSERT_FALSE(lines.empty());
  for (const auto& [a, b] : lines) {
    // No segment joins a point above the window with one below it.
    const bool aOut = a.y > 450 || a.y < 0;
    const bool bOut = b.y > 450 || b.y < 0;
    EXPECT_FALSE(aOut && bOut) << a.y << " " << b.y;
  }
  // But a sample inside is joined to its neighbour outside: some segments
  // leave the window.
  const auto leaving = std::count_if(lines.begin(), lines.end(), [](const Segment& s) {
    return s.second.y > 450 || s.second.y < 0 || s.first.y > 450 || s.first.y < 0;
  });
  EXPECT_GT(leaving, 4);
}

TEST_F(CurveDrawing, ValuesBeyond32BitsCountAsOutside) {
  const double inf = std::numeric_limits<double>::infinity();
  // Inside -> 1e300 -> -1e300 -> inside: the jump between the two far values
  // is never drawn; the two steps into the window are drawn, cut at its edge.
  const auto lines =
      Draw({{X(100), Y(100), 0}, {X(110), 1e300, 0}, {X(120), -1e300, 0}, {X(130), Y(100), 0}, {X(140), inf, 0}});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].first, (POINTL{100, 100}));
  EXPECT_EQ(lines[0].second.x, 100);  // steep: x barely moves before the cut
  EXPECT_GE(lines[0].second.y, 450);
  EXPECT_LE(lines[0].second.y, 450 + 8);
  EXPECT_EQ(lines[1].second, (POINTL{130, 100}));
  EXPECT_LE(lines[1].first.y, 0);
  EXPECT_EQ(lines[2].first, (POINTL{130, 100}));
}

TEST_F(CurveDrawing, FarAwayXKeepsTheDirection) {
  // A segment to a point 1e12 pixels right and 1e11 up keeps its slope of
  // 1/10 where it crosses the window.
  const auto lines = Draw({{X(100), Y(100), 0}, {X(1e12), Y(1e11), 0}});
  ASSERT_EQ(lines.size(), 1u);
  const auto& [a, b] = lines[0];
  EXPECT_EQ(a, (POINTL{100, 100}));
  const double slope = static_cast<double>(b.y - a.y) / (b.x - a.x);
  EXPECT_NEAR(slope, 0.1, 0.01);
  EXPECT_LE(b.x, 600 + 8);
}

TEST_F(CurveDrawing, NotANumberBreaksTheLine) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto lines = Draw({{X(10), Y(10), 0}, {X(20), nan, 0}, {X(30), Y(30), 0}, {X(40), Y(40), 0}});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], (Segment{{30, 30}, {40, 40}}));
}

TEST_F(CurveDrawing, StepsOnTheSamePixelAddNothing) {
  // Four samples on pixel (10, 10), then two on (20, 20): one line.
  const auto lines = Draw({{X(10), Y(10), 0},
                           {X(10.2), Y(9.8), 0},
                           {X(10.4), Y(10.4), 0},
                           {X(9.6), Y(10), 0},
                           {X(20), Y(20), 0},
                           {X(20.1), Y(20), 0}});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], (Segment{{10, 10}, {20, 20}}));
}

TEST_F(CurveDrawing, EmptyListsDrawNothing) {
  EXPECT_TRUE(Draw({}).empty());
  EXPECT_TRUE(Draw({{X(10), Y(10), 0}}).empty());
}

TEST_F(CurveDrawing, ListsInChainOrderWithTheirCurveColours) {
  auto curve = std::make_unique<HandCurve>(settings, curves::kKindFunction);
  curve->List(1, {{X(0), Y(0), 0}, {X(10), Y(10), 0}})
      .List(2, {{X(0), Y(20), 0}, {X(10), Y(30), 0}})
      .List(12, {{X(0), Y(40), 0}, {X(10), Y(50), 0}});  // beyond 10: cycles to colour 2
  const auto drawing = PaintCurve(std::move(curve));
  std::vector<RecordedPrimitive> curveLines;
  for (const auto& p : drawing)
    if (p.kind == Kind::Line && p.a.x == 0 && p.b.x == 10) curveLines.push_back(p);
  ASSERT_EQ(curveLines.size(), 3u);
  EXPECT_EQ(curveLines[0].color, platform::kColorGreen);  // curve colour 1
  EXPECT_EQ(curveLines[1].color, platform::kColorWhite);  // curve colour 2
  EXPECT_EQ(curveLines[2].color, platform::kColorWhite);
  EXPECT_EQ(curveLines[1].a.y, 20);
}

TEST_F(CurveDrawing, CurvesInListOrderAfterTheScale) {
  RecordingHost host(600, 450);
  settings.LEGEND.SHOWN = false;
  auto first = std::make_unique<HandCurve>(settings, curves::kKindFunction);
  first->List(1, {{X(0), Y(0), 0}, {X(10), Y(10), 0}});
  auto second = std::make_unique<HandCurve>(settings, curves::kKindPolar);
  second->List(3, {{X(0), Y(100), 0}, {X(10), Y(110), 0}});
  TGRAPHVIEW view(host, "Graph", settings, std::move(first));
  view.ADDCURVE(std::move(second));
  platform::RecordingPresentationSpace ps({0, 0, 600, 450});
  view.PAINT(ps);
  const auto& d = ps.Primitives();
  ASSERT_GE(d.size(), 2u);
  EXPECT_EQ(d[d.size() - 2].color, platform::kColorGreen);
  // The second graph has a colour of its own, not curve colour 3.
  EXPECT_EQ(d[d.size() - 1].color, platform::kColorCyan);
  EXPECT_EQ(d[d.size() - 1].a, (POINTL{0, 100}));
}

}  // namespace
}  // namespace vantrel::view

namespace vantrel::view {
namespace {

// f' of x^2 is 2x on both sides of the y axis: one unbroken line from where
// it enters the window at the bottom to where it leaves at the top.
using namespace testing;

TEST(DerivativeDrawing, FirstDerivativeOfASquareIsDrawnOnBothSides) {
  settings::TSETTINGS settings;
  settings.OPTIONS.SCALE.SHOWN = false;
  settings.OPTIONS.CAPTION.SHOWN = false;
  settings::APPINFO appInfo;
  appInfo.DERIVATIONSET = 1;
  {
    const settings::TAppScope app(appInfo, settings);
    auto curve = std::make_unique<curves::TFUNCCURVE>("x^2", nullptr, settings);
    const curves::TVALUELIST& derivative = *curve->List(1);
    for (std::uint32_t i = 0; i < derivative.GETCOUNT(); ++i)
      ASSERT_EQ(derivative.RCData()[i], 0) << "x = " << derivative.XData()[i];

    RecordingHost host(600, 450);
    TGRAPHVIEW view(host, "Graph", settings, std::move(curve));
    platform::RecordingPresentationSpace ps({0, 0, 600, 450});
    view.PAINT(ps);
    const auto lines = Lines(OfColor(ps.Primitives(), Kind::Line, settings.COLORS.CURVES[1]));
    ASSERT_FALSE(lines.empty());
    // 2x runs from y = -4.5 to 4.5 over x = -2.25 .. 2.25, pixels 187.5 to 412.5.
    EXPECT_LE(lines.front().first.x, 190);
    EXPECT_GE(lines.back().second.x, 410);
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].first, lines[i - 1].second) << "a gap at " << i;
  }
}

}  // namespace
}  // namespace vantrel::view
