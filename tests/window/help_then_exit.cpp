/*
 * Drives the program through one fixed sequence: close any start-up box, press the help key, wait
 * for the help window, then leave with F3 and answer Yes. Each call of Step looks at what is open
 * and does at most one thing, with stage_ remembering how far the sequence has come. Step is
 * entered again while a key press waits in a modal box, so stage_ moves on before F3 is pressed.
 */
#include "tests/window/help_then_exit.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/window/window_parts.h"

namespace vantrel::window_test {

namespace {
constexpr int kStepMs = 20;
constexpr int kMaxWaits = 500;  // ten seconds at each stage
}  // namespace

HelpThenExit::HelpThenExit(const std::string& logPath, int key, Qt::KeyboardModifiers modifiers)
    : Driver(logPath), key_(key), modifiers_(modifiers) {}

void HelpThenExit::Step() {
  ScheduleNext(kStepMs);
  // waited_ returns to zero when stages 1 and 2 begin. The stages from there on share one count,
  // so the exit must complete within 500 steps of the help window showing.
  if (++waited_ > kMaxWaits)
    Fail(kNoEnd, "stage " + std::to_string(stage_) + " did not finish; main window " +
                     (MainFrame() == nullptr     ? "missing"
                      : MainFrame()->isVisible() ? "shown"
                                                 : "hidden") +
                     (QApplication::activeModalWidget() != nullptr ? ", a modal window is open" : ""));
  QWidget* frame = MainFrame();
  QWidget* modal = QApplication::activeModalWidget();
  switch (stage_) {
    case 0:  // the main window is up
      // On a first start the new key file is reported before the window.
      if (auto* box = qobject_cast<QMessageBox*>(modal); box != nullptr && !IsQuitQuestion(*box)) {
        Log("OK to \"" + box->text().toStdString() + "\"");
        QTest::keyClick(box, Qt::Key_Return);
        return;
      }
      if (frame == nullptr || !frame->isVisible() || modal != nullptr) return;
      Activate(frame);
      Log("help key");
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frame, Qt::Key(key_), modifiers_);
      stage_ = 1;
      waited_ = 0;
      return;
    case 1:  // the help window shows
      if (HelpWindow() == nullptr) return;
      helpShown_ = true;
      Log("help window shown");
      stage_ = 2;
      waited_ = 0;
      return;
    default:  // F3 and Yes
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (!IsQuitQuestion(*box)) Fail(kDialogStuck, "an unexpected box: " + box->text().toStdString());
        Log("Yes");
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        return;
      }
      if (frame == nullptr || modal != nullptr || stage_ > 2) return;
      Activate(frame);
      Log("F3");
      // Set before the press, as keyClick may not return until the quit question is answered; a
      // later step could otherwise press F3 again.
      stage_ = 3;
      QTest::keyClick(frame, Qt::Key_F3);
      return;
  }
}

}  // namespace vantrel::window_test
