// The views' curve list, command states, visible range, range commands and
// the logo view.
#include "view/graph_view.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ids/commands.h"
#include "ids/messages.h"
#include "view_fixture.h"

namespace vantrel::view {
namespace {

using namespace testing;
using platform::POINTL;

// Curve gives each HandCurve the shared settings and the address of log, so a test can read what
// its curves report and in which order. Views and curves are locals of the test bodies and go
// before the members they use.
class GraphView : public ::testing::Test {
 protected:
  std::unique_ptr<HandCurve> Curve(std::uint16_t kind) { return std::make_unique<HandCurve>(settings, kind, &log); }

  settings::TSETTINGS settings;
  // 600 by 450 pixels for the default range of 12 by 9 units makes 50 pixels per unit on both
  // axes.
  RecordingHost host{600, 450};
  std::vector<std::string> log;
};

TEST_F(GraphView, CreationTakesTheSettingsRange) {
  TGRAPHVIEW view(host, "Graph", settings, Curve(curves::kKindFunction));
  EXPECT_EQ(view.GETRANGE(), settings.RANGES.XY);
  ASSERT_FALSE(host.status.empty());
  EXPECT_EQ(host.status.back(), (std::pair<std::uint32_t, std::string>{4, "x:[-6.000;6.000] y:[-4.500;4.500]"}));
  EXPECT_TRUE(view.ISGRAPH());
  EXPECT_EQ(view.COMMAND(ids::kCmdQueryGraph, nullptr), 1u);
  EXPECT_FALSE(view.Dragging());
}

TEST_F(GraphView, ViewKindAndCurveList) {
  TGRAPHVIEW view(host, "Graph", settings, Curve(curves::kKindParameter));
  EXPECT_EQ(view.VIEWKIND(), curves::kKindParameter);
  view.ADDCURVE(Curve(curves::kKindPolar));
  view.ADDCURVE(nullptr);  // nothing to add, commands still updated
  EXPECT_EQ(view.VIEWKIND(), kViewSeveral);
  ASSERT_EQ(view.CurveCount(), 2u);
  curves::TCURVE* head = view.HeadCurve();
  EXPECT_EQ(head->GetOwnerView(), &view);
  ASSERT_NE(head->GetNextCurve(), nullptr);
  EXPECT_EQ(head->GetNextCurve()->GETKIND(), curves::kKindPolar);
  EXPECT_EQ(head->GetNextCurve()->GetPrevCurve(), head);
  EXPECT_EQ(head->GetPrevCurve(), nullptr);

  log.clear();
  view.SETCURVE(Curve(curves::kKindFamily));
  // The old curves go head first, then the new one takes over.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "destroyed 3");
  EXPECT_EQ(log[1], "destroyed 4");
  EXPECT_EQ(view.VIEWKIND(), curves::kKindFamily);
  EXPECT_EQ(view.HeadCurve()->GetNextCurve(), nullptr);
}

// The commands a view switches on and off, each in the popup menu and the
// main window.
const std::uint16_t kViewCommands[] = {
    ids::kCmdPrint,         ids::kCmdZoomIn, ids::kCmdZoomOut,       ids::kCmdAddGraphMenu, ids::kCmdExport,
    ids::kCmdErrors,        ids::kCmdRoots,  ids::kCmdTurningPoints, ids::kCmdSaddlePoints, ids::kCmdIntegral,
    ids::kCmdIntersections, ids::kCmdTrace,  ids::kCmdZoomBack,      ids::kCmdZoomForward,  ids::kCmdZoomReset,
};

void ExpectEnabledExactly(const RecordingHost& host, const std::set<std::uint16_t>& enabled) {
  for (std::uint16_t id : kViewCommands) {
    ASSERT_TRUE(host.commands.count(id)) << id;
    EXPECT_EQ(host.commands.at(id), enabled.count(id) == 1) << id;
  }
}

TEST_F(GraphView, CommandStates) {
  using namespace curves;
  const std::set<std::uint16_t> anyGraph = {ids::kCmdPrint, ids::kCmdZoomIn, ids::kCmdZoomOut, ids::kCmdAddGraphMenu};
  std::set<std::uint16_t> anyCurve = anyGraph;
  anyCurve.insert({ids::kCmdExport, ids::kCmdErrors, ids::kCmdZoomReset});
  std::set<std::uint16_t> aFunction = anyCurve;
  aFunction.insert({ids::kCmdRoots, ids::kCmdTurningPoints, ids::kCmdSaddlePoints, ids::kCmdIntegral, ids::kCmdTrace});
  std::set<std::uint16_t> twoFunctions = aFunction;
  twoFunctions.insert(ids::kCmdIntersections);
  struct Case {
    std::vector<std::uint16_t> kinds;  // the curves, head first
    std::set<std::uint16_t> enabled;
  };
  const Case cases[] = {
      {{}, anyGraph},
      // One curve: only the ordinary function offers the analyses and the trace.
      {{kKindFunction}, aFunction},
      {{kKindFamily}, anyCurve},
      {{kKindParameter}, anyCurve},
      {{kKindPolar}, anyCurve},
      // Several curves: each command asks which one; the analyses have their
      // function, intersections need a second one.
      {{kKindFunction, kKindPolar}, aFunction},
      {{kKindPolar, kKindFunction, kKindFunction}, twoFunctions},
      {{kKindPolar, kKindParameter}, anyCurve},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.kinds));
    host.commands.clear();
    TGRAPHVIEW view(host, "Graph", settings, c.kinds.empty() ? nullptr : Curve(c.kinds[0]));
    for (std::size_t i = 1; i < c.kinds.size(); ++i) view.ADDCURVE(Curve(c.kinds[i]));
    ExpectEnabledExactly(host, c.enabled);
  }
  // Create takes the analyses back with the function graph.
  TGRAPHVIEW view(host, "Graph", settings, Curve(kKindFunction));
  view.SETCURVE(Curve(kKindPolar));
  ExpectEnabledExactly(host, anyCurve);
}

TEST_F(GraphView, SetRange) {
  TGRAPHVIEW view(host, "Graph", settings, Curve(curves::kKindFunction));
  // Creating the view has already written a range text, so the list is emptied to count only those
  // from SETRANGE.
  host.status.clear();
  const VIEWRANGE zoomed{-4.8, -3.6, 4.8, 3.6};
  EXPECT_EQ(view.SETRANGE(zoomed), settings.RANGES.XY);  // the previous range
  EXPECT_EQ(view.GETRANGE(), zoomed);
  ASSERT_EQ(host.status.size(), 1u);
  EXPECT_EQ(host.status[0].second, "x:[-4.800;4.800] y:[-3.600;3.600]");
  EXPECT_EQ(host.invalidations, 0);  // SETRANGE does not repaint

  // The fields run XMin, YMin, XMax, YMax: the first range has no width (1 to 1), the second runs
  // downwards in y (2 to 1), the third is empty both ways. A refused call returns the range still
  // in force, so the return value alone does not tell refusal from success.
  for (const VIEWRANGE& bad : {VIEWRANGE{1, 0, 1, 1}, VIEWRANGE{0, 2, 1, 1}, VIEWRANGE{0, 0, 0, 0}}) {
    EXPECT_EQ(view.SETRANGE(bad), zoomed);
    EXPECT_EQ(view.GETRANGE(), zoomed);
  }
  EXPECT_EQ(host.status.size(), 1u);  // no status text for a refused range

  // Switched off after the view was made, which works because the view looks at the setting at the
  // time of the call; the range itself must still change.
  settings.WINDOWS.STATUSBAR = false;
  view.SETRANGE(settings.RANGES.XY);
  EXPECT_EQ(host.status.size(), 1u);
  EXPECT_EQ(view.GETRANGE(), settings.RANGES.XY);
}

TEST_F(GraphView, RescaleUpdatesCurvesBeforeTheRange) {
  auto curve = Curve(curves::kKindFunction);
  HandCurve* raw = curve.get();
  TGRAPHVIEW view(host, "Graph", settings, std::move(curve));
  raw->List(1, std::vector<std::tuple<double, double, std::uint8_t>>(300, {0.0, 0.0, 0}));
  raw->calculations = 0;
  view.RESCALE();
  EXPECT_EQ(raw->calculations, 0);  // nothing changed
  settings.RANGES.XY.YMax = 9.0;    // y alone: no resampling
  view.RESCALE();
  EXPECT_EQ(raw->calculations, 0);
  settings.RANGES.XY.XMax = 9.0;  // the curve sees the old x range and recalculates
  // Compared as a difference, so repaints caused by the earlier RESCALE calls do not count.
  const int before = host.invalidations;
  view.RESCALE();
  EXPECT_EQ(raw->calculations, 1);
  EXPECT_EQ(view.GETRANGE().XMax, 9.0);
  EXPECT_EQ(host.invalidations, before + 1);
}

TEST_F(GraphView, RangeCommands) {
  auto first = Curve(curves::kKindFunction);
  first->SetExtent({-6, -1, 6, 1});
  TGRAPHVIEW view(host, "Graph", settings, std::move(first));
  VIEWRANGE answer{99, 99, 99, 99};
  view.COMMAND(ids::kCmdMinmaxRange, &answer);
  EXPECT_EQ(answer, (VIEWRANGE{-6, -1, 6, 1}));

  auto second = Curve(curves::kKindPolar);
  second->SetExtent({-1, -2, 1, 3});
  view.ADDCURVE(std::move(second));
  view.COMMAND(ids::kCmdMinmaxRange, &answer);
  EXPECT_EQ(answer, (VIEWRANGE{-6, -2, 6, 3}));

  view.SETRANGE({-6, -4.5, 6, 4.5});
  RecordingHost wide(800, 450);
  TGRAPHVIEW wideView(wide, "Graph", settings, Curve(curves::kKindFunction));
  answer = {1, 2, 3, 4};  // what the caller put in is not read
  wideView.COMMAND(ids::kCmdRatioRange, &answer);
  EXPECT_EQ(answer, (VIEWRANGE{-8, -4.5, 8, 4.5}));
  EXPECT_EQ(wideView.GETRANGE(), settings.RANGES.XY);  // the visible range stays

  EXPECT_EQ(view.COMMAND(ids::kCmdMinmaxRange, nullptr), 0u);  // a null pointer does nothing
  EXPECT_EQ(view.COMMAND(ids::kCmdRatioRange, nullptr), 0u);
}

TEST(LogoView, PaintsTheLogoCentredOnBlack) {
  settings::TSETTINGS settings;
  RecordingHost host(600, 450);
  TLOGOVIEW logo(host, "Vantrel", settings);
  // On a scaled screen the picture has twice the pixels and the same place.
  for (double ratio : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    platform::RecordingPresentationSpace ps({0, 0, 600, 450});
    ps.SetDevicePixelRatio(ratio);
    logo.PAINT(ps);
    const auto& d = ps.Primitives();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].kind, Kind::Fill);
    EXPECT_EQ(d[0].color, platform::kColorBlack);
    EXPECT_EQ(d[1].kind, Kind::Bitmap);
    EXPECT_EQ(d[1].a, (POINTL{300 - 244, 225 - 93}));
    EXPECT_EQ(d[1].b, (POINTL{488, 186}));
  }

  // Smaller than the picture: still centred, the corner lies outside.
  RecordingHost small(200, 100);
  TLOGOVIEW smallLogo(small, "Vantrel", settings);
  platform::RecordingPresentationSpace smallPs({0, 0, 200, 100});
  smallLogo.PAINT(smallPs);
  EXPECT_EQ(smallPs.Primitives().back().a, (POINTL{100 - 244, 50 - 93}));
}

TEST(LogoView, DisablesTheGraphCommandsAndAnswersQueries) {
  settings::TSETTINGS settings;
  RecordingHost host(600, 450);
  TLOGOVIEW logo(host, "Vantrel", settings);
  ExpectEnabledExactly(host, {});
  EXPECT_EQ(logo.VIEWKIND(), kViewEmpty);
  EXPECT_FALSE(logo.ISGRAPH());
  EXPECT_EQ(logo.COMMAND(ids::kCmdQueryGraph, nullptr), 0u);
  VIEWRANGE untouched{1, 2, 3, 4};
  logo.COMMAND(ids::kCmdMinmaxRange, &untouched);
  EXPECT_EQ(untouched, (VIEWRANGE{1, 2, 3, 4}));
  EXPECT_FALSE(logo.MOUSEMOVE({10, 10}));
  EXPECT_TRUE(host.coords.empty());
}

}  // namespace
}  // namespace vantrel::view
