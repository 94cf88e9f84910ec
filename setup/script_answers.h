// vantrel-setup --script FILE: answers dialogs and message boxes from a file
// instead of a person, in the order they appear, and prints each one on a
// line of its own: the dialog id (or "message"), the title and the text,
// separated by tabs.
//
// Script lines:
//   ID=TEXT  sets entry field ID of the next dialog to TEXT (to the end of
//            the line, spaces included);
//   NUMBER   presses that button of the current dialog, or answers the
//            current message box with that result (1 OK, 6 Yes, 7 No).
// Blank lines are skipped. A TEXT longer than the field takes is a fault
// that ends the run: that dialog and every later one is cancelled, every
// later message box takes Cancel or No, and nothing more of the script is
// used. Nothing waits for a person: a missing answer
// takes Cancel (dialogs; "~Stop" and "~EXIT" have its id) or Cancel / No
// (message boxes; a box with OK only takes OK) and is reported, like a press
// of a disabled button, which is ignored. A progress dialog ends by itself
// when its work is done; a NUMBER for it is pressed once the first step has
// been shown.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/message_box_service.h"

namespace vantrel::setup {

class ScriptAnswers {
 public:
  // `lines` are the script's lines; `shown` receives the printed lines and
  // `faults` the reports.
  ScriptAnswers(std::vector<std::string> lines, std::ostream& shown, std::ostream& faults);
  ~ScriptAnswers();
  ScriptAnswers(const ScriptAnswers&) = delete;
  ScriptAnswers& operator=(const ScriptAnswers&) = delete;

  // A script longer than this is refused (no script needs a tenth of it; a
  // device such as /dev/zero would otherwise be read until memory runs out).
  static constexpr std::size_t kMaxScriptBytes = 1024 * 1024;
  // The lines of the script; nothing when it cannot be read or is too long
  // (then *tooLong is set).
  static std::optional<std::vector<std::string>> ReadLines(const std::string& path, bool* tooLong = nullptr);

  // Dialogs that end by themselves when their work is done.
  void SetWorkDialog(std::function<bool(std::uint16_t dialogId)> isWorkDialog) {
    isWorkDialog_ = std::move(isWorkDialog);
  }
  // Told of every step a work dialog shows: its status text and slider arm.
  struct Step {
    std::string text;
    long arm = 0;
  };
  void SetStepObserver(std::function<void(const Step&)> observer) { stepObserver_ = std::move(observer); }

  // The services to install; they stay owned by the caller's scope.
  std::unique_ptr<platform::DialogService> MakeDialogService();
  std::unique_ptr<platform::MessageBoxService> MakeMessageBoxService();

  // Ends the run: reports script lines nobody used. Returns the number of
  // reports made.
  int Finish();
  int faults() const { return faultCount_; }
  // True when a fault ended the run early.
  bool Ended() const { return ended_; }

 private:
  friend class ScriptDialogAnswers;
  friend class ScriptMessageBoxAnswers;

  void RunDialog(platform::Dialog& dialog);
  void RunWorkDialog(platform::Dialog& dialog);
  std::uint32_t AnswerMessage(const platform::MessageBoxRequest& box);
  void Report(const std::string& fault);
  // Waits until posted messages arrive (or a short while has passed).
  void WaitForMessages();

  // The next line, if it is a bare number / a field line.
  std::optional<std::uint32_t> PeekNumber() const;
  bool PeekField(std::uint16_t& id, std::string& text) const;

  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::ostream& shown_;
  std::ostream& faults_;
  int faultCount_ = 0;
  bool ended_ = false;
  std::function<bool(std::uint16_t)> isWorkDialog_;
  std::function<void(const Step&)> stepObserver_;

  std::mutex wakeMutex_;
  std::condition_variable wake_;
  bool woken_ = false;
};

}  // namespace vantrel::setup
