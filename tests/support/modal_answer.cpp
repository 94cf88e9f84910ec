/*
 * Looks for the active modal widget from single-shot timers, which fire inside the event loop that
 * the modal runs. AnswerModal returns at once, so it has to be called before the code that opens
 * the widget. A miss arms it again with one try fewer; a hit runs the answer, and the widget is
 * then dismissed or checked once more after five seconds.
 */
#include "tests/support/modal_answer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <string>

namespace vantrel::testing {

namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kCloseMilliseconds = 5000;

bool Ready(QWidget* modal, const ModalWait& wait) {
  if (modal == nullptr) return false;
  if (wait.className != nullptr && !modal->inherits(wait.className)) return false;
  if (wait.withKeyboard && (QApplication::activeWindow() != modal || !modal->isAncestorOf(QApplication::focusWidget())))
    return false;
  return true;
}

// Closes the widget from the event loop, as Escape would.
void Dismiss(QWidget* widget) {
  if (widget == nullptr) return;
  // A dialog gets reject, so that its exec returns a rejected result; another widget is just
  // closed.
  QMetaObject::invokeMethod(widget, qobject_cast<QDialog*>(widget) ? "reject" : "close", Qt::QueuedConnection);
}

// A failed wait ends the loops that wait for the widget, so that the test
// ends with its failure.
void GiveUp(QWidget* widget) {
  Dismiss(widget);
  QCoreApplication::exit(1);
}

std::string Wanted(const ModalWait& wait) {
  return wait.className != nullptr ? std::string("modal ") + wait.className : std::string("modal widget");
}

}  // namespace

void AnswerModal(std::function<void(QWidget&)> answer, ModalWait wait) {
  QTimer::singleShot(kPollMilliseconds, [answer = std::move(answer), wait]() mutable {
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!Ready(modal, wait)) {
      if (wait.tries > 0) {
        --wait.tries;
        AnswerModal(std::move(answer), wait);
        return;
      }
      ADD_FAILURE() << "no " << Wanted(wait) << " appeared" << (wait.withKeyboard ? " with the keyboard" : "");
      GiveUp(modal);
      return;
    }
    answer(*modal);
    if (wait.closeAfter) {
      // The answer may have closed or even deleted the widget; the QPointer is null after a
      // deletion.
      if (modal != nullptr && modal->isVisible()) Dismiss(modal);
      return;
    }
    QTimer::singleShot(kCloseMilliseconds, [modal, wait] {
      if (modal == nullptr || !modal->isVisible()) return;
      ADD_FAILURE() << "the " << Wanted(wait) << " is still open";
      GiveUp(modal);
    });
  });
}

}  // namespace vantrel::testing
