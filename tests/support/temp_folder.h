// A fresh folder under /tmp for one test, removed with everything in it
// afterwards; USER_INI points into it so no test touches a real profile.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vantrel::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-settings-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    const char* old = std::getenv("USER_INI");
    hadUserIni_ = old != nullptr;
    if (old) oldUserIni_ = old;
    ::setenv("USER_INI", (path_ / "OS2.INI").c_str(), 1);
  }
  ~TempFolder() {
    if (hadUserIni_) {
      ::setenv("USER_INI", oldUserIni_.c_str(), 1);
    } else {
      ::unsetenv("USER_INI");
    }
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool hadUserIni_ = false;
  std::string oldUserIni_;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace vantrel::testing
