// Presentation space over QPainter. Device y grows upwards, Qt's downwards:
// device row y is Qt row height-1-y. Lines are drawn aliased so that device
// pixels land where the views computed them.
#include "platform/qt/painter_presentation_space.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>
#include <algorithm>
#include <cmath>

namespace vantrel::platform {

namespace {

QColor ToQColor(std::int32_t index) {
  const std::uint32_t rgb = ColorRgb(index);
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Dash patterns in units of the pen width; empty for solid.
QVector<qreal> DashPattern(std::int32_t lineType) {
  switch (lineType) {
    case kLineDot: return {1, 2};
    case kLineShortDash: return {3, 3};
    case kLineDashDot: return {6, 2, 1, 2};
    case kLineDoubleDot: return {1, 2, 1, 5};
    case kLineLongDash: return {9, 3};
    case kLineDashDoubleDot: return {6, 2, 1, 2, 1, 2};
    default: return {};
  }
}

// Lines far outside the device are cut down before Qt sees them, so that
// vector files never hold coordinates of billions.
constexpr double kGuard = 4096.0;

// The polyline buffer of the last space, handed on to the next one so that
// a paint does not allocate it again.
thread_local QVector<QPoint> spareBuffer;

// Qt's raster drawing runs AVX code that may return with the upper halves of
// the vector registers still in use. Plain SSE code that follows (the views'
// curve loop) then runs about three times slower on such processors, so the
// halves are cleared after every call into Qt's drawing.
#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("avx")]] void ZeroUpperHalves() { __builtin_ia32_vzeroupper(); }
void AfterQtDrawing() {
  static const bool haveAvx = __builtin_cpu_supports("avx");
  if (haveAvx) ZeroUpperHalves();
}
#else
void AfterQtDrawing() {}
#endif

}  // namespace

PainterPresentationSpace::PainterPresentationSpace(QPainter& painter)
    : PainterPresentationSpace(painter, painter.device()->width(), painter.device()->height()) {}

PainterPresentationSpace::PainterPresentationSpace(QPainter& painter, int width, int height)
    : painter_(painter),
      width_(width),
      height_(height),
      xorSupported_(painter.paintEngine() && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
  guardLeft_ = -static_cast<std::int64_t>(kGuard);
  guardBottom_ = -static_cast<std::int64_t>(kGuard);
  guardRight_ = width_ + static_cast<std::int64_t>(kGuard);
  guardTop_ = height_ + static_cast<std::int64_t>(kGuard);
  const int dpi = painter.device()->logicalDpiY();
  // A hairline on screens and images; about one screen pixel on printers.
  penWidth_ = dpi > 120 ? std::round(dpi / 96.0) : 0.0;
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.setFont(QFont(DrawingFont(), painter.device()));
  painter_.setBrush(Qt::NoBrush);
  pending_.swap(spareBuffer);
  pending_.resize(0);
}

PainterPresentationSpace::~PainterPresentationSpace() {
  Flush();
  spareBuffer.swap(pending_);
}

QFont PainterPresentationSpace::DrawingFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(9.0);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

RECTL PainterPresentationSpace::Bounds() const { return {0, 0, width_, height_}; }

FONTMETRICS PainterPresentationSpace::QueryFontMetrics() const {
  QFontMetrics metrics(painter_.font(), painter_.device());
  return {metrics.xHeight(), metrics.ascent(), metrics.averageCharWidth(), metrics.descent()};
}

double PainterPresentationSpace::DevicePixelRatio() const {
  const QPaintDevice* device = painter_.device();
  return device != nullptr ? device->devicePixelRatioF() : 1.0;
}

std::int32_t PainterPresentationSpace::TextWidth(std::string_view text) const {
  QFontMetrics metrics(painter_.font(), painter_.device());
  return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void PainterPresentationSpace::Apply(const State& state) {
  if (haveApplied_ && state.color == applied_.color && state.lineType == applied_.lineType) {
    ApplyMix(state.mix);
    return;
  }
  QPen pen(ToQColor(state.color));
  pen.setWidthF(penWidth_);
  pen.setCapStyle(Qt::SquareCap);
  if (state.lineType == kLineInvisible) {
    pen.setStyle(Qt::NoPen);
  } else {
    const QVector<qreal> dashes = DashPattern(state.lineType);
    if (!dashes.isEmpty()) pen.setDashPattern(dashes);
  }
  painter_.setPen(pen);
  applied_ = state;
  haveApplied_ = true;
  ApplyMix(state.mix);
}

void PainterPresentationSpace::ApplyMix(Mix mix) {
  const bool useXor = mix == Mix::Xor && xorSupported_;
  painter_.setCompositionMode(useXor ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver);
}

void PainterPresentationSpace::Flush() {
  if (pending_.size() >= 2) {
    Apply(pendingState_);
    painter_.drawPolyline(pending_.constData(), static_cast<int>(pending_.size()));
    AfterQtDrawing();
  }
  pending_.resize(0);  // keeps the memory
}

// Liang-Barsky against the guard rectangle around the device.
bool PainterPresentationSpace::Clip(double& x1, double& y1, double& x2, double& y2) const {
  const double xmin = -kGuard, ymin = -kGuard, xmax = width_ + kGuard, ymax = height_ + kGuard;
  double t0 = 0.0, t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0.0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
  }
  const double ox = x1, oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

void PainterPresentationSpace::DoLine(POINTL from, POINTL to, const State& state) {
  // Far points are clipped before they are turned: the turn itself would
  // overflow at the edges of the 32-bit range.
  QPoint a, b;
  if (NearDevice(from) && NearDevice(to)) {
    a = ToQt(from);
    b = ToQt(to);
  } else {
    double x1 = from.x, y1 = from.y, x2 = to.x, y2 = to.y;
    if (!Clip(x1, y1, x2, y2)) return;
    a = ToQt(POINTL{static_cast<std::int32_t>(std::lround(x1)), static_cast<std::int32_t>(std::lround(y1))});
    b = ToQt(POINTL{static_cast<std::int32_t>(std::lround(x2)), static_cast<std::int32_t>(std::lround(y2))});
  }
  // Xor figures are drawn at once: a shared end point of two segments would
  // otherwise cancel itself out.
  if (state.mix == Mix::Xor) {
    Flush();
    Apply(state);
    painter_.drawLine(a, b);
    AfterQtDrawing();
    return;
  }
  if (!pending_.isEmpty() && pending_.back() == a && state.color == pendingState_.color &&
      state.lineType == pendingState_.lineType && state.mix == pendingState_.mix) {
    pending_.push_back(b);
    return;
  }
  Flush();
  pending_.push_back(a);
  pending_.push_back(b);
  pendingState_ = state;
}

void PainterPresentationSpace::DoPolyLine(POINTL from, std::span<const POINTL> points, const State& state) {
  if (state.mix == Mix::Xor || !NearDevice(from)) {
    PresentationSpace::DoPolyLine(from, points, state);
    return;
  }
  const QPoint start = ToQt(from);
  const bool sameState =
      state.color == pendingState_.color && state.lineType == pendingState_.lineType && state.mix == pendingState_.mix;
  if (pending_.isEmpty() || pending_.back() != start || !sameState) {
    Flush();
    pending_.push_back(start);
    pendingState_ = state;
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!NearDevice(points[i])) {
      // The rest goes the careful way, cut at the guard.
      PresentationSpace::DoPolyLine(i == 0 ? from : points[i - 1], points.subspan(i), state);
      return;
    }
    pending_.push_back(ToQt(points[i]));
  }
}

void PainterPresentationSpace::DoBox(BoxStyle style, POINTL a, POINTL b, std::int32_t roundWidth,
                                     std::int32_t roundHeight, const State& state) {
  Flush();
  Apply(state);
  const double left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  const double bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
  const QPointF topLeft = ToQt(left, top);
  if (style == BoxStyle::Outline) {
    const QRectF rect(topLeft, QSizeF(right - left, top - bottom));
    if (roundWidth > 0 || roundHeight > 0) painter_.drawRoundedRect(rect, roundWidth / 2.0, roundHeight / 2.0);
    else painter_.drawRect(rect);
  } else {
    const QRectF rect(topLeft, QSizeF(right - left + 1, top - bottom + 1));
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(state.color));
    painter_.drawRoundedRect(rect, roundWidth / 2.0, roundHeight / 2.0);
    painter_.restore();
  }
  AfterQtDrawing();
}

void PainterPresentationSpace::DoFillRect(const RECTL& rect, std::int32_t colorIndex, Mix mix) {
  Flush();
  ApplyMix(mix);
  // In reals: the sides of a rectangle at the 32-bit edges overflow an int.
  const double left = rect.xLeft, right = rect.xRight, bottom = rect.yBottom, top = rect.yTop;
  painter_.fillRect(QRectF(left, height_ - top, right - left, top - bottom), ToQColor(colorIndex));
  AfterQtDrawing();
}

void PainterPresentationSpace::DoText(POINTL start, std::string_view text, const State& state) {
  Flush();
  // Pen set for every text: an untouched default pen gives invisible SVG text.
  haveApplied_ = false;
  Apply(State{state.color, kLineDefault, state.mix});
  painter_.drawText(QPointF(start.x, static_cast<double>(height_) - start.y),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  AfterQtDrawing();
}

void PainterPresentationSpace::DoBitmap(const Bitmap& bitmap, POINTL lowerLeft, Mix mix) {
  Flush();
  ApplyMix(mix);
  QImage image(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height, bitmap.width * 4,
               QImage::Format_ARGB32);
  image.setDevicePixelRatio(bitmap.scale);
  painter_.drawImage(QPointF(lowerLeft.x, static_cast<double>(height_) - lowerLeft.y - bitmap.UnitHeight()), image);
  AfterQtDrawing();
}

void PainterPresentationSpace::DoSetClip(const std::optional<RECTL>& clip) {
  Flush();
  if (!ownerClip_) ownerClip_ = painter_.hasClipping() ? painter_.clipRegion() : QRegion();
  if (clip) {
    const QRect rect(clip->xLeft, height_ - clip->yTop, std::max(0, clip->xRight - clip->xLeft),
                     std::max(0, clip->yTop - clip->yBottom));
    if (ownerClip_->isEmpty()) painter_.setClipRect(rect);
    else painter_.setClipRegion(ownerClip_->intersected(rect));
    return;
  }
  if (ownerClip_->isEmpty()) painter_.setClipping(false);
  else painter_.setClipRegion(*ownerClip_);
  ownerClip_.reset();
}

}  // namespace vantrel::platform
