// The presentation space over a QPainter: windows, images, SVG, PDF and
// printers draw through it. Qt-facing; the rest of the program sees only
// platform/presentation_space.h.
#pragma once
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRegion>
#include <QVector>
#include <optional>

#include "platform/presentation_space.h"

namespace vantrel::platform {

class PainterPresentationSpace : public PresentationSpace {
 public:
  // The painter must be active on its device and outlive this object. The
  // painter's font is replaced by the program's drawing font, sized in points
  // for the device's resolution.
  explicit PainterPresentationSpace(QPainter& painter);
  // For a device whose size in pixels is not whole (a PDF page is sized in
  // points): the drawing surface is `width` x `height` from its top-left.
  PainterPresentationSpace(QPainter& painter, int width, int height);
  ~PainterPresentationSpace() override;

  RECTL Bounds() const override;
  FONTMETRICS QueryFontMetrics() const override;
  std::int32_t TextWidth(std::string_view text) const override;
  void Flush() override;

  static QFont DrawingFont();

 protected:
  void DoLine(POINTL from, POINTL to, const State& state) override;
  void DoPolyLine(POINTL from, std::span<const POINTL> points, const State& state) override;
  void DoBox(BoxStyle style, POINTL a, POINTL b, std::int32_t roundWidth, std::int32_t roundHeight,
             const State& state) override;
  void DoFillRect(const RECTL& rect, std::int32_t colorIndex, Mix mix) override;
  void DoText(POINTL start, std::string_view text, const State& state) override;
  void DoBitmap(const Bitmap& bitmap, POINTL lowerLeft, Mix mix) override;
  double DevicePixelRatio() const override;
  void DoSetClip(const std::optional<RECTL>& clip) override;

 private:
  QPointF ToQt(double x, double y) const { return {x, height_ - 1 - y}; }
  QPoint ToQt(POINTL p) const { return {p.x, height_ - 1 - p.y}; }
  void Apply(const State& state);
  void ApplyMix(Mix mix);
  bool Clip(double& x1, double& y1, double& x2, double& y2) const;
  bool NearDevice(POINTL p) const {
    return p.x > guardLeft_ && p.x < guardRight_ && p.y > guardBottom_ && p.y < guardTop_;
  }

  QPainter& painter_;
  int width_;
  int height_;
  bool xorSupported_;
  qreal penWidth_;
  std::int64_t guardLeft_, guardRight_, guardBottom_, guardTop_;
  // Connected lines of one state are held back and drawn as one polyline.
  QVector<QPoint> pending_;
  State pendingState_{};
  bool haveApplied_ = false;
  State applied_{};
  // The painter's own clip, given back when ours ends.
  std::optional<QRegion> ownerClip_;
};

}  // namespace vantrel::platform
