// Command ids the views switch on and off or answer.
#pragma once
#include <cstdint>

namespace vantrel::view {

inline constexpr std::uint16_t kCmdRoots = 16789;
inline constexpr std::uint16_t kCmdTurningPoints = 16790;
inline constexpr std::uint16_t kCmdSaddlePoints = 16791;
inline constexpr std::uint16_t kCmdErrors = 16792;
inline constexpr std::uint16_t kCmdIntegral = 16793;
inline constexpr std::uint16_t kCmdShowCoords = 16795;  // SHOWCOORDS
inline constexpr std::uint16_t kCmdPrint = 16798;
inline constexpr std::uint16_t kCmdZoomIn = 16799;
inline constexpr std::uint16_t kCmdZoomOut = 16800;
inline constexpr std::uint16_t kCmdExport = 16801;
inline constexpr std::uint16_t kCmdAddGraphMenu = 16806;
inline constexpr std::uint16_t kCmdQueryGraph = 17385;   // QUERYGRAPH
inline constexpr std::uint16_t kCmdRatioRange = 17386;   // RATIORANGE
inline constexpr std::uint16_t kCmdMinMaxRange = 17387;  // MINMAXRANGE

inline constexpr std::uint16_t kPopupMenu = 113;  // the views' popup menu
inline constexpr std::uint32_t kStatusFieldRange = 4;

}  // namespace vantrel::view
