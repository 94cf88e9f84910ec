// A fresh folder under /tmp for one test, removed with everything in it
// afterwards; USER_INI and XDG_DATA_HOME point into it so no test touches a
// real profile or the user's data folder.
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
    userIni_.Set(UserProfile());
    dataHome_.Set(DataHome());
  }
  ~TempFolder() {
    userIni_.Restore();
    dataHome_.Restore();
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
  // The folder XDG_DATA_HOME names: "data" in the folder, made when needed.
  std::string DataHome() const { return File("data"); }
  // Writes `text` to the file `name` in the folder; gives its path.
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string file = File(name);
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // Leaves the folder in place, to be looked at after a failure.
  void Keep() { keep_ = true; }

 private:
  // An environment variable set for the test and put back afterwards.
  class Variable {
   public:
    explicit Variable(const char* name) : name_(name) {}
    void Set(const std::string& value) {
      const char* old = std::getenv(name_);
      had_ = old != nullptr;
      if (old) old_ = old;
      ::setenv(name_, value.c_str(), 1);
    }
    void Restore() const {
      if (had_) {
        ::setenv(name_, old_.c_str(), 1);
      } else {
        ::unsetenv(name_);
      }
    }

   private:
    const char* name_;
    bool had_ = false;
    std::string old_;
  };

  std::filesystem::path path_;
  Variable userIni_{"USER_INI"};
  Variable dataHome_{"XDG_DATA_HOME"};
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
