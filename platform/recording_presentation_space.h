// A presentation space that keeps every primitive drawn into it, with the
// colour, line type and mix in force, so that tests can check a drawing
// without pixels. Its font is fixed by the metrics given at creation.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/presentation_space.h"

namespace vantrel::platform {

struct RecordedPrimitive {
  enum class Kind { Line, Box, Fill, Text, Bitmap };
  Kind kind = Kind::Line;
  POINTL a{};  // line start, box corner, fill lower-left, text start, bitmap lower-left
  POINTL b{};  // line end, opposite box corner, fill upper-right (exclusive), bitmap size in device units
  std::int32_t color = 0;
  std::int32_t lineType = 0;
  Mix mix = Mix::Overpaint;
  BoxStyle boxStyle = BoxStyle::Outline;
  std::int32_t roundWidth = 0;
  std::int32_t roundHeight = 0;
  std::string text;
  std::optional<RECTL> clip;  // the clip in force when it was drawn
};

class RecordingPresentationSpace : public PresentationSpace {
 public:
  static constexpr FONTMETRICS kDefaultMetrics{7, 10, 6, 3};

  explicit RecordingPresentationSpace(RECTL bounds, FONTMETRICS metrics = kDefaultMetrics);

  RECTL Bounds() const override { return bounds_; }
  FONTMETRICS QueryFontMetrics() const override { return metrics_; }
  // Every character is as wide as the average character.
  std::int32_t TextWidth(std::string_view text) const override;
  double DevicePixelRatio() const override { return ratio_; }
  void SetDevicePixelRatio(double ratio) { ratio_ = ratio; }

  const std::vector<RecordedPrimitive>& Primitives() const { return primitives_; }
  std::vector<RecordedPrimitive> OfKind(RecordedPrimitive::Kind kind) const;
  void Clear() { primitives_.clear(); }

 protected:
  void DoLine(POINTL from, POINTL to, const State& state) override;
  void DoBox(BoxStyle style, POINTL a, POINTL b, std::int32_t roundWidth, std::int32_t roundHeight,
             const State& state) override;
  void DoFillRect(const RECTL& rect, std::int32_t colorIndex, Mix mix) override;
  void DoText(POINTL start, std::string_view text, const State& state) override;
  void DoBitmap(const Bitmap& bitmap, POINTL lowerLeft, Mix mix) override;

 private:
  RECTL bounds_;
  FONTMETRICS metrics_;
  double ratio_ = 1.0;
  std::vector<RecordedPrimitive> primitives_;
};

}  // namespace vantrel::platform
