/*
 * Finds and loads the resource library of the chosen language, and reads style names from a loaded
 * library by consecutive ids. LIBRARYNAME is set before each attempt, so the error box names the
 * last one tried, while LIBRARYHANDLE changes only on success.
 */
#include "settings/resources_loading.h"

#include <string>

#include "common/bounded_text.h"
#include "common/number_format.h"
#include "platform/msgbox.h"
#include "platform/own_strings.h"
#include "resources/languages.h"

namespace vantrel::settings {

bool LOADRESOURCES(APPINFO& info) {
  const lang::Language& language = lang::LanguageOf(info.LANGUAGE);
  info.LANGUAGE = language.value;
  const std::string module = language.library;
  info.LIBRARYNAME = module;

  platform::HMODULE handle = 0;
  std::uint32_t rc = platform::LoadResourceModule(module, handle);
  // Only a missing file leads to the second attempt; another error is reported with the bare
  // module name.
  if (rc == platform::kErrorFileNotFound) {
    info.LIBRARYNAME = CutText(info.WORKINGPATH + "/" + module + ".so");
    rc = platform::LoadResourceModule(info.LIBRARYNAME, handle);
  }
  if (rc != platform::kNoError) {
    platform::TSTRINGLIST titleArguments;
    titleArguments.ADDSTRING(FormatFixed(rc, 0));
    platform::TSTRINGLIST textArguments;
    textArguments.ADDSTRING(info.LIBRARYNAME);
    // Title and text come from the program's own strings, because the language library has just
    // failed to load.
    platform::ShowMessageBox(info.ANCHORBLOCK, platform::kOwnResources, 0, ids::kOwnErrorCode + info.STRINGOFFSET,
                             ids::kOwnErrorOpeningLibrary + info.STRINGOFFSET, &titleArguments, &textArguments, 0,
                             platform::kMbOk | platform::kMbIconCritical);
    return false;
  }
  info.LIBRARYHANDLE = handle;
  return true;
}

std::array<std::string, 24> LoadStyleTableNames(platform::HMODULE library) {
  std::array<std::string, 24> names;
  // Entry i is string kFirstStyleNameId + i, so the library's ids must stay consecutive and in
  // table order.
  for (std::uint32_t i = 0; i < names.size(); ++i)
    names[i] = platform::LoadResourceString(library, kFirstStyleNameId + i);
  return names;
}

}  // namespace vantrel::settings
