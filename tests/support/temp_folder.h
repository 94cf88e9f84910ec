// A fresh folder under /tmp for one test, removed with everything in it
// afterwards; USER_INI points into it so no test touches a real profile.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace vantrel::testing {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "vantrel-settings") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder: " + pattern);
    path_ = pattern;
    const char* old = std::getenv("USER_INI");
    hadUserIni_ = old != nullptr;
    if (old) oldUserIni_ = old;
    ::setenv("USER_INI", UserProfile().c_str(), 1);
  }
  ~TempFolder() {
    if (hadUserIni_) {
      ::setenv("USER_INI", oldUserIni_.c_str(), 1);
    } else {
      ::unsetenv("USER_INI");
    }
    if (keep_) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& Path() const { return path_; }
  // The user profile USER_INI names: "OS2.INI" in the folder.
  std::string UserProfile() const { return File("OS2.INI"); }
  // Writes `text` to the file `name` in the folder; gives its path.
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string file = File(name);
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // Leaves the folder in place, to be looked at after a failure.
  void Keep() { keep_ = true; }

 private:
  std::filesystem::path path_;
  bool hadUserIni_ = false;
  std::string oldUserIni_;
  bool keep_ = false;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace vantrel::testing
