// Ids of the program's own string table: the texts needed before or without
// a language library. The first language of the list at these ids, the next
// at id + kOwnLanguageOffset (German at id + 64), and so on.
#pragma once
#include <cstdint>

namespace vantrel::ids {

inline constexpr std::uint32_t kOwnLanguageOffset = 64;

inline constexpr std::uint32_t kOwnError = 1;
inline constexpr std::uint32_t kOwnCannotOpenProfile = 2;
inline constexpr std::uint32_t kOwnCannotReadProfile = 3;
inline constexpr std::uint32_t kOwnErrorClosingProfile = 4;
inline constexpr std::uint32_t kOwnErrorOpeningLibrary = 5;
inline constexpr std::uint32_t kOwnErrorClosingLibrary = 6;
inline constexpr std::uint32_t kOwnErrorCode = 7;
inline constexpr std::uint32_t kOwnCannotWriteFile = 8;
inline constexpr std::uint32_t kOwnRangeTooWide = 9;
inline constexpr std::uint32_t kOwnKeyFileDamaged = 10;
inline constexpr std::uint32_t kOwnStepTooSmall = 11;
inline constexpr std::uint32_t kOwnLastString = kOwnStepTooSmall;

}  // namespace vantrel::ids
