// What the dialogs and notebook pages need from the running application:
// the live settings, the application record, strings of the language library
// and the entry-field messages, all owned by the main window.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "settings/app_info.h"
#include "settings/settings.h"

namespace vantrel::shell {

// The application's settings and record; objects at their start-up values
// when the program has none (GSettings, GAppInfo null).
settings::TSETTINGS& LiveSettings();
settings::APPINFO& LiveAppInfo();

std::string LibraryString(std::uint32_t id);

// Loads a template of the language library; null when it lacks it.
std::unique_ptr<platform::Dialog> LoadLibraryDialog(std::uint16_t id, platform::DialogProcedure procedure);
// Runs a dialog of the language library modally; kDidError when it lacks it.
std::uint32_t RunLibraryDialog(std::uint16_t id, platform::DialogProcedure procedure);

// The first fault found in a dialog's fields: a message and the string ids
// of the field names it names, in reading order.
struct FieldFault {
  std::uint32_t message = 0;
  std::vector<std::uint32_t> names;
  friend bool operator==(const FieldFault&, const FieldFault&) = default;
};
// "Entry field error" box with the names filled in, owned by the main window.
void ShowFieldFault(const FieldFault& fault);

}  // namespace vantrel::shell
