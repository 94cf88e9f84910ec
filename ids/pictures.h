// Ids of bitmaps, icons and pointers: those of the language libraries and
// the program's own (resources/artwork).
#pragma once
#include <cstddef>
#include <cstdint>

#include "ids/commands.h"

namespace vantrel::ids {

// In the language libraries.
inline constexpr std::uint16_t kAboutLogoBitmap = 700;         // 360 x 270, in the About dialog
inline constexpr std::uint16_t kProgramIcon = kMainResources;  // 64 x 64

// The program's own.
inline constexpr std::uint16_t kExitBitmap = 702;
inline constexpr std::uint16_t kHelpContentsBitmap = 703;
inline constexpr std::uint16_t kExportBitmap = 704;
inline constexpr std::uint16_t kFunctionBitmap = 705;
inline constexpr std::uint16_t kFunctionFamilyBitmap = 706;
inline constexpr std::uint16_t kParameterFunctionBitmap = 707;
inline constexpr std::uint16_t kRangesBitmap = 708;
inline constexpr std::uint16_t kColorsBitmap = 709;
inline constexpr std::uint16_t kOptionsBitmap = 710;
inline constexpr std::uint16_t kZoomInBitmap = 711;
inline constexpr std::uint16_t kZoomOutBitmap = 712;
inline constexpr std::uint16_t kPolarFunctionBitmap = 713;
inline constexpr std::uint16_t kPrintBitmap = 714;
inline constexpr std::uint16_t kLogoBitmap = 715;  // the start-up logo, 488 x 186
inline constexpr std::uint16_t kZoomBackBitmap = 716;
inline constexpr std::uint16_t kZoomForwardBitmap = 717;
inline constexpr std::uint16_t kZoomResetBitmap = 718;
inline constexpr std::uint16_t kTraceBitmap = 719;
inline constexpr std::uint16_t kIntersectionsBitmap = 720;
inline constexpr std::uint16_t kGraphPointer = 901;  // the view's cross-hair, 32 x 32

// The text of a control that shows a picture: "#<id>", or "#<id>\t<label>"
// for a button with a picture and a label. Made from the id, so that the
// number is not written again inside a text.
template <std::size_t N>
struct PictureText {
  char text[N + 5]{};
  constexpr PictureText(std::uint32_t id, const char (&label)[N]) {
    if (id < 100 || id > 999) throw "a picture id in a control text has three digits";
    text[0] = '#';
    text[1] = static_cast<char>('0' + id / 100);
    text[2] = static_cast<char>('0' + id / 10 % 10);
    text[3] = static_cast<char>('0' + id % 10);
    if (N > 1) {
      text[4] = '\t';
      for (std::size_t i = 0; i + 1 < N; ++i) text[5 + i] = label[i];
    }
  }
};

}  // namespace vantrel::ids
