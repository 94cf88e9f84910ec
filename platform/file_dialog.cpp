// The current file dialog service and the scripted one.
#include "platform/file_dialog.h"

namespace vantrel::platform {

namespace {

// vantrel-cli has no one to ask: every dialog is cancelled.
class CancelFileDialogService : public FileDialogService {
 public:
  // Returns without touching the FILEDLG, so its result fields keep what the caller put there.
  bool ShowSave(HWND, FILEDLG&) override { return false; }
};

std::unique_ptr<FileDialogService>& Current() {
  static std::unique_ptr<FileDialogService> service = std::make_unique<CancelFileDialogService>();
  return service;
}

}  // namespace

std::unique_ptr<FileDialogService> SetFileDialogService(std::unique_ptr<FileDialogService> service) {
  // Null is replaced by the cancelling service, so the slot is not left empty and
  // CurrentFileDialogService can dereference it without a test.
  if (!service) service = std::make_unique<CancelFileDialogService>();
  std::swap(service, Current());
  return service;
}

FileDialogService& CurrentFileDialogService() { return *Current(); }

bool ShowSaveFileDialog(HWND owner, FILEDLG& dialog) { return CurrentFileDialogService().ShowSave(owner, dialog); }

bool ScriptFileDialogService::ShowSave(HWND, FILEDLG& dialog) {
  // Copied before any answer is written, so shown() holds the dialog as it was asked for, not its
  // results.
  shown_.push_back(dialog);
  if (answers_.empty()) return false;
  std::optional<Answer> answer = answers_.front();
  answers_.pop_front();
  // An entry without a value means Cancel. It is used up like any other answer, and the dialog
  // stays unchanged.
  if (!answer) return false;
  dialog.fullFile = answer->fullFile;
  dialog.type = answer->type;
  return true;
}

ScopedFileDialogService::ScopedFileDialogService(std::unique_ptr<FileDialogService> service)
    : previous_(SetFileDialogService(std::move(service))) {}

// Puts the previous service back and destroys the one this scope installed, so scopes must end in
// reverse order.
ScopedFileDialogService::~ScopedFileDialogService() { SetFileDialogService(std::move(previous_)); }

}  // namespace vantrel::platform
