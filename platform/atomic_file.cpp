// Atomic replacement of a file: an unnamed temporary file (O_TMPFILE) in the
// target's folder gets a name only for the instant between its link and the
// rename over the target, and those two steps run in a child process that a
// kill of the writer does not stop; so a kill at any moment leaves nothing
// behind. Where the file system has no unnamed files, a named one is used.
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

namespace vantrel::platform {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinkHops = 40;

// Follows symbolic links from path to the file they finally name, which need
// not exist. Empty with errno set on a loop or an unreadable link.
std::string ResolveLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0;; ++hop) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0) return errno == ENOENT ? current : std::string();
    if (!S_ISLNK(st.st_mode)) return current;
    if (hop >= kMaxLinkHops) {
      errno = ELOOP;
      return std::string();
    }
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n < 0) return std::string();
    link.resize(static_cast<std::size_t>(n));
    const fs::path linkPath(link);
    current = linkPath.is_absolute() ? link : (fs::path(current).parent_path() / linkPath).string();
  }
}

std::string FolderOf(const std::string& file) {
  const fs::path parent = fs::path(file).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

constexpr std::size_t kSuffixLength = 8;
constexpr char kSuffixChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string RandomSuffix() {
  static thread_local std::mt19937_64 rng{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
  std::string s;
  for (std::size_t i = 0; i < kSuffixLength; ++i) s += kSuffixChars[rng() % (sizeof kSuffixChars - 1)];
  return s;
}

// A hidden name beside the target for the temporary file.
std::string TemporaryName(const std::string& target) {
  const fs::path t(target);
  return (fs::path(FolderOf(target)) / ("." + t.filename().string() + "." + RandomSuffix() + ".tmp")).string();
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

bool WriteAll(int fd, std::string_view data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The two steps that give the unnamed file its place: a link under a
// temporary name, then the rename over the target. Between them the file has
// a name that a kill would leave behind.
struct TNamingSteps {
  std::string self;  // /proc/self/fd/N of the unnamed file
  std::string temporary;
  std::string target;
  int error = 0;
};

int TakeNamingSteps(TNamingSteps& steps) {
  if (::linkat(AT_FDCWD, steps.self.c_str(), AT_FDCWD, steps.temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) return errno;
  if (::rename(steps.temporary.c_str(), steps.target.c_str()) != 0) {
    const int error = errno;
    ::unlink(steps.temporary.c_str());
    return error;
  }
  return 0;
}

// Runs in a child that shares the writer's memory while the writer waits.
__attribute__((no_sanitize("address"))) int NamingChild(void* argument) {
  auto* steps = static_cast<TNamingSteps*>(argument);
  steps->error = TakeNamingSteps(*steps);
  ::_exit(0);
}

// Takes the naming steps in a child process, which a kill of the writer does
// not stop: once begun they always end with the target replaced and no
// temporary name left. Where no child can be started, the writer takes them
// itself. Returns 0 or the errno of the step that failed.
int NameAndReplace(int fd, const std::string& temporary, const std::string& target) {
  TNamingSteps steps;
  steps.temporary = temporary;
  steps.target = target;
  // The child has its own copy of the descriptor table: same number.
  steps.self = "/proc/self/fd/" + std::to_string(fd);
  constexpr std::size_t kStackSize = 64 * 1024;
  std::vector<char> stack(kStackSize);
  const pid_t child = ::clone(&NamingChild, stack.data() + stack.size(), CLONE_VM | CLONE_VFORK | SIGCHLD, &steps);
  if (child < 0) return TakeNamingSteps(steps);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return steps.error;
}

}  // namespace

AtomicFile::AtomicFile(const std::string& path) : path_(path) {
  if (path.empty()) {
    Fail(ENOENT);
    return;
  }
  target_ = ResolveLinks(path);
  if (target_.empty()) {
    Fail(errno != 0 ? errno : EINVAL);
    return;
  }
  struct stat st {};
  if (::stat(target_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      Fail(EISDIR);
      return;
    }
    if (!S_ISREG(st.st_mode)) {
      fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
      if (fd_ < 0) Fail(errno);
      direct_ = true;
      return;
    }
  }
  const std::string folder = FolderOf(target_);
  // The unnamed file needs /proc to be given a name later.
  if (::access("/proc/self/fd", X_OK) == 0) {
    fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      unnamed_ = true;
      return;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      Fail(errno);
      return;
    }
  }
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    const std::string name = TemporaryName(target_);
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) named_ = name;
    else if (errno != EEXIST) break;
  }
  if (fd_ < 0) Fail(errno);
}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Fail(int error) {
  if (error_ == 0) error_ = error != 0 ? error : EIO;
  return false;
}

bool AtomicFile::Write(std::string_view data) {
  if (fd_ < 0 || error_ != 0) return Fail(EBADF);
  if (!WriteAll(fd_, data)) return Fail(errno);
  return true;
}

bool AtomicFile::Commit() {
  if (fd_ < 0 || error_ != 0) {
    Discard();
    return Fail(EBADF);
  }
  if (direct_) {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Fail(errno);
    return true;
  }
  if (::fsync(fd_) != 0) {
    Fail(errno);
    Discard();
    return false;
  }
  // The new file keeps the old one's permissions and, where allowed, owner.
  struct stat old {};
  if (permissions_ >= 0) {
    ::fchmod(fd_, static_cast<mode_t>(permissions_));
  } else if (::stat(target_.c_str(), &old) == 0) {
    ::fchmod(fd_, old.st_mode & 07777);
    if (::fchown(fd_, old.st_uid, old.st_gid) != 0) {
      // Not permitted for another user's file; the permissions still apply.
    }
  } else if (!named_.empty()) {
    ::fchmod(fd_, 0666 & ~CurrentUmask());
  }
  if (unnamed_) {
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt)
      error = NameAndReplace(fd_, TemporaryName(target_), target_);
    if (error != 0) {
      Fail(error);
      Discard();
      return false;
    }
  } else {
    if (::rename(named_.c_str(), target_.c_str()) != 0) {
      Fail(errno);
      Discard();
      return false;
    }
    named_.clear();
  }
  const int fd = fd_;
  fd_ = -1;
  const bool closed = ::close(fd) == 0;
  // Makes the rename itself durable; a folder that cannot be synced changes
  // nothing for readers.
  const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return closed || Fail(errno);
}

void AtomicFile::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!named_.empty()) {
    ::unlink(named_.c_str());
    named_.clear();
  }
}

std::string AtomicFile::ErrorText() const { return path_ + ": " + std::strerror(error_ != 0 ? error_ : EIO); }

bool IsAtomicFileLeftover(const std::string& name, const std::string& target) {
  const std::string head = "." + fs::path(target).filename().string() + ".";
  const std::string tail = ".tmp";
  if (name.size() != head.size() + kSuffixLength + tail.size() || name.rfind(head, 0) != 0 ||
      name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  const std::string_view suffix(name.data() + head.size(), kSuffixLength);
  return suffix.find_first_not_of(kSuffixChars) == std::string_view::npos;
}

bool WriteFileAtomically(const std::string& path, std::string_view contents, int* error) {
  AtomicFile file(path);
  const bool ok = file.Write(contents) && file.Commit();
  if (error) *error = file.Error();
  return ok;
}

}  // namespace vantrel::platform
