// Profiles on disk: reading at open, atomic replacement at every write, and
// keeping a damaged file aside instead of overwriting it.
#include "platform/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/atomic_file.h"
#include "platform/profile_text.h"

namespace vantrel::platform {

namespace fs = std::filesystem;

// Copies of damaged files are numbered up to this before giving up.
constexpr int kMaxDamagedCopies = 1000000;

// The index holds positions in contents, so the two must be replaced together, and erasing an
// application or entry calls for a rebuilt index. batchStart is set exactly while a batch runs and
// keeps no index of its own.
struct Profile::Impl {
  std::string path;
  ProfileOpenMode mode = ProfileOpenMode::CreateOrOpen;
  ProfileContents contents;
  ProfileIndex index;                         // of contents
  std::optional<ProfileContents> batchStart;  // contents at BeginBatch while a batch runs
  bool closed = false;
};

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A string or number typed as "KEY = VALUE" by hand: the blanks after "="
// belong to the layout, not to the value. Raw data keeps every byte.
std::string_view WithoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

// An empty file gives an empty string, so a result without a value means failure and never
// emptiness.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

bool CanCreateIn(const fs::path& folder) {
  // A bare name such as "a.ini" has an empty parent path, which stands for the current directory.
  const std::string name = folder.empty() ? std::string(".") : folder.string();
  std::error_code ec;
  // Making a new entry in a directory takes both write and search permission on it.
  return fs::is_directory(name, ec) && ::access(name.c_str(), W_OK | X_OK) == 0;
}

// The names a damaged file's copy may take: NAME.damaged, NAME.damaged.2 ...
std::string DamagedName(const std::string& path, int n) {
  return n == 1 ? path + ".damaged" : path + ".damaged." + std::to_string(n);
}

// Gives the file at `from` the first free damaged name of `path`, never
// replacing an existing copy. Empty when it could not be moved.
std::string MoveAsideDamaged(const std::string& from, const std::string& path) {
  for (int n = 1; n < kMaxDamagedCopies; ++n) {
    const std::string name = DamagedName(path, n);
    // The test for a free name and the move are one step, so two programs cannot both take the
    // same name.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return name;
    if (errno == EEXIST) continue;
    // An error other than a name clash would come back for every number, so the search ends at
    // once. Only the two codes for an unsupported flag go on to the hard link.
    if (errno != EINVAL && errno != ENOSYS) return std::string();
    // A file system without RENAME_NOREPLACE: a hard link fails on an
    // existing name just the same.
    if (::link(from.c_str(), name.c_str()) == 0) {
      ::unlink(from.c_str());
      return name;
    }
    if (errno != EEXIST) return std::string();
  }
  return std::string();
}

// The pointer leads into impl.contents and holds only until the contents next change, so the
// callers copy the value out before they return.
const ProfileEntry* FindEntry(const Profile::Impl& impl, std::string_view application, std::string_view key) {
  const std::size_t app = impl.index.Application(application);
  if (app == ProfileIndex::kNone) return nullptr;
  const std::size_t at = impl.index.Key(app, key);
  return at == ProfileIndex::kNone ? nullptr : &impl.contents[app].entries[at];
}

}  // namespace

Profile::Profile(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because deleting the Impl needs its full definition, which the header does not
// give.
Profile::~Profile() = default;

// Goes from the file's kind to creation, reading and parsing, and builds the Impl only when all of
// these have succeeded. A missing file under CreateOrOpen is first written empty and then read
// back like an existing one.
std::unique_ptr<Profile> Profile::Open(const std::string& path, ProfileOpenMode mode, ProfileStatus* status,
                                       std::string* damagedCopy) {
  auto fail = [&](ProfileStatus s) -> std::unique_ptr<Profile> {
    if (status) *status = s;
    return nullptr;
  };
  if (path.empty()) return fail(ProfileStatus::IoError);
  std::error_code ec;
  // Links are followed: a link to a regular file counts as regular, and one that leads nowhere
  // counts as missing. Any other error gives a kind that is neither, and so ends as IoError below.
  const auto kind = fs::status(path, ec).type();
  const bool missing = kind == fs::file_type::not_found;
  if (missing) {
    if (mode == ProfileOpenMode::ReadOnly) return fail(ProfileStatus::NotFound);
    if (mode == ProfileOpenMode::CreateOrOpen && !ReplaceFileAtomically(path, std::string()))
      return fail(ProfileStatus::IoError);
    // Where the file could not be made, the open fails now, as if it had made it.
    if (mode == ProfileOpenMode::CreateOnWrite && !CanCreateIn(fs::path(path).parent_path()))
      return fail(ProfileStatus::IoError);
  } else if (kind != fs::file_type::regular) {
    // Directories, pipes and devices are refused before the read; opening a pipe could wait
    // without end.
    return fail(ProfileStatus::IoError);
  }
  // A missing file under CreateOnWrite is parsed as empty text, and the disk stays untouched until
  // the first write or batch commit.
  const auto text =
      missing && mode == ProfileOpenMode::CreateOnWrite ? std::optional<std::string>("") : ReadWholeFile(path);
  if (!text) return fail(ProfileStatus::IoError);
  ProfileIndex index;
  auto contents = ParseProfileText(*text, nullptr, &index);
  if (!contents) {
    // ReadOnly leaves the damaged file where it is and only reports it.
    if (mode != ProfileOpenMode::ReadOnly) {
      // Keep what the user had before anything can overwrite it. Through a
      // link the file it names is moved, and the link is kept.
      std::string target = path;
      // The copy lands beside the real file, not beside the link: a link to /data/p.ini gives
      // /data/p.ini.damaged.
      if (fs::is_symlink(path, ec)) target = fs::canonical(path, ec).string();
      if (ec) return fail(ProfileStatus::IoError);
      const std::string aside = MoveAsideDamaged(target, target);
      if (aside.empty()) return fail(ProfileStatus::IoError);
      if (damagedCopy) *damagedCopy = aside;
    }
    // The open fails even after a successful move. A second Open in a creating mode then finds the
    // path missing and starts with an empty profile.
    return fail(ProfileStatus::Damaged);
  }
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  impl->mode = mode;
  impl->contents = std::move(*contents);
  impl->index = std::move(index);
  if (status) *status = ProfileStatus::Ok;
  // make_unique cannot reach the private constructor, hence the plain new.
  return std::unique_ptr<Profile>(new Profile(std::move(impl)));
}

const std::string& Profile::Path() const { return impl_->path; }

std::optional<std::string> Profile::QueryData(std::string_view application, std::string_view key) const {
  const ProfileEntry* entry = FindEntry(*impl_, application, key);
  if (!entry) return std::nullopt;
  return entry->value;
}

bool Profile::QueryData(std::string_view application, std::string_view key, void* buffer, std::size_t bufferSize,
                        std::size_t* length) const {
  const ProfileEntry* entry = FindEntry(*impl_, application, key);
  // The size is checked before anything is copied, so a value that is too long leaves both buffer
  // and length alone.
  if (!entry || entry->value.size() > bufferSize) return false;
  // memcpy must not be given a null pointer even for zero bytes, so an empty value skips it and
  // the buffer may then be null.
  if (!entry->value.empty()) std::memcpy(buffer, entry->value.data(), entry->value.size());
  if (length) *length = entry->value.size();
  return true;
}

std::string Profile::QueryString(std::string_view application, std::string_view key,
                                 std::string_view defaultValue) const {
  // A key that is present with an empty value gives an empty string; the default is for a missing
  // key only, and its own leading blanks are kept.
  const ProfileEntry* entry = FindEntry(*impl_, application, key);
  if (!entry) return std::string(defaultValue);
  return std::string(WithoutLeadingBlanks(entry->value));
}

long Profile::QueryInt(std::string_view application, std::string_view key, long defaultValue) const {
  const ProfileEntry* entry = FindEntry(*impl_, application, key);
  if (!entry) return defaultValue;
  std::string_view text = WithoutLeadingBlanks(entry->value);
  // Blanks an editor left behind the number.
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // from_chars accepts a leading "-" but not a "+", so the plus is taken off by hand: " +5 " reads
  // as 5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text: "12" gives 12, while "12ab" stops at the "a" and gives
  // the default, as do an empty value and one out of range for long.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return defaultValue;
  return value;
}

// The order is that of the contents, with new applications at the end. Each one listed has at
// least one key, because parsing and DeleteKey drop those left empty.
std::vector<std::string> Profile::Applications() const {
  std::vector<std::string> names;
  for (const auto& app : impl_->contents) names.push_back(app.name);
  return names;
}

std::vector<std::string> Profile::Keys(std::string_view application) const {
  std::vector<std::string> keys;
  // An unknown application gives an empty list, not an error.
  const std::size_t app = impl_->index.Application(application);
  if (app != ProfileIndex::kNone)
    for (const auto& entry : impl_->contents[app].entries) keys.push_back(entry.key);
  return keys;
}

namespace {

// Applies change to a copy of the contents and its index, writes that copy,
// and only then takes it over, so a failed write leaves memory and disk as
// they were.
template <typename Change>
bool Commit(Profile::Impl& impl, Change change) {
  if (impl.closed || impl.mode == ProfileOpenMode::ReadOnly) return false;
  // Inside a batch the change goes straight into the live contents, so queries see it at once and
  // nothing is written. There is no copy to fall back on here, so a change must leave contents and
  // index matching even when it returns false.
  if (impl.batchStart) return change(impl.contents, impl.index);
  ProfileContents next = impl.contents;
  ProfileIndex nextIndex = impl.index;
  // A change that returns false ends here, so deleting a key that does not exist does not rewrite
  // the file.
  if (!change(next, nextIndex)) return false;
  // The file comes first: the new contents are taken over only once they are on disk.
  if (!ReplaceFileAtomically(impl.path, RenderProfileText(next))) return false;
  impl.contents = std::move(next);
  impl.index = std::move(nextIndex);
  return true;
}

}  // namespace

bool Profile::WriteData(std::string_view application, std::string_view key, const void* data, std::size_t size) {
  // The text format has no form for an empty name: "[]" and "=value" would both make the file
  // damaged when read back. Null data is accepted with size 0 and stores an empty value.
  if (application.empty() || key.empty() || (data == nullptr && size > 0)) return false;
  const std::string value(static_cast<const char*>(data), size);
  return Commit(*impl_, [&](ProfileContents& contents, ProfileIndex& index) {
    index.Set(contents, index.ApplicationOrNew(contents, application), std::string(key), value);
    return true;
  });
}

bool Profile::WriteString(std::string_view application, std::string_view key, std::string_view value) {
  return WriteData(application, key, value.data(), value.size());
}

bool Profile::WriteInt(std::string_view application, std::string_view key, long value) {
  return WriteString(application, key, std::to_string(value));
}

// True only when the key existed. Deleting an application's last key removes the application as
// well.
bool Profile::DeleteKey(std::string_view application, std::string_view key) {
  return Commit(*impl_, [&](ProfileContents& contents, ProfileIndex& index) {
    const std::size_t app = index.Application(application);
    if (app == ProfileIndex::kNone) return false;
    const auto removed = std::erase_if(contents[app].entries, [&](const ProfileEntry& e) { return e.key == key; });
    // Rendering leaves out an application without keys, so memory drops it too and stays equal to
    // what the file would read back as.
    std::erase_if(contents, [](const ProfileApplication& a) { return a.entries.empty(); });
    // Erasing shifts what follows: with the first of three keys gone, positions 1 and 2 become 0
    // and 1, and the old index would point at the wrong entries.
    index = ProfileIndex(contents);
    return removed > 0;
  });
}

bool Profile::DeleteApplication(std::string_view application) {
  return Commit(*impl_, [&](ProfileContents& contents, ProfileIndex& index) {
    const bool removed =
        std::erase_if(contents, [&](const ProfileApplication& a) { return a.name == application; }) > 0;
    index = ProfileIndex(contents);
    return removed;
  });
}

void Profile::BeginBatch() {
  // A second BeginBatch inside a running batch changes nothing: the first snapshot stays, and the
  // first CommitBatch or AbandonBatch ends the batch.
  if (!impl_->batchStart) impl_->batchStart = impl_->contents;
}

// Writes the file even when the batch changed nothing. False without a running batch.
bool Profile::CommitBatch() {
  if (!impl_->batchStart) return false;
  ProfileContents start = std::move(*impl_->batchStart);
  // The batch is over before the write is tried, so after a failed commit later writes go to disk
  // one at a time again.
  impl_->batchStart.reset();
  if (impl_->closed || impl_->mode == ProfileOpenMode::ReadOnly ||
      !ReplaceFileAtomically(impl_->path, RenderProfileText(impl_->contents))) {
    impl_->contents = std::move(start);
    // The snapshot holds contents only, so the index has to be rebuilt from them.
    impl_->index = ProfileIndex(impl_->contents);
    return false;
  }
  return true;
}

// Only memory is put back; the batch never reached the file. Without a running batch this does
// nothing.
void Profile::AbandonBatch() {
  if (!impl_->batchStart) return;
  impl_->contents = std::move(*impl_->batchStart);
  impl_->index = ProfileIndex(impl_->contents);
  impl_->batchStart.reset();
}

// False when already closed. Queries still answer from memory afterwards; only writes and commits
// are refused.
bool Profile::Close() {
  if (impl_->closed) return false;
  AbandonBatch();
  impl_->closed = true;
  return true;
}

// Unlike the move made in Open, this leaves the original in place.
std::string KeepDamagedCopy(const std::string& path) {
  for (int n = 1; n < kMaxDamagedCopies; ++n) {
    const std::string copy = DamagedName(path, n);
    std::error_code ec;
    // With no options set, copy_file fails on an existing target instead of replacing it. If
    // PATH.damaged is there already, the next try is PATH.damaged.2.
    if (fs::copy_file(path, copy, fs::copy_options::none, ec)) return copy;
    if (!fs::exists(copy, ec)) return std::string();  // not a name clash: cannot copy at all
  }
  return std::string();
}

std::string UserProfilePath() {
  const char* userIni = std::getenv("USER_INI");
  // Taken as it stands, so a relative path is accepted here, unlike for XDG_CONFIG_HOME.
  if (userIni && *userIni) return userIni;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is invalid and ignored.
  if (xdg && *xdg == '/') return (fs::path(xdg) / "vantrel" / "OS2.INI").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".config" / "vantrel" / "OS2.INI").string();
  return std::string();
}

std::unique_ptr<Profile> OpenUserProfile(ProfileStatus* status, std::string* damagedCopy) {
  const std::string path = UserProfilePath();
  if (path.empty()) {
    if (status) *status = ProfileStatus::IoError;
    return nullptr;
  }
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  // The error is not looked at here, because Open reports whether the file can be read or created.
  // A bare file name has no folder to make.
  if (!folder.empty()) fs::create_directories(folder, ec);
  return Profile::Open(path, ProfileOpenMode::CreateOrOpen, status, damagedCopy);
}

}  // namespace vantrel::platform
