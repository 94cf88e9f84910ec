// Ids of the dialog templates and notebook pages of the language libraries.
#pragma once
#include <cstdint>

namespace vantrel::ids {

// Term dialogs and their sub-dialogs.
inline constexpr std::uint16_t kDlgFunction = 200;
inline constexpr std::uint16_t kDlgFamily = 201;
inline constexpr std::uint16_t kDlgParameter = 202;
inline constexpr std::uint16_t kDlgPolar = 228;
inline constexpr std::uint16_t kDlgDerivations = 203;
inline constexpr std::uint16_t kDlgXYRange = 208;
inline constexpr std::uint16_t kDlgFamilyRange = 209;
inline constexpr std::uint16_t kDlgParameterRange = 212;
inline constexpr std::uint16_t kDlgPhiRange = 229;
// Results of the curve commands.
inline constexpr std::uint16_t kDlgPointResult = 204;
inline constexpr std::uint16_t kDlgErrors = 205;
inline constexpr std::uint16_t kDlgParamErrors = 206;
inline constexpr std::uint16_t kDlgIntegral = 207;
inline constexpr std::uint16_t kDlgExportOptions = 223;
// The rest.
inline constexpr std::uint16_t kDlgAbout = 211;
inline constexpr std::uint16_t kDlgNotebook = 213;
inline constexpr std::uint16_t kDlgChoosePrinter = 230;
inline constexpr std::uint16_t kDlgChooseCurve = 234;      // which curve an analysis command works on
inline constexpr std::uint16_t kDlgChooseTwoCurves = 235;  // which two graphs to intersect
inline constexpr std::uint16_t kDlgIntersections = 236;    // the intersection points

// Pages of the settings notebooks.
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
inline constexpr std::uint16_t kPagePrinting = 231;

// Every template the libraries hold.
inline constexpr std::uint16_t kAllDialogs[] = {
    kDlgFunction,        kDlgFamily,         kDlgParameter, kDlgPolar,       kDlgDerivations,   kDlgXYRange,
    kDlgFamilyRange,     kDlgParameterRange, kDlgPhiRange,  kDlgPointResult, kDlgErrors,        kDlgParamErrors,
    kDlgIntegral,        kDlgExportOptions,  kDlgAbout,     kDlgNotebook,    kDlgChoosePrinter, kPageXYRange,
    kPageGrid,           kPageScaleText,     kPageScale,    kPagePartColors, kPageCurveColors,  kPageFamilyRange,
    kPageParameterRange, kPagePhiRange,      kPageQuantity, kPagePrinting,   kDlgChooseCurve,   kDlgChooseTwoCurves,
    kDlgIntersections,
};

}  // namespace vantrel::ids
