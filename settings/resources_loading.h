// Loading the language resource library at start-up (LOADRESOURCES) and the
// style names it provides.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/resource_module.h"

namespace vantrel::settings {

// The fields of the application record that loading reads and writes.
struct ResourceLibraryState {
  std::int32_t language = 2;       // 1 German, 2 English; others become 2
  std::uint32_t stringOffset = 0;  // added to ids of the program's own strings
  std::string workingPath;
  std::string libraryName;         // module name, or the full file name after the fallback
  platform::HMODULE libraryHandle = 0;
};

// Chooses "DLLVntlD" (language 1) or "DLLVntlE" (language 2; any other
// language is set to 2), loads it by name and, when it is not found, as
// working path + "/" + name + ".so". On failure shows the "Error %s" /
// "Error opening DLL: %s" box of the program's own strings (with the string
// offset) and returns false; on success the handle is in `state`.
bool LOADRESOURCES(ResourceLibraryState& state);

// Strings 63 to 86 of the library: the names of the 24 style table entries
// (line types, then colours), each at most 255 bytes.
inline constexpr std::uint32_t kFirstStyleNameId = 63;
std::array<std::string, 24> LoadStyleTableNames(platform::HMODULE library);

}  // namespace vantrel::settings
