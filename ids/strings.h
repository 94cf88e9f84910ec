// Ids of the string tables of the language libraries: one line per string
// in VANTREL_STRING_IDS, which makes both the constant and its entry in
// kAllStrings; the hints of the menu items come with their commands
// (ids/commands.h). Each language has a text for every id in kAllStrings,
// and for no other.
#pragma once
#include <cstdint>

#include "ids/commands.h"
#include "ids/id_list.h"

namespace vantrel::ids {

// clang-format off
#define VANTREL_STRING_IDS(X) \
  X(kStrCreator, 1) \
  X(kStrError, 2) \
  X(kStrMainWindowError, 3) \
  X(kStrHelpTitle, 4) \
  X(kStrHelpErrorTitle, 5) \
  X(kStrHelpFileError, 6) \
  X(kStrExitTitle, 38) \
  X(kStrExitQuestion, 39) \
  X(kStrParserInitError, 42) \
  X(kStrFieldErrorTitle, 43) \
  X(kStrBadNumber, 44) \
  X(kStrMinT, 45) \
  X(kStrMaxT, 46) \
  X(kStrStepWidth, 47) \
  X(kStrMinX, 48) \
  X(kStrMaxX, 49) \
  X(kStrMinY, 50) \
  X(kStrMaxY, 51) \
  X(kStrNotBelow, 53) \
  X(kStrTab2DGraph, 55) \
  X(kStrTabFamily, 56) \
  X(kStrTabParameter, 57) \
  X(kStrTabFunction, 58) \
  X(kStrDerivations, 59) \
  X(kStrFamilyCurves, 60) \
  X(kStrParameterCurves, 61) \
  X(kStrTabGraphElements, 62) \
  X(kStrLineNone, 63) \
  X(kStrLineSolid, 64) \
  X(kStrLineDot, 65) \
  X(kStrLineShortDash, 66) \
  X(kStrLineDashDot, 67) \
  X(kStrLineDoubleDot, 68) \
  X(kStrLineLongDash, 69) \
  X(kStrLineDashDoubleDot, 70) \
  X(kStrColorWhite, 71) \
  X(kStrColorBlack, 72) \
  X(kStrColorBlue, 73) \
  X(kStrColorRed, 74) \
  X(kStrColorPink, 75) \
  X(kStrColorGreen, 76) \
  X(kStrColorCyan, 77) \
  X(kStrColorYellow, 78) \
  X(kStrColorDarkGray, 79) \
  X(kStrColorDarkBlue, 80) \
  X(kStrColorDarkRed, 81) \
  X(kStrColorDarkPink, 82) \
  X(kStrColorDarkGreen, 83) \
  X(kStrColorDarkCyan, 84) \
  X(kStrColorDarkBrown, 85) \
  X(kStrColorLightGray, 86) \
  X(kStrTabGrid, 87) \
  X(kStrTabScaleText, 88) \
  X(kStrTabScale, 89) \
  X(kStrDigits, 90) \
  X(kStrStepWidthX, 91) \
  X(kStrStepWidthY, 92) \
  X(kStrQuantityX, 93) \
  X(kStrQuantityY, 94) \
  X(kStrNotAboveTwo, 95) \
  X(kStrNotAboveZero, 97) \
  X(kStrRanges, 99) \
  X(kStrColors, 100) \
  X(kStrOptions, 101) \
  X(kStrRoots, 102) \
  X(kStrTurningPoints, 103) \
  X(kStrSaddlePoints, 104) \
  X(kStrErrors, 105) \
  X(kStrDataOutput, 106) \
  X(kStrSecurityQuery, 107) \
  X(kStrOverwrite, 108) \
  X(kStrCreatedBy, 109) \
  X(kStrCreatedOn, 110) \
  X(kStrCreatedAt, 111) \
  X(kStrFunctionLine, 112) \
  X(kStrXRangeLine, 113) \
  X(kStrValueCountLine, 114) \
  X(kStrTRangeLine, 115) \
  X(kStrTStepLine, 116) \
  X(kStrParameterFunctionLine, 117) \
  X(kStrParseErrorTitle, 118) \
  X(kStrNoPrinters, 126) \
  X(kStrQueryPrintersFailed, 127) \
  X(kStrDocumentName, 128) \
  X(kStrNoPaperForm, 130) \
  X(kStrPlainArgument, 131) \
  X(kStrVersion, 132) \
  X(kStrMinPhi, 144) \
  X(kStrMaxPhi, 145) \
  X(kStrTabPolar, 146) \
  X(kStrTabQuantity, 147) \
  X(kStrDeriveErrorTitle, 148) \
  X(kStrDeriveError, 149) \
  X(kStrCalculateTitle, 150) \
  X(kStrOutOfMemory, 151) \
  X(kStrTouchingZerosLost, 152) \
  X(kStrPlainTextFormat, 160) \
  /* The value field of the integral dialog when the integral does not exist, or */ \
  /* when its error bound does not reach the digits shown. */ \
  X(kStrIntegralPole, 170) \
  X(kStrIntegralUndefined, 171) \
  X(kStrIntegralOverflow, 172) \
  X(kStrIntegralUncertain, 173) \
  /* The point lists: a stretch the search could not decide, and the marks of a */ \
  /* turning point at a kink and of a zero that touches the axis. */ \
  X(kStrUndecided, 185) \
  X(kStrPointKink, 186) \
  X(kStrPointTouching, 187) \
  /* A stretch where the function searched is 0 throughout (int(x) on (-1, 1)). */ \
  X(kStrZeroThroughout, 188) \
  /* Our own: the last line of an error list that shows only its first errors. */ \
  X(kStrErrorsNotListed, 174) \
  /* The tab of the printing page of the Options notebook. */ \
  X(kStrTabPrinting, 190) \
  X(kStrIntersections, 205)  /* result title after the count */ \
  X(kStrMaximum, 206)  /* turning point kinds */ \
  X(kStrMinimum, 207) \
  X(kStrNeither, 208) \
  X(kStrIntersectionsTitle, 209) \
  X(kStrAgreeEverywhere, 210) \
  X(kStrLowerBound, 211)  /* integral bound fields */ \
  X(kStrUpperBound, 212)
// clang-format on

VANTREL_STRING_IDS(VANTREL_ID_CONSTANT)

// The main window's hint for no menu item. The libraries have no text
// under this id, so the hint is empty.
inline constexpr std::uint16_t kStrHintDefault = 7;

// Every string the libraries hold.
inline constexpr std::uint16_t kAllStrings[] = {
#define VANTREL_HINT_ENTRY(name, number, needs, hint, hintNumber) hint,
    VANTREL_STRING_IDS(VANTREL_ID_ENTRY) VANTREL_COMMAND_IDS(VANTREL_HINT_ENTRY)
#undef VANTREL_HINT_ENTRY
};

}  // namespace vantrel::ids
