// Exploring several graphs in the window, as the user does it: x^2 and x+2
// in one view, their intersections, the roots of either, the integral of
// x^2 between typed bounds, three zooms and back, the trace along either with
// the clipboard, F1, and the legend switch kept in the key file; in both
// languages where the window shows words.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <span>
#include <sstream>

#include "common/number_format.h"
#include "ids/commands.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/help.h"
#include "main_window_fixture.h"
#include "platform/msgbox.h"
#include "platform/presentation_space.h"
#include "settings/settings.h"
#include "view/graph_colors.h"
#include "view/graph_view.h"

namespace vantrel::shell {
namespace {

using platform::DialogScript;
using platform::kDidCancel;
using platform::kDidOk;
using testing::kCtrl;
using testing::kKeyF5;
using testing::kShift;

// These are Qt's key values. The function keys count up from F1 at 0x01000030, so F5 is 0x01000034
// and F6 is 0x01000035, which some tests write out directly.
constexpr int kKeyF1 = 0x01000030, kKeyF9 = 0x01000038, kKeyF11 = 0x0100003A, kKeyF4 = 0x01000033;
constexpr int kKeyHome = 0x01000010, kKeyLeft = 0x01000012, kKeyRight = 0x01000014;
constexpr std::uint16_t kAlt = kAfAlt;

// Drives the real main window by keys and mouse, while its dialogs and message boxes are answered
// by script. A test queues its scripts before the key that opens the dialogs, then reads what was
// recorded through Since and Last.
class ExploringTest : public testing::MainWindowTest {
 protected:
  // x^2 and x+2 in one view.
  void StartWithTwo(int language = 2) {
    // Language 2 gives English texts and 1 German ones. The profile has to be written before
    // Start, so that the window comes up with it.
    WriteProfile(language, 0);
    Start();
    Enter(kKeyF5, 0, "x^2");
    // Shift adds the curve to the view; the entry before it, without Shift, made the first one.
    Enter(kKeyF5, kShift, "x+2");
    // Leaves the two entry dialogs out of what Since returns.
    Mark();
  }
  view::TGRAPHVIEW& Graph() { return *dynamic_cast<view::TGRAPHVIEW*>(Main().View()); }
  QWidget* ViewWidget() { return dynamic_cast<QWidget*>(Main().ViewWindow()->Window()); }
  // Needs at least one dialog shown. The reference points into the service's growing list, so use
  // it before another dialog opens; the same goes for the span from Since.
  const platform::ScriptDialogService::Shown& Last() { return dialogs_->shown().back(); }
  // The dialogs shown since the last Mark.
  void Mark() { mark_ = dialogs_->shown().size(); }
  std::span<const platform::ScriptDialogService::Shown> Since() const {
    // Empty when nothing was shown since the mark. The mark is a position in the list, so the list
    // must not become shorter in between.
    return std::span<const platform::ScriptDialogService::Shown>(dialogs_->shown()).subspan(mark_);
  }
  std::size_t mark_ = 0;
  std::vector<std::string> ListOf(const platform::ScriptDialogService::Shown& shown) {
    // Reads the list as it was when the dialog opened; a dialog without this control gives an
    // empty list.
    const platform::ControlState* list = shown.StartControl(ids::kCtlResultList);
    return list ? list->items : std::vector<std::string>{};
  }
};

TEST_F(ExploringTest, IntersectionsOfTheTwoGraphsInBothLanguages) {
  const struct {
    int language;
    const char* title;
  } cases[] = {{2, "2 intersections"}, {1, "2 Schnittpunkte"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    StartWithTwo(c.language);
    EXPECT_TRUE(Key(kKeyF11, kCtrl));
    ASSERT_EQ(Since().size(), 1u) << "two function graphs: nothing to choose";
    EXPECT_EQ(Last().dialogId, ids::kDlgIntersections);
    EXPECT_EQ(Last().title, c.title);
    // The curves appear in the order in which they were entered, f before g.
    EXPECT_EQ(Last().StartControl(ids::kCtlIntersectF)->text, "x^2");
    EXPECT_EQ(Last().StartControl(ids::kCtlIntersectG)->text, "x+2");
    const std::vector<std::string> lines = ListOf(Last());
    ASSERT_EQ(lines.size(), 2u);
    // Within the search's tolerance of (-1|1) and (2|4).
    const std::pair<double, double> expected[] = {{-1.0, 1.0}, {2.0, 4.0}};
    for (std::size_t j = 0; j < 2; ++j) {
      double x = 0, y = 0;
      // The starred conversion skips the point's number without counting, so a full match gives 2.
      // The blanks that pad the coordinates are skipped by %lf itself.
      ASSERT_EQ(std::sscanf(lines[j].c_str(), "P_%*d(%lf|%lf)", &x, &y), 2) << lines[j];
      EXPECT_NEAR(x, expected[j].first, 1e-6);
      EXPECT_NEAR(y, expected[j].second, 1e-6);
    }
    // Ends this language's application before the next round writes its profile and starts
    // another.
    app_.reset();
  }
}

TEST_F(ExploringTest, IntersectionsAskWhichTwoAndTellWhenTheyAgreeEverywhere) {
  StartWithTwo();
  Enter(kKeyF5, kShift, "x*x");
  Mark();
  // Three function graphs: the user picks x+2 twice, which is refused, then
  // x+2 and x*x.
  dialogs_->Queue(DialogScript(ids::kDlgChooseTwoCurves)
                      .Select(ids::kCtlFirstCurve, 1)
                      .Press(kDidOk)
                      .Select(ids::kCtlSecondCurve, 2)
                      .Press(kDidOk));
  Key(kKeyF11, kCtrl);
  // The refused OK leaves the same dialog open, so both presses belong to one record: the choice,
  // then the result.
  ASSERT_EQ(Since().size(), 2u);
  const platform::ControlState* first = Since()[0].StartControl(ids::kCtlFirstCurve);
  EXPECT_EQ(first->items, (std::vector<std::string>{"f(x) = x^2", "f(x) = x+2", "f(x) = x*x"}));
  EXPECT_EQ(Since()[0].StartControl(ids::kCtlSecondCurve)->selection, 1) << "the first two preselected";
  EXPECT_EQ(Since()[1].StartControl(ids::kCtlIntersectF)->text, "x+2");
  EXPECT_EQ(Since()[1].StartControl(ids::kCtlIntersectG)->text, "x*x");
  // x+2 and x*x meet at -1 and 2, just as x+2 and x^2 do.
  EXPECT_EQ(ListOf(Since()[1]).size(), 2u);
  Mark();
  // Only the second list is changed. The first keeps its preselected entry 0, so the pair is x^2
  // and x*x.
  dialogs_->Queue(DialogScript(ids::kDlgChooseTwoCurves).Select(ids::kCtlSecondCurve, 2).Press(kDidOk));
  // Drops the boxes of the steps before, so that the count below is about this key alone.
  boxes_->Clear();
  Key(kKeyF11, kCtrl);
  // x^2 and x*x are the same function: a message instead of a list.
  ASSERT_EQ(boxes_->shown().size(), 1u);
  EXPECT_EQ(boxes_->shown()[0].box.title, "Intersections");
  EXPECT_NE(boxes_->shown()[0].box.text.find("agree at every sample"), std::string::npos);
  ASSERT_EQ(Since().size(), 1u) << "no result list";
  Mark();
  dialogs_->Queue(DialogScript(ids::kDlgChooseTwoCurves).Press(kDidCancel));
  Key(kKeyF11, kCtrl);
  // The one record is the choice itself.
  EXPECT_EQ(Since().size(), 1u) << "cancelled: nothing more";
}

TEST_F(ExploringTest, TheAnalysisCommandsAskWhichCurve) {
  StartWithTwo();
  // Entry 1 is x+2; entry 0 is the one preselected.
  dialogs_->Queue(DialogScript(ids::kDlgChooseCurve).Select(ids::kCtlChosenCurve, 1).Press(kDidOk));
  Key(0x01000034, kCtrl);  // Ctrl+F5, roots
  ASSERT_EQ(Since().size(), 2u);
  const platform::ControlState* list = Since()[0].StartControl(ids::kCtlChosenCurve);
  EXPECT_EQ(list->items, (std::vector<std::string>{"f(x) = x^2", "f(x) = x+2"}));
  EXPECT_EQ(list->selection, 0);
  EXPECT_EQ(Last().dialogId, ids::kDlgPointResult);
  EXPECT_EQ(Last().title, "1 roots");
  EXPECT_EQ(Last().StartControl(ids::kCtlTerm)->text, "x+2");
  // The root of x+2 is -2. Each coordinate has seven decimals and is padded on the left to 15
  // characters, so the blanks are part of the expected text.
  EXPECT_EQ(ListOf(Last()), (std::vector<std::string>{"P_1(     -2.0000000|      0.0000000)"}));
  // Cancel in the choice shows nothing.
  Mark();
  dialogs_->Queue(DialogScript(ids::kDlgChooseCurve).Press(kDidCancel));
  Key(0x01000035, kCtrl);  // Ctrl+F6
  // Only the choice is recorded, with no result after it.
  EXPECT_EQ(Since().size(), 1u);
  // Errors offer every curve kind.
  Enter(0x01000037, kShift, "phi");
  Mark();
  // Entry 2 is the curve just added; the two function graphs keep entries 0 and 1.
  dialogs_->Queue(DialogScript(ids::kDlgChooseCurve).Select(ids::kCtlChosenCurve, 2).Press(kDidOk));
  Key(0x01000038 - 0, kCtrl);  // Ctrl+F9
  ASSERT_EQ(Since().size(), 2u);
  EXPECT_EQ(Since()[0].StartControl(ids::kCtlChosenCurve)->items.size(), 3u);
  EXPECT_EQ(Last().dialogId, ids::kDlgErrors);
  EXPECT_EQ(Last().StartControl(ids::kCtlTerm)->text, "phi");
}

// The slope 3x^2-2 is zero at about -0.816 and 0.816. The curve has its maximum at the left one
// and its minimum at the right one, and the list runs from left to right.
TEST_F(ExploringTest, TurningPointsSayMaximumOrMinimum) {
  for (int language : {2, 1}) {
    SCOPED_TRACE(language);
    WriteProfile(language, 0);
    Start();
    Enter(kKeyF5, 0, "x^3-2*x");
    Mark();
    // With a single curve there is no choice to answer, so the last dialog is the result.
    Key(0x01000035, kCtrl);  // Ctrl+F6
    const std::vector<std::string> lines = ListOf(Last());
    ASSERT_EQ(lines.size(), 2u);
    // Compares from the closing bracket to the end of the line, so the coordinates do not matter
    // but anything after the word would.
    EXPECT_EQ(lines[0].substr(lines[0].find(')')), language == 2 ? ") maximum" : ") Maximum");
    EXPECT_EQ(lines[1].substr(lines[1].find(')')), language == 2 ? ") minimum" : ") Minimum");
    app_.reset();
  }
}

TEST_F(ExploringTest, TheIntegralBetweenTypedBoundsWithoutChangingTheView) {
  StartWithTwo();
  // Kept to show that typing other bounds leaves the visible range alone.
  const settings::VIEWRANGE before = Graph().GETRANGE();
  // Scripts are queued in the order in which the dialogs open: the choice first, where OK takes
  // the preselected x^2, then the integral.
  dialogs_->Queue(DialogScript(ids::kDlgChooseCurve).Press(kDidOk));
  dialogs_->Queue(DialogScript(ids::kDlgIntegral)
                      .Type(ids::kCtlLowerBound, "0")
                      .Type(ids::kCtlUpperBound, "3")
                      .Enter()
                      .Press(kDidOk));
  Key(0x01000037, kCtrl);  // Ctrl+F8
  ASSERT_EQ(Since().size(), 2u);
  const auto& integral = Last();
  EXPECT_EQ(integral.StartControl(ids::kCtlLowerBound)->text, "-6.000000") << "at first the visible range";
  // StartControl gives the state on opening and EndControl the state on closing, so one record
  // shows the values before and after the typing.
  EXPECT_EQ(integral.StartControl(ids::kCtlIntegralValue)->text, "144.000000");
  // The antiderivative is x^3/3. From -6 to 6 that gives 72+72 = 144, and from 0 to 3 it gives
  // 27/3 = 9.
  EXPECT_EQ(integral.EndControl(ids::kCtlIntegralValue)->text, "9.000000");
  EXPECT_EQ(integral.result, kDidOk);
  EXPECT_EQ(Graph().GETRANGE(), before);
  EXPECT_FALSE(Graph().Shade()) << "the shading goes with the dialog";
  // A bound that is no number: the message names the field, the value stays.
  Mark();
  boxes_->Clear();
  dialogs_->Queue(DialogScript(ids::kDlgChooseCurve).Press(kDidOk));
  dialogs_->Queue(DialogScript(ids::kDlgIntegral).Type(ids::kCtlUpperBound, "3x").Enter().Press(kDidOk));
  Key(0x01000037, kCtrl);
  // Enter and the OK after it bring one message between them, not two.
  ASSERT_EQ(boxes_->shown().size(), 1u);
  EXPECT_EQ(boxes_->shown()[0].box.text, "Illegal numeric format in entry field 'to x'.");
  // Still the value for the visible range, since the bad bound was not used for a new one.
  EXPECT_EQ(Last().EndControl(ids::kCtlIntegralValue)->text, "144.000000");
}

TEST_F(ExploringTest, BackThroughThreeZoomsToWhereTheyStarted) {
  StartWithTwo();
  const settings::VIEWRANGE start = Graph().GETRANGE();
  // A fresh view has no earlier range, so the command starts disabled.
  EXPECT_FALSE(MenuBar().IsItemEnabled(ids::kCmdZoomBack));
  for (int i = 0; i < 3; ++i) Key('I', kAlt);
  const settings::VIEWRANGE zoomed = Graph().GETRANGE();
  EXPECT_TRUE(MenuBar().IsItemEnabled(ids::kCmdZoomBack));
  EXPECT_TRUE(Main().ToolButton(ids::kCmdZoomBack)->IsEnabled());
  // Three steps back use up the history exactly, which the disabled menu item below confirms.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Key(kKeyLeft, kAlt));
  EXPECT_EQ(Graph().GETRANGE(), start);
  EXPECT_FALSE(MenuBar().IsItemEnabled(ids::kCmdZoomBack));
  // The mouse's forward and back buttons (8 and 9) do the same.
  QWidget* view = ViewWidget();
  const QPoint at(50, 50);
  // Going back kept the three zooms, so as many steps forward lead to the innermost range again.
  for (Qt::MouseButton button : {Qt::ForwardButton, Qt::ForwardButton, Qt::ForwardButton}) {
    // The event is built by hand and sent straight to the view widget, with the position in both
    // widget and screen coordinates.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(view->mapToGlobal(at)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    Process();
  }
  EXPECT_EQ(Graph().GETRANGE(), zoomed);
  QMouseEvent back(QEvent::MouseButtonPress, QPointF(at), QPointF(view->mapToGlobal(at)), Qt::BackButton,
                   Qt::BackButton, Qt::NoModifier);
  QApplication::sendEvent(view, &back);
  Process();
  // One step back from the innermost zoom is the second one, so the range differs from zoomed
  // without being the start.
  EXPECT_NE(Graph().GETRANGE(), zoomed);
  EXPECT_TRUE(Key(kKeyRight, kAlt));
  EXPECT_EQ(Graph().GETRANGE(), zoomed);
  // Home returns from three zooms in a single step.
  EXPECT_TRUE(Key(kKeyHome));
  EXPECT_EQ(Graph().GETRANGE(), start);
  // The settings hold the same range as the view after the return.
  EXPECT_EQ(app_->Settings().RANGES.XY, start);
}

TEST_F(ExploringTest, TraceWithKeysAndAClickThatCopiesThePoint) {
  StartWithTwo();
  EXPECT_TRUE(Key(kKeyF9));
  ASSERT_TRUE(Graph().Tracing());
  EXPECT_TRUE(MenuBar().IsItemChecked(ids::kCmdTrace));
  // While tracing, this field names the traced curve; the trace begins on the first one.
  EXPECT_EQ(Main().StatusField(4)->text, "f(x) = x^2");
  QWidget* view = ViewWidget();
  const std::uint32_t sample = Graph().TracePoint()->sample;
  // The right arrow moves the trace by one sample, not by a pixel.
  QTest::keyClick(view, Qt::Key_Right);
  Process();
  EXPECT_EQ(Graph().TracePoint()->sample, sample + 1);
  // The down arrow changes to the next curve.
  QTest::keyClick(view, Qt::Key_Down);
  Process();
  EXPECT_EQ(Main().StatusField(4)->text, "f(x) = x+2");
  const double x = Graph().TracePoint()->x;
  EXPECT_NE(Main().StatusField(2)->text.find(':'), std::string::npos);
  // The slope of x+2 is 1 everywhere, so this holds at whichever sample the trace stands.
  EXPECT_EQ(Main().StatusField(3)->text, "f'(x) = 1.000");
  // Emptied first, so that the text found afterwards can only come from the click.
  QApplication::clipboard()->clear();
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  Process();
  // The click chose the point nearest to the pointer first, then copied it.
  const std::string copied = QApplication::clipboard()->text().toStdString();
  ASSERT_NE(copied.find(';'), std::string::npos) << copied;
  // Compared with the view's own text for the point traced now, because the click may have moved
  // the trace away from where the keys left it.
  EXPECT_EQ(copied, Graph().TraceClipboardText());
  (void)x;
  QTest::keyClick(view, Qt::Key_Escape);
  Process();
  EXPECT_FALSE(Graph().Tracing());
  EXPECT_FALSE(MenuBar().IsItemChecked(ids::kCmdTrace));
  // With the trace ended, the field shows the visible range again.
  EXPECT_EQ(Main().StatusField(4)->text.substr(0, 3), "x:[");
}

// The pointer moved one pixel in the real window: the traced x moves with it
// by one pixel's width, not to a sample, and the status bar shows f there.
TEST_F(ExploringTest, TheTraceFollowsThePointersXInTheWindow) {
  StartWithTwo();
  EXPECT_TRUE(Key(kKeyF9));
  QWidget* view = ViewWidget();
  const settings::VIEWRANGE range = Graph().GETRANGE();
  // The width of one pixel in x. A range from -6 to 6 across 600 pixels would give 12/600 = 0.02.
  const double pixel = (range.XMax - range.XMin) / view->width();
  // Near the parabola's vertex, below the line.
  const QPoint at(view->width() / 2 + 7, view->height() / 2);
  QTest::mouseMove(view, at);
  Process();
  ASSERT_TRUE(Graph().TracePoint());
  // A copy, since the next move changes the view's trace point and both are compared below.
  const auto first = *Graph().TracePoint();
  EXPECT_EQ(first.graph, 0u);
  const std::string firstText = Main().StatusField(2)->text;
  QTest::mouseMove(view, at + QPoint(1, 0));
  Process();
  const auto second = *Graph().TracePoint();
  // The tolerance is a tiny part of one pixel, so a trace that jumped to a nearby sample would
  // fail.
  EXPECT_NEAR(second.x - first.x, pixel, pixel * 1e-9);
  ASSERT_TRUE(second.y.value);
  // The value is computed at the pointer's x itself; one interpolated between samples would not
  // agree this closely.
  EXPECT_DOUBLE_EQ(*second.y.value, second.x * second.x);
  EXPECT_NE(Main().StatusField(2)->text, firstText) << "neighbouring pixels tell apart";
  // The slope of x^2 is 2x, taken at the second position and formatted by the program's own
  // function.
  EXPECT_EQ(Main().StatusField(3)->text, "f'(x) = " + FormatAtMost(2 * second.x, 3, 10));
  EXPECT_EQ(Main().StatusField(4)->text, "f(x) = x^2");
}

// A box dragged with the mouse in the window, then Escape: the release
// zooms nothing and the history stays empty; the next box zooms again.
TEST_F(ExploringTest, EscapeCancelsABoxDraggedWithTheMouse) {
  StartWithTwo();
  QWidget* view = ViewWidget();
  const settings::VIEWRANGE start = Graph().GETRANGE();
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(40, 40));
  QTest::mouseMove(view, QPoint(140, 120));
  Process();
  EXPECT_TRUE(Graph().Dragging());
  // Pressed while the mouse button is still down, so the move and the release that follow belong
  // to a cancelled box.
  QTest::keyClick(view, Qt::Key_Escape);
  Process();
  EXPECT_FALSE(Graph().Dragging());
  QTest::mouseMove(view, QPoint(160, 130));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(160, 130));
  Process();
  EXPECT_EQ(Graph().GETRANGE(), start);
  // The range in the settings must be untouched too, not only the one in the view.
  EXPECT_EQ(app_->Settings().RANGES.XY, start);
  EXPECT_FALSE(MenuBar().IsItemEnabled(ids::kCmdZoomBack)) << "nothing to go back to";
  // A new press starts a new box, so the cancelled one must leave no state that blocks it.
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(40, 40));
  QTest::mouseMove(view, QPoint(140, 120));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(140, 120));
  Process();
  EXPECT_NE(Graph().GETRANGE(), start);
  EXPECT_TRUE(MenuBar().IsItemEnabled(ids::kCmdZoomBack));
}

TEST_F(ExploringTest, F1InTheMainWindowShowsItsHelp) {
  Start();
  // Forgets panels shown during the start, so that the last one recorded comes from the key.
  help_->Clear();
  EXPECT_TRUE(Key(kKeyF1));
  // Stops the test here if no panel came, as back() needs a list that is not empty.
  ASSERT_FALSE(help_->PanelsShown().empty());
  EXPECT_EQ(help_->PanelsShown().back(), ids::kPanelMainWindow);
  help_->Clear();
  EXPECT_TRUE(Key(kKeyF4));
  EXPECT_EQ(help_->PanelsShown().back(), ids::kKeysHelpPanel) << "F4 still the keys";
}

TEST_F(ExploringTest, TheLegendSwitchIsKeptInTheKeyFile) {
  StartWithTwo();
  EXPECT_TRUE(app_->Settings().LEGEND.SHOWN);
  // The pixels of the second graph's colour in the corner where the legend goes.
  const auto legendPixels = [this] {
    const QImage image = ViewWidget()->grab().toImage();
    // Index 1 is the second curve, x+2. The mask drops the alpha byte, here and for the pixels, so
    // only red, green and blue are compared.
    const QRgb rgb = platform::ColorRgb(view::GraphColor(app_->Settings().COLORS, 1)) & 0xFFFFFF;
    int count = 0;
    // Rows 2 to 59 of the right-hand 160 columns without the last two, which keeps the count off
    // the outermost edge.
    for (int y = 2; y < 60; ++y)
      for (int x = image.width() - 160; x < image.width() - 2; ++x) count += (image.pixel(x, y) & 0xFFFFFF) == rgb;
    return count;
  };
  // A lower bound is enough, since the exact number depends on how the line is drawn.
  EXPECT_GT(legendPixels(), 10) << "the legend's line of x+2";
  // Turns to the third page and clicks the switch, which is on at first, so the click turns it
  // off.
  dialogs_->Queue(
      DialogScript(ids::kDlgNotebook).Select(ids::kCtlSettingsNotebook, 2).Click(ids::kCtlLegendShown).Press(kDidOk));
  Key(0x01000033, kCtrl);  // Ctrl+F4, Options
  EXPECT_FALSE(app_->Settings().LEGEND.SHOWN);
  // Zero also shows that the curve itself does not run through this corner, so the pixels counted
  // before belonged to the legend.
  EXPECT_EQ(legendPixels(), 0) << "switched off in the drawing";
  app_->Settings().WINDOWS.STATUSBAR = true;
  // Queued before F3, so that the question asked on exit finds its answer.
  boxes_->QueueAnswer(platform::kMbidYes);
  Key(0x01000032);  // F3, exit
  // The application is gone before the file is opened, so the test reads what it left behind.
  app_.reset();
  std::ifstream file(folder_ / "Vantrel.INI");
  std::stringstream text;
  text << file.rdbuf();
  // The file holds the bytes as written-out escapes, not as raw bytes, hence the doubled
  // backslashes in the search text.
  EXPECT_NE(text.str().find("Legend=\\x05\\x00\\x00\\x00\\x00"), std::string::npos) << text.str();
  // Started without writing a profile, which would replace the file this run is meant to read.
  Start();
  EXPECT_FALSE(app_->Settings().LEGEND.SHOWN);
  // The curves are entered again because without the second one there would be no pixels of its
  // colour to look for.
  Enter(kKeyF5, 0, "x^2");
  Enter(kKeyF5, kShift, "x+2");
  EXPECT_EQ(legendPixels(), 0) << "read back: still off";
}

}  // namespace
}  // namespace vantrel::shell
