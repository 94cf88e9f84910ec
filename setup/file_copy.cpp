/*
 * Streams a file in pieces into a temporary file and then renames that over the target, so the
 * target name shows either the old content or the complete new one. The stop flag is read before
 * and after each read call. Once the temporary file exists, a stop or a failure removes it again.
 */
#include "setup/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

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

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    // A write may take fewer bytes than asked, so the loop goes on with the rest.
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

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

  // mkstemp overwrites the six X in place with the name it chose. Staying in the target's folder
  // keeps both names on one file system, which rename requires.
  std::string partial = target + ".XXXXXX";
  FileDescriptor out(::mkstemp(partial.data()));
  if (out.get() < 0) return CopyResult::kFailed;
  auto abandon = [&](CopyResult result) {
    out.Close();
    ::unlink(partial.c_str());
    return result;
  };

  std::vector<char> buffer(kPiece);
  for (;;) {
    if (stop.load()) return abandon(CopyResult::kStopped);
    const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return abandon(CopyResult::kFailed);
    }
    // Tested before the end of the file is accepted, so a stop raised during the last read still
    // discards the copy.
    if (stop.load()) return abandon(CopyResult::kStopped);
    if (n == 0) break;
    if (!WriteAll(out.get(), buffer.data(), static_cast<std::size_t>(n))) return abandon(CopyResult::kFailed);
  }
  // mkstemp creates the file for its owner only, hence the explicit mode. Syncing and a checked
  // close bring late write errors to light while the old target is still in place.
  if (::fchmod(out.get(), from.st_mode & 07777) != 0 || ::fsync(out.get()) != 0 || !out.Close())
    return abandon(CopyResult::kFailed);
  if (::rename(partial.c_str(), target.c_str()) != 0) {
    ::unlink(partial.c_str());
    return CopyResult::kFailed;
  }
  return CopyResult::kCopied;
}

}  // namespace vantrel::setup
