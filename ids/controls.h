// Ids of the controls in the dialog templates. Control ids are numbered per
// dialog: the same number names different controls in different dialogs,
// and dialogs that share a procedure share their controls' ids. The labels
// (kLbl...) are never addressed; they have ids so that each of their texts
// has a key in the language tables.
#pragma once
#include <cstdint>

namespace vantrel::ids {

// In every dialog.
inline constexpr std::uint16_t kDidOk = 12324;
inline constexpr std::uint16_t kDidCancel = 12325;
inline constexpr std::uint16_t kDidHelp = 12304;

// The title of a dialog in the language tables: no control has this id.
inline constexpr std::uint16_t kDialogTitle = 0;

// Term dialogs (function, family, parameter, polar).
inline constexpr std::uint16_t kLblTerm = 101;
inline constexpr std::uint16_t kLblTermPrompt = 102;
inline constexpr std::uint16_t kLblTermY = 103;
inline constexpr std::uint16_t kCtlTermBox = 16484;
inline constexpr std::uint16_t kCtlTRangeButton = 16485;  // family t, polar phi
inline constexpr std::uint16_t kCtlTermBoxY = 16486;
inline constexpr std::uint16_t kCtlDerivationsButton = 16487;
inline constexpr std::uint16_t kCtlXYRangeButton = 16488;
inline constexpr std::uint16_t kCtlParameterRangeButton = 16489;

// Derivations.
inline constexpr std::uint16_t kLblDerivationsPrompt = 100;
inline constexpr std::uint16_t kLblDerivationsGroup = 101;
inline constexpr std::uint16_t kCtlFirstDerivative = 16486;
inline constexpr std::uint16_t kCtlSecondDerivative = 16487;
inline constexpr std::uint16_t kCtlThirdDerivative = 16488;

// x/y range dialog and page.
inline constexpr std::uint16_t kLblYMax = 100;
inline constexpr std::uint16_t kLblYMin = 101;
inline constexpr std::uint16_t kLblXMax = 102;
inline constexpr std::uint16_t kLblXMin = 103;
inline constexpr std::uint16_t kLblYRangeGroup = 108;
inline constexpr std::uint16_t kLblXRangeGroup = 109;
inline constexpr std::uint16_t kLblToolsGroup = 112;
inline constexpr std::uint16_t kCtlYMin = 16489;
inline constexpr std::uint16_t kCtlYMax = 16490;
inline constexpr std::uint16_t kCtlXMin = 16491;
inline constexpr std::uint16_t kCtlXMax = 16492;
inline constexpr std::uint16_t kCtlRatio = 16494;
inline constexpr std::uint16_t kCtlMinmax = 16495;

// t and phi range dialogs and pages. The minimum of phi lies in the field
// that holds the maximum of t.
inline constexpr std::uint16_t kLblRangeMin = 100;
inline constexpr std::uint16_t kLblRangeMax = 101;
inline constexpr std::uint16_t kLblRangeStep = 102;
inline constexpr std::uint16_t kCtlTMin = 16487;
inline constexpr std::uint16_t kCtlTMax = 16488;
inline constexpr std::uint16_t kCtlTStep = 16489;
inline constexpr std::uint16_t kCtlPhiMin = 16488;
inline constexpr std::uint16_t kCtlPhiMax = 16487;

// About.
inline constexpr std::uint16_t kLblVersion = 104;
inline constexpr std::uint16_t kCtlLogo = 16484;
inline constexpr std::uint16_t kCtlLogoFrame = 16487;
inline constexpr std::uint16_t kCtlVersionText = 16489;

// The settings notebook.
inline constexpr std::uint16_t kCtlSettingsNotebook = 16484;

// Choose printer.
inline constexpr std::uint16_t kLblPrinter = 101;
inline constexpr std::uint16_t kCtlPrinterQueues = 16484;
inline constexpr std::uint16_t kCtlJobProperties = 16486;

// Grid page.
inline constexpr std::uint16_t kLblGridGroup = 100;
inline constexpr std::uint16_t kLblLineType = 104;
inline constexpr std::uint16_t kCtlGridShown = 16489;
inline constexpr std::uint16_t kCtlGridLineType = 16490;

// Scale text page.
inline constexpr std::uint16_t kLblScaleTextGroup = 100;
inline constexpr std::uint16_t kLblDigits = 102;
inline constexpr std::uint16_t kCtlCaptionShown = 16485;
inline constexpr std::uint16_t kCtlDigits = 16487;
inline constexpr std::uint16_t kCtlLegendShown = 16488;

// Scale page.
inline constexpr std::uint16_t kLblScaleGroup = 100;
inline constexpr std::uint16_t kLblScaleTypeGroup = 101;
inline constexpr std::uint16_t kLblStepGroup = 105;
inline constexpr std::uint16_t kLblStepX = 106;
inline constexpr std::uint16_t kLblStepY = 107;
inline constexpr std::uint16_t kLblQuantityGroup = 110;
inline constexpr std::uint16_t kLblQuantityX = 111;
inline constexpr std::uint16_t kLblQuantityY = 112;
inline constexpr std::uint16_t kCtlModeStep = 16486;
inline constexpr std::uint16_t kCtlModeQuantity = 16487;
inline constexpr std::uint16_t kCtlModeAuto = 16488;
inline constexpr std::uint16_t kCtlStepX = 16492;
inline constexpr std::uint16_t kCtlStepY = 16493;
inline constexpr std::uint16_t kCtlQuantityX = 16497;
inline constexpr std::uint16_t kCtlQuantityY = 16498;

// Quantity page.
inline constexpr std::uint16_t kLblValuesGroup = 101;
inline constexpr std::uint16_t kLblValues = 102;
inline constexpr std::uint16_t kCtlValues = 16484;

// Printing page.
inline constexpr std::uint16_t kLblPrintingGroup = 100;
inline constexpr std::uint16_t kCtlPrintScreenColors = 16485;

// Colour pages.
inline constexpr std::uint16_t kLblPartsGroup = 100;
inline constexpr std::uint16_t kLblCurveNumber = 101;
inline constexpr std::uint16_t kLblCurveHelp = 102;
inline constexpr std::uint16_t kLblColor = 106;
inline constexpr std::uint16_t kCtlPartBackground = 16485;
inline constexpr std::uint16_t kCtlPartAxis = 16486;
inline constexpr std::uint16_t kCtlPartScale = 16487;
inline constexpr std::uint16_t kCtlPartScaleText = 16488;
inline constexpr std::uint16_t kCtlColorList = 16491;
inline constexpr std::uint16_t kCtlCurveList = 16492;

// Point results, errors and integral.
inline constexpr std::uint16_t kLblIntegralTerm = 100;
inline constexpr std::uint16_t kLblResultTerm = 101;
inline constexpr std::uint16_t kLblIntegralFrom = 101;
inline constexpr std::uint16_t kLblResultTermY = 103;
inline constexpr std::uint16_t kLblIntegralTo = 104;
inline constexpr std::uint16_t kCtlResultList = 16484;
inline constexpr std::uint16_t kCtlTerm = 16486;
inline constexpr std::uint16_t kCtlLowerBound = 16487;
inline constexpr std::uint16_t kCtlTermY = 16488;
inline constexpr std::uint16_t kCtlUpperBound = 16489;
inline constexpr std::uint16_t kCtlIntegralValue = 16490;
inline constexpr std::uint16_t kCtlIntegralCompute = 16491;  // computes again over the typed bounds

// Export options.
inline constexpr std::uint16_t kLblSeparatorGroup = 106;
inline constexpr std::uint16_t kCtlSepAsciiCode = 16485;
inline constexpr std::uint16_t kCtlSepTab = 16486;
inline constexpr std::uint16_t kCtlSepCharacter = 16487;
inline constexpr std::uint16_t kCtlSepCodeSpin = 16488;
inline constexpr std::uint16_t kCtlSepCharField = 16489;

// Choosing curves (231, 232) and the intersection list (233).
inline constexpr std::uint16_t kLblChooseCurve = 100;
inline constexpr std::uint16_t kLblFirstCurve = 101;
inline constexpr std::uint16_t kLblSecondCurve = 102;
inline constexpr std::uint16_t kCtlChosenCurve = 16484;
inline constexpr std::uint16_t kCtlFirstCurve = 16485;
inline constexpr std::uint16_t kCtlSecondCurve = 16486;
inline constexpr std::uint16_t kLblIntersectF = 103;
inline constexpr std::uint16_t kLblIntersectG = 104;
inline constexpr std::uint16_t kCtlIntersectF = 16487;
inline constexpr std::uint16_t kCtlIntersectG = 16488;

}  // namespace vantrel::ids
