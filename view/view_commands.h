// Command ids the views switch on and off or answer (numbers in ids/).
#pragma once
#include <cstdint>

#include "ids/commands.h"
#include "ids/messages.h"

namespace vantrel::view {

using ids::kCmdAddGraphMenu;
using ids::kCmdErrors;
using ids::kCmdExport;
using ids::kCmdIntegral;
using ids::kCmdIntersections;
using ids::kCmdMinMaxRange;  // MINMAXRANGE
using ids::kCmdPrint;
using ids::kCmdQueryGraph;  // QUERYGRAPH
using ids::kCmdRatioRange;  // RATIORANGE
using ids::kCmdRoots;
using ids::kCmdSaddlePoints;
using ids::kCmdShowCoords;  // SHOWCOORDS
using ids::kCmdTrace;
using ids::kCmdTurningPoints;
using ids::kCmdZoomBack;
using ids::kCmdZoomForward;
using ids::kCmdZoomIn;
using ids::kCmdZoomOut;
using ids::kCmdZoomReset;

using ids::kPopupMenu;  // the views' popup menu
inline constexpr std::uint32_t kStatusFieldRange = 4;

}  // namespace vantrel::view
