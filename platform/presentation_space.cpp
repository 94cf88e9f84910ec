// The state-keeping half of every presentation space.
#include "platform/presentation_space.h"

namespace vantrel::platform {

namespace {
// The sixteen colours of the index table, 1 to 15 without 7 plus the specials.
std::uint32_t TableRgb(std::int32_t index, bool& known) {
  known = true;
  // Direct colours are taken before the switch: kColorRgbFlag | 0x123456 gives 0x123456, and only
  // the top byte decides.
  if ((index & ~0xFFFFFF) == kColorRgbFlag) return static_cast<std::uint32_t>(index) & 0xFFFFFF;
  switch (index) {
    case kColorWhite: return 0xFFFFFF;
    case kColorBlack: return 0x000000;
    case kColorBackground: return 0xFFFFFF;
    case kColorBlue: return 0x0000FF;
    case kColorRed: return 0xFF0000;
    case kColorPink: return 0xFF00FF;
    case kColorGreen: return 0x00FF00;
    case kColorCyan: return 0x00FFFF;
    case kColorYellow: return 0xFFFF00;
    case kColorNeutral: return 0x000000;
    case kColorDarkGray: return 0x808080;
    case kColorDarkBlue: return 0x000080;
    case kColorDarkRed: return 0x800000;
    case kColorDarkPink: return 0x800080;
    case kColorDarkGreen: return 0x008000;
    case kColorDarkCyan: return 0x008080;
    case kColorDarkBrown: return 0x808000;
    case kColorLightGray: return 0xCCCCCC;
    default: known = false; return 0x000000;
  }
}
}  // namespace

// An unknown index falls back to the neutral colour, black; use IsKnownColor to tell the two
// apart.
std::uint32_t ColorRgb(std::int32_t colorIndex) {
  bool known = false;
  std::uint32_t rgb = TableRgb(colorIndex, known);
  return known ? rgb : TableRgb(kColorNeutral, known);
}

bool IsKnownColor(std::int32_t colorIndex) {
  bool known = false;
  TableRgb(colorIndex, known);
  return known;
}

// The position moves only after drawing, since DoLine needs the old one as its start.
void PresentationSpace::Line(POINTL to) {
  DoLine(position_, to, CurrentState());
  position_ = to;
}

// The early return matters because back() on an empty span is undefined. The position ends at the
// last point.
void PresentationSpace::PolyLine(std::span<const POINTL> points) {
  if (points.empty()) return;
  DoPolyLine(position_, points, CurrentState());
  position_ = points.back();
}

// Draws one line per point: from (0,0), the points (5,0) and (5,5) give two lines. Only the local
// copy of the start advances; PolyLine moves the position.
void PresentationSpace::DoPolyLine(POINTL from, std::span<const POINTL> points, const State& state) {
  for (const POINTL& to : points) {
    DoLine(from, to, state);
    from = to;
  }
}

void PresentationSpace::Box(BoxStyle style, POINTL corner, std::int32_t roundWidth, std::int32_t roundHeight) {
  DoBox(style, position_, corner, roundWidth < 0 ? 0 : roundWidth, roundHeight < 0 ? 0 : roundHeight, CurrentState());
}

void PresentationSpace::FillRect(const RECTL& rect, std::int32_t colorIndex) {
  // The y axis points up, so yTop must exceed yBottom; empty or inverted rectangles draw nothing.
  if (rect.xRight <= rect.xLeft || rect.yTop <= rect.yBottom) return;
  DoFillRect(rect, colorIndex, mix_);
}

void PresentationSpace::Text(POINTL start, std::string_view text) {
  if (text.empty()) return;
  DoText(start, text, CurrentState());
}

void PresentationSpace::SetClip(const RECTL& rect) {
  clip_ = rect;
  DoSetClip(clip_);
}

// Without a clip the device is not called; otherwise it receives the emptied clip_.
void PresentationSpace::ResetClip() {
  if (!clip_) return;
  clip_.reset();
  DoSetClip(clip_);
}

void PresentationSpace::DrawBitmap(const Bitmap& bitmap, POINTL lowerLeft) {
  // A 4 by 3 bitmap must hold exactly 12 pixels, so DoBitmap can rely on the size; the cast makes
  // the product a size_t.
  if (bitmap.Empty() || bitmap.scale < 1 ||
      bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height)
    return;
  DoBitmap(bitmap, lowerLeft, mix_);
}

}  // namespace vantrel::platform
