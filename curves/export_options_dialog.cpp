/*
 * Lets the user choose the column separator and stores it in the application-wide settings.
 * RunExportOptionsDialog loads and runs the dialog; ExportOptionsProcedure presets the controls
 * when it opens and writes the setting only on OK, so leaving it in another way keeps the previous
 * separator.
 */
#include "curves/export_options_dialog.h"

#include "curves/curve_environment.h"
#include "ids/controls.h"
#include "ids/dialogs.h"

namespace vantrel::curves {
namespace {

bool ExportOptionsProcedure(platform::Dialog& dialog, const platform::DialogEvent& event) {
  using Kind = platform::DialogEvent::Kind;
  if (event.kind == Kind::kInit) {
    dialog.SetCheck(ids::kCtlSepTab, 1);
    dialog.SetTextLimit(ids::kCtlSepCharField, 1);
    dialog.SetSpinLimits(ids::kCtlSepCodeSpin, 0, 255);
    dialog.SetSpinValue(ids::kCtlSepCodeSpin, 32);
    return true;
  }
  if (event.kind == Kind::kCommand && event.id == platform::kDidOk) {
    char& separator = settings::App().info.EXPORTSEPARATOR;
    if (dialog.Check(ids::kCtlSepAsciiCode) != 0) {
      // The step through unsigned char keeps the byte of codes above 127 where char is signed: 200
      // is stored as 0xC8.
      separator = static_cast<char>(static_cast<unsigned char>(dialog.SpinValue(ids::kCtlSepCodeSpin)));
    } else if (dialog.Check(ids::kCtlSepTab) != 0) {
      separator = '\t';
    } else {
      const std::string text = dialog.Text(ids::kCtlSepCharField);
      separator = text.empty() ? '\0' : text[0];
    }
    dialog.Dismiss(platform::kDidOk);
    return true;
  }
  return false;
}

}  // namespace

bool RunExportOptionsDialog() {
  std::unique_ptr<platform::Dialog> dialog = LoadLibraryDialog(ids::kDlgExportOptions, &ExportOptionsProcedure);
  // A dialog that cannot be loaded did not end with Cancel: the export goes
  // on with the separator it has.
  if (dialog == nullptr) return true;
  return RunLibraryDialog(*dialog) != platform::kDidCancel;
}

}  // namespace vantrel::curves
