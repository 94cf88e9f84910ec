// The line types and colours the user can choose: 24 entries of a name and
// the platform code. Entries 0-7 are line types, 8-23 colours. The codes are
// fixed; the names come from strings 63-86 of the language library.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vantrel::settings {

// Line-type codes.
inline constexpr std::int32_t kLineDot = 1;
inline constexpr std::int32_t kLineShortDash = 2;
inline constexpr std::int32_t kLineDashDot = 3;
inline constexpr std::int32_t kLineDoubleDot = 4;
inline constexpr std::int32_t kLineLongDash = 5;
inline constexpr std::int32_t kLineDashDoubleDot = 6;
inline constexpr std::int32_t kLineSolid = 7;
inline constexpr std::int32_t kLineInvisible = 8;

// Colour codes (the sixteen system colours have no 7).
inline constexpr std::int32_t kColorWhite = -2;
inline constexpr std::int32_t kColorBlack = -1;
inline constexpr std::int32_t kColorBlue = 1;
inline constexpr std::int32_t kColorRed = 2;
inline constexpr std::int32_t kColorPink = 3;
inline constexpr std::int32_t kColorGreen = 4;
inline constexpr std::int32_t kColorCyan = 5;
inline constexpr std::int32_t kColorYellow = 6;
inline constexpr std::int32_t kColorDarkGray = 8;
inline constexpr std::int32_t kColorDarkBlue = 9;
inline constexpr std::int32_t kColorDarkRed = 10;
inline constexpr std::int32_t kColorDarkPink = 11;
inline constexpr std::int32_t kColorDarkGreen = 12;
inline constexpr std::int32_t kColorDarkCyan = 13;
inline constexpr std::int32_t kColorDarkBrown = 14;
inline constexpr std::int32_t kColorLightGray = 15;

struct TSTYLEENTRY {
  std::string NAME;  // at most 255 bytes; empty until the names are loaded
  std::int32_t VALUE = 0;
};

inline constexpr std::size_t kStyleEntries = 24;
inline constexpr std::size_t kFirstLineType = 0;
inline constexpr std::size_t kLineTypeCount = 8;
inline constexpr std::size_t kFirstColor = 8;
inline constexpr std::size_t kColorCount = 16;

using TSTYLETABLE = std::array<TSTYLEENTRY, kStyleEntries>;

// The program-wide table; its codes are filled before main runs.
extern TSTYLETABLE STYLETABLE;

// Sets the name of entry i to loadString(63 + i) (string 63 names entry 0),
// cut to 255 bytes.
void FillStyleNames(const std::function<std::string(std::uint16_t stringId)>& loadString);
// Sets the names from a list in table order.
void FillStyleNames(const std::array<std::string, kStyleEntries>& names);

// Table position of a line-type (colour) code among entries 0-7 (8-23), or
// nothing when the code is not one of them.
std::optional<std::size_t> LineTypeIndex(std::int32_t code);
std::optional<std::size_t> ColorIndex(std::int32_t code);

}  // namespace vantrel::settings
