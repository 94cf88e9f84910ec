// Ids of the messages the program's windows exchange besides the commands
// of the menus.
#pragma once
#include <cstdint>

namespace vantrel::ids {

inline constexpr std::uint16_t kCmdApplyPage = 16584;        // APPLYPAGE; param: the record to validate and fill
inline constexpr std::uint16_t kCmdShowCoords = 16795;       // SHOWCOORDS
inline constexpr std::uint16_t kCmdQueryGraph = 17385;       // QUERYGRAPH
inline constexpr std::uint16_t kCmdRatioRange = 17386;       // RATIORANGE
inline constexpr std::uint16_t kCmdMinMaxRange = 17387;      // MINMAXRANGE
inline constexpr std::uint16_t kCmdSettingsChanged = 17388;  // SETTINGSCHANGED

}  // namespace vantrel::ids
