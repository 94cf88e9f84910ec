// Ids of the string tables of the language libraries. Each language has a
// text for every id listed in kAllStrings, and for no other.
#pragma once
#include <cstdint>

namespace vantrel::ids {

inline constexpr std::uint16_t kStrCreator = 1;
inline constexpr std::uint16_t kStrError = 2;
inline constexpr std::uint16_t kStrMainWindowError = 3;
inline constexpr std::uint16_t kStrHelpTitle = 4;
inline constexpr std::uint16_t kStrHelpErrorTitle = 5;
inline constexpr std::uint16_t kStrHelpFileError = 6;
// The main window's hint for no menu item. The libraries have no text
// under this id, so the hint is empty.
inline constexpr std::uint16_t kStrHintDefault = 7;
inline constexpr std::uint16_t kStrHintProgramMenu = 8;
inline constexpr std::uint16_t kStrHintAbout = 9;
inline constexpr std::uint16_t kStrHintExit = 10;
inline constexpr std::uint16_t kStrHintWindowMenu = 11;
inline constexpr std::uint16_t kStrHintTitleBar = 12;
inline constexpr std::uint16_t kStrHintMenuBar = 13;
inline constexpr std::uint16_t kStrHintToolBar = 14;
inline constexpr std::uint16_t kStrHintStatusBar = 15;
inline constexpr std::uint16_t kStrHintGraphMenu = 16;
inline constexpr std::uint16_t kStrHintRedraw = 17;
inline constexpr std::uint16_t kStrHintRanges = 19;
inline constexpr std::uint16_t kStrHintColors = 20;
inline constexpr std::uint16_t kStrHintOptions = 21;
inline constexpr std::uint16_t kStrHintExport = 22;
inline constexpr std::uint16_t kStrHintFunctionMenu = 23;
inline constexpr std::uint16_t kStrHintCreateGraphMenu = 24;
inline constexpr std::uint16_t kStrHintCreateFunction = 25;
inline constexpr std::uint16_t kStrHintCreateFamily = 26;
inline constexpr std::uint16_t kStrHintCreateParameter = 27;
inline constexpr std::uint16_t kStrHintRoots = 28;
inline constexpr std::uint16_t kStrHintTurningPoints = 29;
inline constexpr std::uint16_t kStrHintSaddlePoints = 30;
inline constexpr std::uint16_t kStrHintIntegral = 31;
inline constexpr std::uint16_t kStrHintErrors = 32;
inline constexpr std::uint16_t kStrHintHelpMenu = 33;
inline constexpr std::uint16_t kStrHintHelpContents = 34;
inline constexpr std::uint16_t kStrHintHelpIndex = 35;
inline constexpr std::uint16_t kStrHintHelpOnHelp = 36;
inline constexpr std::uint16_t kStrHintKeysHelp = 37;
inline constexpr std::uint16_t kStrExitTitle = 38;
inline constexpr std::uint16_t kStrExitQuestion = 39;
inline constexpr std::uint16_t kStrParserInitError = 42;
inline constexpr std::uint16_t kStrFieldErrorTitle = 43;
inline constexpr std::uint16_t kStrBadNumber = 44;
inline constexpr std::uint16_t kStrMinT = 45;
inline constexpr std::uint16_t kStrMaxT = 46;
inline constexpr std::uint16_t kStrStepWidth = 47;
inline constexpr std::uint16_t kStrMinX = 48;
inline constexpr std::uint16_t kStrMaxX = 49;
inline constexpr std::uint16_t kStrMinY = 50;
inline constexpr std::uint16_t kStrMaxY = 51;
inline constexpr std::uint16_t kStrNotBelow = 53;
inline constexpr std::uint16_t kStrTab2DGraph = 55;
inline constexpr std::uint16_t kStrTabFamily = 56;
inline constexpr std::uint16_t kStrTabParameter = 57;
inline constexpr std::uint16_t kStrTabFunction = 58;
inline constexpr std::uint16_t kStrDerivations = 59;
inline constexpr std::uint16_t kStrFamilyCurves = 60;
inline constexpr std::uint16_t kStrParameterCurves = 61;
inline constexpr std::uint16_t kStrTabGraphElements = 62;
inline constexpr std::uint16_t kStrLineNone = 63;
inline constexpr std::uint16_t kStrLineSolid = 64;
inline constexpr std::uint16_t kStrLineDot = 65;
inline constexpr std::uint16_t kStrLineShortDash = 66;
inline constexpr std::uint16_t kStrLineDashDot = 67;
inline constexpr std::uint16_t kStrLineDoubleDot = 68;
inline constexpr std::uint16_t kStrLineLongDash = 69;
inline constexpr std::uint16_t kStrLineDashDoubleDot = 70;
inline constexpr std::uint16_t kStrColorWhite = 71;
inline constexpr std::uint16_t kStrColorBlack = 72;
inline constexpr std::uint16_t kStrColorBlue = 73;
inline constexpr std::uint16_t kStrColorRed = 74;
inline constexpr std::uint16_t kStrColorPink = 75;
inline constexpr std::uint16_t kStrColorGreen = 76;
inline constexpr std::uint16_t kStrColorCyan = 77;
inline constexpr std::uint16_t kStrColorYellow = 78;
inline constexpr std::uint16_t kStrColorDarkGray = 79;
inline constexpr std::uint16_t kStrColorDarkBlue = 80;
inline constexpr std::uint16_t kStrColorDarkRed = 81;
inline constexpr std::uint16_t kStrColorDarkPink = 82;
inline constexpr std::uint16_t kStrColorDarkGreen = 83;
inline constexpr std::uint16_t kStrColorDarkCyan = 84;
inline constexpr std::uint16_t kStrColorDarkBrown = 85;
inline constexpr std::uint16_t kStrColorLightGray = 86;
inline constexpr std::uint16_t kStrTabGrid = 87;
inline constexpr std::uint16_t kStrTabScaleText = 88;
inline constexpr std::uint16_t kStrTabScale = 89;
inline constexpr std::uint16_t kStrDigits = 90;
inline constexpr std::uint16_t kStrStepWidthX = 91;
inline constexpr std::uint16_t kStrStepWidthY = 92;
inline constexpr std::uint16_t kStrQuantityX = 93;
inline constexpr std::uint16_t kStrQuantityY = 94;
inline constexpr std::uint16_t kStrNotAboveTwo = 95;
inline constexpr std::uint16_t kStrNotAboveZero = 97;
inline constexpr std::uint16_t kStrRanges = 99;
inline constexpr std::uint16_t kStrColors = 100;
inline constexpr std::uint16_t kStrOptions = 101;
inline constexpr std::uint16_t kStrRoots = 102;
inline constexpr std::uint16_t kStrTurningPoints = 103;
inline constexpr std::uint16_t kStrSaddlePoints = 104;
inline constexpr std::uint16_t kStrErrors = 105;
inline constexpr std::uint16_t kStrDataOutput = 106;
inline constexpr std::uint16_t kStrSecurityQuery = 107;
inline constexpr std::uint16_t kStrOverwrite = 108;
inline constexpr std::uint16_t kStrCreatedBy = 109;
inline constexpr std::uint16_t kStrCreatedOn = 110;
inline constexpr std::uint16_t kStrCreatedAt = 111;
inline constexpr std::uint16_t kStrFunctionLine = 112;
inline constexpr std::uint16_t kStrXRangeLine = 113;
inline constexpr std::uint16_t kStrValueCountLine = 114;
inline constexpr std::uint16_t kStrTRangeLine = 115;
inline constexpr std::uint16_t kStrTStepLine = 116;
inline constexpr std::uint16_t kStrParameterFunctionLine = 117;
inline constexpr std::uint16_t kStrParseErrorTitle = 118;
inline constexpr std::uint16_t kStrHintEnableAll = 119;
inline constexpr std::uint16_t kStrHintDisableAll = 120;
inline constexpr std::uint16_t kStrHintFullScreen = 121;
inline constexpr std::uint16_t kStrHintSettingsMenu = 122;
inline constexpr std::uint16_t kStrHintZoomIn = 123;
inline constexpr std::uint16_t kStrHintZoomOut = 124;
inline constexpr std::uint16_t kStrHintPrint = 125;
inline constexpr std::uint16_t kStrNoPrinters = 126;
inline constexpr std::uint16_t kStrQueryPrintersFailed = 127;
inline constexpr std::uint16_t kStrDocumentName = 128;
inline constexpr std::uint16_t kStrHintDataOutputMenu = 129;
inline constexpr std::uint16_t kStrNoPaperForm = 130;
inline constexpr std::uint16_t kStrPlainArgument = 131;
inline constexpr std::uint16_t kStrVersion = 132;
inline constexpr std::uint16_t kStrHintAddGraphMenu = 133;
inline constexpr std::uint16_t kStrHintAddFunction = 134;
inline constexpr std::uint16_t kStrHintAddFamily = 135;
inline constexpr std::uint16_t kStrHintAddParameter = 136;
inline constexpr std::uint16_t kStrHintCreatePolar = 137;
inline constexpr std::uint16_t kStrHintAddPolar = 138;
inline constexpr std::uint16_t kStrMinPhi = 144;
inline constexpr std::uint16_t kStrMaxPhi = 145;
inline constexpr std::uint16_t kStrTabPolar = 146;
inline constexpr std::uint16_t kStrTabQuantity = 147;
inline constexpr std::uint16_t kStrDeriveErrorTitle = 148;
inline constexpr std::uint16_t kStrDeriveError = 149;
inline constexpr std::uint16_t kStrCalculateTitle = 150;
inline constexpr std::uint16_t kStrOutOfMemory = 151;
inline constexpr std::uint16_t kStrTouchingZerosLost = 152;
inline constexpr std::uint16_t kStrPlainTextFormat = 160;
// The value field of the integral dialog when the integral does not exist, or
// when its error bound does not reach the digits shown.
inline constexpr std::uint16_t kStrIntegralPole = 170;
inline constexpr std::uint16_t kStrIntegralUndefined = 171;
inline constexpr std::uint16_t kStrIntegralOverflow = 172;
inline constexpr std::uint16_t kStrIntegralUncertain = 173;
// The point lists: a stretch the search could not decide, and the marks of a
// turning point at a kink and of a zero that touches the axis.
inline constexpr std::uint16_t kStrUndecided = 185;
inline constexpr std::uint16_t kStrPointKink = 186;
inline constexpr std::uint16_t kStrPointTouching = 187;
// A stretch where the function searched is 0 throughout (int(x) on (-1, 1)).
inline constexpr std::uint16_t kStrZeroThroughout = 188;
// Our own: the last line of an error list that shows only its first errors.
inline constexpr std::uint16_t kStrErrorsNotListed = 174;
// The tab of the printing page of the Options notebook.
inline constexpr std::uint16_t kStrTabPrinting = 190;
inline constexpr std::uint16_t kStrHintIntersections = 200;
inline constexpr std::uint16_t kStrHintTrace = 201;
inline constexpr std::uint16_t kStrHintZoomBack = 202;
inline constexpr std::uint16_t kStrHintZoomForward = 203;
inline constexpr std::uint16_t kStrHintZoomReset = 204;
inline constexpr std::uint16_t kStrIntersections = 205;  // result title after the count
inline constexpr std::uint16_t kStrMaximum = 206;        // turning point kinds
inline constexpr std::uint16_t kStrMinimum = 207;
inline constexpr std::uint16_t kStrNeither = 208;
inline constexpr std::uint16_t kStrIntersectionsTitle = 209;
inline constexpr std::uint16_t kStrAgreeEverywhere = 210;
inline constexpr std::uint16_t kStrLowerBound = 211;  // integral bound fields
inline constexpr std::uint16_t kStrUpperBound = 212;

// Every string the libraries hold.
inline constexpr std::uint16_t kAllStrings[] = {
    kStrCreator,
    kStrError,
    kStrMainWindowError,
    kStrHelpTitle,
    kStrHelpErrorTitle,
    kStrHelpFileError,
    kStrHintProgramMenu,
    kStrHintAbout,
    kStrHintExit,
    kStrHintWindowMenu,
    kStrHintTitleBar,
    kStrHintMenuBar,
    kStrHintToolBar,
    kStrHintStatusBar,
    kStrHintGraphMenu,
    kStrHintRedraw,
    kStrHintRanges,
    kStrHintColors,
    kStrHintOptions,
    kStrHintExport,
    kStrHintFunctionMenu,
    kStrHintCreateGraphMenu,
    kStrHintCreateFunction,
    kStrHintCreateFamily,
    kStrHintCreateParameter,
    kStrHintRoots,
    kStrHintTurningPoints,
    kStrHintSaddlePoints,
    kStrHintIntegral,
    kStrHintErrors,
    kStrHintHelpMenu,
    kStrHintHelpContents,
    kStrHintHelpIndex,
    kStrHintHelpOnHelp,
    kStrHintKeysHelp,
    kStrExitTitle,
    kStrExitQuestion,
    kStrParserInitError,
    kStrFieldErrorTitle,
    kStrBadNumber,
    kStrMinT,
    kStrMaxT,
    kStrStepWidth,
    kStrMinX,
    kStrMaxX,
    kStrMinY,
    kStrMaxY,
    kStrNotBelow,
    kStrTab2DGraph,
    kStrTabFamily,
    kStrTabParameter,
    kStrTabFunction,
    kStrDerivations,
    kStrFamilyCurves,
    kStrParameterCurves,
    kStrTabGraphElements,
    kStrLineNone,
    kStrLineSolid,
    kStrLineDot,
    kStrLineShortDash,
    kStrLineDashDot,
    kStrLineDoubleDot,
    kStrLineLongDash,
    kStrLineDashDoubleDot,
    kStrColorWhite,
    kStrColorBlack,
    kStrColorBlue,
    kStrColorRed,
    kStrColorPink,
    kStrColorGreen,
    kStrColorCyan,
    kStrColorYellow,
    kStrColorDarkGray,
    kStrColorDarkBlue,
    kStrColorDarkRed,
    kStrColorDarkPink,
    kStrColorDarkGreen,
    kStrColorDarkCyan,
    kStrColorDarkBrown,
    kStrColorLightGray,
    kStrTabGrid,
    kStrTabScaleText,
    kStrTabScale,
    kStrDigits,
    kStrStepWidthX,
    kStrStepWidthY,
    kStrQuantityX,
    kStrQuantityY,
    kStrNotAboveTwo,
    kStrNotAboveZero,
    kStrRanges,
    kStrColors,
    kStrOptions,
    kStrRoots,
    kStrTurningPoints,
    kStrSaddlePoints,
    kStrErrors,
    kStrDataOutput,
    kStrSecurityQuery,
    kStrOverwrite,
    kStrCreatedBy,
    kStrCreatedOn,
    kStrCreatedAt,
    kStrFunctionLine,
    kStrXRangeLine,
    kStrValueCountLine,
    kStrTRangeLine,
    kStrTStepLine,
    kStrParameterFunctionLine,
    kStrParseErrorTitle,
    kStrHintEnableAll,
    kStrHintDisableAll,
    kStrHintFullScreen,
    kStrHintSettingsMenu,
    kStrHintZoomIn,
    kStrHintZoomOut,
    kStrHintPrint,
    kStrNoPrinters,
    kStrQueryPrintersFailed,
    kStrDocumentName,
    kStrHintDataOutputMenu,
    kStrNoPaperForm,
    kStrPlainArgument,
    kStrVersion,
    kStrHintAddGraphMenu,
    kStrHintAddFunction,
    kStrHintAddFamily,
    kStrHintAddParameter,
    kStrHintCreatePolar,
    kStrHintAddPolar,
    kStrMinPhi,
    kStrMaxPhi,
    kStrTabPolar,
    kStrTabQuantity,
    kStrDeriveErrorTitle,
    kStrDeriveError,
    kStrCalculateTitle,
    kStrOutOfMemory,
    kStrTouchingZerosLost,
    kStrPlainTextFormat,
    kStrIntegralPole,
    kStrIntegralUndefined,
    kStrIntegralOverflow,
    kStrIntegralUncertain,
    kStrUndecided,
    kStrPointKink,
    kStrPointTouching,
    kStrZeroThroughout,
    kStrErrorsNotListed,
    kStrTabPrinting,
    kStrHintIntersections,
    kStrHintTrace,
    kStrHintZoomBack,
    kStrHintZoomForward,
    kStrHintZoomReset,
    kStrIntersections,
    kStrMaximum,
    kStrMinimum,
    kStrNeither,
    kStrIntersectionsTitle,
    kStrAgreeEverywhere,
    kStrLowerBound,
    kStrUpperBound,
};

}  // namespace vantrel::ids
