// The program's own pictures, compiled into it: the logo (715) and the graph
// pointer (901). Standard library only; decoding is the platform's job.
#pragma once
#include <cstdint>
#include <span>

namespace vantrel::artwork {

inline constexpr std::uint32_t kLogoBitmap = 715;  // 488 x 186
inline constexpr std::uint32_t kGraphPointer = 901;  // 32 x 32, hot spot 15,15
inline constexpr std::int32_t kGraphPointerHotX = 15;
inline constexpr std::int32_t kGraphPointerHotY = 15;  // from the top row

// The PNG data of a picture; empty for an id the program does not have.
std::span<const unsigned char> ArtworkPng(std::uint32_t id);

}  // namespace vantrel::artwork
