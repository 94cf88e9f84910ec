// A throw-away world for one setup test: HOME, XDG_DATA_HOME,
// XDG_CONFIG_HOME and USER_INI point into a fresh folder under /tmp, and the
// current folder is restored afterwards (install changes into the target).
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

namespace vantrel::testing {

class SetupEnvironment {
 public:
  SetupEnvironment() {
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::create_directories(root_ / "home");
    Set("HOME", (root_ / "home").string());
    Set("XDG_DATA_HOME", (root_ / "data").string());
    Set("XDG_CONFIG_HOME", (root_ / "config").string());
  }
  ~SetupEnvironment() {
    std::filesystem::current_path(previousFolder_);
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }
  SetupEnvironment(const SetupEnvironment&) = delete;
  SetupEnvironment& operator=(const SetupEnvironment&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Home() const { return root_ / "home"; }
  std::filesystem::path UserProfile() const { return root_ / "OS2.INI"; }
  std::filesystem::path DesktopEntry() const { return root_ / "data" / "applications" / "vantrel.desktop"; }

 private:
  void Set(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv(name.c_str(), value.c_str(), 1);
  }

  TempFolder folder_{"vantrel-setup"};  // USER_INI is its "OS2.INI"
  const std::filesystem::path root_ = folder_.Path();
  std::filesystem::path previousFolder_;
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace vantrel::testing
