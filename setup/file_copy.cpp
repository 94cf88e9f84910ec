#include "setup/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/atomic_file.h"

namespace vantrel::setup {

namespace {

constexpr std::size_t kPiece = 64 * 1024;

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Gives up the descriptor before closing it, so the destructor cannot close the same number
  // twice, even after an error. A second call returns true.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

CopyResult CopyFileStoppable(const std::string& source, const std::string& target, const std::atomic<bool>& stop) {
  FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) return CopyResult::kFailed;
  struct stat from {};
  if (::fstat(in.get(), &from) != 0 || S_ISDIR(from.st_mode)) return CopyResult::kFailed;
  // Copying a file onto itself would destroy it: it is already there.
  struct stat to {};
  if (::stat(target.c_str(), &to) == 0 && to.st_dev == from.st_dev && to.st_ino == from.st_ino)
    return CopyResult::kCopied;

  // An unnamed file until it is complete: a setup killed half-way leaves
  // nothing behind (or, where the file system has no unnamed files, a name
  // that the next run and the uninstall remove).
  platform::AtomicFile out(target);
  if (!out.IsOpen()) return CopyResult::kFailed;
  out.SetPermissions(from.st_mode & 07777);
  std::vector<char> buffer(kPiece);
  for (;;) {
    if (stop.load()) return CopyResult::kStopped;
    const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return CopyResult::kFailed;
    }
    if (stop.load()) return CopyResult::kStopped;
    if (n == 0) break;
    if (!out.Write(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) return CopyResult::kFailed;
  }
  return out.Commit() ? CopyResult::kCopied : CopyResult::kFailed;
}

}  // namespace vantrel::setup
