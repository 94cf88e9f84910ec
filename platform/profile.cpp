// Profiles on disk: reading at open, atomic replacement at every write, and
// keeping a damaged file aside instead of overwriting it.
#include "platform/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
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

struct Profile::Impl {
  std::string path;
  ProfileOpenMode mode = ProfileOpenMode::CreateOrOpen;
  ProfileContents contents;
  bool closed = false;
};

namespace {

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

// NAME.damaged, or NAME.damaged.2, .3 ... when older copies are there.
std::string FreeDamagedName(const std::string& path) {
  std::string name = path + ".damaged";
  std::error_code ec;
  for (int n = 2; fs::exists(name, ec) && n < 1000; ++n) name = path + ".damaged." + std::to_string(n);
  return name;
}

ProfileApplication* FindApplication(ProfileContents& contents, std::string_view name) {
  for (auto& app : contents)
    if (app.name == name) return &app;
  return nullptr;
}

const ProfileEntry* FindEntry(const ProfileContents& contents, std::string_view application,
                              std::string_view key) {
  for (const auto& app : contents) {
    if (app.name != application) continue;
    for (const auto& entry : app.entries)
      if (entry.key == key) return &entry;
  }
  return nullptr;
}

}  // namespace

Profile::Profile(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Profile::~Profile() = default;

std::unique_ptr<Profile> Profile::Open(const std::string& path, ProfileOpenMode mode,
                                       ProfileStatus* status, std::string* damagedCopy) {
  auto fail = [&](ProfileStatus s) -> std::unique_ptr<Profile> {
    if (status) *status = s;
    return nullptr;
  };
  if (path.empty()) return fail(ProfileStatus::IoError);
  std::error_code ec;
  const auto kind = fs::status(path, ec).type();
  if (kind == fs::file_type::not_found) {
    if (mode == ProfileOpenMode::ReadOnly) return fail(ProfileStatus::NotFound);
    if (!ReplaceFileAtomically(path, std::string())) return fail(ProfileStatus::IoError);
  } else if (kind != fs::file_type::regular) {
    return fail(ProfileStatus::IoError);
  }
  const auto text = ReadWholeFile(path);
  if (!text) return fail(ProfileStatus::IoError);
  auto contents = ParseProfileText(*text);
  if (!contents) {
    if (mode == ProfileOpenMode::CreateOrOpen) {
      // Keep what the user had before anything can overwrite it.
      const std::string aside = FreeDamagedName(path);
      if (::rename(path.c_str(), aside.c_str()) != 0) return fail(ProfileStatus::IoError);
      if (damagedCopy) *damagedCopy = aside;
    }
    return fail(ProfileStatus::Damaged);
  }
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  impl->mode = mode;
  impl->contents = std::move(*contents);
  if (status) *status = ProfileStatus::Ok;
  return std::unique_ptr<Profile>(new Profile(std::move(impl)));
}

const std::string& Profile::Path() const { return impl_->path; }

std::optional<std::string> Profile::QueryData(std::string_view application,
                                              std::string_view key) const {
  const ProfileEntry* entry = FindEntry(impl_->contents, application, key);
  if (!entry) return std::nullopt;
  return entry->value;
}

bool Profile::QueryData(std::string_view application, std::string_view key, void* buffer,
                        std::size_t bufferSize, std::size_t* length) const {
  const ProfileEntry* entry = FindEntry(impl_->contents, application, key);
  if (!entry || entry->value.size() > bufferSize) return false;
  if (!entry->value.empty()) std::memcpy(buffer, entry->value.data(), entry->value.size());
  if (length) *length = entry->value.size();
  return true;
}

std::string Profile::QueryString(std::string_view application, std::string_view key,
                                 std::string_view defaultValue) const {
  const ProfileEntry* entry = FindEntry(impl_->contents, application, key);
  return entry ? entry->value : std::string(defaultValue);
}

long Profile::QueryInt(std::string_view application, std::string_view key,
                       long defaultValue) const {
  const ProfileEntry* entry = FindEntry(impl_->contents, application, key);
  if (!entry) return defaultValue;
  std::string_view text = entry->value;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return defaultValue;
  return value;
}

std::vector<std::string> Profile::Applications() const {
  std::vector<std::string> names;
  for (const auto& app : impl_->contents) names.push_back(app.name);
  return names;
}

std::vector<std::string> Profile::Keys(std::string_view application) const {
  std::vector<std::string> keys;
  for (const auto& app : impl_->contents)
    if (app.name == application)
      for (const auto& entry : app.entries) keys.push_back(entry.key);
  return keys;
}

namespace {

// Applies change to a copy of the contents, writes that copy, and only then
// takes it over, so a failed write leaves memory and disk as they were.
template <typename Change>
bool Commit(Profile::Impl& impl, Change change) {
  if (impl.closed || impl.mode == ProfileOpenMode::ReadOnly) return false;
  ProfileContents next = impl.contents;
  if (!change(next)) return false;
  if (!ReplaceFileAtomically(impl.path, RenderProfileText(next))) return false;
  impl.contents = std::move(next);
  return true;
}

}  // namespace

bool Profile::WriteData(std::string_view application, std::string_view key, const void* data,
                        std::size_t size) {
  if (application.empty() || key.empty() || (data == nullptr && size > 0)) return false;
  const std::string value(static_cast<const char*>(data), size);
  return Commit(*impl_, [&](ProfileContents& contents) {
    ProfileApplication* app = FindApplication(contents, application);
    if (!app) {
      contents.push_back(ProfileApplication{std::string(application), {}});
      app = &contents.back();
    }
    for (auto& entry : app->entries) {
      if (entry.key == key) {
        entry.value = value;
        return true;
      }
    }
    app->entries.push_back(ProfileEntry{std::string(key), value});
    return true;
  });
}

bool Profile::WriteString(std::string_view application, std::string_view key,
                          std::string_view value) {
  return WriteData(application, key, value.data(), value.size());
}

bool Profile::WriteInt(std::string_view application, std::string_view key, long value) {
  return WriteString(application, key, std::to_string(value));
}

bool Profile::DeleteKey(std::string_view application, std::string_view key) {
  return Commit(*impl_, [&](ProfileContents& contents) {
    ProfileApplication* app = FindApplication(contents, application);
    if (!app) return false;
    const auto removed = std::erase_if(app->entries, [&](const ProfileEntry& e) { return e.key == key; });
    std::erase_if(contents, [](const ProfileApplication& a) { return a.entries.empty(); });
    return removed > 0;
  });
}

bool Profile::DeleteApplication(std::string_view application) {
  return Commit(*impl_, [&](ProfileContents& contents) {
    return std::erase_if(contents, [&](const ProfileApplication& a) { return a.name == application; }) > 0;
  });
}

bool Profile::Close() {
  if (impl_->closed) return false;
  impl_->closed = true;
  return true;
}

std::string KeepDamagedCopy(const std::string& path) {
  const std::string copy = FreeDamagedName(path);
  std::error_code ec;
  if (!fs::copy_file(path, copy, fs::copy_options::none, ec)) return std::string();
  return copy;
}

std::string UserProfilePath() {
  const char* userIni = std::getenv("USER_INI");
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
  if (!folder.empty()) fs::create_directories(folder, ec);
  return Profile::Open(path, ProfileOpenMode::CreateOrOpen, status, damagedCopy);
}

}  // namespace vantrel::platform
