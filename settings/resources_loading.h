// Loading the language resource library at start-up (LOADRESOURCES) and the
// style names it provides.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "ids/strings.h"
#include "platform/resource_module.h"
#include "settings/app_info.h"

namespace vantrel::settings {

// Chooses the library of the language (resources/languages.h: "DLLVntlD"
// for 1, "DLLVntlE" for 2; a value no language has is set to the fallback's,
// 2, the string offset stays) and loads it by name; when
// it is not found, as WORKINGPATH + "/" + name + ".so", which then stays in
// LIBRARYNAME. On failure shows the "Error %s" / "Error opening DLL: %s" box
// of the program's own strings (with STRINGOFFSET) and returns false; on
// success LIBRARYHANDLE holds the library.
bool LOADRESOURCES(APPINFO& info);

// The 24 strings of the library from ids::kStrLineNone on: the names of the
// style table entries (line types, then colours), each at most 255 bytes.
inline constexpr std::uint32_t kFirstStyleNameId = ids::kStrLineNone;
std::array<std::string, 24> LoadStyleTableNames(platform::HMODULE library);

}  // namespace vantrel::settings
