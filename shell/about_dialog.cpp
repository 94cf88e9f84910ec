// The About dialog and its timer.
#include "shell/about_dialog.h"

#include <memory>

#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/strings.h"
#include "platform/dialog.h"
#include "platform/window_system.h"
#include "settings/app_info.h"

namespace vantrel::shell {

namespace {
constexpr std::uint16_t kVersionText = ids::kCtlVersionText;
constexpr std::uint32_t kVersionString = ids::kStrVersion;
}  // namespace

void ShowAboutDialog(platform::HWND owner, platform::HMODULE library, std::int16_t displayTime) {
  std::unique_ptr<platform::Dialog> dialog = platform::LoadDialog(library, ids::kDlgAbout);
  // Without the dialog template nothing is shown, and the caller is not told.
  if (!dialog) return;
  dialog->SetText(kVersionText, platform::LoadResourceString(library, kVersionString));
  // Declared after the dialog and so destroyed before it: the timer's callback holds a plain
  // pointer to the dialog.
  std::unique_ptr<platform::Timer> timer;
  if (displayTime > 0) {
    platform::Dialog* target = dialog.get();
    timer = platform::StartTimer(displayTime, [target] {
      // The user may have closed the dialog before the time ran out; then no second OK is pressed.
      if (!target->dismissed()) target->UserPress(platform::kDidOk);
    });
  }
  platform::ProcessDialog(owner, *dialog);
}

}  // namespace vantrel::shell
