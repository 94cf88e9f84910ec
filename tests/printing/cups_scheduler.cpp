// The private scheduler. cupsd refuses to run its filters as root, so the
// spool folders belong to the lp user, as on a normal system.
#include "cups_scheduler.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace vantrel::testing {

namespace {

// Runs a throwaway cupsd and drives it through the lpadmin and lpstat command lines. Start makes
// the folder tree, writes both configuration files, points CUPS_SERVER at the private socket,
// forks cupsd and polls until lpstat gets an answer. The queue, waiting and listing methods rely
// on that CUPS_SERVER value, so Start has to come first. folder_ and pid_ record how far Start
// got, and the destructor cleans up from them even after a failed start.
bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out);
}

// A file that cannot be opened gives an empty string, so Start can append logs that cupsd may not
// have created yet.
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// -1 means there is no exit status: the pipe could not be opened or the command was ended by a
// signal. The output is kept on failure too, and Admin puts it into its error.
int RunCommand(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return -1;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool CupsScheduler::Start(std::string& error) {
  if (access("/usr/sbin/cupsd", X_OK) != 0) {
    error = "/usr/sbin/cupsd is missing: install the packages of scripts/install-deps.sh";
    return false;
  }
  const passwd* lp = getpwnam("lp");
  if (lp == nullptr) {
    error = "there is no user lp for the scheduler's filters";
    return false;
  }
  char pattern[] = "/tmp/vantrel-cups-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    error = "no temporary folder for the scheduler";
    return false;
  }
  folder_ = pattern;
  // mkdtemp makes the folder with mode 0700; without this the filters, running as lp, could not
  // reach the spool inside it.
  chmod(folder_.c_str(), 0755);
  for (const char* sub : {"/spool", "/spool/tmp", "/cache", "/state", "/log", "/out"}) {
    const std::string path = folder_ + sub;
    mkdir(path.c_str(), 0755);
    // Giving a folder to another user normally takes root, so a failed chown counts as an error
    // only when running as root.
    if (std::string(sub) != "/state" && std::string(sub) != "/log" &&
        chown(path.c_str(), lp->pw_uid, lp->pw_gid) != 0 && geteuid() == 0) {
      error = "cannot give " + path + " to the user lp";
      return false;
    }
  }
  const std::string& d = folder_;
  const bool written =
      WriteText(d + "/cupsd.conf", "Listen " + d +
                                       "/cups.sock\nLogLevel warn\n<Location />\n Order allow,deny\n"
                                       " Allow all\n</Location>\n<Location /admin>\n Order allow,deny\n Allow all\n"
                                       "</Location>\n") &&
      WriteText(d + "/cups-files.conf", "ServerRoot " + d + "\nRequestRoot " + d + "/spool\nCacheDir " + d +
                                            "/cache\nStateDir " + d + "/state\nErrorLog " + d +
                                            "/log/error_log\nAccessLog " + d + "/log/access_log\nPageLog " + d +
                                            "/log/page_log\nTempDir " + d +
                                            "/spool/tmp\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                            "User lp\nGroup lp\nSystemGroup root\nFileDevice Yes\n");
  if (!written) {
    error = "cannot write the scheduler's configuration in " + d;
    return false;
  }
  // Set before the fork and the first lpstat: child processes inherit it and so talk to this
  // socket instead of the system's scheduler.
  setenv("CUPS_SERVER", (d + "/cups.sock").c_str(), 1);

  pid_ = fork();
  if (pid_ < 0) {
    error = "cannot start a process for cupsd";
    return false;
  }
  if (pid_ == 0) {
    const int log = open((d + "/log/cupsd.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
    }
    // -f keeps cupsd in the foreground, so pid_ stays the scheduler's own process for waitpid and
    // kill.
    execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", (d + "/cupsd.conf").c_str(), "-s", (d + "/cups-files.conf").c_str(),
          static_cast<char*>(nullptr));
    // Reached only if execl failed. _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
  }
  for (int i = 0; i < 200; ++i) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // The child is already reaped, so the destructor must not signal a number that may be
      // reused.
      pid_ = -1;
      error = "cupsd ended at once: " + ReadText(d + "/log/cupsd.out") + ReadText(d + "/log/error_log");
      return false;
    }
    std::string output;
    if (access((d + "/cups.sock").c_str(), F_OK) == 0 && RunCommand("lpstat -r", output) == 0 &&
        output.find("is running") != std::string::npos && output.find("not") == std::string::npos)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  error = "cupsd did not answer within 10 s: " + ReadText(d + "/log/error_log");
  return false;
}

CupsScheduler::~CupsScheduler() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    // Waits for the end of cupsd so that it no longer writes into the folder when rm runs.
    waitpid(pid_, &status, 0);
  }
  if (!folder_.empty()) {
    std::string output;
    RunCommand("rm -rf '" + folder_ + "'", output);
  }
}

bool CupsScheduler::Admin(const std::string& arguments, std::string& error) {
  std::string output;
  if (RunCommand("lpadmin " + arguments, output) == 0) return true;
  error = "lpadmin " + arguments + ": " + output;
  return false;
}

bool CupsScheduler::AddPdfQueue(const std::string& name, const std::string& description, std::string& error) {
  return Admin("-p " + name + " -E -v file://" + OutputOf(name) +
                   " -m lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd -D '" + description + "'",
               error);
}

// With the name "R" the output goes to out/R.raw, which is not the path OutputOf returns.
bool CupsScheduler::AddRawQueue(const std::string& name, const std::string& description, std::string& error) {
  return Admin("-p " + name + " -E -v file://" + folder_ + "/out/" + name + ".raw -D '" + description + "'", error);
}

bool CupsScheduler::SetDefault(const std::string& name, std::string& error) { return Admin("-d " + name, error); }

bool CupsScheduler::WaitUntilIdle(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    std::string output;
    // A failed lpstat counts as still busy, so the loop asks again.
    if (RunCommand("lpstat -o", output) == 0 && output.find_first_not_of(" \n") == std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

std::vector<std::string> CupsScheduler::AllJobs() {
  std::string output;
  RunCommand("lpstat -W all -o", output);
  std::vector<std::string> jobs;
  std::istringstream lines(output);
  // Keeps the first word: a line such as "PDF-1 lp 1024" gives "PDF-1".
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) jobs.push_back(line.substr(0, line.find(' ')));
  return jobs;
}

}  // namespace vantrel::testing
