// Command ids the views switch on and off or answer (numbers in ids/).
#pragma once
#include <cstdint>

#include "ids/commands.h"
#include "ids/messages.h"

namespace vantrel::view {

using ids::kCmdRoots;
using ids::kCmdTurningPoints;
using ids::kCmdSaddlePoints;
using ids::kCmdErrors;
using ids::kCmdIntegral;
using ids::kCmdShowCoords;  // SHOWCOORDS
using ids::kCmdPrint;
using ids::kCmdZoomIn;
using ids::kCmdZoomOut;
using ids::kCmdExport;
using ids::kCmdAddGraphMenu;
using ids::kCmdQueryGraph;   // QUERYGRAPH
using ids::kCmdRatioRange;   // RATIORANGE
using ids::kCmdMinMaxRange;  // MINMAXRANGE

using ids::kPopupMenu;  // the views' popup menu
inline constexpr std::uint32_t kStatusFieldRange = 4;

}  // namespace vantrel::view
