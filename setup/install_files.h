// The installed file set and how names are joined to folders.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "resources/languages.h"

namespace vantrel::setup {

// Copied on install and deleted on uninstall, in this order: the program,
// each language's library, each language's help file, the texts.
inline const std::vector<std::string> kInstallFiles = [] {
  std::vector<std::string> files{"vantrel"};
  for (const lang::Language& language : lang::Languages()) files.push_back(std::string(language.library) + ".so");
  for (const lang::Language& language : lang::Languages()) files.push_back(language.helpFile);
  for (const char* text : {"FILE_ID.DIZ", "INSTALLE.TXT", "INSTALLD.TXT", "README.TXT", "LIESMICH.TXT"})
    files.push_back(text);
  return files;
}();
// The program and the language libraries make the program: without them an
// install or uninstall is incomplete; the other files are only for reading.
inline const std::size_t kProgramFileCount = 1 + lang::Languages().size();
inline bool IsProgramFile(std::string_view name) {
  for (std::size_t i = 0; i < kProgramFileCount; ++i)
    if (kInstallFiles[i] == name) return true;
  return false;
}
// Copied on install, never deleted.
inline constexpr std::string_view kSetupProgramFile = "vantrel-setup";
// The plotter's key file: deleted on uninstall, never copied.
inline constexpr std::string_view kKeyFile = "Vantrel.INI";

// The user profile entries of the plotter.
inline constexpr std::string_view kProfileApplication = "Vantrel";
inline constexpr std::string_view kKeyWorkingPath = "WorkingPath";
inline constexpr std::string_view kKeyVersion = "Version";
inline constexpr std::string_view kKeyLanguage = "Language";
inline constexpr std::string_view kInstalledVersion = "2.1b2";

// The desktop program object.
inline constexpr std::string_view kObjectId = "<VANTREL>";
inline constexpr std::string_view kObjectTitle = "Vantrel v2.1b3";

// folder + "/" + name with one separator, also for the root folder "/".
inline std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (path.empty() || path.back() != '/') path += '/';
  return path + std::string(name);
}

}  // namespace vantrel::setup
