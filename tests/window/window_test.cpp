// The real program as its own process, offscreen, driven from inside
// (vantrel-window-driver): it must end with status 0 after help, and a
// randomised run must end through Exit without a crash, a sanitizer report
// or a dialog that stops answering, leaving a key file that loads.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "settings/key_file.h"
#include "tests/support/temp_folder.h"

namespace vantrel::window_test {
namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened reads as an empty string, so a driver that ended
// before writing its log still gives a report.
std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// With 100 lines and a count of 60 the copy starts at index 40. The size is compared before
// subtracting because the difference is unsigned and would wrap for a shorter text, which is
// returned in full.
std::string LastLines(const std::string& text, std::size_t count) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string out;
  for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) out += lines[i] + "\n";
  return out;
}

struct Finished {
  int status = -1;  // exit status, or -(signal number)
  std::string errors;
  std::string log;
  // The sign of status tells the two endings apart: -11 reads as "killed by signal 11", 3 as "exit
  // status 3".
  std::string Describe() const {
    return (status < 0 ? "killed by signal " + std::to_string(-status) : "exit status " + std::to_string(status)) +
           "\n--- stderr\n" + LastLines(errors, 60) + "--- last actions\n" + LastLines(log, 80);
  }
};

// A working folder, user profile, home and a print server that is not
// there, all of the run's own.
class WindowRun : public ::testing::Test {
 protected:
  WindowRun() { fs::create_directories(folder_ / "home"); }
  // The body runs before the members are destroyed, so Keep still reaches a living temp_. Tests
  // set keep_ as their last step, once their checks are done.
  ~WindowRun() override {
    if (!keep_) return;
    std::cerr << "kept for a look: " << folder_ << '\n';
    temp_.Keep();
  }

  void WriteProfile(int language, int logoTime) {
    // The stream is a temporary: it replaces an earlier profile and is closed at the end of the
    // statement, so the file is complete before Run starts the driver.
    std::ofstream(folder_ / "OS2.INI") << "[Vantrel]\nWorkingPath=" << folder_.string() << "\nLanguage=" << language
                                       << "\n[PM_ControlPanel]\nLogoDisplayTime=" << logoTime << "\n";
  }

  std::vector<std::string> Environment() const {
    const std::vector<std::string> own = {
        "USER_INI=" + (folder_ / "OS2.INI").string(),
        "HOME=" + (folder_ / "home").string(),
        "XDG_CONFIG_HOME=" + (folder_ / "home" / ".config").string(),
        "XDG_DATA_HOME=" + (folder_ / "home" / ".local" / "share").string(),
        "QT_QPA_PLATFORM=offscreen",
        // No print queues: a run must not print on the machine's printers.
        "CUPS_SERVER=" + (folder_ / "no-print-server").string(),
    };
    // An inherited entry of the same name would be the one the program reads.
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string_view inherited = *entry;
      const auto sameName = [&](const std::string& set) {
        return inherited.substr(0, inherited.find('=') + 1) == std::string_view(set).substr(0, set.find('=') + 1);
      };
      if (std::none_of(own.begin(), own.end(), sameName)) env.emplace_back(inherited);
    }
    env.insert(env.end(), own.begin(), own.end());
    return env;
  }

  // Runs the driver once as a child process and waits for it to end. The log path follows args as
  // the last argument, stderr is caught in a file, and both files are read only after the wait,
  // when the child can write no more.
  Finished Run(const std::vector<std::string>& args) {
    const fs::path log = folder_ / "actions.log";
    const fs::path errors = folder_ / "stderr.txt";
    std::vector<std::string> env = Environment();
    const pid_t pid = ::fork();
    if (pid == 0) {
      // Status 127 is reported when the child could not become the driver. _exit leaves without
      // running exit handlers or flushing stream buffers copied from the test process.
      if (!std::freopen("/dev/null", "w", stdout) || !std::freopen(errors.c_str(), "w", stderr)) ::_exit(127);
      std::vector<char*> argv{const_cast<char*>(VANTREL_WINDOW_DRIVER)};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(const_cast<char*>(log.c_str()));
      argv.push_back(nullptr);
      // These pointers lead into the strings of env, which must stay unchanged until execve has
      // taken them; the null entry marks the end of the list.
      std::vector<char*> envp;
      for (auto& e : env) envp.push_back(e.data());
      envp.push_back(nullptr);
      ::chdir(folder_.c_str());
      ::execve(VANTREL_WINDOW_DRIVER, argv.data(), envp.data());
      ::_exit(127);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    Finished finished;
    // An end by signal 11 becomes -11, so a crash can never pass for an exit status, which is not
    // negative.
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    finished.errors = ReadWhole(errors);
    finished.log = ReadWhole(log);
    return finished;
  }

  std::vector<std::string> DamagedFiles() const {
    std::vector<std::string> found;
    // The mark may stand anywhere in the file name, so names with something after it are found
    // too, in subfolders as well.
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
      if (entry.path().filename().string().find(".damaged") != std::string::npos)
        found.push_back(entry.path().string());
    return found;
  }

  // Must stay declared before folder_, whose initialiser asks it for the path; members are
  // initialised in the order of declaration.
  vantrel::testing::TempFolder temp_{"vantrel-window"};
  const fs::path folder_ = temp_.Path();
  bool keep_ = false;
};

// Help used to crash the program at exit, after its settings were saved.
TEST_F(WindowRun, ExitAfterHelpEndsWithStatusZero) {
  for (const char* key : {"F4", "Ctrl+F1"}) {
    SCOPED_TRACE(key);
    WriteProfile(2, 0);
    const Finished finished = Run({"--help-then-exit", key});
    EXPECT_EQ(finished.status, 0) << finished.Describe();
    // Status 0 alone would also be reached by a run in which the key opened nothing, so the log
    // has to show that help was on screen.
    EXPECT_NE(finished.log.find("help window shown"), std::string::npos) << finished.Describe();
    EXPECT_TRUE(fs::exists(folder_ / "Vantrel.INI"));
    if (HasFailure()) keep_ = true;
  }
}

TEST_F(WindowRun, RandomActionsEndThroughExitAndLeaveAKeyFileThatLoads) {
  const char* seedText = std::getenv("VANTREL_WINDOW_SEED");
  const std::string seed = seedText != nullptr && *seedText != '\0' ? seedText : "19";
  // The seed picks the language and whether the logo waits to be closed.
  const unsigned long number = std::strtoul(seed.c_str(), nullptr, 10);
  WriteProfile(number % 2 == 0 ? 2 : 1, number % 3 == 0 ? 0 : -1);
  // The longer runs of the sanitizer stage take more actions.
  const char* actionsText = std::getenv("VANTREL_WINDOW_ACTIONS");
  const std::string actions =
      actionsText != nullptr && *actionsText != '\0' ? actionsText : std::to_string(VANTREL_RANDOM_WINDOW_ACTIONS);
  const std::vector<std::string> args = {"--random", seed, std::to_string(VANTREL_RANDOM_WINDOW_SECONDS), actions};
  const Finished finished = Run(args);
  const std::string replay = "seed " + seed + "; replay with VANTREL_WINDOW_SEED=" + seed +
                             " VANTREL_WINDOW_ACTIONS=" + actions + " (or " + VANTREL_WINDOW_DRIVER + " --random " +
                             seed + " ... LOG in this folder)";
  EXPECT_EQ(finished.status, 0) << replay << '\n' << finished.Describe();

  const std::string keyFile = (folder_ / "Vantrel.INI").string();
  EXPECT_TRUE(fs::exists(keyFile)) << replay;
  settings::TSETTINGS loaded;
  settings::APPINFO info;
  EXPECT_EQ(settings::LoadKeyFile(loaded, info, keyFile, platform::ProfileOpenMode::ReadOnly),
            settings::KeyFileLoad::Loaded)
      << replay << "\n"
      << ReadWhole(keyFile).substr(0, 2000);
  EXPECT_EQ(DamagedFiles(), std::vector<std::string>{}) << replay;
  if (HasFailure()) keep_ = true;
}

// Whether the process has installed its handler for the signal (its bit in
// SigCgt of /proc/PID/status): only then does a signal test the program and
// not the default action.
bool Catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

// Logout, shutdown, kill and Ctrl+C end the program as Exit does: the
// settings are saved whole, while the first start's message box is still
// open as well as later, with the window up.
TEST_F(WindowRun, EndedBySignalsTheProgramSavesItsSettings) {
  struct Case {
    int signal;
    bool keyFileBefore;       // false: the first start
    bool afterStart = false;  // sent while the start-up logo is shown (for a minute, before the loop runs)
  } cases[] = {{SIGTERM, false}, {SIGTERM, true}, {SIGHUP, true}, {SIGINT, true}, {SIGTERM, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.signal) + (c.keyFileBefore ? " running" : " first start"));
    WriteProfile(2, c.afterStart ? 60000 : 0);
    const fs::path keyFile = folder_ / "Vantrel.INI";
    fs::remove(keyFile);
    settings::TSETTINGS stored;
    stored.RANGES.XY = {-2, -1, 2, 1};
    settings::APPINFO info;
    info.KEYFILEPATH = keyFile.string();
    if (c.keyFileBefore) {
      ASSERT_TRUE(settings::SaveSettings(stored, info));
    }

    std::vector<std::string> env = Environment();
    std::vector<char*> envp;
    for (auto& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (!std::freopen("/dev/null", "w", stderr) || ::chdir(folder_.c_str()) != 0) ::_exit(127);
      char* argv[] = {const_cast<char*>(VANTREL_PROGRAM), nullptr};
      ::execve(VANTREL_PROGRAM, argv, envp.data());
      ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    // Waits for the start, not for a time: fails only if it never comes.
    for (int tries = 0; tries < 3000 && !Catches(pid, c.signal); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(Catches(pid, c.signal));
    for (int tries = 0; c.afterStart && tries < 3000 && !fs::exists(keyFile); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (c.afterStart) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(pid, c.signal);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    settings::TSETTINGS read;
    EXPECT_EQ(settings::LoadKeyFile(read, info, keyFile.string(), platform::ProfileOpenMode::ReadOnly),
              settings::KeyFileLoad::Loaded);
    if (c.keyFileBefore) {
      EXPECT_EQ(read.RANGES.XY, stored.RANGES.XY);
    }
  }
}

}  // namespace
}  // namespace vantrel::window_test
