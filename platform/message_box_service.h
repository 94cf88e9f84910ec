// Where a message box appears: a real Qt message box in the program, the
// console in vantrel-cli, a script in tests. One service is current at a
// time; ShowMessageBox hands it every box.
#pragma once
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/msgbox.h"

namespace vantrel::platform {

struct MessageBoxRequest {
  HWND owner = 0;
  std::string title;  // line breaks as CR LF
  std::string text;
  std::uint32_t windowId = 0;
  std::uint32_t style = 0;
};

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows the box modally and returns the result of the button pressed.
  virtual std::uint32_t Show(const MessageBoxRequest& box) = 0;
};

// Installs `service` as the current one and returns the previous one.
// Passing null installs the console service on stderr.
std::unique_ptr<MessageBoxService> SetMessageBoxService(std::unique_ptr<MessageBoxService> service);
// The current service; the console service on stderr until one is set.
MessageBoxService& CurrentMessageBoxService();

// The buttons a style shows, in order, as results (kMbidOk, ...).
std::vector<std::uint32_t> MessageBoxButtons(std::uint32_t style);
// The result of the default button of a style.
std::uint32_t MessageBoxDefaultResult(std::uint32_t style);

// vantrel-cli: prints title and text and takes the default button.
class ConsoleMessageBoxService : public MessageBoxService {
 public:
  explicit ConsoleMessageBoxService(std::ostream& out);
  std::uint32_t Show(const MessageBoxRequest& box) override;

 private:
  std::ostream& out_;
};

// Tests: answers from a queue (the default button when the queue is empty)
// and records every box shown.
class ScriptMessageBoxService : public MessageBoxService {
 public:
  struct Shown {
    MessageBoxRequest box;
    std::uint32_t result = 0;
  };
  void QueueAnswer(std::uint32_t result) { answers_.push_back(result); }
  std::uint32_t Show(const MessageBoxRequest& box) override;
  const std::vector<Shown>& shown() const { return shown_; }
  // Script faults: a queued answer that is none of the box's buttons (it is
  // returned all the same).
  const std::vector<std::string>& errors() const { return errors_; }
  void Clear() {
    shown_.clear();
    answers_.clear();
    errors_.clear();
  }

 private:
  std::deque<std::uint32_t> answers_;
  std::vector<Shown> shown_;
  std::vector<std::string> errors_;
};

// The program: a modal QMessageBox (needs a QApplication when a box is
// shown). Style codes choose buttons, icon and default button; critical
// boxes sound the desktop's beep. The buttons are labelled in the language
// of that value (resources/languages.h; the fallback's for an unknown one or
// without one).
std::unique_ptr<MessageBoxService> MakeQtMessageBoxService(std::int32_t language);
std::unique_ptr<MessageBoxService> MakeQtMessageBoxService();

// Installs a service for the lifetime of this object (tests), then restores
// the previous one.
class ScopedMessageBoxService {
 public:
  explicit ScopedMessageBoxService(std::unique_ptr<MessageBoxService> service);
  ~ScopedMessageBoxService();
  ScopedMessageBoxService(const ScopedMessageBoxService&) = delete;
  ScopedMessageBoxService& operator=(const ScopedMessageBoxService&) = delete;

 private:
  std::unique_ptr<MessageBoxService> previous_;
};

}  // namespace vantrel::platform
