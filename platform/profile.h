// Profiles: the user profile and key files such as Vantrel.INI. A profile is
// a text file of applications, each with keys and values:
//   [APPLICATION]
//   KEY=VALUE
// Bytes 0x20-0x7E stand for themselves except "\" (written "\\") and, in
// names only, "[", "]" and "=" ; every other byte is written "\xHH", and so
// are a name's leading or trailing space and its leading ";" or "#". Names
// are case-sensitive. Strings are stored without a terminating zero, integers
// as decimal text.
// What editors write reads as written: LF or CRLF line ends, a leading UTF-8
// byte-order mark, raw bytes 0x80-0xFF (UTF-8), blanks (space, tab) at the
// start of a line and around names, blank lines, and comment lines starting
// with ";" or "#" (not kept when the file is written again). A value keeps
// every byte after "=" (stored records may start with a space) unless the
// blanks there hold a tab; QueryString and QueryInt skip the blanks in front
// of it, so "Language = 2" reads as 2. Any other line, or a raw control
// character inside a name or value, makes the file damaged.
//
// Every write replaces the file atomically (platform/atomic_file.h), so a
// crash never leaves half a profile behind; through a symbolic link the file
// it names is replaced.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::platform {

enum class ProfileOpenMode {
  CreateOrOpen,   // creates an empty file when missing; a damaged file is moved aside
  CreateOnWrite,  // as CreateOrOpen, but a missing file reads as empty and appears only
                  // with the first write, whole
  ReadOnly,       // the file must exist; nothing on disk is touched, writes fail
};

enum class ProfileStatus {
  Ok,
  NotFound,  // ReadOnly and the file does not exist
  Damaged,   // not in the profile format; CreateOrOpen has kept it as DamagedPath()
  IoError,   // cannot be read or created
};

class Profile {
 public:
  // Opens path. On failure returns null and, when given, fills status and
  // damagedCopy (the file name the damaged contents were kept under).
  static std::unique_ptr<Profile> Open(const std::string& path, ProfileOpenMode mode = ProfileOpenMode::CreateOrOpen,
                                       ProfileStatus* status = nullptr, std::string* damagedCopy = nullptr);
  ~Profile();
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;

  const std::string& Path() const;

  // The stored value, or nothing when the application or key is missing.
  std::optional<std::string> QueryData(std::string_view application, std::string_view key) const;
  // Copies at most bufferSize bytes of the value into buffer and reports the
  // length copied. False (and buffer untouched) when the value is missing or
  // longer than the buffer.
  bool QueryData(std::string_view application, std::string_view key, void* buffer, std::size_t bufferSize,
                 std::size_t* length = nullptr) const;
  std::string QueryString(std::string_view application, std::string_view key, std::string_view defaultValue) const;
  // The value read as a decimal integer; the default when missing or not a
  // whole decimal number in range.
  long QueryInt(std::string_view application, std::string_view key, long defaultValue) const;

  std::vector<std::string> Applications() const;
  std::vector<std::string> Keys(std::string_view application) const;

  // Each write stores the value and replaces the file; false (and nothing
  // changed, in memory or on disk) when a name is empty or the file cannot be
  // written.
  bool WriteData(std::string_view application, std::string_view key, const void* data, std::size_t size);
  bool WriteString(std::string_view application, std::string_view key, std::string_view value);
  bool WriteInt(std::string_view application, std::string_view key, long value);
  bool DeleteKey(std::string_view application, std::string_view key);
  bool DeleteApplication(std::string_view application);

  // Between BeginBatch and CommitBatch writes change only the profile in
  // memory; CommitBatch replaces the file once, so that either all of them
  // reach it or none. A failed commit, AbandonBatch and Close without a
  // commit restore the contents as they were at BeginBatch.
  void BeginBatch();
  bool CommitBatch();
  void AbandonBatch();

  // Outside a batch nothing is pending after a write; Close only ends the
  // use of the profile.
  bool Close();

  struct Impl;  // opaque

 private:
  explicit Profile(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The user profile: $USER_INI when set and not empty, else
// $XDG_CONFIG_HOME/vantrel/OS2.INI, else ~/.config/vantrel/OS2.INI. Empty when
// none of these can be made (no HOME).
std::string UserProfilePath();

// Copies the file at path to PATH.damaged (or the first of PATH.damaged.2,
// .3 ... that does not exist; an existing copy is never replaced) and returns
// the copy's name; empty when it could not be copied.
std::string KeepDamagedCopy(const std::string& path);

// Opens the user profile, creating its folder and the file when missing.
std::unique_ptr<Profile> OpenUserProfile(ProfileStatus* status = nullptr, std::string* damagedCopy = nullptr);

}  // namespace vantrel::platform
