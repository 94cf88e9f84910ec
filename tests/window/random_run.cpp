/*
 * Feeds the running plotter random keys, clicks, drags and texts, one action per step, until the
 * number of actions or the time is used up, and then leaves it through F3 and Yes. Step looks at
 * what is on top, a popup, a modal dialog or the main window, and hands over to the method for it.
 * These methods draw their choices with Pick and log through Act before they send the event, so
 * after a crash the last line names the action that led to it. Once ending_ is set, EndStep takes
 * over and fails the run if the program does not close.
 */
#include "tests/window/random_run.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <iterator>

#include "platform/resource_module.h"
#include "settings/app_context.h"
#include "tests/window/window_parts.h"

namespace vantrel::window_test {

namespace {

constexpr int kStepMs = 2;
constexpr std::uint32_t kMainAccelerators = 1000;
// Closing attempts before a dialog counts as no longer answering, and
// steps before the end counts as never coming.
constexpr int kMaxModalAttempts = 60;
// At 2 ms between steps this allows the ending some six seconds or more.
constexpr int kMaxEndSteps = 3000;

// What a person types into fields: terms good and bad, numbers at the
// limits, texts too long or with odd characters. No "/" and no "..": a file
// dialog must not be led out of the working folder.
const char* const kTexts[] = {"sin(x)",
                              "x^2-2",
                              "sqr(x)+t",
                              "1/x",
                              "ln(x)",
                              "sqrt(-1)",
                              "((((x",
                              "x^^2",
                              "1e308*1e308",
                              "",
                              "-0",
                              "3.5",
                              "1e-300",
                              "-1e300",
                              "abc",
                              "0",
                              "2",
                              "12",
                              "999999999999999999999",
                              "%s%s",
                              "\\n",
                              "<b>x</b>",
                              "ü€ß",
                              "phi*cos(phi)",
                              "t",
                              "  ",
                              "1,5",
                              "e^x",
                              "tan(x)",
                              "x*x*x*x*x*x*x*x*x*x*x*x*x*x*x*x*x*x*x*x*x*x"};
// None of these holds a path separator, for the same reason as above. They vary in having an
// extension, a space or a letter outside ASCII.
const char* const kFileNames[] = {"out.dat", "Ergebnis ü.csv", "a", "x.txt", "export"};

struct NamedKey {
  Qt::Key key;
  const char* name;
};
// F3, the key EndStep leaves with, is not in this list. AcceleratorKey can still send it if the
// program's table holds it; AnswerBox then says No to the question.
const NamedKey kOtherKeys[] = {
    {Qt::Key_Escape, "Escape"}, {Qt::Key_Return, "Return"},
    {Qt::Key_Tab, "Tab"},       {Qt::Key_Backtab, "Backtab"},
    {Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"},
    {Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"},
    {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"},
    {Qt::Key_Home, "Home"},     {Qt::Key_End, "End"},
    {Qt::Key_Delete, "Delete"}, {Qt::Key_Backspace, "Backspace"},
    {Qt::Key_Space, "Space"},   {Qt::Key_Plus, "Plus"},
    {Qt::Key_Minus, "Minus"},   {Qt::Key_F1, "F1"},
    {Qt::Key_F9, "F9"},         {Qt::Key_F10, "F10"},
    {Qt::Key_F11, "F11"},       {Qt::Key_F12, "F12"},
    {Qt::Key_A, "A"},           {Qt::Key_F, "F"},
    {Qt::Key_O, "O"},           {Qt::Key_X, "X"},
    {Qt::Key_0, "0"},           {Qt::Key_Menu, "Menu"},
};
// The name carries its own plus sign, so that it can be put straight before a key's name: "Ctrl+"
// and "Tab" give "Ctrl+Tab".
struct NamedModifiers {
  Qt::KeyboardModifiers modifiers;
  const char* name;
};
// The plain entry stands twice to weight the draw: two keys in five go without a modifier, one in
// five with each of the others.
const NamedModifiers kModifiers[] = {{Qt::NoModifier, ""},
                                     {Qt::NoModifier, ""},
                                     {Qt::ShiftModifier, "Shift+"},
                                     {Qt::ControlModifier, "Ctrl+"},
                                     {Qt::AltModifier, "Alt+"}};

// Builds a log text such as QPushButton 'name' "label", with the title in square brackets for a
// window. Callers build it before sending the event, because the event may destroy the widget.
// Null is accepted, since EndStep may find a box without any button.
std::string Describe(const QWidget* widget) {
  if (widget == nullptr) return "nothing";
  std::string text = widget->metaObject()->className();
  if (!widget->objectName().isEmpty()) text += " '" + widget->objectName().toStdString() + "'";
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
    text += " \"" + button->text().toStdString() + "\"";
  if (widget->isWindow() && !widget->windowTitle().isEmpty()) text += " [" + widget->windowTitle().toStdString() + "]";
  return text;
}

std::string At(QPoint point) { return "(" + std::to_string(point.x()) + "," + std::to_string(point.y()) + ")"; }

// The widget a click at `point` of `window` reaches, and the point in it.
QWidget* WidgetAt(QWidget* window, QPoint& point) {
  // childAt finds the innermost visible child. QTest expects coordinates relative to the widget it
  // clicks, so the point is converted: for a child at (10, 40), window point (25, 50) becomes (15,
  // 10). Without a child the point stays as it is.
  QWidget* child = window->childAt(point);
  if (child == nullptr) return window;
  point = child->mapFrom(window, point);
  return child;
}

// Types text key by key; QTest's own typing knows ASCII only.
void TypeInto(QWidget* widget, const QString& text) {
  // A key may close the dialog and delete the field in the middle of the text. QPointer turns null
  // then, and the rest is dropped.
  QPointer<QWidget> guard(widget);
  for (const QChar c : text) {
    if (!guard) return;
    if (c.unicode() < 0x80) QTest::keyClick(widget, c.toLatin1());
    else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Gives the focus widget only if it belongs to `window`, otherwise the window itself, so that a
// key meant for one window does not land in another that happens to have the focus.
QWidget* KeyTarget(QWidget* window) {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && focus->window() == window ? focus : window;
}

}  // namespace

RandomRun::RandomRun(const std::string& logPath, const RandomRunLimits& limits)
    : Driver(logPath), limits_(limits), random_(limits.seed) {
  // The seed goes into the log first, so that a run can be started again with the same one.
  Log("seed " + std::to_string(limits.seed) + ", " + std::to_string(limits.seconds) + " s, " +
      std::to_string(limits.actions) + " actions");
}

// Counts towards the limit that Step checks. EndStep writes with Log directly, so its lines carry
// no number and do not count.
void RandomRun::Act(const std::string& what) {
  ++actions_;
  Log("#" + std::to_string(actions_) + " " + what);
}

QPoint RandomRun::PointIn(const QWidget& widget) {
  // A widget may have no width or height yet; Pick is then asked for one value instead of none,
  // and the point is (0, 0). The braces fix the order of the draws, x before y, which a repeated
  // seed relies on.
  const int width = std::max(widget.width(), 1);
  const int height = std::max(widget.height(), 1);
  return {static_cast<int>(Pick(static_cast<std::uint32_t>(width))),
          static_cast<int>(Pick(static_cast<std::uint32_t>(height)))};
}

void RandomRun::Step() {
  // Scheduled first: the action below may wait in a modal dialog, and the
  // next steps must answer it meanwhile.
  ScheduleNext(kStepMs);
  // Whichever limit is reached first starts the ending, and the same step already goes to EndStep.
  if (!ending_ && (actions_ >= limits_.actions || Seconds() >= limits_.seconds)) {
    ending_ = true;
    Log("-- ending after " + std::to_string(actions_) + " actions");
  }
  if (ending_) {
    EndStep();
    return;
  }
  // The order follows what receives input: a menu or an open list lies above the dialog it came
  // from, and a modal dialog blocks the main window.
  if (QWidget* popup = QApplication::activePopupWidget()) {
    PopupAction(popup);
  } else if (QWidget* modal = QApplication::activeModalWidget()) {
    // Message boxes and file dialogs are dialogs too, so they must be recognised before the
    // general DialogAction gets them.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) AnswerBox(box);
    else if (auto* files = qobject_cast<QFileDialog*>(modal)) FileDialogAction(files);
    else DialogAction(modal);
  } else if (QWidget* frame = MainFrame(); frame != nullptr && frame->isVisible()) {
    MainWindowAction(frame);
  }
}

void RandomRun::MainWindowAction(QWidget* frame) {
  QWidget* view = ViewWidget();
  // The bounds are cumulative: below 30 is an accelerator (30 percent), 30 to 41 another key (12
  // percent), 42 to 54 a click (13 percent), and so on. Without a view, rolls from 55 to 81 fail
  // their conditions and fall through to Resize.
  const std::uint32_t roll = Pick(100);
  // The main window is left inactive only when the roll goes to an existing help window, which
  // HelpWindowAction activates itself. From 88 on without a help window, the last branch sends an
  // accelerator instead.
  if (roll < 88 || HelpWindow() == nullptr) Activate(frame);
  if (roll < 30) {
    AcceleratorKey(frame);
  } else if (roll < 42) {
    OtherKey(KeyTarget(frame));
  } else if (roll < 55) {
    Click(frame, Pick(6) == 0 ? Qt::RightButton : Qt::LeftButton);
  } else if (roll < 62 && view != nullptr) {
    DoubleClick(view);
  } else if (roll < 72 && view != nullptr) {
    Drag(view);
  } else if (roll < 82 && view != nullptr) {
    Wheel(view);
  } else if (roll < 86) {
    Resize(frame);
  } else if (roll < 88) {
    const QPoint point = PointIn(*frame);
    Act("hover " + At(point) + " main window");
    // WidgetAt overwrites the point it is given, so it gets a copy.
    QPoint local = point;
    QWidget* target = WidgetAt(frame, local);
    QTest::mouseMove(target, local);
  } else if (QWidget* help = HelpWindow()) {
    HelpWindowAction(help);
  } else {
    AcceleratorKey(frame);
  }
}

// Draws from the accelerator table in the program's own resources, so the keys tried are those the
// program defines. Without a library, a table or any entry it sends an ordinary key instead, which
// also keeps Pick from being called with zero.
void RandomRun::AcceleratorKey(QWidget* frame) {
  const platform::HMODULE library = settings::App().info.LIBRARYHANDLE;
  const VantrelAccelTable* table = library != 0 ? platform::FindAccelTable(library, kMainAccelerators) : nullptr;
  if (table == nullptr || table->entryCount == 0) {
    OtherKey(KeyTarget(frame));
    return;
  }
  const VantrelAccelEntry& entry = table->entries[Pick(table->entryCount)];
  Qt::KeyboardModifiers modifiers;
  std::string name;
  const NamedModifiers parts[] = {
      {Qt::ControlModifier, "Ctrl+"}, {Qt::ShiftModifier, "Shift+"}, {Qt::AltModifier, "Alt+"}};
  const std::uint16_t bits[] = {kAfCtrl, kAfShift, kAfAlt};
  // `bits` and `parts` run in parallel and must keep the same order. An entry with kAfCtrl and
  // kAfShift set gives both modifiers and the name "Ctrl+Shift+".
  for (std::size_t i = 0; i < std::size(bits); ++i) {
    if ((entry.flags & bits[i]) == 0) continue;
    modifiers |= parts[i].modifiers;
    name += parts[i].name;
  }
  const int key = VantrelAccelQtKey(entry);
  name += QKeySequence(key).toString().toStdString();
  QWidget* target = KeyTarget(frame);
  Act("accelerator " + name + " to " + Describe(target));
  QTest::keyClick(target, Qt::Key(key), modifiers);
}

void RandomRun::OtherKey(QWidget* target) {
  const NamedKey& key = kOtherKeys[Pick(std::size(kOtherKeys))];
  const NamedModifiers& modifiers = kModifiers[Pick(std::size(kModifiers))];
  Act(std::string("key ") + modifiers.name + key.name + " to " + Describe(target));
  QTest::keyClick(target, key.key, modifiers.modifiers);
}

void RandomRun::Click(QWidget* window, Qt::MouseButton button) {
  QPoint point = PointIn(*window);
  // Kept for the log, because WidgetAt changes `point` to the coordinates of the child it finds.
  const QPoint inWindow = point;
  QWidget* target = WidgetAt(window, point);
  Act(std::string(button == Qt::RightButton ? "right-click " : "click ") + At(inWindow) + " on " + Describe(target));
  QTest::mouseClick(target, button, Qt::NoModifier, point);
}

void RandomRun::DoubleClick(QWidget* view) {
  const QPoint point = PointIn(*view);
  Act("double-click " + At(point) + " on the view");
  QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, point);
}

void RandomRun::Drag(QWidget* view) {
  const QPoint from = PointIn(*view);
  const QPoint to = PointIn(*view);
  const int moves = 1 + static_cast<int>(Pick(6));
  Act("drag " + At(from) + " to " + At(to) + " in " + std::to_string(moves) + " moves on the view");
  QPointer<QWidget> guard(view);
  QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
  // Multiplying before dividing makes the last movement land exactly on `to`: from (10, 10) to
  // (40, 70) in 3 moves goes through (20, 30) and (30, 50). This matters because the view measures
  // the box by the last movement, not by the release. The guard stops the drag if an event
  // destroys the view.
  for (int i = 1; i <= moves && guard; ++i) QTest::mouseMove(view, from + (to - from) * i / moves);
  if (guard) QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
}

void RandomRun::Wheel(QWidget* view) {
  const QPoint point = PointIn(*view);
  // Gives -3 to 3 notches. Zero is possible and sends a wheel event without any turn.
  const int steps = static_cast<int>(Pick(7)) - 3;
  const Qt::KeyboardModifiers modifiers = Pick(4) == 0 ? Qt::ControlModifier : Qt::NoModifier;
  Act("wheel " + std::to_string(steps) + (modifiers ? " with Ctrl" : "") + " at " + At(point) + " on the view");
  // Qt counts 120 units for one notch of a usual wheel, so 3 notches are 360. The event needs the
  // position both in the view and on the screen.
  QWheelEvent event(QPointF(point), QPointF(view->mapToGlobal(point)), QPoint(), QPoint(0, steps * 120), Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &event);
}

void RandomRun::Resize(QWidget* frame) {
  // Now and then a size so small that nothing fits.
  const bool tiny = Pick(5) == 0;
  // Tiny sizes run from 1x1 to 80x60, the others from 200x150 to 1399x999. The added 1 keeps zero
  // out.
  const int width = tiny ? 1 + static_cast<int>(Pick(80)) : 200 + static_cast<int>(Pick(1200));
  const int height = tiny ? 1 + static_cast<int>(Pick(60)) : 150 + static_cast<int>(Pick(850));
  Act("resize the main window to " + std::to_string(width) + "x" + std::to_string(height));
  frame->resize(width, height);
}

void RandomRun::HelpWindowAction(QWidget* help) {
  // Without activation the focus may stay in the main window, and KeyTarget would then give the
  // help window itself instead of the widget in it that takes keys.
  Activate(help);
  if (Pick(2) == 0) OtherKey(KeyTarget(help));
  else Click(help, Qt::LeftButton);
}

void RandomRun::PopupAction(QWidget* popup) {
  static const NamedKey kMenuKeys[] = {{Qt::Key_Down, "Down"},     {Qt::Key_Down, "Down"}, {Qt::Key_Up, "Up"},
                                       {Qt::Key_Right, "Right"},   {Qt::Key_Left, "Left"}, {Qt::Key_Return, "Return"},
                                       {Qt::Key_Escape, "Escape"}, {Qt::Key_F1, "F1"}};
  // One action in four is a click; the others are menu keys, among which Down stands twice and so
  // comes up in two of eight draws.
  if (Pick(4) == 0) {
    Click(popup, Qt::LeftButton);
    return;
  }
  const NamedKey& key = kMenuKeys[Pick(std::size(kMenuKeys))];
  Act(std::string("menu key ") + key.name + " to " + Describe(popup));
  QTest::keyClick(popup, key.key);
}

void RandomRun::AnswerBox(QMessageBox* box) {
  // Described before the answer, which may destroy the box. Long messages are cut to 120
  // characters.
  const std::string what = Describe(box) + " \"" + box->text().left(120).toStdString() + "\"";
  // Yes here would end the program before the limits are reached, so this question is answered
  // outside the random choice.
  if (IsQuitQuestion(*box)) {
    // Leaving is the end's business.
    Act("No to " + what);
    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    return;
  }
  const QList<QAbstractButton*> buttons = box->buttons();
  // Rolls 0 and 1 click a random button, 2 sends Return and 3 Escape. In a box without buttons, 0
  // and 1 send Return as well.
  const std::uint32_t roll = Pick(4);
  if (roll < 2 && !buttons.isEmpty()) {
    QAbstractButton* button = buttons[static_cast<qsizetype>(Pick(static_cast<std::uint32_t>(buttons.size())))];
    Act("click " + Describe(button) + " in " + what);
    QTest::mouseClick(button, Qt::LeftButton);
  } else {
    const bool escape = roll == 3;
    Act(std::string(escape ? "Escape" : "Return") + " to " + what);
    QTest::keyClick(KeyTarget(box), escape ? Qt::Key_Escape : Qt::Key_Return);
  }
}

void RandomRun::FileDialogAction(QFileDialog* dialog) {
  // Only names typed into the field: clicks could lead anywhere on disk.
  const std::uint32_t roll = Pick(100);
  if (roll < 60) {
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // With no field to type into, Escape closes the dialog rather than leaving the step without
    // effect.
    if (field == nullptr || !field->isVisible()) {
      Act("Escape to the file dialog without a name field");
      QTest::keyClick(KeyTarget(dialog), Qt::Key_Escape);
      return;
    }
    const char* name = kFileNames[Pick(std::size(kFileNames))];
    Act(std::string("file name \"") + name + "\"");
    field->setFocus();
    // With the old name selected, the first character typed replaces it. The name is not confirmed
    // here; a later step may do that with Return.
    field->selectAll();
    TypeInto(field, QString::fromUtf8(name));
  } else {
    // Of the rolls left, 60 to 84 send Return and 85 to 99 Escape.
    const bool escape = roll >= 85;
    Act(std::string(escape ? "Escape" : "Return") + " to the file dialog");
    QTest::keyClick(KeyTarget(dialog), escape ? Qt::Key_Escape : Qt::Key_Return);
  }
}

void RandomRun::TypeText(QWidget* dialog) {
  QWidget* focus = KeyTarget(dialog);
  const char* text = kTexts[Pick(std::size(kTexts))];
  const bool replace = Pick(3) != 0;
  Act(std::string(replace ? "replace with" : "type") + " \"" + text + "\" in " + Describe(focus));
  QPointer<QWidget> guard(focus);
  // Ctrl+A selects what is there, so that the typing replaces it; in one case out of three the
  // text is added to the old content instead. The guard is checked afterwards because this key too
  // can have effects that remove the field.
  if (replace) QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
  if (guard) TypeInto(focus, QString::fromUtf8(text));
}

void RandomRun::DialogAction(QWidget* dialog) {
  // Out of 100 rolls, 35 type a text, 15 send another key, 25 click a control, 13 send Return, 8
  // Escape and 4 F1.
  const std::uint32_t roll = Pick(100);
  if (roll < 35) {
    TypeText(dialog);
  } else if (roll < 50) {
    OtherKey(KeyTarget(dialog));
  } else if (roll < 75) {
    // A control of the dialog: buttons, boxes, lists, tabs.
    std::vector<QWidget*> controls;
    // The search goes through all levels and takes labels and containers too, so a click may hit
    // something that does not react. Controls on a hidden tab page drop out as not visible.
    for (QWidget* child : dialog->findChildren<QWidget*>())
      if (child->isVisible() && child->isEnabled() && child->width() > 0 && child->height() > 0)
        controls.push_back(child);
    if (controls.empty()) {
      Click(dialog, Qt::LeftButton);
      return;
    }
    QWidget* control = controls[Pick(static_cast<std::uint32_t>(controls.size()))];
    const QPoint point = PointIn(*control);
    Act("click " + At(point) + " on " + Describe(control) + " in " + Describe(dialog));
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, point);
  } else if (roll < 88) {
    Act("Return to " + Describe(dialog));
    QTest::keyClick(KeyTarget(dialog), Qt::Key_Return);
  } else if (roll < 96) {
    Act("Escape to " + Describe(dialog));
    QTest::keyClick(KeyTarget(dialog), Qt::Key_Escape);
  } else {
    Act("F1 to " + Describe(dialog));
    QTest::keyClick(KeyTarget(dialog), Qt::Key_F1);
  }
}

void RandomRun::EndStep() {
  // Counts every step of the ending, also those that find nothing to act on, so that a program
  // that hangs without a window is noticed too.
  if (++endSteps_ > kMaxEndSteps) Fail(kNoEnd, "the program did not end after Exit and Yes");
  if (QWidget* popup = QApplication::activePopupWidget()) {
    Log("end: Escape to " + Describe(popup));
    QTest::keyClick(popup, Qt::Key_Escape);
    return;
  }
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr) {
    // Attempts count for one dialog at a time: a new one starts at 0, and the run fails when the
    // count reaches 61. Steps spent on a popup do not add to it.
    if (modal == lastModal_) {
      if (++modalAttempts_ > kMaxModalAttempts) Fail(kDialogStuck, Describe(modal) + " no longer answers");
    } else {
      lastModal_ = modal;
      modalAttempts_ = 0;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      // Yes is meant for the quit question alone; other boxes get their escape button, then the
      // default one, then the first. If there is none, nothing is clicked and the attempts run on
      // until the box counts as stuck.
      QAbstractButton* button = IsQuitQuestion(*box) ? box->button(QMessageBox::Yes) : box->escapeButton();
      if (button == nullptr) button = box->defaultButton();
      if (button == nullptr && !box->buttons().isEmpty()) button = box->buttons().first();
      Log("end: click " + Describe(button) + " in " + Describe(box) + " \"" + box->text().left(120).toStdString() +
          "\"");
      if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
    // Escape as a person would; a dialog that ignores it is asked directly.
    if (modalAttempts_ < 10) {
      Log("end: Escape to " + Describe(modal));
      QTest::keyClick(KeyTarget(modal), Qt::Key_Escape);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      Log("end: reject " + Describe(modal));
      dialog->reject();
    } else {
      Log("end: close " + Describe(modal));
      modal->close();
    }
    return;
  }
  QWidget* frame = MainFrame();
  // The main window is already gone, so there is nothing left to press; the step only counts
  // towards kMaxEndSteps.
  if (frame == nullptr) return;
  Activate(frame);
  Log("end: Exit (F3)");
  // This key brings up the quit question, which may hold this call in its own event loop. The next
  // step, already scheduled, finds the box and clicks Yes.
  QTest::keyClick(KeyTarget(frame), Qt::Key_F3);
}

}  // namespace vantrel::window_test
