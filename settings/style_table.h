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

#include "platform/presentation_space.h"

namespace vantrel::settings {

// The line-type and colour codes are the presentation space's own.
using platform::kColorBlack;
using platform::kColorBlue;
using platform::kColorCyan;
using platform::kColorDarkBlue;
using platform::kColorDarkBrown;
using platform::kColorDarkCyan;
using platform::kColorDarkGray;
using platform::kColorDarkGreen;
using platform::kColorDarkPink;
using platform::kColorDarkRed;
using platform::kColorGreen;
using platform::kColorLightGray;
using platform::kColorPink;
using platform::kColorRed;
using platform::kColorWhite;
using platform::kColorYellow;
using platform::kLineDashDot;
using platform::kLineDashDoubleDot;
using platform::kLineDot;
using platform::kLineDoubleDot;
using platform::kLineInvisible;
using platform::kLineLongDash;
using platform::kLineShortDash;
using platform::kLineSolid;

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
