// Writing a file so that readers see either the whole old file or the whole
// new one, never a part: the data goes to a temporary file in the target's
// folder, which is synced and renamed over the target only at Commit. A write
// that fails or is abandoned (no Commit, a crash, a kill) leaves the old file
// exactly as it was and no temporary file behind.
//
// A symbolic link is followed and the file it names is replaced, the link
// stays; a dangling link gets its target created. A target that exists but is
// no regular file (a terminal, a pipe, /dev/null) is written directly, since
// it cannot be replaced.
#pragma once
#include <string>
#include <string_view>

namespace vantrel::platform {

class AtomicFile {
 public:
  // Starts the file at path; nothing on disk changes until Commit. Check
  // IsOpen(); on failure Error() tells why.
  explicit AtomicFile(const std::string& path);
  ~AtomicFile();  // discards what was not committed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // The permission bits the new file gets at Commit, instead of the old
  // file's (or, for a new file, those the umask allows).
  void SetPermissions(unsigned mode) { permissions_ = static_cast<int>(mode & 07777); }
  // Appends data. After the first failure every further call fails too.
  bool Write(std::string_view data);
  // Puts the written data in place of the target: true only when all of it
  // arrived. False leaves the target as it was. The file is closed either way.
  bool Commit();
  // Drops what was written; the target stays as it was.
  void Discard();

  // The file that Commit replaces (the path with its links resolved).
  const std::string& Target() const { return target_; }
  // errno of the first failure, 0 while there was none.
  int Error() const { return error_; }
  // "PATH: reason" for the first failure.
  std::string ErrorText() const;

 private:
  bool Fail(int error);
  std::string path_;    // as given
  std::string target_;  // links resolved
  std::string named_;   // the temporary file's name while it has one
  int fd_ = -1;
  int error_ = 0;
  bool direct_ = false;   // writing straight into a device or pipe
  bool unnamed_ = false;  // an O_TMPFILE file without a name yet
  int permissions_ = -1;  // -1: as the old file's
};

// Whether name is one that an AtomicFile gives its temporary file beside
// `target` (".TARGET.xxxxxxxx.tmp"): what a writer killed while it had one
// leaves behind, and what may be removed as ours.
bool IsAtomicFileLeftover(const std::string& name, const std::string& target);

// Writes contents to path atomically; false (old file unchanged) with errno
// in *error when given.
bool WriteFileAtomically(const std::string& path, std::string_view contents, int* error = nullptr);
// The same, for callers that need no reason.
inline bool ReplaceFileAtomically(const std::string& path, std::string_view contents) {
  return WriteFileAtomically(path, contents);
}

}  // namespace vantrel::platform
