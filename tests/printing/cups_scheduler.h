// A private CUPS scheduler for tests: its own configuration, spool and
// output folders in a temporary folder, run as a child process and stopped
// with the object. Queues print into files of that folder. The scheduler is
// made the one this process (Qt included) and its children talk to.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace vantrel::testing {

class CupsScheduler {
 public:
  CupsScheduler() = default;
  ~CupsScheduler();
  CupsScheduler(const CupsScheduler&) = delete;
  CupsScheduler& operator=(const CupsScheduler&) = delete;

  // Starts the scheduler and waits until it answers. False with the reason.
  bool Start(std::string& error);

  // A queue that turns every job into a PDF file (OutputOf).
  bool AddPdfQueue(const std::string& name, const std::string& description, std::string& error);
  // A queue without a driver: it names no paper form.
  bool AddRawQueue(const std::string& name, const std::string& description, std::string& error);
  bool SetDefault(const std::string& name, std::string& error);

  std::string OutputOf(const std::string& queue) const { return folder_ + "/out/" + queue + ".pdf"; }
  const std::string& Folder() const { return folder_; }

  // Waits until no job is pending or printing; false after `seconds`.
  bool WaitUntilIdle(double seconds = 30.0);
  // The ids of every job the scheduler has seen, finished or not.
  std::vector<std::string> AllJobs();

 private:
  bool Admin(const std::string& arguments, std::string& error);

  std::string folder_;
  pid_t pid_ = -1;
};

// Runs a shell command; its stdout (and stderr) in `output`; the exit status.
int RunCommand(const std::string& command, std::string& output);

}  // namespace vantrel::testing
