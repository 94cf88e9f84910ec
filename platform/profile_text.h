// The text form of a profile: parsing a file into applications, keys and
// values, and writing them back. See platform/profile.h for the format.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vantrel::platform {

struct ProfileEntry {
  std::string key;
  std::string value;
};

struct ProfileApplication {
  std::string name;
  std::vector<ProfileEntry> entries;  // in file order
};

using ProfileContents = std::vector<ProfileApplication>;

// Where each application and each key of a ProfileContents stands, so that a
// lookup takes constant time and reading a file of n keys takes time in
// proportion to n.
class ProfileIndex {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  ProfileIndex() = default;
  explicit ProfileIndex(const ProfileContents& contents);

  // The position of the application in the contents, or kNone.
  std::size_t Application(std::string_view name) const;
  // The position of the key among the entries of that application, or kNone.
  std::size_t Key(std::size_t application, std::string_view key) const;

  // The position of the application in contents, which gets it (without
  // keys) at its end when it is new.
  std::size_t ApplicationOrNew(ProfileContents& contents, std::string_view name);
  // Sets the key of the application at that position to value; a new key
  // goes behind the others.
  void Set(ProfileContents& contents, std::size_t application, std::string key, std::string value);

 private:
  // Record an application or entry just appended at `position`.
  void AddApplication(const std::string& name, std::size_t position);
  void AddKey(std::size_t application, const std::string& key, std::size_t position);

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using Positions = std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>>;
  Positions applications_;
  std::vector<Positions> keys_;  // by application position
};

// Escapes raw bytes for the name of an application or key, or for a value.
std::string EscapeProfileName(std::string_view raw);
std::string EscapeProfileValue(std::string_view raw);

// The raw bytes of an escaped name or value; nothing when the text breaks the
// escape rules.
std::optional<std::string> UnescapeProfileName(std::string_view text);
std::optional<std::string> UnescapeProfileValue(std::string_view text);

// Parses a whole file (see platform/profile.h for what it accepts). Nothing
// when a line is neither blank, a comment, "[NAME]" nor "KEY=VALUE" (inside
// an application); damagedLine then gets its 1-based
// number. A repeated application continues the earlier one; a repeated key
// replaces the earlier value.
// When given, index receives the index of the contents.
std::optional<ProfileContents> ParseProfileText(std::string_view text, std::size_t* damagedLine = nullptr,
                                                ProfileIndex* index = nullptr);

// The file text: applications and keys in order, LF line ends, a blank line
// between applications. Applications without keys are left out.
std::string RenderProfileText(const ProfileContents& contents);

}  // namespace vantrel::platform
