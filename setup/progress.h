// The progress dialog (304/305 plus the language offset) and what the worker
// thread shares with it: PROGRESSPARAMS with the stop flag and a mailbox
// for the step texts, and the window object that answers SETUPPROGRESS,
// SETUPERROR and SETUPNOSTOP on the dialog's thread.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/profile.h"
#include "platform/window.h"

namespace vantrel::setup {

// Whether a dialog id is one of the progress dialogs (304/305, English or
// German): they end by themselves when their work is done.
bool IsProgressDialog(std::uint16_t dialogId);

// Step texts wait here until the dialog shows them, so a posted message
// carries no pointer that could outlive its text.
class ProgressMailbox {
 public:
  void Push(std::string text);
  std::string Pop();  // empty when nothing waits

 private:
  std::mutex mutex_;
  std::deque<std::string> texts_;
};

// What a worker gets. It lives in the calling sequence until the worker has
// ended.
struct PROGRESSPARAMS {
  platform::HWND dialog = 0;
  std::string sourceFolder;  // install: where the files come from; uninstall: the installed folder
  std::string targetFolder;  // install only
  std::uint32_t languageOffset = 0;
  platform::Profile* profile = nullptr;     // the user profile the sequence opened
  std::vector<std::string> installedFiles;  // uninstall: what the folder's manifest lists
  ProgressMailbox mailbox;
  std::atomic<bool> stop{false};  // raised by "~Stop"; the worker ends at its next check
  // Set by the worker when the program could not be copied or deleted; read
  // once it has ended.
  bool incomplete = false;

  // The worker's end, waited for by the sequence.
  void MarkFinished();
  bool WaitFinished(int milliseconds);

 private:
  std::mutex finishMutex_;
  std::condition_variable finishedChanged_;
  bool finished_ = false;
};

// The dialog procedure of 304/305: the slider starts at 0 of 100
// increments; "~Stop" raises the stop flag before it ends the dialog.
platform::DialogProcedure ProgressDialogProcedure(PROGRESSPARAMS& params);

// The window behind PROGRESSPARAMS.dialog while the dialog runs.
class ProgressWindow : public platform::WindowObject {
 public:
  ProgressWindow(platform::Dialog& dialog, PROGRESSPARAMS& params);
  void WindowProc(platform::WINMSG& message) override;

 private:
  void OnProgress(platform::WINMSG& message);
  void OnError(platform::WINMSG& message);
  void OnNoStop(platform::WINMSG& message);
  void OnFinished(platform::WINMSG& message);

  platform::Dialog& dialog_;
  PROGRESSPARAMS& params_;
};

// The worker's side: every report goes by message to the dialog.
class ProgressReporter {
 public:
  explicit ProgressReporter(PROGRESSPARAMS& params) : params_(params) {}
  bool Stopped() const { return params_.stop.load(); }
  // Posts SETUPPROGRESS(text, step).
  void Progress(std::string text, std::int16_t step);
  // Sends SETUPERROR: returns when the user has closed the message box.
  // Ids without the language offset. Nothing is shown once stopped.
  void Error(std::uint32_t titleId, std::uint32_t textId, const std::string& appended);
  // Disables "~Stop"; false when the worker was stopped before that.
  bool DisableStop();
  // Posts the OK command that ends the dialog with 12324.
  void Finish();
  // A text of setup's table in the chosen language.
  std::string Text(std::uint32_t id) const;

 private:
  PROGRESSPARAMS& params_;
};

}  // namespace vantrel::setup
