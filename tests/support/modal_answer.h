// Answering a modal dialog or message box as a user would, from a timer,
// while the code under test runs it. A widget that never shows, or that the
// answer should have closed and did not, fails the test instead of hanging it.
#pragma once
#include <QWidget>
#include <functional>
#include <type_traits>

namespace vantrel::testing {

struct ModalWait {
  // Only a modal widget inheriting this Qt class counts; null: any.
  const char* className = nullptr;
  // Only once it is the active window and holds the keyboard focus, so
  // that keys sent by the answer reach it.
  bool withKeyboard = false;
  // Looks, 10 ms apart, before the test fails for want of it.
  int tries = 300;
  // The answer only looks: whatever it leaves open is rejected. Otherwise
  // the widget must be gone within 5 s.
  bool closeAfter = false;
};

void AnswerModal(std::function<void(QWidget&)> answer, ModalWait wait = {});

// Takes an answer on QWidget& or QWidget*.
template <typename Answer>
void AnswerModalSoon(Answer answer, ModalWait wait = {}) {
  if constexpr (std::is_invocable_v<Answer&, QWidget&>)
    AnswerModal(std::function<void(QWidget&)>(std::move(answer)), wait);
  else AnswerModal([answer = std::move(answer)](QWidget& modal) mutable { answer(&modal); }, wait);
}

}  // namespace vantrel::testing
