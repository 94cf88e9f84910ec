// Zoom by 20 percent, the drag state machine with its 5-pixel rule, the
// double-click centring and the coordinates sent while the mouse moves.
#include <gtest/gtest.h>

#include "platform/message_box_service.h"
#include "resources/artwork/artwork.h"
#include "resources/languages.h"
#include "settings/app_context.h"
#include "settings/app_info.h"
#include "view/graph_view.h"
#include "view_fixture.h"

namespace vantrel::view {
namespace {

using namespace testing;
using platform::POINTL;

// The limits come out of floating-point arithmetic, so 6 * 0.8 need not equal 4.8 to the last bit.
// Where a refused action must leave the range untouched, the tests compare with EXPECT_EQ instead.
void ExpectRange(const VIEWRANGE& actual, const VIEWRANGE& expected) {
  EXPECT_NEAR(actual.XMin, expected.XMin, 1e-12);
  EXPECT_NEAR(actual.YMin, expected.YMin, 1e-12);
  EXPECT_NEAR(actual.XMax, expected.XMax, 1e-12);
  EXPECT_NEAR(actual.YMax, expected.YMax, 1e-12);
}

class ZoomMouse : public ::testing::Test {
 protected:
  settings::TSETTINGS settings;
  // With the default range of -6 to 6 by -4.5 to 4.5, this size gives 50 pixels per unit on both
  // axes. Pixel y counts upwards from the bottom, so pixel (x, y) is the point (x / 50 - 6, y / 50
  // - 4.5). The expected values below rest on this scale.
  RecordingHost host{600, 450};
  // The view works on the host and settings declared above it; members are built in this order and
  // destroyed in reverse, so both outlive it.
  TGRAPHVIEW view{host, "Graph", settings, std::make_unique<HandCurve>(settings, curves::kKindFunction)};

  // The end point is separate from the movements so that a test can release the button somewhere
  // other than the last position reported.
  void Drag(POINTL from, std::vector<POINTL> moves, POINTL end) {
    view.BEGINDRAG(from);
    for (POINTL p : moves) view.MOUSEMOVE(p);
    view.ENDDRAG(end);
  }
};

TEST_F(ZoomMouse, ZoomInAndOutOnTheDefaultRange) {
  // Both steps scale the current limits about the centre: 6 * 0.8 = 4.8, then 4.8 * 1.2 = 5.76.
  // Zooming out therefore does not undo zooming in.
  view.ZOOMIN();
  ExpectRange(settings.RANGES.XY, {-4.8, -3.6, 4.8, 3.6});
  ExpectRange(view.GETRANGE(), settings.RANGES.XY);
  view.ZOOMOUT();
  ExpectRange(settings.RANGES.XY, {-5.76, -4.32, 5.76, 4.32});
  ExpectRange(view.GETRANGE(), settings.RANGES.XY);
  EXPECT_EQ(host.invalidations, 2);
}

// Zooming out and centring past the largest number are refused in words; a
// range that is already that wide is refused before it becomes the view's.
TEST_F(ZoomMouse, RangesTooWideAreRefusedWithAMessage) {
  auto boxes = std::make_unique<platform::ScriptMessageBoxService>();
  platform::ScriptMessageBoxService* shown = boxes.get();
  auto previous = platform::SetMessageBoxService(std::move(boxes));
  settings::APPINFO german;
  settings::SetLanguage(german, lang::LanguageOfCode("de").value);

  // This width, 1.6e308, still fits a double. Zooming out would give limits of 9.6e307 and a width
  // of 1.92e308, which does not, although each limit alone would.
  settings.RANGES.XY = {-8e307, -1, 8e307, 1};
  view.RESCALE();
  const VIEWRANGE before = settings.RANGES.XY;
  view.ZOOMOUT();  // the width would exceed the largest double
  EXPECT_EQ(settings.RANGES.XY, before);
  EXPECT_EQ(view.GETRANGE(), before);
  {
    // The first message appears in English without a scope; inside this one the second takes its
    // language from the German APPINFO. Half the width is 8e307, so centring at 1.5e308 puts the
    // lower limit at 7e307 and the upper one at infinity.
    const settings::TAppScope app(german, settings);
    EXPECT_FALSE(view.CENTERAT({1.5e308, 0.0}));
  }
  EXPECT_EQ(settings.RANGES.XY, before);

  // Here the settings themselves hold the bad range, 2e308 wide. RESCALE refuses it without a
  // further message, which is why two boxes are expected at the end and not three.
  settings.RANGES.XY = {-1e308, -1, 1e308, 1};
  view.RESCALE();
  EXPECT_EQ(view.GETRANGE(), before) << "SETRANGE keeps the last usable range";
  // Putting the previous service back before the assertions keeps a failed ASSERT from leaving the
  // test's service installed. Holding the returned one in `ours` keeps `shown` valid.
  const auto ours = platform::SetMessageBoxService(std::move(previous));

  ASSERT_EQ(shown->shown().size(), 2u);
  EXPECT_EQ(shown->shown()[0].box.title, "Error");
  EXPECT_EQ(shown->shown()[0].box.text,
            "The range from -9.6000000000000007e+307 to 9.6000000000000007e+307 cannot be used: its width "
            "exceeds the largest number.");
  EXPECT_EQ(shown->shown()[1].box.title, "Fehler");
  EXPECT_EQ(shown->shown()[1].box.text,
            "Der Bereich von 7.0000000000000003e+307 bis inf ist unbrauchbar: seine Breite übersteigt die "
            "größte darstellbare Zahl.");
  EXPECT_EQ(host.alarms, 0);
}

TEST_F(ZoomMouse, MovementWithoutDragShowsThePointer) {
  EXPECT_TRUE(view.MOUSEMOVE({450, 300}));
  EXPECT_EQ(host.pointer, ids::kGraphPointer);
  ASSERT_EQ(host.coords.size(), 1u);
  // 450 / 50 - 6 = 3.0 and 300 / 50 - 4.5 = 1.5. Outside a drag there is no second corner, so x2
  // and y2 stay zero.
  EXPECT_DOUBLE_EQ(host.coords[0].x1, 3.0);
  EXPECT_DOUBLE_EQ(host.coords[0].y1, 1.5);
  EXPECT_EQ(host.coords[0].x2, 0.0);
  EXPECT_EQ(host.coords[0].y2, 0.0);
  EXPECT_TRUE(host.windowDrawing.empty());
}

TEST_F(ZoomMouse, DragDrawsAnXorBoxAndShowsItsCorners) {
  view.BEGINDRAG({100, 100});
  EXPECT_TRUE(view.Dragging());
  EXPECT_TRUE(host.windowDrawing.empty());  // nothing drawn at the start
  view.MOUSEMOVE({200, 50});
  view.MOUSEMOVE({250, 300});
  const auto boxes = OfKind(host.windowDrawing, Kind::Box);
  // Drawing the same box twice with Xor restores the pixels, so each movement draws the old box
  // again and then the new one: two movements, four boxes.
  ASSERT_EQ(boxes.size(), 4u);
  for (const auto& b : boxes) {
    EXPECT_EQ(b.mix, platform::Mix::Xor);
    EXPECT_EQ(b.color, platform::kColorRed);
    EXPECT_EQ(b.lineType, platform::kLineShortDash);
    EXPECT_EQ(b.boxStyle, platform::BoxStyle::Outline);
    EXPECT_EQ(b.roundWidth, 5);
    EXPECT_EQ(b.roundHeight, 5);
  }
  // Erase the empty box at the anchor, draw the first; erase it, draw the second.
  EXPECT_EQ(boxes[0].a, (POINTL{100, 100}));
  EXPECT_EQ(boxes[0].b, (POINTL{100, 100}));
  // The corners are sorted before drawing: the pointer at (200, 50) lies below the anchor (100,
  // 100), so the box runs from (100, 50) to (200, 100).
  EXPECT_EQ(boxes[1].a, (POINTL{100, 50}));
  EXPECT_EQ(boxes[1].b, (POINTL{200, 100}));
  EXPECT_EQ(boxes[2].a, boxes[1].a);
  EXPECT_EQ(boxes[2].b, boxes[1].b);
  EXPECT_EQ(boxes[3].a, (POINTL{100, 100}));
  EXPECT_EQ(boxes[3].b, (POINTL{250, 300}));
  // Status fields: the box's lower-left and upper-right corners in the world.
  const SHOWCOORDSDATA last = host.coords.back();
  EXPECT_DOUBLE_EQ(last.x1, -4.0);
  EXPECT_DOUBLE_EQ(last.y1, -2.5);
  EXPECT_DOUBLE_EQ(last.x2, -1.0);
  EXPECT_DOUBLE_EQ(last.y2, 1.5);
}

TEST_F(ZoomMouse, DragSelectsTheRangeInEitherDirection) {
  Drag({100, 50}, {{400, 350}}, {400, 350});
  const VIEWRANGE forward = settings.RANGES.XY;
  // Pixel (100, 50) is the point (-4, -3.5) and pixel (400, 350) is (2, 2.5).
  ExpectRange(forward, {-4.0, -3.5, 2.0, 2.5});
  EXPECT_FALSE(view.Dragging());
  ExpectRange(view.GETRANGE(), forward);

  // The first drag changed the scale; without going back to the default range the same pixels
  // would stand for other points.
  settings.RANGES.XY = {-6, -4.5, 6, 4.5};
  view.RESCALE();
  Drag({400, 350}, {{100, 50}}, {100, 50});  // upper right to lower left
  ExpectRange(settings.RANGES.XY, forward);
}

TEST_F(ZoomMouse, SmallBoxesAreRejected) {
  // Both sides must be longer than 5 pixels: 105 - 100 = 5 is refused, 106 - 100 = 6 is accepted.
  struct Case {
    POINTL anchor, last;
    bool accepted;
  } cases[] = {
      {{100, 100}, {105, 200}, false},  // 5 pixels wide
      {{100, 100}, {300, 95}, false},   // 5 pixels high
      {{100, 100}, {106, 106}, true},
      {{100, 100}, {100, 100}, false},
  };
  for (const auto& c : cases) {
    settings.RANGES.XY = {-6, -4.5, 6, 4.5};
    view.RESCALE();
    // The counters are read after RESCALE, so that only what the drag itself adds is compared.
    const int alarms = host.alarms;
    const int invalidations = host.invalidations;
    Drag(c.anchor, {c.last}, c.last);
    EXPECT_EQ(host.alarms, alarms + (c.accepted ? 0 : 1)) << c.last.x;
    EXPECT_EQ(host.invalidations, invalidations + 1) << c.last.x;  // the repaint removes the box
    EXPECT_EQ(settings.RANGES.XY == (VIEWRANGE{-6, -4.5, 6, 4.5}), !c.accepted) << c.last.x;
  }
}

TEST_F(ZoomMouse, SizeIsMeasuredWithTheLastMovementNotTheEnd) {
  // The box was last 103 - 100 = 3 pixels wide; measured to the end point it would have been 300
  // and accepted.
  Drag({100, 100}, {{103, 300}}, {400, 300});  // ends far away, last movement 3 px wide
  EXPECT_EQ(host.alarms, 1);
  EXPECT_EQ(settings.RANGES.XY, (VIEWRANGE{-6, -4.5, 6, 4.5}));
}

TEST_F(ZoomMouse, DoubleClickCentres) {
  EXPECT_FALSE(view.BUTTON1DBLCLK({600, 225}));  // passed on to the default processing
  ExpectRange(settings.RANGES.XY, {0, -4.5, 12, 4.5});
  ExpectRange(view.GETRANGE(), settings.RANGES.XY);
  // This click is read in the range the first one left: pixel (0, 0) is now the point (0, -4.5),
  // which becomes the centre.
  view.BUTTON1DBLCLK({0, 0});
  ExpectRange(settings.RANGES.XY, {-6, -9, 6, 0});
}

}  // namespace
}  // namespace vantrel::view
