// The plotter's main window driven as a user would: keys through the
// accelerator table, menus, dialogs and message boxes answered by script,
// the window grabbed to check its pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "ids/commands.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/messages.h"
#include "main_window_fixture.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/help.h"
#include "platform/message_box_service.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "platform/resource_module.h"
#include "platform/window.h"
#include "platform/window_system.h"
#include "settings/key_file.h"
#include "shell/graph_app.h"
#include "view/graph_view.h"

namespace vantrel::shell {
namespace {

using platform::DialogScript;
using platform::kDidCancel;
using platform::kDidOk;
using testing::kCtrl;
using testing::kKeyF5;
using testing::kKeyF6;
using testing::kKeyF8;
using testing::kShift;
using testing::MainWindowTest;

// Without a curve the view is the logo view, so ISGRAPH is false and the nine commands that need a
// graph are disabled, while the four window controls start checked. The toolbar is probed with one
// button of each kind, since its states must agree with those of the menu.
TEST_F(MainWindowTest, StartsWithLogoViewChecksAndDisabledAnalysis) {
  TMAINWINDOW& main = Start();
  ASSERT_TRUE(main.HasWindow());
  EXPECT_TRUE(main.Frame()->IsVisible());
  EXPECT_EQ(main.Frame()->Title(), "Vantrel v2.1 Beta 3");
  ASSERT_NE(main.View(), nullptr);
  EXPECT_FALSE(main.View()->ISGRAPH());
  for (std::uint16_t id : {ids::kCmdTitleBar, ids::kCmdMenuBar, ids::kCmdToolBar, ids::kCmdStatusBar})
    EXPECT_TRUE(MenuBar().IsItemChecked(id)) << id;
  for (std::uint16_t id : {ids::kCmdRoots, ids::kCmdTurningPoints, ids::kCmdSaddlePoints, ids::kCmdIntegral,
                           ids::kCmdErrors, ids::kCmdExport, ids::kCmdPrint, ids::kCmdZoomIn, ids::kCmdZoomOut})
    EXPECT_FALSE(MenuBar().IsItemEnabled(id)) << id;
  EXPECT_FALSE(main.ToolButton(ids::kCmdPrint)->IsEnabled());
  EXPECT_TRUE(main.ToolButton(ids::kCmdCreateFunction)->IsEnabled());
  // Logo time 0: no About dialog.
  for (const auto& shown : dialogs_->shown()) EXPECT_NE(shown.dialogId, ids::kDlgAbout);
  EXPECT_EQ(main.StatusField(5)->text, "Vantrel for Linux");
}

// The profile is written before Start because the logo time takes effect while the program starts.
// The first argument is the language, 2 for English, the second the logo time; a value above 0
// brings up the About dialog, and front() demands that it is the first dialog shown.
TEST_F(MainWindowTest, LogoTimeShowsTheAboutDialogWithTheVersion) {
  WriteProfile(2, 3000);
  Start();
  ASSERT_FALSE(dialogs_->shown().empty());
  EXPECT_EQ(dialogs_->shown().front().dialogId, ids::kDlgAbout);
  EXPECT_EQ(dialogs_->shown().front().StartControl(ids::kCtlVersionText)->text, "v2.1b3");
}

// Here the real Qt dialogs replace the scripted ones, since a scripted answer would close the
// dialog before its timer could. If the timer never fired, the modal loop would go on inside
// ProcessEvents and the test would hang instead of failing.
TEST_F(MainWindowTest, LogoClosesByItselfAfterItsTime) {
  WriteProfile(2, 150);
  // This is a local of the test body, so it ends before the fixture's app_ is destroyed; the logo
  // dialog must therefore be gone by the end of the test.
  platform::ScopedDialogService qtDialogs(platform::MakeQtDialogService());
  app_ = std::make_unique<TGRAPHAPP>("Vantrel");
  ASSERT_TRUE(app_->StartWindow());
  // The posted logo request opens the dialog modally; its timer ends it.
  platform::ProcessEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindowTest, AllControlsHiddenThenCtrlEBringsThemBackInOrder) {
  // A key file whose window flags are all 0.
  {
    // The flags reach the program through the key file, so it has to be saved in the working
    // folder before Start. The block ends the life of these settings, and what is checked later
    // comes from app_ alone.
    settings::TSETTINGS hidden;
    hidden.WINDOWS.STATUSBAR = hidden.WINDOWS.TITLEBAR = hidden.WINDOWS.MENUBAR = hidden.WINDOWS.TOOLBAR = false;
    settings::APPINFO info;
    info.WORKINGPATH = folder_.string();
    ASSERT_TRUE(settings::SaveKeyFile(hidden, info, settings::BuildKeyFilePath(info.WORKINGPATH)));
  }
  TMAINWINDOW& main = Start();
  // A hidden menu bar is a null pointer, not an invisible object, and a hidden toolbar or status
  // bar reports height 0. The flags must still be off as well, so that showing the window did not
  // turn anything back on.
  EXPECT_FALSE(main.Frame()->HasTitleBar());
  EXPECT_EQ(main.Frame()->MenuBar(), nullptr);
  EXPECT_EQ(main.ToolBarHeight(), 0);
  EXPECT_EQ(main.StatusBarHeight(), 0);
  const settings::TWINDOWFLAGS& flags = app_->Settings().WINDOWS;
  EXPECT_FALSE(flags.TITLEBAR || flags.MENUBAR || flags.TOOLBAR || flags.STATUSBAR);

  // Ctrl+E posts the four toggles in the order title bar, menu bar, toolbar, status bar.
  platform::SendCommand(main.Handle(), ids::kCmdEnableAll);
  // The command has been handled at this point, but its toggles are only waiting in the queue.
  // Peeking leaves them there, so the order can be compared first and Process can still carry them
  // out. Each message has the command id in mp1, cut to 16 bits here.
  std::vector<std::uint16_t> posted;
  for (const platform::POSTEDMSG& message : platform::PeekPostedMessages())
    posted.push_back(static_cast<std::uint16_t>(message.mp1));
  EXPECT_EQ(posted,
            (std::vector<std::uint16_t>{ids::kCmdTitleBar, ids::kCmdMenuBar, ids::kCmdToolBar, ids::kCmdStatusBar}));
  // The window changes only now, when the posted toggles are delivered. Heights 30 and 35 are
  // those of a shown toolbar and status bar.
  Process();
  EXPECT_TRUE(main.Frame()->HasTitleBar());
  ASSERT_NE(main.Frame()->MenuBar(), nullptr);
  EXPECT_EQ(main.ToolBarHeight(), 30);
  EXPECT_EQ(main.StatusBarHeight(), 35);
  for (std::uint16_t id : {ids::kCmdTitleBar, ids::kCmdMenuBar, ids::kCmdToolBar, ids::kCmdStatusBar})
    EXPECT_TRUE(MenuBar().IsItemChecked(id)) << id;
}

// F5 replaces what is drawn instead of adding to it: after the second term the view is the same
// object and still has one curve. The commands that start disabled in the logo view must be
// enabled once a graph exists.
TEST_F(MainWindowTest, F5DrawsOneGreenCurveAndF5AgainReplacesIt) {
  TMAINWINDOW& main = Start();
  Enter(kKeyF5, 0, "sin(x)");
  ASSERT_NE(main.View(), nullptr);
  ASSERT_TRUE(main.View()->ISGRAPH());
  EXPECT_EQ(main.View()->CurveCount(), 1u);
  // The pixels are taken from the window itself, so this catches a curve that is counted but never
  // painted.
  const QImage shot = GrabView();
  // A curve pixel may have any of three shades, with a green part of 255, 192 or 128, so their
  // counts are added. The bound of 50 asks for a visible line without tying the test to an exact
  // number, which would change with the size of the view.
  EXPECT_GT(CountColor(shot, qRgb(0, 255, 0)) + CountColor(shot, qRgb(0, 0xC0, 0)) + CountColor(shot, qRgb(0, 0x80, 0)),
            50);
  for (std::uint16_t id : {ids::kCmdRoots, ids::kCmdTurningPoints, ids::kCmdSaddlePoints, ids::kCmdIntegral,
                           ids::kCmdErrors, ids::kCmdExport, ids::kCmdPrint, ids::kCmdZoomIn, ids::kCmdZoomOut})
    EXPECT_TRUE(MenuBar().IsItemEnabled(id)) << id;

  // The address is kept to show that the second F5 works on the existing view; a new view would
  // make pointers held elsewhere stale.
  view::TLOGOVIEW* first = main.View();
  Enter(kKeyF5, 0, "cos(x)");
  EXPECT_EQ(main.View(), first);
  EXPECT_EQ(main.View()->CurveCount(), 1u);
  // Entry 0 of a term list is the latest term, so \"cos(x)\" has moved in front of \"sin(x)\".
  EXPECT_EQ(app_->Settings().TERMS[settings::TERMLIST::FUNCTION][0], "cos(x)");
}

// Shift turns the same key from replacing into adding, so the count goes from 1 to 2. The analysis
// commands must survive the second curve, and kCmdIntersections is checked here too, which the
// test with one curve leaves out.
TEST_F(MainWindowTest, ShiftF5AddsASecondCurveAndKeepsTheAnalysis) {
  TMAINWINDOW& main = Start();
  Enter(kKeyF5, 0, "sin(x)");
  Enter(kKeyF5, kShift, "x/2");
  ASSERT_TRUE(main.View()->ISGRAPH());
  EXPECT_EQ(main.View()->CurveCount(), 2u);
  for (std::uint16_t id :
       {ids::kCmdRoots, ids::kCmdTurningPoints, ids::kCmdSaddlePoints, ids::kCmdIntegral, ids::kCmdErrors,
        ids::kCmdExport, ids::kCmdIntersections, ids::kCmdPrint, ids::kCmdZoomIn, ids::kCmdZoomOut})
    EXPECT_TRUE(MenuBar().IsItemEnabled(id)) << id;
  EXPECT_TRUE(main.ToolButton(ids::kCmdExport)->IsEnabled());
  EXPECT_TRUE(main.ToolButton(ids::kCmdIntersections)->IsEnabled());
}

// Adding works without a graph to add to: the logo view has to give way to a graph first. A family
// is one curve in the count, however many members its parameter t gives it, and the view takes its
// kind from it.
TEST_F(MainWindowTest, ShiftF6AsFirstCommandMakesAGraphWithTheFamily) {
  TMAINWINDOW& main = Start();
  Enter(kKeyF6, kShift, "sin(x)+t");
  ASSERT_TRUE(main.View()->ISGRAPH());
  EXPECT_EQ(main.View()->CurveCount(), 1u);
  EXPECT_EQ(main.View()->VIEWKIND(), curves::kKindFamily);
}

// A term that cannot be parsed has to be refused before the old curve is given up; otherwise the
// user would lose the graph through a typing mistake. Both the view object and its curve count are
// compared for that reason.
TEST_F(MainWindowTest, UnknownFunctionShowsTheParseMessageAndKeepsTheGraph) {
  TMAINWINDOW& main = Start();
  Enter(kKeyF5, 0, "sin(x)");
  view::TLOGOVIEW* before = main.View();
  // Boxes from before are dropped, so that front() below is the answer to the faulty term.
  boxes_->Clear();
  Enter(kKeyF5, 0, "foo(x)");
  ASSERT_FALSE(boxes_->shown().empty());
  EXPECT_EQ(boxes_->shown().front().box.title, "Parsing error: Invalid function term");
  EXPECT_EQ(main.View(), before);
  EXPECT_EQ(main.View()->CurveCount(), 1u);
}

// The term is valid and typed in full, so the Cancel button is the sole reason why no graph
// appears. It must not enter the history either, where a later dialog could offer it.
TEST_F(MainWindowTest, CancelChangesNothing) {
  TMAINWINDOW& main = Start();
  Enter(kKeyF5, 0, "cos(x)", kDidCancel);
  EXPECT_FALSE(main.View()->ISGRAPH());
  EXPECT_NE(app_->Settings().TERMS[settings::TERMLIST::FUNCTION][0], "cos(x)");
}

TEST_F(MainWindowTest, MenuBarHiddenAndShownKeepsChecksAndCommandStates) {
  TMAINWINDOW& main = Start();
  Enter(kKeyF5, 0, "sin(x)");
  Enter(kKeyF5, kShift, "x");
  // The first Ctrl+M removes the menu bar and the second builds a new one. Between the two there
  // is no menu to ask, so the states must come from elsewhere: the checks from the window, the
  // enabled commands from the view with its two curves.
  EXPECT_TRUE(Key('M', kCtrl));
  EXPECT_EQ(main.Frame()->MenuBar(), nullptr);
  EXPECT_TRUE(Key('M', kCtrl));
  ASSERT_NE(main.Frame()->MenuBar(), nullptr);
  for (std::uint16_t id : {ids::kCmdTitleBar, ids::kCmdMenuBar, ids::kCmdToolBar, ids::kCmdStatusBar})
    EXPECT_TRUE(MenuBar().IsItemChecked(id)) << id;
  // The new menu has the states of the view, not those of its template.
  for (std::uint16_t id : {ids::kCmdRoots, ids::kCmdErrors, ids::kCmdExport, ids::kCmdPrint, ids::kCmdZoomIn,
                           ids::kCmdIntersections, ids::kCmdTrace, ids::kCmdZoomReset})
    EXPECT_TRUE(MenuBar().IsItemEnabled(id)) << id;
  // No zoom has been made, so there is no range to go back or forward to, and the rebuilt menu
  // must not enable these two along with the rest.
  for (std::uint16_t id : {ids::kCmdZoomBack, ids::kCmdZoomForward}) EXPECT_FALSE(MenuBar().IsItemEnabled(id)) << id;
}

TEST_F(MainWindowTest, F8AndShiftF8CreateAndAddAPolarGraph) {
  TMAINWINDOW& main = Start();
  // The tilde marks the letter that picks the item and the tab sets off the key name, so this
  // checks the menu text together with the key that is pressed next.
  EXPECT_EQ(MenuBar().ItemText(ids::kCmdCreatePolar), "P~olar function...\tF8");
  Enter(kKeyF8, 0, "1");
  // One press opens exactly one dialog; the assertion also guards the index 0 used on the next
  // line.
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  EXPECT_EQ(dialogs_->shown()[0].dialogId, ids::kDlgPolar);
  ASSERT_TRUE(main.View()->ISGRAPH());
  EXPECT_EQ(main.View()->VIEWKIND(), curves::kKindPolar);
  Enter(kKeyF8, kShift, "phi");
  EXPECT_EQ(main.View()->CurveCount(), 2u);
  EXPECT_EQ(app_->Settings().TERMS[settings::TERMLIST::POLAR][0], "phi");
}

// Each case runs a whole program of its own, because the language is chosen at the start. The
// result is read from the text the integral dialog opened with, before the script pressed OK.
TEST_F(MainWindowTest, CtrlF8ShowsTheIntegralOrWhyItDoesNotExistInTheLanguage) {
  struct Case {
    int language;  // 1 German, 2 English
    const char* term;
    std::string value;
  };
  // The bounds are -6 and 6. There sin(x) is odd and its halves cancel to 0, while exp(x) gives
  // e^6 - e^-6 = 403.428793 - 0.002479 = 403.426315 when rounded. The term 1/(x-1) has its pole at
  // 1, inside the bounds, and sqrt(x) has no value left of 0, so these two must give a reason
  // instead of a number.
  const Case cases[] = {
      {2, "sin(x)", "0.000000"},
      {2, "exp(x)", "403.426315"},
      {2, "1/(x-1)", "does not exist: pole at 1.0000000"},
      {1, "1/(x-1)", "existiert nicht: Polstelle bei 1.0000000"},
      {2, "sqrt(x)", "does not exist: f is not defined on -6.0000000 \u2026 0.0000000"},
      {1, "sqrt(x)", "existiert nicht: f ist auf -6.0000000 \u2026 0.0000000 nicht definiert"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + (c.language == 1 ? " (German)" : " (English)"));
    WriteProfile(c.language, 0);
    Start();
    Enter(kKeyF5, 0, c.term);
    // The answer is queued before the key is pressed, since the dialog is modal and has already
    // ended when Key returns.
    dialogs_->Queue(DialogScript().Press(kDidOk));
    ASSERT_TRUE(Key(kKeyF8, kCtrl));
    // back() is needed because the dialog for the term was shown before this one.
    const auto& shown = dialogs_->shown().back();
    ASSERT_EQ(shown.dialogId, ids::kDlgIntegral);
    EXPECT_EQ(shown.StartControl(ids::kCtlIntegralValue)->text, c.value);
    EXPECT_EQ(shown.StartControl(ids::kCtlLowerBound)->text, "-6.000000");
    EXPECT_EQ(shown.StartControl(ids::kCtlUpperBound)->text, "6.000000");
    // The program goes first and the queue is emptied after it, so that messages left by the old
    // window cannot reach the next one. The quit state outlives the program object as well and is
    // reset for the next case.
    app_.reset();
    platform::ClearMessageQueue();
    platform::ResetQuit();
  }
}

// The hint follows the selected menu item, and hint mode must end in two ways: by moving to an
// item that has no hint, and by closing the menu while an item with a hint is selected.
TEST_F(MainWindowTest, MenuHintAndItsClearing) {
  TMAINWINDOW& main = Start();
  ASSERT_TRUE(MenuBar().Select(ids::kCmdWindowMenu));
  EXPECT_TRUE(main.HintMode());
  EXPECT_EQ(main.StatusField(1)->text, "(De)Activiate window controls");
  // An item without a hint clears the field and ends hint mode.
  ASSERT_TRUE(MenuBar().Select(2));
  EXPECT_FALSE(main.HintMode());
  EXPECT_EQ(main.StatusField(1)->text, "");
  ASSERT_TRUE(MenuBar().Select(ids::kCmdExit));
  EXPECT_EQ(main.StatusField(1)->text, "Quit program");
  // The last selected item has a hint, so hint mode is on here and it is the end of the menu that
  // turns it off.
  platform::SendMsg(main.Handle(), platform::WM_MENUEND);
  EXPECT_FALSE(main.HintMode());
}

TEST_F(MainWindowTest, ShowCoordsWritesFieldsTwoAndThree) {
  TMAINWINDOW& main = Start();
  Enter(kKeyF5, 0, "sin(x)");
  // Two points of two numbers each: the first pair goes to field 2, the second to field 3. Each
  // number is written seven characters wide with three decimals, so 1.25 becomes \"  1.250\" and
  // -12.5 just fills the width as \"-12.500\".
  const view::SHOWCOORDSDATA points{1.25, -0.5, -12.5, 3.0};
  // The command carries the address of a local, which is sound because sending returns after the
  // handler has run. Posting it would leave a pointer in the queue that could outlive the test
  // body.
  EXPECT_EQ(platform::SendCommand(main.Handle(), ids::kCmdShowCoords, reinterpret_cast<platform::MPARAM>(&points)), 0u);
  EXPECT_EQ(main.StatusField(2)->text, "  1.250: -0.500");
  EXPECT_EQ(main.StatusField(3)->text, "-12.500:  3.000");
}

// A refused exit leaves the window open and posts no quit, yet the window position is already in
// the profile. Saving the position thus does not depend on the answer Yes.
TEST_F(MainWindowTest, ExitAnsweredNoKeepsTheWindowAndStoresItsPosition) {
  TMAINWINDOW& main = Start();
  // The answer must be waiting before F3, because the message box is modal and is answered while
  // the key is handled.
  boxes_->QueueAnswer(platform::kMbidNo);
  EXPECT_TRUE(Key(0x01000032));  // F3
  EXPECT_FALSE(main.Closed());
  EXPECT_TRUE(main.Frame()->IsVisible());
  ASSERT_FALSE(boxes_->shown().empty());
  EXPECT_EQ(boxes_->shown().back().box.title, "Exit program");
  auto profile = platform::OpenUserProfile();
  ASSERT_NE(profile, nullptr);
  EXPECT_TRUE(profile->QueryData("Vantrel", "WinFrame").has_value());
  EXPECT_FALSE(platform::QuitPosted());
}

// The whole way of a term is followed: typed, kept in the history, saved at exit and read back
// from the disk into fresh settings.
TEST_F(MainWindowTest, TermHistoryIsInTheKeyFileAfterExit) {
  Start();
  Enter(kKeyF5, 0, "cos(x)*2");
  boxes_->QueueAnswer(platform::kMbidYes);
  Key(0x01000032);  // F3
  EXPECT_TRUE(Main().Closed());
  EXPECT_TRUE(platform::QuitPosted());
  // DONE sets the field to 0, so the handle is copied first. With the copy the test can show that
  // the library itself is gone, not just the program's note of it.
  const platform::HMODULE library = app_->AppInfo().LIBRARYHANDLE;
  app_->DONE();
  EXPECT_EQ(app_->AppInfo().LIBRARYHANDLE, 0u) << "the language library is handed back at the end";
  EXPECT_EQ(platform::ResourceTableOf(library), nullptr);
  // These settings have never held the term, so finding it proves that it came from the file. The
  // load must report Loaded first, as the comparison means nothing without a file that was read.
  settings::TSETTINGS loaded;
  settings::APPINFO info;
  info.WORKINGPATH = folder_.string();
  ASSERT_EQ(settings::LoadKeyFile(loaded, info, settings::BuildKeyFilePath(info.WORKINGPATH)),
            settings::KeyFileLoad::Loaded);
  EXPECT_EQ(loaded.TERMS[settings::TERMLIST::FUNCTION][0], "cos(x)*2");
}

// The popup has its own item states beside those of the menu bar, and they must fit the logo view
// too: commands for an existing graph are off, those that create one, show the window controls or
// quit are on.
TEST_F(MainWindowTest, PopupInTheLogoViewHasTheGraphCommandsDisabled) {
  TMAINWINDOW& main = Start();
  platform::PopupMenu* popup = main.ViewWindow()->Popup();
  ASSERT_NE(popup, nullptr);
  // The cast reaches the Qt widget behind the platform's window, which the test needs for sending
  // Qt events; it gives null if the window is not a widget.
  auto* view = dynamic_cast<QWidget*>(main.ViewWindow()->Window());
  ASSERT_NE(view, nullptr);
  // Qt wants the place both relative to the widget and on the screen, so the second point is
  // mapped from the first.
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(30, 40), view->mapToGlobal(QPoint(30, 40)));
  QApplication::sendEvent(view, &request);
  EXPECT_TRUE(popup->IsOpen());
  for (std::uint16_t id : {ids::kCmdPrint, ids::kCmdZoomIn, ids::kCmdZoomOut, ids::kCmdAddGraphMenu})
    EXPECT_FALSE(popup->IsItemEnabled(id)) << id;
  for (std::uint16_t id : {ids::kCmdCreateFunction, ids::kCmdEnableAll, ids::kCmdExit})
    EXPECT_TRUE(popup->IsItemEnabled(id)) << id;
  // The popup is closed by hand, so that it is not still open when the program is torn down.
  popup->Close();
}

// Full screen maximizes the window and hides its four controls. Showing the controls again does
// not undo the rest: the frame is still maximized at the end.
TEST_F(MainWindowTest, PopupActivateAllRunsEnableAllAndFullScreenHidesAll) {
  TMAINWINDOW& main = Start();
  platform::PopupMenu* popup = main.ViewWindow()->Popup();
  ASSERT_NE(popup, nullptr);
  // Choosing an item needs Process before its effect can be checked, since the work is done
  // through the message queue.
  ASSERT_TRUE(popup->Choose(ids::kCmdFullScreen));
  Process();
  EXPECT_TRUE(main.Frame()->IsMaximized());
  EXPECT_FALSE(main.Frame()->HasTitleBar());
  EXPECT_EQ(main.Frame()->MenuBar(), nullptr);
  EXPECT_EQ(main.ToolBarHeight(), 0);
  EXPECT_EQ(main.StatusBarHeight(), 0);
  ASSERT_TRUE(popup->Choose(ids::kCmdEnableAll));
  Process();
  EXPECT_TRUE(main.Frame()->HasTitleBar());
  EXPECT_NE(main.Frame()->MenuBar(), nullptr);
  EXPECT_EQ(main.ToolBarHeight(), 30);
  EXPECT_EQ(main.StatusBarHeight(), 35);
  EXPECT_TRUE(main.Frame()->IsMaximized());
}

// The hint lasts as long as the button is held. Releasing ends hint mode at once, and the
// command's message box is looked for after Process has delivered what was posted.
TEST_F(MainWindowTest, ToolButtonShowsItsHintWhileHeldThenRunsItsCommand) {
  TMAINWINDOW& main = Start();
  auto* button = dynamic_cast<QWidget*>(main.ToolButton(ids::kCmdExit));
  ASSERT_NE(button, nullptr);
  QTest::mousePress(button, Qt::LeftButton);
  EXPECT_EQ(main.StatusField(1)->text, "Quit program");
  EXPECT_TRUE(main.HintMode());
  // Queued before the release, because the exit question it starts needs its answer as soon as it
  // opens. No keeps the window alive for the rest of the test.
  boxes_->QueueAnswer(platform::kMbidNo);
  QTest::mouseRelease(button, Qt::LeftButton);
  EXPECT_FALSE(main.HintMode());
  Process();
  ASSERT_FALSE(boxes_->shown().empty());
  EXPECT_EQ(boxes_->shown().back().box.text, "Do you really want to quit ?");
}

TEST_F(MainWindowTest, MouseOverTheGraphShowsCoordinatesAndADraggedBoxZooms) {
  TMAINWINDOW& main = Start();
  Enter(kKeyF5, 0, "sin(x)");
  auto* view = dynamic_cast<QWidget*>(main.ViewWindow()->Window());
  ASSERT_NE(view, nullptr);
  // The text before the move is the yardstick: the test asks only for a change, as the coordinates
  // at the centre depend on the size of the view and its range.
  const std::string before = main.StatusField(2)->text;
  QTest::mouseMove(view, QPoint(view->width() / 2, view->height() / 2));
  Process();
  EXPECT_NE(main.StatusField(2)->text, before);
  auto* graph = dynamic_cast<view::TGRAPHVIEW*>(main.View());
  ASSERT_NE(graph, nullptr);
  // A copy from before the drag, so it stays the same when the view changes its own range.
  const settings::VIEWRANGE range = graph->GETRANGE();
  // The box runs from (40, 40) to (140, 120), 100 by 80 pixels. It has an extent in both
  // directions, so both axes must end with a shorter range. The exact new range would depend on
  // the size of the view, hence the plain comparison.
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(40, 40));
  QTest::mouseMove(view, QPoint(140, 120));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(140, 120));
  Process();
  const settings::VIEWRANGE zoomed = graph->GETRANGE();
  EXPECT_LT(zoomed.XMax - zoomed.XMin, range.XMax - range.XMin);
  EXPECT_LT(zoomed.YMax - zoomed.YMin, range.YMax - range.YMin);
}

// Binary mode keeps the CR LF pairs as they are on the disk. A file that cannot be opened gives an
// empty string, so a missing file fails a comparison with known contents.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(MainWindowTest, ExportAsksForTheFileThenWritesTheCurve) {
  TMAINWINDOW& main = Start();
  Enter(kKeyF5, 0, "sin(x)");
  const std::filesystem::path file = folder_ / "sine.DAT";
  // Both answers are queued in advance, since the export runs its two dialogs one after the other
  // within a single key press: first the file, then the separator.
  files_->QueueSave(file.string(), "Plain Text (ASCII)");
  dialogs_->Queue(
      DialogScript(ids::kDlgExportOptions).Click(ids::kCtlSepCharacter).Press(kDidOk));  // "Character:" with ";"
  EXPECT_TRUE(Key(0x01000039, kCtrl));                                                   // Ctrl+F10
  ASSERT_EQ(files_->shown().size(), 1u);
  EXPECT_EQ(files_->shown()[0].title, "Data output");
  EXPECT_EQ(files_->shown()[0].initialName, "*.DAT");
  EXPECT_EQ(files_->shown()[0].initialFolder, folder_.string());
  EXPECT_EQ(files_->shown()[0].types, (std::vector<std::string>{"Plain Text (ASCII)"}));
  const std::string written = ReadAll(file);
  // Searching backwards from position 0 can match at the very beginning only, so this is a test
  // for the file's first lines. On failure the first 80 characters are printed.
  EXPECT_EQ(written.rfind("--\r\nCREATOR: Vantrel v2.1 Beta 3\r\n", 0), 0u) << written.substr(0, 80);
  // The row at the left end of the range: sin(-6) = 0.279415 is written with five decimals as
  // 0.27942, after the chosen separator.
  EXPECT_NE(written.find("-6.00000;0.27942\r\n"), std::string::npos);
  (void)main;
}

// Answering No must end the export before the file is touched. No separator dialog is scripted, as
// none is expected after the refusal.
TEST_F(MainWindowTest, ExportOverAnExistingFileAnsweredNoKeepsIt) {
  Start();
  Enter(kKeyF5, 0, "sin(x)");
  const std::filesystem::path file = folder_ / "keep.DAT";
  // The unnamed stream is closed at the end of this statement, so the text is on the disk before
  // the export looks at the file.
  std::ofstream(file) << "old contents";
  files_->QueueSave(file.string(), "Plain Text (ASCII)");
  boxes_->Clear();
  boxes_->QueueAnswer(platform::kMbidNo);
  Key(0x01000039, kCtrl);
  ASSERT_FALSE(boxes_->shown().empty());
  EXPECT_EQ(boxes_->shown().back().box.title, "Security query");
  EXPECT_EQ(boxes_->shown().back().box.text,
            "The file '" + file.string() + "' already exists. Shall it be overwritten?");
  EXPECT_EQ(ReadAll(file), "old contents");
}

// Targets that cannot be written are reported in words; a file that was
// there stays as it was, also when the separator dialog is cancelled.
TEST_F(MainWindowTest, ExportFailuresAreReportedAndLeaveTheOldFile) {
  Start();
  Enter(kKeyF5, 0, "sin(x)");
  // The parent folder does not exist. The export must fail here and must not create it, which is
  // checked after the loop.
  const std::filesystem::path missing = folder_ / "missing" / "out.DAT";
  // A folder with a suffix: a name without one would get ".DAT" and be written.
  const std::filesystem::path directory = folder_ / "a folder.DAT";
  std::filesystem::create_directories(directory);
  // An existing folder counts as something to overwrite, so the question comes first and the
  // failure follows the answer Yes. For the path in the missing folder nothing exists and no
  // question is asked.
  struct Case {
    std::filesystem::path target;
    bool asksToOverwrite;
  };
  for (const Case& c : {Case{missing, false}, Case{directory, true}}) {
    SCOPED_TRACE(c.target.string());
    boxes_->Clear();
    files_->QueueSave(c.target.string(), "Plain Text (ASCII)");
    // An answer is queued only where a question comes; an unused one would stay behind and answer
    // a later box.
    if (c.asksToOverwrite) boxes_->QueueAnswer(platform::kMbidYes);
    // The dialog for the term is already in the list, so the number is compared instead of asking
    // for an empty list.
    const std::size_t dialogsBefore = dialogs_->shown().size();
    Key(0x01000039, kCtrl);
    EXPECT_EQ(dialogs_->shown().size(), dialogsBefore) << "a file that cannot be begun asks for no separator";
    ASSERT_FALSE(boxes_->shown().empty());
    EXPECT_EQ(boxes_->shown().back().box.text, "Could not write the file '" + c.target.string() + "'.");
  }
  EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
  EXPECT_TRUE(std::filesystem::is_directory(directory));

  // The hard case: overwriting was agreed to, but the separator dialog is left with Escape. The
  // old contents must still be there, so nothing may replace the file before the export is
  // complete.
  const std::filesystem::path file = folder_ / "keep.DAT";
  std::ofstream(file) << "old contents";
  boxes_->Clear();
  files_->QueueSave(file.string(), "Plain Text (ASCII)");
  boxes_->QueueAnswer(platform::kMbidYes);
  dialogs_->Queue(DialogScript(ids::kDlgExportOptions).Escape());
  Key(0x01000039, kCtrl);
  EXPECT_EQ(ReadAll(file), "old contents");
  EXPECT_EQ(boxes_->shown().size(), 1u) << "only the overwrite question";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.push_back(entry.path().filename());
  // A directory iterator promises no order, so the names are sorted. The comparison goes by
  // character code, which puts capitals before small letters and \"Vantrel.INI\" before \"a
  // folder.DAT\".
  std::sort(names.begin(), names.end());
  // (The key file appears only with the save at exit.)
  EXPECT_EQ(names, (std::vector<std::string>{"OS2.INI", "Vantrel.INI", "a folder.DAT", "keep.DAT"}))
      << "no temporary file is left";
}

// The error list holds the first 10,000 failed samples and one line with the
// count of the rest; its title counts them all. A member cut by the limit
// keeps its heading, the members after it show none.
TEST_F(MainWindowTest, ErrorListStopsAtTenThousandErrorsAndCountsTheRest) {
  // From t = 0 to TMAX there are TMAX + 1 members. 40 * 250 gives exactly 10,000 errors, so no
  // closing line appears. 41 * 300 gives 12,300: 33 members fill 9,900 places, the 34th is cut
  // after 100, and 2,300 remain. 2 * 5001 gives 10,002: the second member is cut after 4,999, and
  // 2 remain.
  struct Case {
    double tmax;           // t runs from 0 in steps of 1
    std::uint32_t values;  // samples per member, every one fails
    std::size_t headings;  // members with a heading in the list
    std::string title;
    std::string lastLine;
  } cases[] = {
      {39, 250, 40, "10000 errors", "  Error 120 (pos. 6): Negative truncate"},
      {40, 300, 34, "12300 errors", "... and 2300 more errors, not listed here."},
      {1, 5001, 2, "10002 errors", "... and 2 more errors, not listed here."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    {
      // The range of t and the number of samples are set through the key file, which must be saved
      // before each Start, as the program takes them from there.
      settings::TSETTINGS s;
      s.RANGES.FAMILY.TMIN = 0;
      s.RANGES.FAMILY.TMAX = c.tmax;
      s.RANGES.FAMILY.TSTEP = 1;
      s.OPTIONS.VALUES = c.values;
      settings::APPINFO info;
      info.WORKINGPATH = folder_.string();
      ASSERT_TRUE(settings::SaveKeyFile(s, info, settings::BuildKeyFilePath(info.WORKINGPATH)));
    }
    Start();
    // With t from 0 up the radicand -1-t is at most -1, so the root fails at each sample whatever
    // x is. That makes the number of errors a plain product of members and samples.
    Enter(kKeyF6, 0, "sqrt(-1-t)+x");
    dialogs_->Queue(DialogScript(ids::kDlgErrors).Press(kDidOk));
    EXPECT_TRUE(Key(0x01000038, kCtrl));  // Ctrl+F9
    ASSERT_FALSE(dialogs_->shown().empty());
    const auto& shown = dialogs_->shown().back();
    ASSERT_EQ(shown.dialogId, ids::kDlgErrors);
    EXPECT_EQ(shown.title, c.title);
    const platform::ControlState* list = shown.StartControl(ids::kCtlResultList);
    ASSERT_NE(list, nullptr);
    const std::vector<std::string>& items = list->items;
    std::size_t headings = 0, numbered = 0;
    for (const std::string& item : items) {
      // The comparison gives 0 or 1 and is added as a number. The list mixes headings, numbered
      // lines, error texts and the closing line, so the first characters tell which kind an item
      // is.
      headings += item.rfind(" ** f_", 0) == 0;
      numbered += item.rfind("No. ", 0) == 0;
    }
    EXPECT_EQ(headings, c.headings);
    EXPECT_EQ(numbered, 10000u);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back(), c.lastLine);
    // The numbered line is searched from the end, because the list closes with an error text or
    // with the count of the rest. The colon after 10000 in the next check rules out a longer
    // number.
    const auto last =
        std::find_if(items.rbegin(), items.rend(), [](const std::string& item) { return item.rfind("No. ", 0) == 0; });
    ASSERT_NE(last, items.rend());
    EXPECT_EQ(last->rfind("No. 10000: f_", 0), 0u) << *last;
    // As in the integral test, the program is taken down before the queue is emptied, so each case
    // starts with its own key file and no old messages.
    app_.reset();
    platform::ClearMessageQueue();
    platform::ResetQuit();
  }
}

TEST_F(MainWindowTest, HelpKeysAndMenuItemHelpReachTheHelpManager) {
  TMAINWINDOW& main = Start();
  // Without a help instance no panel could be reached, so the test stops here with the likely
  // cause instead of failing later on an empty list.
  if (main.Help() == nullptr) GTEST_FAIL() << "the help file was not found beside the program";
  EXPECT_TRUE(Key(0x01000033));  // F4: keys help
  ASSERT_FALSE(help_->PanelsShown().empty());
  EXPECT_EQ(help_->PanelsShown().back(), 1000);
  // The message carries the id of a menu command, not a panel number; the panel 6023 must come
  // from the help table's entry for that command.
  platform::SendMsg(main.Handle(), platform::WM_HELP, ids::kCmdRoots);
  EXPECT_EQ(help_->PanelsShown().back(), 6023);
}

}  // namespace
}  // namespace vantrel::shell
