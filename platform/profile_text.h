// The text form of a profile: parsing a file into applications, keys and
// values, and writing them back. See platform/profile.h for the format.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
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
std::optional<ProfileContents> ParseProfileText(std::string_view text, std::size_t* damagedLine = nullptr);

// The file text: applications and keys in order, LF line ends, a blank line
// between applications. Applications without keys are left out.
std::string RenderProfileText(const ProfileContents& contents);

}  // namespace vantrel::platform
