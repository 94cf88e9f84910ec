// Runs a program as a child process under resource limits (setrlimit in the
// child before exec: address space, file size), with its stderr in a file
// and its stdout in a file or, when it is too big to keep, counted through
// a pipe of which only the end is kept.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/robustness/cli_run.h"

namespace vantrel::testing {

struct Limit {
  int resource;  // RLIMIT_AS, RLIMIT_FSIZE
  rlim_t value;
};

struct LimitedResult {
  int status = -1;  // the exit status, or 128 + the signal that ended it (134: abort, 153: file too large)
  std::string err;
  std::string out;             // the whole of stdout, or its last bytes when counted
  std::uint64_t outBytes = 0;  // how much it wrote in all
};

// stdout goes to outPath; empty: through a pipe, counted.
inline LimitedResult RunLimited(const std::string& program, const std::vector<std::string>& args,
                                const std::vector<Limit>& limits, const std::string& folder,
                                const std::string& outPath = "") {
  const std::string err = folder + "/.limited-stderr";
  int pipeEnds[2] = {-1, -1};
  if (outPath.empty() && ::pipe(pipeEnds) != 0) return {};
  std::fflush(nullptr);  // else the child's freopen writes the test's own buffered output again
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (outPath.empty()) {
      ::dup2(pipeEnds[1], STDOUT_FILENO);
      ::close(pipeEnds[0]);
      ::close(pipeEnds[1]);
    } else if (!std::freopen(outPath.c_str(), "w", stdout)) {
      ::_exit(127);
    }
    if (!std::freopen(err.c_str(), "w", stderr)) ::_exit(127);
    // The test's own ignored signals must not carry over.
    ::signal(SIGXFSZ, SIG_DFL);
    for (const Limit& limit : limits) {
      const rlimit value{limit.value, limit.value};
      if (::setrlimit(limit.resource, &value) != 0) ::_exit(126);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  LimitedResult r;
  if (outPath.empty()) {
    ::close(pipeEnds[1]);
    constexpr std::size_t kKept = 4096;
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
      if (n < 0) continue;  // interrupted
      r.outBytes += static_cast<std::uint64_t>(n);
      r.out.append(buffer, static_cast<std::size_t>(n));
      if (r.out.size() > 2 * kKept) r.out.erase(0, r.out.size() - kKept);
    }
    ::close(pipeEnds[0]);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.err = ReadWhole(err);
  std::remove(err.c_str());
  if (!outPath.empty()) {
    r.out = ReadWhole(outPath);
    r.outBytes = r.out.size();
  }
  return r;
}

}  // namespace vantrel::testing
