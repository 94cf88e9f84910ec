// Runs a program of the build (vantrel-cli above all) as a child process the
// way a user's shell would, but without one: the arguments go to it as they
// are, stdin is /dev/null, and its exit status, stdout and stderr come back.
// Options add environment variables, resource limits, a time limit, or send
// stdout to a file or through a pipe that only counts it.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace vantrel::testing {

struct Limit {
  int resource;  // RLIMIT_AS, RLIMIT_FSIZE
  rlim_t value;
};

// Set by chained calls: CliOptions().Within(30).Into(path).
struct CliOptions {
  std::vector<std::string> env;  // NAME=VALUE, added to the test's environment
  std::vector<Limit> limits;     // set in the child before it starts the program
  std::string outPath;           // stdout into this file, which stays; empty: collected
  bool countOut = false;         // stdout through a pipe, counted; only its last bytes are kept
  int seconds = 0;               // above 0: killed after so long, and the test fails

  CliOptions& Env(std::string nameValue) {
    env.push_back(std::move(nameValue));
    return *this;
  }
  CliOptions& Limited(std::vector<Limit> values) {
    limits = std::move(values);
    return *this;
  }
  CliOptions& Into(std::string path) {
    outPath = std::move(path);
    return *this;
  }
  CliOptions& CountOut() {
    countOut = true;
    return *this;
  }
  CliOptions& Within(int s) {
    seconds = s;
    return *this;
  }
};

struct CliResult {
  int exitCode = -1;  // the exit status, or 128 + the signal that ended it (134: abort, 137: killed, 153: file size)
  std::string out;
  std::string err;
  std::uint64_t outBytes = 0;  // all that it wrote to stdout
};

inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Starts program with stdout and stderr in the given files, or stdout into
// the descriptor outFd when it is not -1. Returns the child's pid.
inline pid_t StartProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::string& outPath = "/dev/null", const std::string& errPath = "/dev/null",
                          const CliOptions& options = {}, int outFd = -1) {
  // Everything the child needs is made before the fork: after it, a
  // threaded test may only call what is safe in a signal handler.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e) {
    bool replaced = false;
    for (const auto& set : options.env) replaced = replaced || std::strncmp(*e, set.c_str(), set.find('=') + 1) == 0;
    if (!replaced) envp.push_back(*e);
  }
  for (const auto& set : options.env) envp.push_back(const_cast<char*>(set.c_str()));
  envp.push_back(nullptr);
  const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int out = outFd != -1 ? outFd : ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  std::fflush(nullptr);  // else buffered output of the test could be written twice
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (in < 0 || out < 0 || err < 0) ::_exit(127);
    ::dup2(in, STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    // The test's own ignored signals must not carry over.
    ::signal(SIGXFSZ, SIG_DFL);
    for (const Limit& limit : options.limits) {
      const rlimit value{limit.value, limit.value};
      if (::setrlimit(limit.resource, &value) != 0) ::_exit(126);
    }
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  for (int fd : {in, outFd != -1 ? -1 : out, err})
    if (fd >= 0) ::close(fd);
  return pid;
}

inline int StatusOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

// Waits for the child: its exit status, or 128 + the signal that ended it.
inline int WaitProgram(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  return StatusOf(status);
}

inline CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                            const CliOptions& options = {}) {
  char folderName[] = "/tmp/vantrel-run-XXXXXX";
  if (::mkdtemp(folderName) == nullptr) {
    ADD_FAILURE() << "no temporary folder for the output of " << program;
    return {};
  }
  const std::filesystem::path folder = folderName;
  const std::string errPath = (folder / "stderr").string();
  const std::string outPath = !options.outPath.empty() ? options.outPath : (folder / "stdout").string();
  CliResult r;
  if (options.countOut) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "no pipe for the output of " << program;
      return r;
    }
    const pid_t pid = StartProgram(program, args, "/dev/null", errPath, options, ends[1]);
    ::close(ends[1]);
    constexpr std::size_t kKept = 4096;
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
      if (n < 0) continue;  // interrupted
      r.outBytes += static_cast<std::uint64_t>(n);
      r.out.append(buffer, static_cast<std::size_t>(n));
      if (r.out.size() > 2 * kKept) r.out.erase(0, r.out.size() - kKept);
    }
    ::close(ends[0]);
    r.exitCode = WaitProgram(pid);
  } else {
    const pid_t pid = StartProgram(program, args, outPath, errPath, options);
    if (options.seconds <= 0) {
      r.exitCode = WaitProgram(pid);
    } else {
      int status = 0;
      bool ended = false;
      for (int waited = 0; waited < options.seconds * 100 && !ended; ++waited) {
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      if (ended) {
        r.exitCode = StatusOf(status);
      } else {
        ::kill(pid, SIGKILL);
        r.exitCode = WaitProgram(pid);
        ADD_FAILURE() << program << " still running after " << options.seconds << " s";
      }
    }
    // A device such as /dev/full has nothing to read back.
    if (std::filesystem::is_regular_file(outPath)) r.out = ReadWhole(outPath);
    r.outBytes = r.out.size();
  }
  r.err = ReadWhole(errPath);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return r;
}

#ifdef VANTREL_CLI
inline CliResult RunCli(const std::vector<std::string>& args, const CliOptions& options = {}) {
  return RunProgram(VANTREL_CLI, args, options);
}
inline pid_t StartCli(const std::vector<std::string>& args) { return StartProgram(VANTREL_CLI, args); }
#endif

}  // namespace vantrel::testing
