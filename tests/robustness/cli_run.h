// Runs vantrel-cli as a child process with arguments, optionally killing it
// after a delay, and collects its exit status and output.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace vantrel::testing {

struct CliResult {
  int exitCode = -1;  // -1 when killed
  std::string out;
  std::string err;
};

inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Starts the program; stdout and stderr go to the given files (or
// /dev/null). Returns the child's pid.
inline pid_t StartCli(const std::vector<std::string>& args, const std::string& out = "/dev/null",
                      const std::string& err = "/dev/null") {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) ::_exit(127);
    std::vector<char*> argv{const_cast<char*>(VANTREL_CLI)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(VANTREL_CLI, argv.data());
    ::_exit(127);
  }
  return pid;
}

// Waits for the child; -1 when a signal ended it.
inline int WaitCli(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline CliResult RunCli(const std::vector<std::string>& args, const std::string& folder) {
  const std::string out = folder + "/.stdout";
  const std::string err = folder + "/.stderr";
  CliResult r;
  r.exitCode = WaitCli(StartCli(args, out, err));
  r.out = ReadWhole(out);
  r.err = ReadWhole(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  return r;
}

}  // namespace vantrel::testing
