#include "setup/progress.h"

#include <chrono>

#include "ids/controls.h"
#include "ids/setup.h"
#include "platform/msgbox.h"
#include "platform/resource_module.h"
#include "resources/languages.h"
#include "setup/setup_message.h"
#include "setup/setup_resources.h"

namespace vantrel::setup {

namespace {
// The slider's increments and the steps that fill it.
constexpr long kSliderIncrements = 100;
constexpr long kProgressSteps = 14;
}  // namespace

using platform::WINMSG;

bool IsProgressDialog(std::uint16_t dialogId) {
  for (const lang::Language& language : lang::Languages())
    for (std::uint32_t id : {ids::setup::kDlgInstallProgress, ids::setup::kDlgUninstallProgress})
      if (dialogId == id + language.setupOffset) return true;
  return false;
}

void ProgressMailbox::Push(std::string text) {
  std::lock_guard lock(mutex_);
  texts_.push_back(std::move(text));
}

std::string ProgressMailbox::Pop() {
  std::lock_guard lock(mutex_);
  if (texts_.empty()) return {};
  std::string text = std::move(texts_.front());
  texts_.pop_front();
  return text;
}

void PROGRESSPARAMS::MarkFinished() {
  std::lock_guard lock(finishMutex_);
  finished_ = true;
  // Notifying under the lock keeps a waiter from returning, and its caller from releasing this
  // object, before the call is through.
  finishedChanged_.notify_all();
}

bool PROGRESSPARAMS::WaitFinished(int milliseconds) {
  std::unique_lock lock(finishMutex_);
  // The condition is tested before waiting, so an end marked earlier returns true at once. False
  // means that the time ran out first, and the caller may wait again.
  return finishedChanged_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return finished_; });
}

platform::DialogProcedure ProgressDialogProcedure(PROGRESSPARAMS& params) {
  return [&params](platform::Dialog& dialog, const platform::DialogEvent& event) {
    if (event.kind == platform::DialogEvent::Kind::kInit) {
      dialog.SetSliderIncrements(ids::setup::kSliderProgress, kSliderIncrements);
      dialog.SetSliderArm(ids::setup::kSliderProgress, 0);
      return true;
    }
    if (event.kind == platform::DialogEvent::Kind::kCommand && event.id == ids::kDidCancel) {
      // Escape and closing the window come here too, but only while "~Stop"
      // can still be pressed.
      if (!dialog.IsEnabled(ids::kDidCancel)) return true;
      params.stop.store(true);
    }
    return false;
  };
}

ProgressWindow::ProgressWindow(platform::Dialog& dialog, PROGRESSPARAMS& params) : dialog_(dialog), params_(params) {}

void ProgressWindow::WindowProc(WINMSG& message) {
  static const platform::DispatchTable<ProgressWindow> table = {
      {ids::setup::SETUPPROGRESS, &ProgressWindow::OnProgress},
      {ids::setup::SETUPERROR, &ProgressWindow::OnError},
      {ids::setup::SETUPNOSTOP, &ProgressWindow::OnNoStop},
      {ids::kDidOk, &ProgressWindow::OnFinished},
  };
  message.handled = table.Dispatch(*this, message);
}

void ProgressWindow::OnProgress(WINMSG& message) {
  const auto step = static_cast<std::int16_t>(message.mp1 & 0xFFFFu);
  dialog_.SetText(ids::setup::kTextStatus, params_.mailbox.Pop());
  dialog_.SetSliderArm(ids::setup::kSliderProgress, step * kSliderIncrements / kProgressSteps);
}

void ProgressWindow::OnError(WINMSG& message) {
  const auto titleId = static_cast<std::uint32_t>(platform::LowWord(message.mp1));
  const auto textId = static_cast<std::uint32_t>(platform::HighWord(message.mp1));
  const auto* appended = reinterpret_cast<const std::string*>(message.mp2);
  const std::uint32_t offset = params_.languageOffset;
  SetupMessage(Handle(), titleId + offset, textId == ids::setup::kStrNone ? ids::setup::kStrNone : textId + offset,
               appended != nullptr ? *appended : std::string(), platform::kMbIconCritical);
}

void ProgressWindow::OnNoStop(WINMSG&) { dialog_.Enable(ids::kDidCancel, false); }

void ProgressWindow::OnFinished(WINMSG&) { dialog_.Dismiss(ids::kDidOk); }

void ProgressReporter::Progress(std::string text, std::int16_t step) {
  params_.mailbox.Push(std::move(text));
  platform::PostMsg(params_.dialog, ids::setup::SETUPPROGRESS,
                    static_cast<platform::MPARAM>(static_cast<std::uint16_t>(step)));
}

void ProgressReporter::Error(std::uint32_t titleId, std::uint32_t textId, const std::string& appended) {
  if (Stopped()) return;
  // The text stays valid: the send returns only when the box is closed.
  platform::SendMsg(params_.dialog, ids::setup::SETUPERROR,
                    platform::MakeLong(static_cast<std::int32_t>(titleId), static_cast<std::int32_t>(textId)),
                    reinterpret_cast<platform::MPARAM>(&appended));
}

bool ProgressReporter::DisableStop() {
  if (Stopped()) return false;
  platform::SendMsg(params_.dialog, ids::setup::SETUPNOSTOP);
  // "~Stop" may have been pressed before the dialog saw the message.
  return !Stopped();
}

void ProgressReporter::Finish() { platform::PostCommand(params_.dialog, ids::kDidOk); }

std::string ProgressReporter::Text(std::uint32_t id) const {
  return platform::LoadResourceString(SetupModule(), id + params_.languageOffset);
}

}  // namespace vantrel::setup
