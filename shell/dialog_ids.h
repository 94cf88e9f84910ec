// Ids of the input dialogs, the settings notebooks and their pages: dialog
// templates, controls, string ids and the internal commands they exchange
// (numbers in ids/).
#pragma once
#include <cstdint>

#include "ids/commands.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/messages.h"
#include "ids/strings.h"

namespace vantrel::shell {

// Dialog templates.
using ids::kDlgFunction;
using ids::kDlgFamily;
using ids::kDlgParameter;
using ids::kDlgPolar;
using ids::kDlgDerivations;
using ids::kDlgXYRange;
using ids::kDlgFamilyRange;
using ids::kDlgParameterRange;
using ids::kDlgPhiRange;
using ids::kDlgNotebook;

// Notebook page templates.
using ids::kPageXYRange;
using ids::kPageGrid;
using ids::kPageScaleText;
using ids::kPageScale;
using ids::kPagePartColors;
using ids::kPageCurveColors;
using ids::kPageFamilyRange;
using ids::kPageParameterRange;
using ids::kPagePhiRange;
using ids::kPageQuantity;

// Controls of the term dialogs.
using ids::kCtlTermBox;
using ids::kCtlTermBoxY;
using ids::kCtlDerivationsButton;
using ids::kCtlXYRangeButton;
using ids::kCtlTRangeButton;  // family t, polar phi
using ids::kCtlParameterRangeButton;

// Derivations dialog.
using ids::kCtlFirstDerivative;
using ids::kCtlSecondDerivative;
using ids::kCtlThirdDerivative;

// Range dialogs and pages.
using ids::kCtlXMin;
using ids::kCtlXMax;
using ids::kCtlYMin;
using ids::kCtlYMax;
using ids::kCtlRatio;
using ids::kCtlMinmax;
using ids::kCtlTMin;
using ids::kCtlTMax;
using ids::kCtlTStep;
using ids::kCtlPhiMin;
using ids::kCtlPhiMax;

// Notebook dialog.
inline constexpr std::uint16_t kCtlNotebook = ids::kCtlSettingsNotebook;

// Scale page.
using ids::kCtlModeStep;
using ids::kCtlModeQuantity;
using ids::kCtlModeAuto;
using ids::kCtlStepX;
using ids::kCtlStepY;
using ids::kCtlQuantityX;
using ids::kCtlQuantityY;

// Grid, scale text and quantity pages.
using ids::kCtlGridShown;
using ids::kCtlGridLineType;
using ids::kCtlCaptionShown;
using ids::kCtlDigits;
using ids::kCtlValues;

// Colour pages.
using ids::kCtlColorList;
using ids::kCtlCurveList;
using ids::kCtlPartBackground;
using ids::kCtlPartAxis;
using ids::kCtlPartScale;
using ids::kCtlPartScaleText;

// Internal commands.
using ids::kCmdApplyPage;  // param: the record to validate and fill
using ids::kCmdQueryGraph;
using ids::kCmdRatioRange;
inline constexpr std::uint16_t kCmdMinmaxRange = ids::kCmdMinMaxRange;
using ids::kCmdSettingsChanged;

// Notebook commands.
using ids::kCmdRanges;
using ids::kCmdColors;
using ids::kCmdOptions;

// Answers to APPLYPAGE.
inline constexpr std::uintptr_t kPageValid = 0;
inline constexpr std::uintptr_t kPageInvalid = 1;

// Strings of the language library.
using ids::kStrFieldErrorTitle;
using ids::kStrBadNumber;
using ids::kStrMinT;
using ids::kStrMaxT;
using ids::kStrStepWidth;
using ids::kStrMinX;
using ids::kStrMaxX;
using ids::kStrMinY;
using ids::kStrMaxY;
using ids::kStrNotBelow;
using ids::kStrTab2DGraph;
using ids::kStrTabFamily;
using ids::kStrTabParameter;
using ids::kStrTabFunction;
using ids::kStrTabGraphElements;
using ids::kStrTabGrid;
using ids::kStrTabScaleText;
using ids::kStrTabScale;
using ids::kStrDigits;
using ids::kStrStepWidthX;
using ids::kStrStepWidthY;
using ids::kStrQuantityX;
using ids::kStrQuantityY;
using ids::kStrNotAboveTwo;
using ids::kStrNotAboveZero;
using ids::kStrRanges;
using ids::kStrColors;
using ids::kStrOptions;
using ids::kStrMinPhi;
using ids::kStrMaxPhi;
using ids::kStrTabPolar;
using ids::kStrTabQuantity;

inline constexpr std::uint32_t kStyleFieldError = 0x0040;

}  // namespace vantrel::shell
