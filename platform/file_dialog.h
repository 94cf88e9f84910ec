// The standard file dialog for saving: a title, a list of file types, an
// initial folder and file name; the result is the full file name and the
// chosen type. Shown by the current service: Qt's file dialog in the
// program, a queue of answers in tests, Cancel in vantrel-cli.
#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/msgbox.h"

namespace vantrel::platform {

struct FILEDLG {
  std::string title;
  std::vector<std::string> types;  // the first is preselected
  std::string initialFolder;
  std::string initialName;  // may be a pattern such as "*.DAT"
  // Results of OK.
  std::string fullFile;
  std::string type;  // empty when the dialog returned none
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // Shows the dialog for saving; true for OK with a file name in `dialog`.
  virtual bool ShowSave(HWND owner, FILEDLG& dialog) = 0;
};

std::unique_ptr<FileDialogService> SetFileDialogService(std::unique_ptr<FileDialogService> service);
FileDialogService& CurrentFileDialogService();

// The dialog through the current service.
bool ShowSaveFileDialog(HWND owner, FILEDLG& dialog);

// Tests: each dialog takes the next queued answer (a file name and type);
// Cancel when none is queued. Records what was shown.
class ScriptFileDialogService : public FileDialogService {
 public:
  void QueueSave(std::string fullFile, std::string type = {}) { answers_.push_back(Answer{fullFile, type}); }
  bool ShowSave(HWND owner, FILEDLG& dialog) override;
  const std::vector<FILEDLG>& shown() const { return shown_; }

 private:
  struct Answer {
    std::string fullFile;
    std::string type;
  };
  std::deque<std::optional<Answer>> answers_;
  std::vector<FILEDLG> shown_;
};

// The program: Qt's file dialog (needs a QApplication).
std::unique_ptr<FileDialogService> MakeQtFileDialogService();

class ScopedFileDialogService {
 public:
  explicit ScopedFileDialogService(std::unique_ptr<FileDialogService> service);
  ~ScopedFileDialogService();
  ScopedFileDialogService(const ScopedFileDialogService&) = delete;
  ScopedFileDialogService& operator=(const ScopedFileDialogService&) = delete;

 private:
  std::unique_ptr<FileDialogService> previous_;
};

}  // namespace vantrel::platform
