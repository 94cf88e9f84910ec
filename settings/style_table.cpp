// The line-type and colour table with its fixed codes.
#include "settings/style_table.h"

#include "common/bounded_text.h"
#include "ids/strings.h"

namespace vantrel::settings {

// Names and codes are matched by position alone, and the index searches rely on the eight line
// types standing before the sixteen colours. A row moved here would take over another row's name.
TSTYLETABLE STYLETABLE = {{
    {"", kLineInvisible},  {"", kLineSolid},     {"", kLineDot},           {"", kLineShortDash},  {"", kLineDashDot},
    {"", kLineDoubleDot},  {"", kLineLongDash},  {"", kLineDashDoubleDot}, {"", kColorWhite},     {"", kColorBlack},
    {"", kColorBlue},      {"", kColorRed},      {"", kColorPink},         {"", kColorGreen},     {"", kColorCyan},
    {"", kColorYellow},    {"", kColorDarkGray}, {"", kColorDarkBlue},     {"", kColorDarkRed},   {"", kColorDarkPink},
    {"", kColorDarkGreen}, {"", kColorDarkCyan}, {"", kColorDarkBrown},    {"", kColorLightGray},
}};

void FillStyleNames(const std::function<std::string(std::uint16_t stringId)>& loadString) {
  // The ids run on without a gap, so entry 8, the first colour, is named by string 71.
  for (std::size_t i = 0; i < kStyleEntries; ++i)
    STYLETABLE[i].NAME = CutText(loadString(static_cast<std::uint16_t>(ids::kStrLineNone + i)));
}

void FillStyleNames(const std::array<std::string, kStyleEntries>& names) {
  for (std::size_t i = 0; i < kStyleEntries; ++i) STYLETABLE[i].NAME = CutText(names[i]);
}

namespace {
// Compares only inside the given window, so a colour code is never matched against a line type
// even if the numbers coincide. The result counts from the start of the whole table: the first
// colour comes back as 8, not 0.
std::optional<std::size_t> IndexIn(std::size_t first, std::size_t count, std::int32_t code) {
  for (std::size_t i = first; i < first + count; ++i)
    if (STYLETABLE[i].VALUE == code) return i;
  return std::nullopt;
}
}  // namespace

std::optional<std::size_t> LineTypeIndex(std::int32_t code) { return IndexIn(kFirstLineType, kLineTypeCount, code); }

std::optional<std::size_t> ColorIndex(std::int32_t code) { return IndexIn(kFirstColor, kColorCount, code); }

}  // namespace vantrel::settings
