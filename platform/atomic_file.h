// Replacing a file so that readers see either the old or the new contents,
// never a part: profiles, desktop entries and their icons.
#pragma once
#include <string>
#include <string_view>

namespace vantrel::platform {

// Writes `contents` to a temporary file beside `path` and renames it over
// `path`; an existing file keeps its permissions, a new one gets 0644.
// False (and `path` untouched) when any step fails.
bool ReplaceFileAtomically(const std::string& path, std::string_view contents);

}  // namespace vantrel::platform
