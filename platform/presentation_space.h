// Presentation spaces: where views draw. Device coordinates are whole numbers
// with y growing upwards and the origin in the lower-left corner; rectangles
// exclude their right and top edges. Colours are colour indexes and line types
// are line-type codes, the codes the settings store. Implementations: one over
// QPainter (windows, images, SVG, PDF, printers) and one that records the
// primitives for tests.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::platform {

struct POINTL {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const POINTL&, const POINTL&) = default;
};

// Right and top are exclusive.
struct RECTL {
  std::int32_t xLeft = 0;
  std::int32_t yBottom = 0;
  std::int32_t xRight = 0;
  std::int32_t yTop = 0;
  friend bool operator==(const RECTL&, const RECTL&) = default;
};

// Colour indexes as stored in the settings.
inline constexpr std::int32_t kColorWhite = -2;
inline constexpr std::int32_t kColorBlack = -1;
inline constexpr std::int32_t kColorBackground = 0;  // white, the default page colour
inline constexpr std::int32_t kColorBlue = 1;
inline constexpr std::int32_t kColorRed = 2;
inline constexpr std::int32_t kColorPink = 3;
inline constexpr std::int32_t kColorGreen = 4;
inline constexpr std::int32_t kColorCyan = 5;
inline constexpr std::int32_t kColorYellow = 6;
inline constexpr std::int32_t kColorNeutral = 7;  // black, the default drawing colour
inline constexpr std::int32_t kColorDarkGray = 8;
inline constexpr std::int32_t kColorDarkBlue = 9;
inline constexpr std::int32_t kColorDarkRed = 10;
inline constexpr std::int32_t kColorDarkPink = 11;
inline constexpr std::int32_t kColorDarkGreen = 12;
inline constexpr std::int32_t kColorDarkCyan = 13;
inline constexpr std::int32_t kColorDarkBrown = 14;
inline constexpr std::int32_t kColorLightGray = 15;

// Line-type codes as stored in the settings. 0 is the default, drawn solid.
inline constexpr std::int32_t kLineDefault = 0;
inline constexpr std::int32_t kLineDot = 1;
inline constexpr std::int32_t kLineShortDash = 2;
inline constexpr std::int32_t kLineDashDot = 3;
inline constexpr std::int32_t kLineDoubleDot = 4;
inline constexpr std::int32_t kLineLongDash = 5;
inline constexpr std::int32_t kLineDashDoubleDot = 6;
inline constexpr std::int32_t kLineSolid = 7;
inline constexpr std::int32_t kLineInvisible = 8;

// A colour the index table does not have (a tint), given by its 0xRRGGBB;
// such a code is never stored in the settings.
inline constexpr std::int32_t kColorRgbFlag = 0x01000000;
constexpr std::int32_t RgbColor(std::uint32_t rgb) { return kColorRgbFlag | static_cast<std::int32_t>(rgb & 0xFFFFFF); }

// 0xRRGGBB of a colour index. Unknown indexes (a damaged profile) give the
// neutral colour instead of failing, so a bad value never stops drawing.
std::uint32_t ColorRgb(std::int32_t colorIndex);
bool IsKnownColor(std::int32_t colorIndex);

// How drawn pixels combine with what is already there. Xor draws a figure
// that disappears when drawn a second time.
enum class Mix { Overpaint, Xor };

enum class BoxStyle { Outline, Fill };

struct FONTMETRICS {
  std::int32_t xHeight = 0;
  std::int32_t maxAscender = 0;
  std::int32_t averageCharWidth = 0;
  std::int32_t maxDescender = 0;
};

// A picture of 32-bit pixels 0xAARRGGBB, stored row by row from the top row
// down (as image files hold them).
// `scale` is its pixels per device unit: a picture drawn at twice the size
// for a screen of device pixel ratio 2 has scale 2 and covers width / 2 by
// height / 2 device units.
struct Bitmap {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint32_t> pixels;
  std::int32_t scale = 1;
  bool Empty() const { return width <= 0 || height <= 0; }
  std::int32_t UnitWidth() const { return width / scale; }
  std::int32_t UnitHeight() const { return height / scale; }
};

// Decodes a PNG image; an empty bitmap when the data is not a readable image.
Bitmap DecodePng(std::span<const unsigned char> data);

// The drawing interface. The current position, colour, line type and mix are
// state of the space, as the views expect; the implementations only see the
// primitives with the state that applies to them.
class PresentationSpace {
 public:
  virtual ~PresentationSpace() = default;

  // Size of the drawing surface (the whole device, origin 0,0).
  virtual RECTL Bounds() const = 0;
  virtual FONTMETRICS QueryFontMetrics() const = 0;
  // Width in device units of a text in the current font.
  virtual std::int32_t TextWidth(std::string_view text) const = 0;
  // Pixels per device unit of the surface: above 1 on a scaled screen, where
  // pictures drawn at twice the size stay crisp.
  virtual double DevicePixelRatio() const { return 1.0; }

  void SetColor(std::int32_t colorIndex) { color_ = colorIndex; }
  std::int32_t Color() const { return color_; }
  void SetLineType(std::int32_t lineType) { lineType_ = lineType; }
  void SetMix(Mix mix) { mix_ = mix; }

  void Move(POINTL to) { position_ = to; }
  POINTL CurrentPosition() const { return position_; }
  // A line from the current position to `to`, which becomes the current position.
  void Line(POINTL to);
  // Lines from the current position through each point in turn; the last
  // point becomes the current position. The same drawing as Line for each
  // point, in one call.
  void PolyLine(std::span<const POINTL> points);
  // A box from the current position to the opposite corner `corner` (both
  // corners inclusive), its corners rounded by ellipses of the given full
  // width and height (0 for square corners). The current position stays.
  void Box(BoxStyle style, POINTL corner, std::int32_t roundWidth = 0, std::int32_t roundHeight = 0);
  // Fills a rectangle (right and top exclusive) with a colour; the current
  // colour stays.
  void FillRect(const RECTL& rect, std::int32_t colorIndex);
  // Text whose baseline starts at `start`, in the current colour.
  void Text(POINTL start, std::string_view text);
  // A bitmap unscaled (UnitWidth x UnitHeight device units) with its
  // lower-left corner at `lowerLeft`.
  void DrawBitmap(const Bitmap& bitmap, POINTL lowerLeft);
  // Ends any drawing still held back; called before the picture is used.
  virtual void Flush() {}
  // Everything drawn until ResetClip stays inside `rect` (right and top
  // exclusive); what falls outside is not drawn.
  void SetClip(const RECTL& rect);
  void ResetClip();
  const std::optional<RECTL>& Clip() const { return clip_; }

 protected:
  struct State {
    std::int32_t color;
    std::int32_t lineType;
    Mix mix;
  };
  State CurrentState() const { return {color_, lineType_, mix_}; }

  virtual void DoLine(POINTL from, POINTL to, const State& state) = 0;
  // By default one DoLine per segment.
  virtual void DoPolyLine(POINTL from, std::span<const POINTL> points, const State& state);
  virtual void DoBox(BoxStyle style, POINTL a, POINTL b, std::int32_t roundWidth, std::int32_t roundHeight,
                     const State& state) = 0;
  virtual void DoFillRect(const RECTL& rect, std::int32_t colorIndex, Mix mix) = 0;
  virtual void DoText(POINTL start, std::string_view text, const State& state) = 0;
  virtual void DoBitmap(const Bitmap& bitmap, POINTL lowerLeft, Mix mix) = 0;
  // The clip changed (none: drawing is not clipped). Only a space that
  // shows nothing may ignore it.
  virtual void DoSetClip(const std::optional<RECTL>&) {}

 private:
  std::optional<RECTL> clip_;
  POINTL position_{};
  std::int32_t color_ = kColorNeutral;
  std::int32_t lineType_ = kLineDefault;
  Mix mix_ = Mix::Overpaint;
};

}  // namespace vantrel::platform
