// Recording presentation space for tests.
#include "platform/recording_presentation_space.h"

namespace vantrel::platform {

RecordingPresentationSpace::RecordingPresentationSpace(RECTL bounds, FONTMETRICS metrics)
    : bounds_(bounds), metrics_(metrics) {}

// With an average width of 6, "abc" measures 3 * 6 = 18.
std::int32_t RecordingPresentationSpace::TextWidth(std::string_view text) const {
  return static_cast<std::int32_t>(text.size()) * metrics_.averageCharWidth;
}

// Returns copies in drawing order, which survive Clear and further drawing, unlike the reference
// from Primitives.
std::vector<RecordedPrimitive> RecordingPresentationSpace::OfKind(RecordedPrimitive::Kind kind) const {
  std::vector<RecordedPrimitive> result;
  for (const auto& p : primitives_)
    if (p.kind == kind) result.push_back(p);
  return result;
}

void RecordingPresentationSpace::DoLine(POINTL from, POINTL to, const State& state) {
  RecordedPrimitive p;
  p.kind = RecordedPrimitive::Kind::Line;
  p.a = from;
  p.b = to;
  p.color = state.color;
  p.lineType = state.lineType;
  p.mix = state.mix;
  // The clip is stored with the primitive, so a later change of clip does not alter what was
  // recorded.
  p.clip = Clip();
  primitives_.push_back(std::move(p));
}

void RecordingPresentationSpace::DoBox(BoxStyle style, POINTL a, POINTL b, std::int32_t roundWidth,
                                       std::int32_t roundHeight, const State& state) {
  RecordedPrimitive p;
  p.kind = RecordedPrimitive::Kind::Box;
  p.a = a;
  p.b = b;
  p.color = state.color;
  p.lineType = state.lineType;
  p.mix = state.mix;
  p.boxStyle = style;
  p.roundWidth = roundWidth;
  p.roundHeight = roundHeight;
  p.clip = Clip();
  primitives_.push_back(std::move(p));
}

// Takes its colour and mix as arguments, not from a State, and leaves lineType at its default. The
// corners are reordered into lower-left and upper-right.
void RecordingPresentationSpace::DoFillRect(const RECTL& rect, std::int32_t colorIndex, Mix mix) {
  RecordedPrimitive p;
  p.kind = RecordedPrimitive::Kind::Fill;
  p.a = {rect.xLeft, rect.yBottom};
  p.b = {rect.xRight, rect.yTop};
  p.color = colorIndex;
  p.mix = mix;
  p.clip = Clip();
  primitives_.push_back(std::move(p));
}

void RecordingPresentationSpace::DoText(POINTL start, std::string_view text, const State& state) {
  RecordedPrimitive p;
  p.kind = RecordedPrimitive::Kind::Text;
  p.a = start;
  p.color = state.color;
  p.mix = state.mix;
  // Copied, because the view need not outlive the call. Only the start point is recorded; b stays
  // zero.
  p.text = std::string(text);
  p.clip = Clip();
  primitives_.push_back(std::move(p));
}

void RecordingPresentationSpace::DoBitmap(const Bitmap& bitmap, POINTL lowerLeft, Mix mix) {
  RecordedPrimitive p;
  p.kind = RecordedPrimitive::Kind::Bitmap;
  p.a = lowerLeft;
  // A size here, not a corner: a bitmap of 20 by 10 at (5, 5) has b = (20, 10). The picture itself
  // is not kept.
  p.b = {bitmap.UnitWidth(), bitmap.UnitHeight()};
  p.mix = mix;
  p.clip = Clip();
  primitives_.push_back(std::move(p));
}

}  // namespace vantrel::platform
