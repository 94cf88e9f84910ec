// String ids of the language library that the curve engine shows, and the
// ids of its dialogs and their controls (numbers in ids/).
#pragma once
#include <cstdint>

#include "ids/commands.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/strings.h"

namespace vantrel::curves {

using ids::kStrCalculateTitle;
using ids::kStrCreator;
using ids::kStrDeriveError;
using ids::kStrDeriveErrorTitle;
using ids::kStrErrors;
using ids::kStrErrorsNotListed;
using ids::kStrIntegralOverflow;
using ids::kStrIntegralPole;
using ids::kStrIntegralUncertain;
using ids::kStrIntegralUndefined;
using ids::kStrOutOfMemory;
using ids::kStrParseErrorTitle;
using ids::kStrPlainArgument;
using ids::kStrPlainTextFormat;
using ids::kStrPointKink;
using ids::kStrPointTouching;
using ids::kStrRoots;
using ids::kStrSaddlePoints;
using ids::kStrTouchingZerosLost;
using ids::kStrTurningPoints;
using ids::kStrUndecided;
using ids::kStrZeroThroughout;

using ids::kDlgErrors;
using ids::kDlgExportOptions;
using ids::kDlgIntegral;
using ids::kDlgParamErrors;
using ids::kDlgPointResult;

inline constexpr std::uint16_t kCtlListBox = ids::kCtlResultList;
using ids::kCtlIntegralValue;
using ids::kCtlLowerBound;
using ids::kCtlTerm;
using ids::kCtlTermY;
using ids::kCtlUpperBound;

using ids::kCtlSepAsciiCode;
using ids::kCtlSepCharacter;
using ids::kCtlSepCharField;
using ids::kCtlSepCodeSpin;
using ids::kCtlSepTab;

// Message-box styles used here.
inline constexpr std::uint32_t kStyleError = 0x0040;          // OK, error icon
inline constexpr std::uint32_t kStyleErrorOkCancel = 0x0041;  // OK and Cancel
inline constexpr std::uint32_t kStyleErrorCancel = 0x0046;    // Cancel only

// Commands whose state a curve sets.
using ids::kCmdErrors;
using ids::kCmdExport;
using ids::kCmdIntegral;
using ids::kCmdRoots;
using ids::kCmdSaddlePoints;
using ids::kCmdTurningPoints;

}  // namespace vantrel::curves
