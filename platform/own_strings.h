// The program's own resources: the strings needed before or without the
// language library, English at ids 1 to 9 and German at the English id + 64.
#pragma once
#include "platform/resource_module_table.h"

namespace vantrel::platform {

// Offset of the German texts in the program's own string table.
inline constexpr std::uint32_t kOwnGermanOffset = 64;

// Ids of the program's own strings (English; add the language offset).
inline constexpr std::uint32_t kOwnError = 1;
inline constexpr std::uint32_t kOwnCannotOpenProfile = 2;
inline constexpr std::uint32_t kOwnCannotReadProfile = 3;
inline constexpr std::uint32_t kOwnErrorClosingProfile = 4;
inline constexpr std::uint32_t kOwnErrorOpeningLibrary = 5;
inline constexpr std::uint32_t kOwnErrorClosingLibrary = 6;
inline constexpr std::uint32_t kOwnErrorCode = 7;
inline constexpr std::uint32_t kOwnCannotWriteFile = 8;
inline constexpr std::uint32_t kOwnRangeTooWide = 9;

// The table behind the handle kOwnResources.
const VantrelResourceTable* OwnResourceTable();

}  // namespace vantrel::platform
