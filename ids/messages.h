// Ids of the messages the program's windows exchange besides the commands
// of the menus: one line per message in VANTREL_MESSAGE_IDS, which makes
// both the constant and its entry in kAllMessages.
#pragma once
#include <cstdint>

#include "ids/id_list.h"

namespace vantrel::ids {

// clang-format off
#define VANTREL_MESSAGE_IDS(X) \
  X(kCmdApplyPage, 16584)  /* APPLYPAGE; param: the record to validate and fill */ \
  X(kCmdShowCoords, 16795)  /* SHOWCOORDS */ \
  X(kCmdQueryGraph, 17385)  /* QUERYGRAPH */ \
  X(kCmdRatioRange, 17386)  /* RATIORANGE */ \
  X(kCmdMinmaxRange, 17387)  /* MINMAXRANGE */ \
  X(kCmdSettingsChanged, 17388)  /* SETTINGSCHANGED */
// clang-format on

VANTREL_MESSAGE_IDS(VANTREL_ID_CONSTANT)

inline constexpr std::uint16_t kAllMessages[] = {VANTREL_MESSAGE_IDS(VANTREL_ID_ENTRY)};

}  // namespace vantrel::ids
