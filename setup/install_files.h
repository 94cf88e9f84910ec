// The installed file set and how names are joined to folders.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace vantrel::setup {

// Copied on install and deleted on uninstall, in this order.
inline constexpr std::array<std::string_view, 10> kInstallFiles = {
    "vantrel",     "DLLVntlE.so",  "DLLVntlD.so",  "HLPVntlE.HLP", "HLPVntlD.HLP",
    "FILE_ID.DIZ", "INSTALLE.TXT", "INSTALLD.TXT", "README.TXT",   "LIESMICH.TXT"};
// The first three make the program: without them an install or uninstall
// is incomplete; the text files are only for reading.
inline constexpr std::size_t kProgramFileCount = 3;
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
