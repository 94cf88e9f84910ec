// The driver's scheduling and log.
#include "tests/window/driver.h"

#include <QTimer>
#include <cstdlib>

namespace vantrel::window_test {

Driver::Driver(const std::string& logPath) : start_(std::chrono::steady_clock::now()) {
  log_ = std::fopen(logPath.c_str(), "w");
}

Driver::~Driver() {
  if (log_ != nullptr) std::fclose(log_);
}

void Driver::Start() {
  // Restarted here so that time limits and log times count from the start of the steps, not from
  // construction.
  start_ = std::chrono::steady_clock::now();
  ScheduleNext(0);
}

void Driver::ScheduleNext(int milliseconds) {
  // The callback holds a bare this, so the driver must outlive the event loop.
  QTimer::singleShot(milliseconds, [this] { Step(); });
}

void Driver::Log(const std::string& line) {
  if (log_ == nullptr) return;
  std::fprintf(log_, "%8.3f %s\n", Seconds(), line.c_str());
  std::fflush(log_);
}

void Driver::Fail(int code, const std::string& reason) {
  Log("FAIL " + reason);
  std::fprintf(stderr, "window driver: %s\n", reason.c_str());
  std::fflush(stderr);
  // _Exit runs no destructors and need not flush buffers, which is why both outputs are flushed
  // first.
  std::_Exit(code);
}

double Driver::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace vantrel::window_test
