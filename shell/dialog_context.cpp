/*
 * Gives the dialogs one way to reach the live settings, the application record and the language
 * library. The loading, running and message functions take their library handle from LiveAppInfo
 * at each call, so they follow a change of the record.
 */
#include "shell/dialog_context.h"

#include "platform/msgbox.h"
#include "shell/dialog_ids.h"

namespace vantrel::shell {

settings::TSETTINGS& LiveSettings() {
  if (settings::GSettings != nullptr) return *settings::GSettings;
  // One object for all callers: changes made to it stay for later calls, but are not carried over
  // once GSettings is set.
  static settings::TSETTINGS defaults;
  return defaults;
}

settings::APPINFO& LiveAppInfo() {
  if (settings::GAppInfo != nullptr) return *settings::GAppInfo;
  static settings::APPINFO startUpValues;
  return startUpValues;
}

std::string LibraryString(std::uint32_t id) { return platform::LoadResourceString(LiveAppInfo().LIBRARYHANDLE, id); }

std::unique_ptr<platform::Dialog> LoadLibraryDialog(std::uint16_t id, platform::DialogProcedure procedure) {
  return platform::LoadDialog(LiveAppInfo().LIBRARYHANDLE, id, std::move(procedure));
}

std::uint32_t RunLibraryDialog(std::uint16_t id, platform::DialogProcedure procedure) {
  const settings::APPINFO& info = LiveAppInfo();
  return platform::RunDialog(info.FRAMEWINDOW, info.LIBRARYHANDLE, id, std::move(procedure));
}

void ShowFieldFault(const FieldFault& fault) {
  const settings::APPINFO& info = LiveAppInfo();
  // A stack: the name added last fills the first "%s".
  platform::TSTRINGLIST args;
  // For the names {minimum, maximum} the maximum is added first, so the minimum fills the first
  // "%s".
  for (auto it = fault.names.rbegin(); it != fault.names.rend(); ++it) args.ADDSTRING(LibraryString(*it));
  platform::ShowMessageBox(info.ANCHORBLOCK, info.LIBRARYHANDLE, info.FRAMEWINDOW, kStrFieldErrorTitle, fault.message,
                           nullptr, &args, 0, kStyleFieldError);
}

}  // namespace vantrel::shell
