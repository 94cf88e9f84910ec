// The program's own pictures, compiled into it: the logo, the graph pointer
// and the toolbar bitmaps (ids in ids/pictures.h). Standard library only;
// decoding is the platform's job.
#pragma once
#include <cstdint>
#include <span>

#include "ids/pictures.h"

namespace vantrel::artwork {

// The graph pointer (ids::kGraphPointer) is 32 x 32 with its hot spot here;
// the logo (ids::kLogoBitmap) 488 x 186.
inline constexpr std::int32_t kGraphPointerHotX = 15;
inline constexpr std::int32_t kGraphPointerHotY = 15;  // from the top row

// Toolbar bitmaps: 20 x 20 logical pixels.
inline constexpr std::int32_t kToolbarBitmapSize = 20;

// The PNG data of a picture; empty for an id the program does not have.
std::span<const unsigned char> ArtworkPng(std::uint32_t id);

// The same picture drawn at twice the size (40 x 40 for a toolbar bitmap),
// for screens with a device pixel ratio of 2; empty for an id that has none.
// Used as the @2x form of ArtworkPng(id), not scaled down.
std::span<const unsigned char> ArtworkPng2x(std::uint32_t id);

}  // namespace vantrel::artwork
