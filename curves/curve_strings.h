// String ids of the language library that the curve engine shows, and the
// ids of its dialogs and their controls (numbers in ids/).
#pragma once
#include <cstdint>

#include "ids/commands.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/strings.h"

namespace vantrel::curves {

using ids::kStrCreator;
using ids::kStrRoots;
using ids::kStrTurningPoints;
using ids::kStrSaddlePoints;
using ids::kStrErrors;
using ids::kStrParseErrorTitle;
using ids::kStrPlainArgument;
using ids::kStrDeriveErrorTitle;
using ids::kStrDeriveError;
using ids::kStrCalculateTitle;
using ids::kStrOutOfMemory;
using ids::kStrTouchingZerosLost;
using ids::kStrPlainTextFormat;

using ids::kDlgPointResult;
using ids::kDlgErrors;
using ids::kDlgParamErrors;
using ids::kDlgIntegral;
using ids::kDlgExportOptions;

inline constexpr std::uint16_t kCtlListBox = ids::kCtlResultList;
using ids::kCtlTerm;
using ids::kCtlLowerBound;
using ids::kCtlTermY;
using ids::kCtlUpperBound;
using ids::kCtlIntegralValue;

using ids::kCtlSepAsciiCode;
using ids::kCtlSepTab;
using ids::kCtlSepCharacter;
using ids::kCtlSepCodeSpin;
using ids::kCtlSepCharField;

// Message-box styles used here.
inline constexpr std::uint32_t kStyleError = 0x0040;          // OK, error icon
inline constexpr std::uint32_t kStyleErrorOkCancel = 0x0041;  // OK and Cancel
inline constexpr std::uint32_t kStyleErrorCancel = 0x0046;    // Cancel only

// Commands whose state a curve sets.
using ids::kCmdExport;
using ids::kCmdErrors;
using ids::kCmdRoots;
using ids::kCmdTurningPoints;
using ids::kCmdSaddlePoints;
using ids::kCmdIntegral;

}  // namespace vantrel::curves
