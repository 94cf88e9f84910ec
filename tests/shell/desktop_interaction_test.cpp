// What a user of a Linux desktop expects from the main window, driven with
// real key, wheel and mouse events: Return in a term box, F1 in dialogs and
// notebooks, toolbar tooltips, wheel zoom about the pointer, the focus in
// the first field, status fields that keep to themselves, and the suffix of
// the export file. Dialogs here are the real Qt dialogs.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <map>

#include "ids/commands.h"
#include "ids/dialogs.h"
#include "ids/messages.h"
#include "main_window_fixture.h"
#include "platform/msgbox.h"
#include "settings/settings.h"
#include "shell/tool_tips.h"
#include "tests/support/modal_answer.h"
#include "view/graph_view.h"

namespace vantrel::shell {
namespace {

using testing::MainWindowTest;
using vantrel::testing::AnswerModalSoon;

// The dialog once it shows and has the keyboard (on a busy machine that
// takes a while); what the answer leaves open is then closed with Escape.
constexpr vantrel::testing::ModalWait kDialogWithKeys{.withKeyboard = true, .tries = 500, .closeAfter = true};

// Dialog and notebook page templates whose help panels are compared.
using ids::kDlgFunction;
using ids::kPageFamilyRange;
using ids::kPageXYRange;
// These are Qt's key codes, in which F1 is 0x01000030 and each further function key is one more.
constexpr int kKeyCtrlF2Key = 0x01000031;  // F2, with Ctrl the Ranges notebook
constexpr int kKeyF4 = 0x01000033;

// Null when no widget of the program has the focus. The tests hand the result to QTest unchecked,
// so they rely on kDialogWithKeys having waited for the keyboard.
QWidget* Focused() { return QApplication::focusWidget(); }

// The text of the focused field and its selected part.
struct FieldText {
  QString text;
  QString selected;
};
// An editable combo box takes the focus in place of its line edit, so the text has to be fetched
// through the combo box. Anything else, including no focus at all, gives two empty strings, which
// fail the comparisons in the tests.
FieldText FocusedText() {
  QWidget* focus = Focused();
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) return {edit->text(), edit->selectedText()};
  if (auto* combo = qobject_cast<QComboBox*>(focus); combo != nullptr && combo->lineEdit() != nullptr)
    return {combo->lineEdit()->text(), combo->lineEdit()->selectedText()};
  return {};
}

// StartWithGraph lays the real Qt dialogs over the scripted ones for as long as qtDialogs_ is
// held. A test that needs a scripted dialog again resets that pointer first and, if it goes on
// with real ones, makes a new service.
class DesktopTest : public MainWindowTest {
 protected:
  // Starts the program with one curve of `term` plotted (by script), then
  // lets the real dialogs run.
  TMAINWINDOW& StartWithGraph(const std::string& term) {
    // Enter answers the function dialog by script, so it has to run before the Qt service takes
    // over; afterwards the same key opens a real dialog that waits for input.
    TMAINWINDOW& main = Start();
    Enter(testing::kKeyF5, 0, term);
    qtDialogs_ = std::make_unique<platform::ScopedDialogService>(platform::MakeQtDialogService());
    return main;
  }
  void TearDown() override {
    // The service was put in place last and goes first, while the fixture beneath it is still
    // whole. Resetting an empty pointer does nothing, so tests that never made the service end
    // here too.
    qtDialogs_.reset();
    MainWindowTest::TearDown();
  }
  QWidget* ViewWidget() { return dynamic_cast<QWidget*>(Main().ViewWindow()->Window()); }
  view::TGRAPHVIEW* Graph() { return dynamic_cast<view::TGRAPHVIEW*>(Main().View()); }
  // The term on top of the function list, which is the one entered last.
  std::string FunctionTerm() { return app_->Settings().TERMS[settings::TERMLIST::FUNCTION][0]; }
  // Turns the wheel by `turn` units over the pixel `at` of the view, where 120 units are one notch
  // and a positive turn zooms in. Process lets the program finish its work before the caller reads
  // the range.
  void Wheel(QPoint at, int turn) {
    QWidget* view = ViewWidget();
    // The pixel delta stays null, so the turn is carried by the angle delta alone.
    QWheelEvent event(QPointF(at), QPointF(view->mapToGlobal(at)), QPoint(), QPoint(0, turn), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
    Process();
  }
  // The world point at a pixel of the view, from the visible range.
  settings::VIEWRANGE Range() { return Graph()->GETRANGE(); }
  // Pixel rows count downwards and world y upwards, so the row is turned over first: the bottom
  // row, height - 1, becomes 0 and gives YMin. For x, half the width in a range of -6 to 6 gives
  // 0.5 * 12 - 6 = 0.
  QPointF WorldAt(QPoint at) {
    const settings::VIEWRANGE r = Range();
    QWidget* view = ViewWidget();
    const double y = view->height() - 1 - at.y();
    return {at.x() * (r.XMax - r.XMin) / view->width() + r.XMin, y * (r.YMax - r.YMin) / view->height() + r.YMin};
  }

  // Empty while the scripted dialogs answer.
  std::unique_ptr<platform::ScopedDialogService> qtDialogs_;
};

// --- term boxes ----------------------------------------------------------------

TEST_F(DesktopTest, ReturnOnTheUntouchedTermPlotsItAtOnce) {
  TMAINWINDOW& main = StartWithGraph("x^2");
  FieldText shown;
  // The answer is arranged before the key, because the key opens a modal dialog and comes back
  // only once that has closed. The lambda therefore runs inside Key, while the locals it captures
  // by reference are still alive.
  AnswerModalSoon(
      [&](QWidget&) {
        shown = FocusedText();
        QTest::keyClick(Focused(), Qt::Key_Return);
      },
      kDialogWithKeys);
  Key(testing::kKeyF5);
  EXPECT_EQ(shown.text, "x^2");
  EXPECT_EQ(shown.selected, "x^2") << "the term is shown selected";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "one Return closed the dialog";
  EXPECT_EQ(FunctionTerm(), "x^2");
  EXPECT_TRUE(main.View()->ISGRAPH());
}

TEST_F(DesktopTest, WhatIsTypedIsWhatIsPlottedWhateverTheHistoryHolds) {
  StartWithGraph("x^2");
  // The Qt service is taken away for one scripted entry and then made anew, so that the history
  // holds both "x^2" and "X*3" before anything is typed.
  qtDialogs_.reset();
  Enter(testing::kKeyF5, 0, "X*3");  // by script, for a term with a capital
  qtDialogs_ = std::make_unique<platform::ScopedDialogService>(platform::MakeQtDialogService());
  // Each input begins a term of the history, in one case or the other: inline completion would
  // turn "x" into "x^2", or into "X*3" if it ignored case.
  for (const char* typed : {"x", "X", "x^"}) {
    SCOPED_TRACE(typed);
    AnswerModalSoon(
        [&](QWidget& dialog) {
          // The old term is shown selected, so the first key replaces it.
          QTest::keyClicks(Focused(), typed);
          auto* combo = dialog.findChild<QComboBox*>();
          // A failed ASSERT leaves only this lambda, not the test. The closing Escape of
          // kDialogWithKeys still ends the dialog, so Key returns.
          ASSERT_NE(combo, nullptr);
          EXPECT_EQ(combo->lineEdit()->text(), typed) << "nothing completed inline";
          QTest::keyClick(Focused(), Qt::Key_Return);
          // An editable QComboBox by default inserts the typed text into its list on Return, which
          // would change this count.
          EXPECT_EQ(combo->count(), 10) << "Return adds nothing to the drop-down list";
        },
        kDialogWithKeys);
    Key(testing::kKeyF5);
    EXPECT_EQ(FunctionTerm(), typed);
  }
}

// --- F1 ----------------------------------------------------------------------

TEST_F(DesktopTest, F1InADialogShowsWhatItsHelpButtonShows) {
  TMAINWINDOW& main = StartWithGraph("sin(x)");
  ASSERT_NE(main.Help(), nullptr) << "the help file was not found beside the program";
  std::vector<std::uint16_t> byKey, byButton;
  AnswerModalSoon(
      [&](QWidget& dialog) {
        QTest::keyClick(Focused(), Qt::Key_F1);
        byKey = help_->PanelsShown();
        // Without this the panel shown by F1 would also be counted among those of the button.
        help_->Clear();
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
          if (button->text() == "~Help" || button->text() == "&Help") button->click();
        byButton = help_->PanelsShown();
      },
      kDialogWithKeys);
  Key(testing::kKeyF5);
  // This has to stop the test before front() is called below, which is undefined on an empty
  // vector.
  ASSERT_EQ(byKey.size(), 1u);
  EXPECT_EQ(byKey, byButton);
  // A dialog without an extended panel counts as 0 here, so a missing entry in the help file shows
  // up as a mismatch.
  EXPECT_EQ(byKey.front(), main.Help()->ExtendedPanelOf(ids::kDlgFunction).value_or(0));
}

TEST_F(DesktopTest, F1InANotebookShowsThePanelOfThePageOnTop) {
  TMAINWINDOW& main = StartWithGraph("sin(x)");
  ASSERT_NE(main.Help(), nullptr);
  std::vector<std::uint16_t> panels;
  AnswerModalSoon(
      [&](QWidget& dialog) {
        auto* tabs = dialog.findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        QTest::keyClick(Focused(), Qt::Key_F1);
        tabs->setCurrentIndex(1);  // "Function family"
        // The focus is asked for again, since the field that had it lies on the page that is now
        // hidden. The list is not cleared in between, so it ends up with the panels of both pages
        // in order.
        QTest::keyClick(Focused(), Qt::Key_F1);
        panels = help_->PanelsShown();
      },
      kDialogWithKeys);
  Key(kKeyCtrlF2Key, testing::kCtrl);
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_EQ(panels[0], main.Help()->ExtendedPanelOf(ids::kPageXYRange).value_or(0));
  EXPECT_EQ(panels[1], main.Help()->ExtendedPanelOf(ids::kPageFamilyRange).value_or(0));
  // Keeps the two checks above from passing on one shared panel, or on 0 for both pages when
  // neither is found.
  EXPECT_NE(panels[0], panels[1]);
}

TEST_F(DesktopTest, F1OutsideDialogsStaysAsItWas) {
  TMAINWINDOW& main = Start();
  ASSERT_NE(main.Help(), nullptr);
  EXPECT_TRUE(Key(kKeyF4));
  EXPECT_EQ(help_->PanelsShown(), (std::vector<std::uint16_t>{1000}));
}

// --- tooltips ------------------------------------------------------------------

TEST(ToolTipText, IsTheMenuTextWithoutMnemonicAndWithItsKey) {
  // The tilde goes wherever it stands in the word, and what follows the tab is put in brackets.
  EXPECT_EQ(ToolTipFromMenuText("~Function...\tF5"), "Function... (F5)");
  EXPECT_EQ(ToolTipFromMenuText("Zoom o~ut 20%\tAlt+O"), "Zoom out 20% (Alt+O)");
  EXPECT_EQ(ToolTipFromMenuText("~Contents"), "Contents");
  // A tab with no key behind it must not leave an empty pair of brackets.
  EXPECT_EQ(ToolTipFromMenuText("~Exit\t"), "Exit");
}

// The parameter is the language number written to the profile: 1 expects the German texts, 2 the
// English ones.
class ToolTipTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ToolTipTest, EveryToolButtonHasOneInTheLanguageThatShowsOnHover) {
  const bool german = GetParam() == 1;
  // Written before Start, so that the program already comes up in this language.
  WriteProfile(GetParam(), 0);
  TMAINWINDOW& main = Start();
  // Only some commands have their exact text listed; the other buttons are just checked for a
  // tooltip that is not empty and holds no tilde.
  const std::map<std::uint16_t, std::string> expected =
      german ? std::map<std::uint16_t, std::string>{{ids::kCmdCreateFunction, "Funktion... (F5)"},
                                                    {ids::kCmdRanges, "Bereiche... (Strg+F2)"},
                                                    {ids::kCmdZoomIn, "Vergrößern um 20% (Alt+I)"}}
             : std::map<std::uint16_t, std::string>{{ids::kCmdCreateFunction, "Function... (F5)"},
                                                    {ids::kCmdRanges, "Ranges... (Cntl+F2)"},
                                                    {ids::kCmdExit, "Exit (F3)"},
                                                    {ids::kCmdZoomIn, "Zoom in 20% (Alt+I)"}};
  for (const TTOOLBUTTON& record : main.ToolButtons()) {
    SCOPED_TRACE(record.command);
    ASSERT_NE(record.button, nullptr);
    const std::string tip = record.button->ToolTip();
    EXPECT_FALSE(tip.empty());
    EXPECT_EQ(tip.find('~'), std::string::npos);
    if (auto it = expected.find(record.command); it != expected.end()) {
      EXPECT_EQ(tip, it->second);
    }
  }
  // Resting the pointer on a button shows it.
  auto* button = dynamic_cast<QToolButton*>(main.ToolButton(ids::kCmdCreateFunction));
  ASSERT_NE(button, nullptr);
  const QPoint at(5, 5);
  // Sending the help event directly saves waiting for Qt's hover delay. It is handled before
  // sendEvent returns, so the tooltip can be checked at once.
  QHelpEvent hover(QEvent::ToolTip, at, button->mapToGlobal(at));
  QApplication::sendEvent(button, &hover);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), main.ToolButton(ids::kCmdCreateFunction)->ToolTip());
  // The tooltip belongs to the whole application and would otherwise stay up during the steps that
  // follow.
  QToolTip::hideText();
  // A toolbar switched off and on makes new buttons; they keep their tooltips.
  Key('O', testing::kCtrl);
  Key('O', testing::kCtrl);
  // The button is looked up again, because pointers taken before the toolbar was switched off
  // belong to the old buttons.
  ASSERT_NE(main.ToolButton(ids::kCmdExit), nullptr);
  EXPECT_EQ(main.ToolButton(ids::kCmdExit)->ToolTip(), german ? "Beenden (F3)" : "Exit (F3)");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ToolTipTest, ::testing::Values(2, 1));

// --- the wheel -------------------------------------------------------------------

TEST_F(DesktopTest, AWheelStepZoomsTwentyPercentAboutThePointer) {
  StartWithGraph("sin(x)");
  QWidget* view = ViewWidget();
  // Away from the middle on purpose: a zoom about the centre would give the same widths but move
  // the point under the pointer.
  const QPoint at(view->width() / 4, view->height() / 3);
  struct Case {
    int turn;
    double factor;
  };
  // A step out is the inverse of a step in: a quarter more.
  for (const Case& c : {Case{120, 0.8}, Case{-120, 1.25}, Case{240, 0.8 * 0.8}}) {
    SCOPED_TRACE(c.turn);
    // Read anew in each round, since the rounds build on each other: a width of 12 goes to 9.6,
    // back to 12, and then by two steps at once to 7.68.
    const settings::VIEWRANGE before = Range();
    const QPointF world = WorldAt(at);
    Wheel(at, c.turn);
    const settings::VIEWRANGE after = Range();
    // With the pointer at x = -3 in a range of -6 to 6, a step in leaves 3 * 0.8 = 2.4 to its left
    // and 9 * 0.8 = 7.2 to its right, so the range becomes -5.4 to 4.2.
    EXPECT_NEAR(after.XMax - after.XMin, (before.XMax - before.XMin) * c.factor, 1e-9);
    EXPECT_NEAR(after.YMax - after.YMin, (before.YMax - before.YMin) * c.factor, 1e-9);
    EXPECT_NEAR(WorldAt(at).x(), world.x(), 1e-9) << "the point under the pointer stays";
    EXPECT_NEAR(WorldAt(at).y(), world.y(), 1e-9);
    // As the zoom commands: the settings hold the range, the status bar shows it
    // and the coordinates of the pointer.
    EXPECT_EQ(app_->Settings().RANGES.XY.XMin, after.XMin);
    EXPECT_EQ(Main().StatusField(4)->text, view::RangeStatusText(after));
    EXPECT_EQ(Main().StatusField(2)->text, view::CoordsText(WorldAt(at).x(), WorldAt(at).y()));
  }
}

TEST_F(DesktopTest, AWheelStepInTheMiddleZoomsAsTheZoomCommands) {
  StartWithGraph("sin(x)");
  settings::TSETTINGS& settings = app_->Settings();
  // Writing the settings alone does not reach the graph; RESCALE brings the range into the view.
  // The same range is set again before the command, so both zooms start alike.
  settings.RANGES.XY = {-6, -4.5, 6, 4.5};
  Graph()->RESCALE();
  // The middle of the view in world units: a pointer there zooms as Alt+I.
  QWidget* view = ViewWidget();
  // Only with an even width does width / 2 fall exactly on world x = 0, which the comparison with
  // the command needs.
  ASSERT_EQ(view->width() % 2, 0);
  // The row is turned over as in WorldAt, so that it maps to height / 2 and thus to y = 0. An odd
  // height has no such row: at 301 the nearest gives 150 * 9 / 301 - 4.5, about -0.015, and the
  // test is skipped.
  const QPoint middle(view->width() / 2, view->height() - 1 - view->height() / 2);
  if (view->height() % 2 != 0) GTEST_SKIP() << "no pixel row in the middle";
  Wheel(middle, 120);
  const settings::VIEWRANGE wheel = Range();
  settings.RANGES.XY = {-6, -4.5, 6, 4.5};
  Graph()->RESCALE();
  Key('I', kAfAlt);
  const settings::VIEWRANGE command = Range();
  EXPECT_DOUBLE_EQ(wheel.XMin, command.XMin);
  EXPECT_DOUBLE_EQ(wheel.XMax, command.XMax);
  EXPECT_DOUBLE_EQ(wheel.YMin, command.YMin);
  EXPECT_DOUBLE_EQ(wheel.YMax, command.YMax);
  // A fixed value, -6 * 0.8, so that the test does not pass when neither way zooms at all.
  EXPECT_DOUBLE_EQ(command.XMin, -4.8);
}

TEST_F(DesktopTest, TouchpadStepsAddUpToOneWheelStep) {
  StartWithGraph("sin(x)");
  const QPoint at(100, 100);
  const settings::VIEWRANGE before = Range();
  // Three turns of 39 make 117, just short of the 120 of a step; the 3 that follow complete it.
  for (int i = 0; i < 3; ++i) Wheel(at, 40 - 1);
  EXPECT_EQ(Range().XMin, before.XMin) << "117 units are not a step yet";
  Wheel(at, 3);
  EXPECT_NEAR(Range().XMax - Range().XMin, (before.XMax - before.XMin) * 0.8, 1e-9);
  // Turning back starts again from nothing.
  const settings::VIEWRANGE zoomed = Range();
  // The change of direction drops the 100 collected so far, so the count stands at -100 and the
  // next -20 makes a full step out. If the turns were simply summed, the total would be -20 and
  // nothing would zoom.
  Wheel(at, 100);
  Wheel(at, -100);
  EXPECT_EQ(Range().XMin, zoomed.XMin);
  Wheel(at, -20);
  EXPECT_NEAR(Range().XMax - Range().XMin, (zoomed.XMax - zoomed.XMin) * 1.25, 1e-9);
}

TEST_F(DesktopTest, TheWheelRefusesWhatTheZoomCommandsRefuse) {
  StartWithGraph("sin(x)");
  settings::TSETTINGS& settings = app_->Settings();
  // The width of 1.6e308 still fits in a double, whose limit is about 1.8e308, but a step out
  // would make it 2e308.
  settings.RANGES.XY = {-8e307, -8e307, 8e307, 8e307};
  Graph()->RESCALE();
  const settings::VIEWRANGE huge = Range();
  // Drops earlier messages, so that the count below is that of the wheel alone.
  boxes_->Clear();
  Wheel(QPoint(50, 50), -120);
  EXPECT_EQ(Range().XMin, huge.XMin) << "a range past the largest number is refused";
  EXPECT_EQ(settings.RANGES.XY.XMax, huge.XMax);
  const std::size_t told = boxes_->shown().size();
  EXPECT_GE(told, 1u) << "the refusal is said in words";
  Key('O', kAfAlt);
  // The list is not cleared between the two, so the same number of messages from the command
  // doubles it.
  EXPECT_EQ(boxes_->shown().size(), told * 2) << "the command says the same as the wheel";
}

TEST_F(DesktopTest, TheWheelOverTheLogoDoesNothing) {
  TMAINWINDOW& main = Start();
  // With Start alone nothing is plotted, so the range is copied from the settings and not read
  // through Range(), which needs a graph view.
  const settings::VIEWRANGE before = app_->Settings().RANGES.XY;
  QWidget* view = ViewWidget();
  QWheelEvent event(QPointF(30, 30), QPointF(view->mapToGlobal(QPoint(30, 30))), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &event);
  Process();
  EXPECT_FALSE(main.View()->ISGRAPH());
  EXPECT_EQ(app_->Settings().RANGES.XY.XMin, before.XMin);
}

// --- focus ---------------------------------------------------------------------

TEST_F(DesktopTest, CtrlF2ThenTypingGoesIntoMinXAndTabSelectsTheNextField) {
  StartWithGraph("sin(x)");
  FieldText first, second;
  AnswerModalSoon(
      [&](QWidget&) {
        first = FocusedText();
        // The field's text is selected, so "-2" replaces "-6.000" instead of being added to it.
        QTest::keyClicks(Focused(), "-2");
        QTest::keyClick(Focused(), Qt::Key_Tab);
        second = FocusedText();
        QTest::keyClick(Focused(), Qt::Key_Return);
      },
      kDialogWithKeys);
  Key(kKeyCtrlF2Key, testing::kCtrl);
  EXPECT_EQ(first.text, "-6.000");
  EXPECT_EQ(first.selected, "-6.000");
  EXPECT_EQ(second.text, "6.000") << "Max x";
  EXPECT_EQ(second.selected, "6.000");
  // Return accepted the dialog; had it been left open, the closing Escape would have dropped the
  // -2.
  EXPECT_EQ(app_->Settings().RANGES.XY.XMin, -2.0);
}

TEST_F(DesktopTest, EveryDialogAndNotebookOpensWithItsFirstFieldFocused) {
  StartWithGraph("sin(x)");
  struct Case {
    int key;
    std::uint16_t modifiers;
    const char* what;
  };
  // In order, Ctrl with F2, F3 and F4 for the notebooks, then F5, F6 and F7 alone for the dialogs.
  for (const Case& c : {Case{0x01000031, kAfCtrl, "Ranges"}, Case{0x01000032, kAfCtrl, "Colors"},
                        Case{0x01000033, kAfCtrl, "Options"}, Case{0x01000034, 0, "Function"},
                        Case{0x01000035, 0, "Function family"}, Case{0x01000036, 0, "Parameter function"}}) {
    SCOPED_TRACE(c.what);
    // Set outside the lambda and false from the start, so that a dialog that never shows, or has
    // no focus, fails the check after Key.
    bool takesInput = false;
    QString kind;
    AnswerModalSoon(
        [&](QWidget& dialog) {
          QWidget* focus = Focused();
          ASSERT_NE(focus, nullptr);
          EXPECT_TRUE(dialog.isAncestorOf(focus));
          kind = focus->metaObject()->className();
          // The last alternative accepts a focused child of a combo box, such as its line edit or
          // list.
          takesInput = qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus) ||
                       qobject_cast<QAbstractSpinBox*>(focus) || qobject_cast<QAbstractButton*>(focus) ||
                       qobject_cast<QAbstractItemView*>(focus) ||
                       (focus->parentWidget() && qobject_cast<QComboBox*>(focus->parentWidget()));
          // QAbstractButton above is meant for check boxes and radio buttons, but it also covers
          // push buttons, so these are ruled out separately.
          EXPECT_EQ(qobject_cast<QPushButton*>(focus), nullptr) << "not a push button";
          EXPECT_EQ(qobject_cast<QTabBar*>(focus), nullptr) << "not the tabs";
        },
        kDialogWithKeys);
    Key(c.key, c.modifiers);
    EXPECT_TRUE(takesInput) << kind.toStdString();
  }
}

// --- status bar ----------------------------------------------------------------

QImage GrabStatusBar(TMAINWINDOW& main) {
  auto* client = dynamic_cast<QWidget*>(main.Client());
  const QImage whole = client->grab().toImage();
  // Row 0 of the result is the top row of the bar, which is what the pixel positions in the test
  // below count from.
  return whole.copy(0, whole.height() - main.StatusBarHeight(), whole.width(), main.StatusBarHeight());
}

TEST_F(DesktopTest, StatusFieldsKeepTheirTextInsideThemAtAHugeRange) {
  TMAINWINDOW& main = StartWithGraph("sin(x)");
  // Wider than the offscreen screen, which the window fits at start: room
  // for every field.
  auto* frame = dynamic_cast<QWidget*>(main.Frame());
  ASSERT_NE(frame, nullptr);
  frame->resize(1024, 720);
  // Lets the resize reach the layout before the first picture is taken.
  Process();
  const QImage normal = GrabStatusBar(main);
  settings::TSETTINGS& settings = app_->Settings();
  // A copy, because the settings are overwritten on the next line and get this range back later.
  const settings::VIEWRANGE usual = settings.RANGES.XY;
  settings.RANGES.XY = {-1e300, -1e300, 1e300, 1e300};
  Graph()->RESCALE();
  QWidget* view = ViewWidget();
  // Near the top right corner both coordinates are close to 1e300, which gives the coordinates
  // field a long text to hold.
  QTest::mouseMove(view, QPoint(view->width() - 3, 3));
  Process();
  EXPECT_EQ(main.StatusField(4)->text, "x:[-1.000e+300;1.000e+300] y:[-1.000e+300;1.000e+300]");
  EXPECT_LE(main.StatusField(2)->text.size(), 21u) << main.StatusField(2)->text;
  const QImage huge = GrabStatusBar(main);
  // The gaps between the fields stay in the bar's colour over their height.
  const QRgb bar = normal.pixel(357, main.StatusBarHeight() / 2);
  // Three neighbouring columns in each of three gaps; they follow from the fields' widths and must
  // be changed along with them. The outer four rows are left out, and the colour compared with
  // comes from the picture at the usual range.
  for (int x : {181, 182, 183, 356, 357, 358, 771, 772, 773})
    for (int y = 4; y < main.StatusBarHeight() - 4; ++y) ASSERT_EQ(huge.pixel(x, y), bar) << "x " << x << " y " << y;
  // Back at a usual range the bar is as it was, without traces.
  settings.RANGES.XY = usual;
  Graph()->RESCALE();
  // Puts a known short text into the coordinates field. The command receives only a pointer to
  // this local.
  const view::SHOWCOORDSDATA origin{0, 0, 0, 0};
  platform::SendCommand(main.Handle(), ids::kCmdShowCoords, reinterpret_cast<platform::MPARAM>(&origin));
  // Copied before Process, which may let other events write to the field.
  const std::string coords = main.StatusField(2)->text;
  Process();
  const QImage after = GrabStatusBar(main);
  EXPECT_EQ(coords, view::CoordsText(0, 0));
  // Switches the status bar off and on again, so that the picture after it shows a bar with
  // nothing left from earlier drawing. The picture to compare with has to be taken before this.
  Key('S', testing::kCtrl);
  Key('S', testing::kCtrl);
  const QImage fresh = GrabStatusBar(main);
  EXPECT_EQ(after, fresh) << "the bar after a huge range equals the bar drawn anew";
}

TEST_F(DesktopTest, ClosingAMenuWithoutACommandBringsTheFieldsBackAtOnce) {
  TMAINWINDOW& main = StartWithGraph("sin(x)");
  auto* frame = dynamic_cast<QWidget*>(main.Frame());
  auto* bar = frame->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAction* window = nullptr;
  for (QAction* action : bar->actions())
    if (action->text().contains("Window")) window = action;
  ASSERT_NE(window, nullptr);
  // Taken before any menu opens, because hints take the place of the fields while one is open.
  const std::string range = main.StatusField(4)->text;
  // The pointer passing over the bar opens no menu and shows no hint, which
  // would stay when it leaves.
  const QPointF over = bar->actionGeometry(window).center();
  // No button is pressed, so this is the pointer merely passing over the item.
  QMouseEvent pass(QEvent::MouseMove, over, bar->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &pass);
  Process();
  EXPECT_FALSE(main.HintMode());
  bar->setActiveAction(window);
  Process();
  ASSERT_TRUE(window->menu()->isVisible());
  EXPECT_TRUE(main.HintMode());
  // Escape goes to the menu itself and closes it without choosing a command.
  QTest::keyClick(window->menu(), Qt::Key_Escape);
  Process();
  // The menu bar may keep its item highlighted for the keyboard; the hint of
  // a closed menu goes all the same.
  QTest::keyClick(bar, Qt::Key_Escape);
  Process();
  EXPECT_FALSE(window->menu()->isVisible());
  EXPECT_FALSE(main.HintMode());
  EXPECT_EQ(main.StatusField(4)->text, range);
}

// --- export --------------------------------------------------------------------

TEST_F(DesktopTest, ExportAddsTheSuffixOfThePlainTextTypeOnlyToANameWithoutOne) {
  StartWithGraph("sin(x)");
  qtDialogs_.reset();  // the separator dialog by script
  struct Case {
    const char* typed;
    const char* written;
  };
  // Only a dot within the file name itself counts: the one in the folder "v1.5" does not, and the
  // leading dot of ".hidden" belongs to the name, so both still get ".DAT".
  for (const Case& c : {Case{"curve", "curve.DAT"}, Case{"curve.txt", "curve.txt"}, Case{"v1.5/data", "v1.5/data.DAT"},
                        Case{".hidden", ".hidden.DAT"}}) {
    SCOPED_TRACE(c.typed);
    // The folder has to exist before "v1.5/data" can be written. In later rounds the call finds it
    // there and does nothing.
    std::filesystem::create_directories(folder_ / "v1.5");
    // The file name and the answer to the options dialog are both queued before the key, since the
    // export asks for them while Key runs.
    files_->QueueSave((folder_ / c.typed).string(), "Plain Text (ASCII)");
    dialogs_->Queue(platform::DialogScript(ids::kDlgExportOptions).Press(platform::kDidOk));
    // Ctrl+F10, as a Qt key code.
    Key(0x01000039, testing::kCtrl);
    EXPECT_TRUE(std::filesystem::exists(folder_ / c.written));
    // Where a suffix was added, the bare name must not have been written as well. One side is made
    // a std::string, since two char pointers would compare by address.
    if (std::string(c.typed) != c.written) {
      EXPECT_FALSE(std::filesystem::exists(folder_ / c.typed));
    }
  }
  // The overwrite question names the file that would be overwritten.
  boxes_->Clear();
  // "curve.DAT" is there from the first round, so the same typed name now leads to the question.
  files_->QueueSave((folder_ / "curve").string(), "Plain Text (ASCII)");
  // With No the export stops, so no answer for the options dialog is queued this time.
  boxes_->QueueAnswer(platform::kMbidNo);
  Key(0x01000039, testing::kCtrl);
  ASSERT_EQ(boxes_->shown().size(), 1u);
  // The quote after the name makes sure that it ends in ".DAT" there.
  EXPECT_NE(boxes_->shown().back().box.text.find((folder_ / "curve.DAT").string() + "'"), std::string::npos);
}

}  // namespace
}  // namespace vantrel::shell
