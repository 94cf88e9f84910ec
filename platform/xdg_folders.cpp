/*
 * Finds the user's data folder from the environment and makes the program's own folder below it; a
 * missing variable or a file system error comes back as an empty string or false.
 */
#include "platform/xdg_folders.h"

#include <cstdlib>
#include <filesystem>

namespace vantrel::platform {

namespace fs = std::filesystem;

std::string DataHomeFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is invalid and ignored.
  if (xdg != nullptr && *xdg == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return (fs::path(home) / ".local" / "share").string();
  return {};
}

std::string MakeDefaultWorkingFolder() {
  const std::string dataHome = DataHomeFolder();
  if (dataHome.empty()) return {};
  const std::string folder = (fs::path(dataHome) / "vantrel").string();
  std::error_code error;
  fs::create_directories(folder, error);
  // IsFolder decides, not `error`, so a folder that was there already counts as success.
  return IsFolder(folder) ? folder : std::string();
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

}  // namespace vantrel::platform
