// A driver acts on the real program from inside its event loop, one step
// at a time, as a person at the keyboard and mouse would. Each step
// schedules the next before it acts, so that steps go on while an action
// waits in a modal dialog. Everything it does goes to its log, one line per
// action, written at once so that a crash leaves it complete.
#pragma once
#include <chrono>
#include <cstdio>
#include <string>

namespace vantrel::window_test {

// Exit codes of the driver program besides the program's own.
inline constexpr int kDialogStuck = 3;     // a dialog or box no longer answered
inline constexpr int kNoEnd = 4;           // the program did not end in time
inline constexpr int kEndedEarly = 5;      // the program ended before the driver asked it to
inline constexpr int kHelpNeverShown = 6;  // the help window did not open

class Driver {
 public:
  explicit Driver(const std::string& logPath);
  virtual ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Called once the application object exists: schedules the first step.
  void Start();
  // What the driver program returns once the program has ended normally.
  virtual int Outcome() const = 0;

 protected:
  virtual void Step() = 0;
  void Log(const std::string& line);
  // Logs the reason and ends the process at once with `code`.
  [[noreturn]] void Fail(int code, const std::string& reason);
  void ScheduleNext(int milliseconds);
  double Seconds() const;

 private:
  std::FILE* log_ = nullptr;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace vantrel::window_test
