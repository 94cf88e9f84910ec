// String ids of the language library that the curve engine shows, and the
// ids of its dialogs and their controls.
#pragma once
#include <cstdint>

namespace vantrel::curves {

inline constexpr std::uint32_t kStrCreator = 1;
inline constexpr std::uint32_t kStrRoots = 102;
inline constexpr std::uint32_t kStrTurningPoints = 103;
inline constexpr std::uint32_t kStrSaddlePoints = 104;
inline constexpr std::uint32_t kStrErrors = 105;
inline constexpr std::uint32_t kStrParseErrorTitle = 118;
inline constexpr std::uint32_t kStrPlainArgument = 131;
inline constexpr std::uint32_t kStrDeriveErrorTitle = 148;
inline constexpr std::uint32_t kStrDeriveError = 149;
inline constexpr std::uint32_t kStrCalculateTitle = 150;
inline constexpr std::uint32_t kStrOutOfMemory = 151;
inline constexpr std::uint32_t kStrTouchingZerosLost = 152;
inline constexpr std::uint32_t kStrPlainTextFormat = 160;

inline constexpr std::uint32_t kDlgPointResult = 204;
inline constexpr std::uint32_t kDlgErrors = 205;
inline constexpr std::uint32_t kDlgParamErrors = 206;
inline constexpr std::uint32_t kDlgIntegral = 207;
inline constexpr std::uint32_t kDlgExportOptions = 223;

inline constexpr std::uint16_t kCtlListBox = 16484;
inline constexpr std::uint16_t kCtlTerm = 16486;
inline constexpr std::uint16_t kCtlLowerBound = 16487;
inline constexpr std::uint16_t kCtlTermY = 16488;
inline constexpr std::uint16_t kCtlUpperBound = 16489;
inline constexpr std::uint16_t kCtlIntegralValue = 16490;

inline constexpr std::uint16_t kCtlSepAsciiCode = 16485;
inline constexpr std::uint16_t kCtlSepTab = 16486;
inline constexpr std::uint16_t kCtlSepCharacter = 16487;
inline constexpr std::uint16_t kCtlSepCodeSpin = 16488;
inline constexpr std::uint16_t kCtlSepCharField = 16489;

// Message-box styles used here.
inline constexpr std::uint32_t kStyleError = 0x0040;          // OK, error icon
inline constexpr std::uint32_t kStyleErrorOkCancel = 0x0041;  // OK and Cancel
inline constexpr std::uint32_t kStyleErrorCancel = 0x0046;    // Cancel only

// Commands whose state a curve sets.
inline constexpr std::uint16_t kCmdExport = 16801;
inline constexpr std::uint16_t kCmdErrors = 16792;
inline constexpr std::uint16_t kCmdRoots = 16789;
inline constexpr std::uint16_t kCmdTurningPoints = 16790;
inline constexpr std::uint16_t kCmdSaddlePoints = 16791;
inline constexpr std::uint16_t kCmdIntegral = 16793;

}  // namespace vantrel::curves
