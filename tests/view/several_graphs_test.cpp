// A view with several graphs: the palette and the colours and line types of
// each graph's lists, the legend, the shaded integral area, the history of
// ranges, Escape during a drag and the trace, all read from the recorded
// drawing and from what the view asks of its window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>

#include "common/number_format.h"
#include "curves/func_curve.h"
#include "ids/commands.h"
#include "settings/app_context.h"
#include "settings/app_info.h"
#include "view/graph_colors.h"
#include "view/graph_view.h"
#include "view/view_keys.h"
#include "view_fixture.h"

namespace vantrel::view {
namespace {

using testing::HandCurve;
using testing::Kind;
using testing::RecordingHost;

std::vector<platform::RecordedPrimitive> OfColor(const std::vector<platform::RecordedPrimitive>& all, Kind kind,
                                                 std::int32_t color) {
  std::vector<platform::RecordedPrimitive> found;
  for (const auto& p : all)
    if (p.kind == kind && p.color == color) found.push_back(p);
  return found;
}

TEST(GraphPalette, ReadableOnTheBackgroundAndApartFromTheFirstGraph) {
  struct Case {
    std::int32_t background, first;
  };
  const Case cases[] = {{platform::kColorBlack, platform::kColorGreen},
                        {platform::kColorWhite, platform::kColorBlue},
                        {platform::kColorDarkGray, platform::kColorYellow},
                        {platform::kColorLightGray, platform::kColorDarkBlue}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.background);
    settings::TCOLORS colors;
    colors.BACKGROUND = c.background;
    colors.CURVES[0] = c.first;
    const std::vector<std::int32_t> palette = GraphPalette(colors);
    EXPECT_GE(palette.size(), 8u);
    EXPECT_EQ(std::set<std::int32_t>(palette.begin(), palette.end()).size(), palette.size()) << "all distinct";
    for (std::int32_t color : palette) {
      EXPECT_NE(platform::ColorRgb(color), platform::ColorRgb(c.background));
      EXPECT_NE(platform::ColorRgb(color), platform::ColorRgb(c.first));
    }
    EXPECT_EQ(GraphColor(colors, 0), c.first);
    EXPECT_EQ(GraphColor(colors, 1), palette[0]);
    EXPECT_EQ(GraphColor(colors, palette.size() + 1), palette[0]) << "the palette repeats";
  }
  // On white the bright colours that vanish on it (yellow, cyan) come last.
  settings::TCOLORS white;
  white.BACKGROUND = platform::kColorWhite;
  const std::vector<std::int32_t> palette = GraphPalette(white);
  const auto at = [&](std::int32_t c) { return std::find(palette.begin(), palette.end(), c) - palette.begin(); };
  EXPECT_LT(at(platform::kColorRed), at(platform::kColorYellow));
  EXPECT_LT(at(platform::kColorBlue), at(platform::kColorCyan));
}

class SeveralGraphs : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.OPTIONS.SCALE.SHOWN = false;
    settings.OPTIONS.CAPTION.SHOWN = false;
    appInfo.DERIVATIONSET = 1;  // f and f'
    app_.emplace(appInfo, settings);
  }
  void TearDown() override {
    view.reset();
    app_.reset();
  }
  void Show(std::initializer_list<const char*> terms) {
    for (const char* term : terms) {
      auto curve = std::make_unique<curves::TFUNCCURVE>(term, nullptr, settings);
      if (!view) view = std::make_unique<TGRAPHVIEW>(host, "Graph", settings, std::move(curve));
      else view->ADDCURVE(std::move(curve));
    }
    view->RESCALE();
  }
  std::vector<platform::RecordedPrimitive> Paint() {
    platform::RecordingPresentationSpace ps({0, 0, 600, 450});
    view->PAINT(ps);
    return ps.Primitives();
  }

  settings::TSETTINGS settings;
  settings::APPINFO appInfo;
  std::optional<settings::TAppScope> app_;
  RecordingHost host{600, 450};
  std::unique_ptr<TGRAPHVIEW> view;
};

TEST_F(SeveralGraphs, EachGraphHasItsColourAndDerivativesTheirLineTypes) {
  Show({"x^2", "x+2"});
  const std::vector<platform::RecordedPrimitive> drawn = Paint();
  const std::int32_t second = GraphColor(settings.COLORS, 1);
  // The first graph: curve colours 1 (f) and 2 (f') of the settings, solid.
  EXPECT_FALSE(OfColor(drawn, Kind::Line, settings.COLORS.CURVES[0]).empty());
  for (const auto& line : OfColor(drawn, Kind::Line, settings.COLORS.CURVES[1]))
    EXPECT_EQ(line.lineType, platform::kLineDefault);
  // The second: f solid and f' dashed, both in its own colour.
  std::set<std::int32_t> types;
  for (const auto& line : OfColor(drawn, Kind::Line, second)) types.insert(line.lineType);
  EXPECT_TRUE(types.count(platform::kLineDefault));
  EXPECT_TRUE(types.count(platform::kLineShortDash));
}

TEST_F(SeveralGraphs, TheLegendNamesEachGraphInItsColourUnlessSwitchedOff) {
  Show({"x^2"});
  for (const auto& p : Paint()) EXPECT_NE(p.text, "f(x) = x^2") << "one graph needs no legend";
  Show({"x+2"});
  const std::vector<platform::RecordedPrimitive> drawn = Paint();
  const std::pair<const char*, std::int32_t> expected[] = {{"f(x) = x^2", GraphColor(settings.COLORS, 0)},
                                                           {"f(x) = x+2", GraphColor(settings.COLORS, 1)}};
  std::int32_t lastY = 1 << 30;
  for (const auto& [label, color] : expected) {
    const auto text = std::find_if(drawn.begin(), drawn.end(), [&](const auto& p) { return p.text == label; });
    ASSERT_NE(text, drawn.end()) << label;
    EXPECT_EQ(text->color, color);
    EXPECT_GT(text->a.x, 300) << "in the right half";
    EXPECT_LT(text->a.y, lastY) << "one line below the other, from the top";
    lastY = text->a.y;
  }
  settings.LEGEND.SHOWN = false;
  for (const auto& p : Paint()) EXPECT_TRUE(p.text.empty()) << p.text;
}

TEST_F(SeveralGraphs, TheIntegralAreaIsShadedInATintBetweenItsBounds) {
  Show({"x^2", "x+2"});
  const curves::TCURVE* parabola = view->CurveAt(0);
  view->SHADEAREA(parabola, 3.0, 0.0);
  const std::int32_t color = GraphColor(settings.COLORS, 0);
  std::vector<platform::RecordedPrimitive> shade;
  for (const auto& p : Paint())
    if (p.kind == Kind::Line && (p.color & ~0xFFFFFF) == platform::kColorRgbFlag) shade.push_back(p);
  ASSERT_FALSE(shade.empty());
  // A light tint: between the background (black) and the curve's colour.
  const std::uint32_t tint = platform::ColorRgb(shade.front().color), full = platform::ColorRgb(color);
  EXPECT_GT(tint, 0u);
  EXPECT_LT((tint >> 8) & 0xFF, (full >> 8) & 0xFF);
  // Vertical lines from the x axis (y = 225) up to the parabola, x from 0 to 3 (pixels 300 to 450).
  for (const auto& p : shade) {
    EXPECT_EQ(p.a.x, p.b.x);
    EXPECT_GE(p.a.x, 300);
    EXPECT_LE(p.a.x, 450);
    EXPECT_EQ(p.a.y, 225);
    const double x = (p.a.x - 300) / 50.0;
    // Above the window (x beyond 2.12) the lines end just past its top.
    EXPECT_NEAR(p.b.y, std::min(225 + x * x * 50, 451.0), 2.5) << x;
  }
  view->SHADEAREA(nullptr, 0, 0);
  for (const auto& p : Paint()) EXPECT_NE(p.color & ~0xFFFFFF, platform::kColorRgbFlag);
}

TEST_F(SeveralGraphs, BackForwardAndResetGoThroughTheRangesShown) {
  Show({"x^2"});
  const VIEWRANGE home = view->GETRANGE();
  EXPECT_FALSE(host.commands[ids::kCmdZoomBack]);
  EXPECT_TRUE(host.commands[ids::kCmdZoomReset]);
  view->ZOOMIN();
  const VIEWRANGE once = view->GETRANGE();
  view->CENTERAT({1.0, 1.0});
  view->ZOOMOUT();
  EXPECT_TRUE(host.commands[ids::kCmdZoomBack]);
  EXPECT_FALSE(host.commands[ids::kCmdZoomForward]);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(view->ZOOMBACK());
  EXPECT_EQ(view->GETRANGE(), home);
  EXPECT_EQ(settings.RANGES.XY, home) << "the settings follow, as for every zoom";
  EXPECT_FALSE(view->ZOOMBACK());
  EXPECT_EQ(host.alarms, 1);
  EXPECT_TRUE(view->ZOOMFORWARD());
  EXPECT_EQ(view->GETRANGE(), once);
  // A new range after going back drops the ones ahead.
  view->ZOOMIN();
  EXPECT_FALSE(view->CanZoomForward());
  EXPECT_TRUE(view->ZOOMRESET());
  EXPECT_EQ(view->GETRANGE(), home);
  EXPECT_TRUE(view->ZOOMBACK()) << "Reset is a step of its own";
  // Adding a graph keeps the home range; creating one starts anew.
  Show({"x+2"});
  EXPECT_EQ(view->HomeRange(), home);
  settings.RANGES.XY = {-1, -1, 1, 1};
  view->SETCURVE(std::make_unique<curves::TFUNCCURVE>("x", nullptr, settings));
  view->RESCALE();
  EXPECT_EQ(view->HomeRange(), (VIEWRANGE{-1, -1, 1, 1}));
  EXPECT_FALSE(view->CanZoomBack());
}

TEST_F(SeveralGraphs, AWheelStepOutUndoesAStepIn) {
  Show({"x^2"});
  for (POINTL at : {POINTL{150, 100}, POINTL{599, 0}, POINTL{300, 225}}) {
    const VIEWRANGE before = view->GETRANGE();
    view->MOUSEWHEEL(at, 120);
    view->MOUSEWHEEL(at, -120);
    const VIEWRANGE after = view->GETRANGE();
    const double w = before.XMax - before.XMin;
    EXPECT_NEAR(after.XMin, before.XMin, 1e-12 * w);
    EXPECT_NEAR(after.XMax, before.XMax, 1e-12 * w);
    EXPECT_NEAR(after.YMin, before.YMin, 1e-12 * w);
    EXPECT_NEAR(after.YMax, before.YMax, 1e-12 * w);
  }
}

TEST_F(SeveralGraphs, EscapeCancelsTheBoxBeingDragged) {
  Show({"x^2"});
  const VIEWRANGE before = view->GETRANGE();
  view->BEGINDRAG({100, 100});
  view->MOUSEMOVE({300, 300});
  EXPECT_TRUE(view->KEYDOWN(kKeyEscape, 0));
  EXPECT_FALSE(view->Dragging());
  view->ENDDRAG({300, 300});
  EXPECT_EQ(view->GETRANGE(), before);
  EXPECT_EQ(host.alarms, 0);
  EXPECT_FALSE(view->KEYDOWN(kKeyEscape, 0)) << "nothing left to cancel";
}

TEST_F(SeveralGraphs, TheTraceFollowsTheNearestFunctionGraph) {
  Show({"x^2", "x+2"});
  ASSERT_TRUE(view->SETTRACE(true));
  // The pointer at x = 1 near y = 3: the line x+2 is nearer than the parabola.
  const auto pixel = [](double x, double y) {
    return POINTL{static_cast<std::int32_t>(std::lround((x + 6) * 50)),
                  static_cast<std::int32_t>(std::lround((y + 4.5) * 50))};
  };
  view->MOUSEMOVE(pixel(1.0, 2.8));
  ASSERT_TRUE(view->TracePoint());
  EXPECT_EQ(view->TracePoint()->graph, 1u);
  EXPECT_DOUBLE_EQ(view->TracePoint()->x, 1.0);
  EXPECT_EQ(host.status.back(), (std::pair<std::uint32_t, std::string>{4, "f(x) = x+2"}));
  view->MOUSEMOVE(pixel(1.0, 1.1));
  EXPECT_EQ(view->TracePoint()->graph, 0u);
  const std::uint32_t sample = view->TracePoint()->sample;
  EXPECT_TRUE(view->KEYDOWN(kKeyRight, 0));
  EXPECT_EQ(view->TracePoint()->sample, sample + 1);
  EXPECT_TRUE(view->KEYDOWN(kKeyLeft, 0));
  EXPECT_TRUE(view->KEYDOWN(kKeyDown, 0));
  EXPECT_EQ(view->TracePoint()->graph, 1u);
  EXPECT_EQ(view->TracePoint()->sample, sample) << "the same x on the other graph";
  // The status bar: x and f(x), f'(x) and the term; the clipboard text.
  const double x = view->TracePoint()->x;
  EXPECT_EQ(host.LastStatus(2), CoordsText(x, x + 2, 12.0 / 600, 9.0 / 450));
  EXPECT_EQ(host.LastStatus(3), "f'(x) = 1.000");
  EXPECT_EQ(view->TraceClipboardText(), FormatAtMost(x, 7, 24) + ";" + FormatAtMost(x + 2, 7, 24));
  // The marker: a box around the traced point.
  const POINTL at = view->WORLDTOWINDOW(x, x + 2, {0, 0, 600, 450});
  const auto marked = [&] {
    for (const auto& p : Paint())
      if (p.kind == Kind::Box && p.a.x < at.x && p.b.x > at.x && p.a.y < at.y && p.b.y > at.y) return true;
    return false;
  };
  EXPECT_TRUE(marked());
  // Escape leaves the trace and gives field 4 its range back.
  EXPECT_TRUE(view->KEYDOWN(kKeyEscape, 0));
  EXPECT_FALSE(view->Tracing());
  EXPECT_EQ(host.LastStatus(4), RangeStatusText(view->GETRANGE()));
  EXPECT_FALSE(marked());
}

// The pointer between two samples: x is the pointer's own, f(x) and f'(x)
// are evaluated there and the marker sits on the curve at that x; the keys
// step to the samples on either side of it.
TEST_F(SeveralGraphs, TheTraceFollowsThePointersXBetweenSamples) {
  Show({"x^2", "x+2"});
  ASSERT_TRUE(view->SETTRACE(true));
  const RECTL window{0, 0, 600, 450};
  const POINTL pointer{337, 250};  // x = 0.74, y about 0.5: the parabola
  view->MOUSEMOVE(pointer);
  ASSERT_TRUE(view->TracePoint());
  const auto point = *view->TracePoint();
  EXPECT_EQ(point.graph, 0u);
  EXPECT_NEAR(point.x, 0.74, 1e-12);
  const auto& list = *static_cast<const curves::TFUNCCURVE*>(view->CurveAt(0))->List(0);
  const double* xs = list.XData();
  const std::uint32_t below = static_cast<std::uint32_t>(std::upper_bound(xs, xs + list.GETCOUNT(), point.x) - xs - 1);
  ASSERT_LT(xs[below], point.x);
  ASSERT_GT(xs[below + 1], point.x) << "the pointer lies between two samples";
  ASSERT_TRUE(point.y.value);
  EXPECT_DOUBLE_EQ(*point.y.value, point.x * point.x);
  ASSERT_TRUE(point.slope.value);
  EXPECT_DOUBLE_EQ(*point.slope.value, 2 * point.x);
  EXPECT_EQ(host.LastStatus(2), CoordsText(point.x, point.x * point.x, 12.0 / 600, 9.0 / 450));
  EXPECT_EQ(host.LastStatus(3), "f'(x) = " + FormatAtMost(2 * point.x, 3, 10));
  EXPECT_EQ(view->TraceClipboardText(), FormatAtMost(point.x, 7, 24) + ";" + FormatAtMost(point.x * point.x, 7, 24));
  // The marker's box is centred on the curve at the pointer's x, not on a sample.
  const POINTL at = view->WORLDTOWINDOW(point.x, point.x * point.x, window);
  const POINTL sampleAt = view->WORLDTOWINDOW(xs[below], xs[below] * xs[below], window);
  ASSERT_NE(at.x, sampleAt.x);
  int centred = 0;
  for (const auto& p : Paint())
    if (p.kind == Kind::Box && p.a.x + p.b.x == 2 * at.x && p.a.y + p.b.y == 2 * at.y) ++centred;
  EXPECT_EQ(centred, 2) << "the outline and the dot";
  // Right and Left: the samples on either side of the pointer's x.
  EXPECT_TRUE(view->KEYDOWN(kKeyRight, 0));
  EXPECT_EQ(view->TracePoint()->x, xs[below + 1]);
  EXPECT_EQ(view->TracePoint()->sample, below + 1);
  view->MOUSEMOVE(pointer);
  EXPECT_TRUE(view->KEYDOWN(kKeyLeft, 0));
  EXPECT_EQ(view->TracePoint()->x, xs[below]);
  EXPECT_TRUE(view->KEYDOWN(kKeyLeft, 0));
  EXPECT_EQ(view->TracePoint()->x, xs[below - 1]) << "from a sample, one sample on";
  // Up and Down keep the x.
  view->MOUSEMOVE(pointer);
  EXPECT_TRUE(view->KEYDOWN(kKeyDown, 0));
  EXPECT_EQ(view->TracePoint()->graph, 1u);
  EXPECT_NEAR(view->TracePoint()->x, 0.74, 1e-12);
  EXPECT_DOUBLE_EQ(*view->TracePoint()->y.value, view->TracePoint()->x + 2);
}

// Where f fails at the pointer's x the status bar says why, no marker is
// drawn and a click copies nothing.
TEST_F(SeveralGraphs, TheTraceShowsTheErrorWhereTheGraphFails) {
  Show({"1/x"});
  ASSERT_TRUE(view->SETTRACE(true));
  view->MOUSEMOVE({300, 100});  // x = 0
  ASSERT_TRUE(view->TracePoint());
  EXPECT_EQ(view->TracePoint()->x, 0.0);
  EXPECT_FALSE(view->TracePoint()->y.value);
  // "?" for f and f'; the parser's reason beside the term.
  EXPECT_EQ(host.LastStatus(2), CoordinateText(0.0, 12.0 / 600) + ":      ?");
  EXPECT_EQ(host.LastStatus(3), "f'(x) = ?");
  EXPECT_EQ(host.LastStatus(4).substr(0, 12), "f(x) = 1/x: ");
  EXPECT_NE(host.LastStatus(4).find("Division by zero"), std::string::npos) << host.LastStatus(4);
  for (const auto& p : Paint()) EXPECT_NE(p.kind, Kind::Box) << "no marker where the curve has no point";
  EXPECT_EQ(view->TraceClipboardText(), "");
  const int alarms = host.alarms;
  EXPECT_TRUE(view->BUTTON1UP({300, 100}));
  EXPECT_EQ(host.alarms, alarms + 1);
  EXPECT_TRUE(host.copied.empty());
  // A step off the failing place shows a number again.
  EXPECT_TRUE(view->KEYDOWN(kKeyRight, 0));
  ASSERT_TRUE(view->TracePoint()->y.value);
  EXPECT_GT(view->TracePoint()->x, 0.0);
  EXPECT_EQ(host.LastStatus(2), CoordsText(view->TracePoint()->x, 1 / view->TracePoint()->x, 12.0 / 600, 9.0 / 450));
  EXPECT_EQ(host.LastStatus(4), "f(x) = 1/x");
}

// f has a value but f' fails: the slope shows "?" and its reason.
TEST_F(SeveralGraphs, TheTraceShowsWhyTheSlopeFails) {
  Show({"sqrt(x)"});
  ASSERT_TRUE(view->SETTRACE(true));
  view->MOUSEMOVE({300, 100});  // x = 0: sqrt(0) = 0, its derivative divides by 0
  ASSERT_TRUE(view->TracePoint()->y.value);
  EXPECT_EQ(*view->TracePoint()->y.value, 0.0);
  EXPECT_FALSE(view->TracePoint()->slope.value);
  EXPECT_EQ(host.LastStatus(2), CoordsText(0.0, 0.0, 12.0 / 600, 9.0 / 450));
  EXPECT_EQ(host.LastStatus(3), "f'(x) = ?");
  EXPECT_EQ(host.LastStatus(4).substr(0, 23), "f(x) = sqrt(x): f'(x): ") << host.LastStatus(4);
  EXPECT_NE(host.LastStatus(4).find("Error"), std::string::npos) << host.LastStatus(4);
}

TEST_F(SeveralGraphs, NoTraceWithoutAFunctionGraph) {
  settings.RANGES.XY = {-6, -4.5, 6, 4.5};
  view =
      std::make_unique<TGRAPHVIEW>(host, "Graph", settings, std::make_unique<HandCurve>(settings, curves::kKindPolar));
  EXPECT_FALSE(view->SETTRACE(true));
  EXPECT_FALSE(view->Tracing());
  EXPECT_EQ(host.alarms, 1);
}

}  // namespace
}  // namespace vantrel::view
