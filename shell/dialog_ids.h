// Ids of the input dialogs, the settings notebooks and their pages: dialog
// templates, controls, string ids and the internal commands they exchange.
#pragma once
#include <cstdint>

namespace vantrel::shell {

// Dialog templates.
inline constexpr std::uint16_t kDlgFunction = 200;
inline constexpr std::uint16_t kDlgFamily = 201;
inline constexpr std::uint16_t kDlgParameter = 202;
inline constexpr std::uint16_t kDlgPolar = 228;
inline constexpr std::uint16_t kDlgDerivations = 203;
inline constexpr std::uint16_t kDlgXYRange = 208;
inline constexpr std::uint16_t kDlgFamilyRange = 209;
inline constexpr std::uint16_t kDlgParameterRange = 212;
inline constexpr std::uint16_t kDlgPhiRange = 229;
inline constexpr std::uint16_t kDlgNotebook = 213;

// Notebook page templates.
inline constexpr std::uint16_t kPageXYRange = 214;
inline constexpr std::uint16_t kPageGrid = 215;
inline constexpr std::uint16_t kPageScaleText = 216;
inline constexpr std::uint16_t kPageScale = 217;
inline constexpr std::uint16_t kPagePartColors = 218;
inline constexpr std::uint16_t kPageCurveColors = 219;
inline constexpr std::uint16_t kPageFamilyRange = 224;
inline constexpr std::uint16_t kPageParameterRange = 225;
inline constexpr std::uint16_t kPagePhiRange = 226;
inline constexpr std::uint16_t kPageQuantity = 227;

// Controls of the term dialogs.
inline constexpr std::uint16_t kCtlTermBox = 16484;
inline constexpr std::uint16_t kCtlTermBoxY = 16486;
inline constexpr std::uint16_t kCtlDerivationsButton = 16487;
inline constexpr std::uint16_t kCtlXYRangeButton = 16488;
inline constexpr std::uint16_t kCtlTRangeButton = 16485;  // family t, polar phi
inline constexpr std::uint16_t kCtlParameterRangeButton = 16489;

// Derivations dialog.
inline constexpr std::uint16_t kCtlFirstDerivative = 16486;
inline constexpr std::uint16_t kCtlSecondDerivative = 16487;
inline constexpr std::uint16_t kCtlThirdDerivative = 16488;

// Range dialogs and pages.
inline constexpr std::uint16_t kCtlXMin = 16491;
inline constexpr std::uint16_t kCtlXMax = 16492;
inline constexpr std::uint16_t kCtlYMin = 16489;
inline constexpr std::uint16_t kCtlYMax = 16490;
inline constexpr std::uint16_t kCtlRatio = 16494;
inline constexpr std::uint16_t kCtlMinmax = 16495;
inline constexpr std::uint16_t kCtlTMin = 16487;
inline constexpr std::uint16_t kCtlTMax = 16488;
inline constexpr std::uint16_t kCtlTStep = 16489;
inline constexpr std::uint16_t kCtlPhiMin = 16488;
inline constexpr std::uint16_t kCtlPhiMax = 16487;

// Notebook dialog.
inline constexpr std::uint16_t kCtlNotebook = 16484;

// Scale page.
inline constexpr std::uint16_t kCtlModeStep = 16486;
inline constexpr std::uint16_t kCtlModeQuantity = 16487;
inline constexpr std::uint16_t kCtlModeAuto = 16488;
inline constexpr std::uint16_t kCtlStepX = 16492;
inline constexpr std::uint16_t kCtlStepY = 16493;
inline constexpr std::uint16_t kCtlQuantityX = 16497;
inline constexpr std::uint16_t kCtlQuantityY = 16498;

// Grid, scale text and quantity pages.
inline constexpr std::uint16_t kCtlGridShown = 16489;
inline constexpr std::uint16_t kCtlGridLineType = 16490;
inline constexpr std::uint16_t kCtlCaptionShown = 16485;
inline constexpr std::uint16_t kCtlDigits = 16487;
inline constexpr std::uint16_t kCtlValues = 16484;

// Colour pages.
inline constexpr std::uint16_t kCtlColorList = 16491;
inline constexpr std::uint16_t kCtlCurveList = 16492;
inline constexpr std::uint16_t kCtlPartBackground = 16485;
inline constexpr std::uint16_t kCtlPartAxis = 16486;
inline constexpr std::uint16_t kCtlPartScale = 16487;
inline constexpr std::uint16_t kCtlPartScaleText = 16488;

// Internal commands.
inline constexpr std::uint16_t kCmdApplyPage = 16584;  // param: the record to validate and fill
inline constexpr std::uint16_t kCmdQueryGraph = 17385;
inline constexpr std::uint16_t kCmdRatioRange = 17386;
inline constexpr std::uint16_t kCmdMinmaxRange = 17387;
inline constexpr std::uint16_t kCmdSettingsChanged = 17388;

// Notebook commands.
inline constexpr std::uint16_t kCmdRanges = 16685;
inline constexpr std::uint16_t kCmdColors = 16686;
inline constexpr std::uint16_t kCmdOptions = 16402;

// Answers to APPLYPAGE.
inline constexpr std::uintptr_t kPageValid = 0;
inline constexpr std::uintptr_t kPageInvalid = 1;

// Strings of the language library.
inline constexpr std::uint32_t kStrFieldErrorTitle = 43;
inline constexpr std::uint32_t kStrBadNumber = 44;
inline constexpr std::uint32_t kStrMinT = 45;
inline constexpr std::uint32_t kStrMaxT = 46;
inline constexpr std::uint32_t kStrStepWidth = 47;
inline constexpr std::uint32_t kStrMinX = 48;
inline constexpr std::uint32_t kStrMaxX = 49;
inline constexpr std::uint32_t kStrMinY = 50;
inline constexpr std::uint32_t kStrMaxY = 51;
inline constexpr std::uint32_t kStrNotBelow = 53;
inline constexpr std::uint32_t kStrTab2DGraph = 55;
inline constexpr std::uint32_t kStrTabFamily = 56;
inline constexpr std::uint32_t kStrTabParameter = 57;
inline constexpr std::uint32_t kStrTabFunction = 58;
inline constexpr std::uint32_t kStrTabGraphElements = 62;
inline constexpr std::uint32_t kStrTabGrid = 87;
inline constexpr std::uint32_t kStrTabScaleText = 88;
inline constexpr std::uint32_t kStrTabScale = 89;
inline constexpr std::uint32_t kStrDigits = 90;
inline constexpr std::uint32_t kStrStepWidthX = 91;
inline constexpr std::uint32_t kStrStepWidthY = 92;
inline constexpr std::uint32_t kStrQuantityX = 93;
inline constexpr std::uint32_t kStrQuantityY = 94;
inline constexpr std::uint32_t kStrNotAboveTwo = 95;
inline constexpr std::uint32_t kStrNotAboveZero = 97;
inline constexpr std::uint32_t kStrRanges = 99;
inline constexpr std::uint32_t kStrColors = 100;
inline constexpr std::uint32_t kStrOptions = 101;
inline constexpr std::uint32_t kStrMinPhi = 144;
inline constexpr std::uint32_t kStrMaxPhi = 145;
inline constexpr std::uint32_t kStrTabPolar = 146;
inline constexpr std::uint32_t kStrTabQuantity = 147;

inline constexpr std::uint32_t kStyleFieldError = 0x0040;

}  // namespace vantrel::shell
