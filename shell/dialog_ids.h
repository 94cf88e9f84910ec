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
using ids::kCtlChosenCurve;
using ids::kCtlFirstCurve;
using ids::kCtlSecondCurve;
using ids::kDlgChooseCurve;
using ids::kDlgChooseTwoCurves;
using ids::kDlgDerivations;
using ids::kDlgFamily;
using ids::kDlgFamilyRange;
using ids::kDlgFunction;
using ids::kDlgNotebook;
using ids::kDlgParameter;
using ids::kDlgParameterRange;
using ids::kDlgPhiRange;
using ids::kDlgPolar;
using ids::kDlgXYRange;

// Notebook page templates.
using ids::kPageCurveColors;
using ids::kPageFamilyRange;
using ids::kPageGrid;
using ids::kPageParameterRange;
using ids::kPagePartColors;
using ids::kPagePhiRange;
using ids::kPagePrinting;
using ids::kPageQuantity;
using ids::kPageScale;
using ids::kPageScaleText;
using ids::kPageXYRange;

// Controls of the term dialogs.
using ids::kCtlDerivationsButton;
using ids::kCtlParameterRangeButton;
using ids::kCtlTermBox;
using ids::kCtlTermBoxY;
using ids::kCtlTRangeButton;  // family t, polar phi
using ids::kCtlXYRangeButton;

// Derivations dialog.
using ids::kCtlFirstDerivative;
using ids::kCtlSecondDerivative;
using ids::kCtlThirdDerivative;

// Range dialogs and pages.
using ids::kCtlMinmax;
using ids::kCtlPhiMax;
using ids::kCtlPhiMin;
using ids::kCtlRatio;
using ids::kCtlTMax;
using ids::kCtlTMin;
using ids::kCtlTStep;
using ids::kCtlXMax;
using ids::kCtlXMin;
using ids::kCtlYMax;
using ids::kCtlYMin;

// Notebook dialog.
inline constexpr std::uint16_t kCtlNotebook = ids::kCtlSettingsNotebook;

// Scale page.
using ids::kCtlModeAuto;
using ids::kCtlModeQuantity;
using ids::kCtlModeStep;
using ids::kCtlQuantityX;
using ids::kCtlQuantityY;
using ids::kCtlStepX;
using ids::kCtlStepY;

// Grid, scale text and quantity pages.
using ids::kCtlCaptionShown;
using ids::kCtlDigits;
using ids::kCtlGridLineType;
using ids::kCtlGridShown;
using ids::kCtlLegendShown;
using ids::kCtlPrintScreenColors;
using ids::kCtlValues;

// Colour pages.
using ids::kCtlColorList;
using ids::kCtlCurveList;
using ids::kCtlPartAxis;
using ids::kCtlPartBackground;
using ids::kCtlPartScale;
using ids::kCtlPartScaleText;

// Internal commands.
using ids::kCmdApplyPage;  // param: the record to validate and fill
using ids::kCmdQueryGraph;
using ids::kCmdRatioRange;
inline constexpr std::uint16_t kCmdMinmaxRange = ids::kCmdMinMaxRange;
using ids::kCmdSettingsChanged;

// Notebook commands.
using ids::kCmdColors;
using ids::kCmdOptions;
using ids::kCmdRanges;

// Answers to APPLYPAGE.
inline constexpr std::uintptr_t kPageValid = 0;
inline constexpr std::uintptr_t kPageInvalid = 1;

// Strings of the language library.
using ids::kStrBadNumber;
using ids::kStrColors;
using ids::kStrDigits;
using ids::kStrFieldErrorTitle;
using ids::kStrMaxPhi;
using ids::kStrMaxT;
using ids::kStrMaxX;
using ids::kStrMaxY;
using ids::kStrMinPhi;
using ids::kStrMinT;
using ids::kStrMinX;
using ids::kStrMinY;
using ids::kStrNotAboveTwo;
using ids::kStrNotAboveZero;
using ids::kStrNotBelow;
using ids::kStrOptions;
using ids::kStrQuantityX;
using ids::kStrQuantityY;
using ids::kStrRanges;
using ids::kStrStepWidth;
using ids::kStrStepWidthX;
using ids::kStrStepWidthY;
using ids::kStrTab2DGraph;
using ids::kStrTabFamily;
using ids::kStrTabFunction;
using ids::kStrTabGraphElements;
using ids::kStrTabGrid;
using ids::kStrTabParameter;
using ids::kStrTabPolar;
using ids::kStrTabPrinting;
using ids::kStrTabQuantity;
using ids::kStrTabScale;
using ids::kStrTabScaleText;

inline constexpr std::uint32_t kStyleFieldError = 0x0040;

}  // namespace vantrel::shell
