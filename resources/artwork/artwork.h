// The program's own pictures, compiled into it: the logo (715), the graph
// pointer (901) and the toolbar bitmaps (702 to 714). Standard library only;
// decoding is the platform's job.
#pragma once
#include <cstdint>
#include <span>

namespace vantrel::artwork {

inline constexpr std::uint32_t kLogoBitmap = 715;  // 488 x 186
inline constexpr std::uint32_t kGraphPointer = 901;  // 32 x 32, hot spot 15,15
inline constexpr std::int32_t kGraphPointerHotX = 15;
inline constexpr std::int32_t kGraphPointerHotY = 15;  // from the top row

// Toolbar bitmaps: 20 x 20 logical pixels.
inline constexpr std::uint32_t kExitBitmap = 702;
inline constexpr std::uint32_t kHelpContentsBitmap = 703;
inline constexpr std::uint32_t kExportBitmap = 704;
inline constexpr std::uint32_t kFunctionBitmap = 705;
inline constexpr std::uint32_t kFunctionFamilyBitmap = 706;
inline constexpr std::uint32_t kParameterFunctionBitmap = 707;
inline constexpr std::uint32_t kRangesBitmap = 708;
inline constexpr std::uint32_t kColorsBitmap = 709;
inline constexpr std::uint32_t kOptionsBitmap = 710;
inline constexpr std::uint32_t kZoomInBitmap = 711;
inline constexpr std::uint32_t kZoomOutBitmap = 712;
inline constexpr std::uint32_t kPolarFunctionBitmap = 713;
inline constexpr std::uint32_t kPrintBitmap = 714;
inline constexpr std::int32_t kToolbarBitmapSize = 20;

// The PNG data of a picture; empty for an id the program does not have.
std::span<const unsigned char> ArtworkPng(std::uint32_t id);

// The same picture drawn at twice the size (40 x 40 for a toolbar bitmap),
// for screens with a device pixel ratio of 2; empty for an id that has none.
// Used as the @2x form of ArtworkPng(id), not scaled down.
std::span<const unsigned char> ArtworkPng2x(std::uint32_t id);

}  // namespace vantrel::artwork
