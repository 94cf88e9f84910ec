// Zoom by 20 percent, the dragged zoom box, double-click centring and the
// coordinates shown while the mouse moves.
#include <algorithm>
#include <cstdlib>

#include "resources/artwork/artwork.h"
#include "settings/app_context.h"
#include "settings/range_width.h"
#include "view/graph_view.h"

namespace vantrel::view {

namespace {

constexpr std::int32_t kMinDragSize = 5;  // a box this small or smaller is rejected
constexpr std::int32_t kBoxRounding = 5;

bool HasExtent(const RECTL& r) { return r.xRight > r.xLeft && r.yTop > r.yBottom; }

// Zooming out and centring can push a range past the largest number; that is
// said in words, while a range that collapsed only sounds the alarm.
bool WidthsFinite(const VIEWRANGE& r) {
  const settings::APPINFO& info = settings::App().info;
  return settings::CheckRangeWidth(info, r.XMin, r.XMax) && settings::CheckRangeWidth(info, r.YMin, r.YMax);
}

void DrawDragBox(platform::PresentationSpace& ps, POINTL a, POINTL b) {
  ps.Move({std::min(a.x, b.x), std::min(a.y, b.y)});
  ps.Box(platform::BoxStyle::Outline, {std::max(a.x, b.x), std::max(a.y, b.y)}, kBoxRounding, kBoxRounding);
}

}  // namespace

bool TGRAPHVIEW::Zoom(double sign, double fx, double fy, double share) {
  VIEWRANGE r = Settings().RANGES.XY;
  const VIEWRANGE v = range_;
  // What comes off (or is added) on both sides together; split in the
  // fractions of the fixed point, half and half for the zoom commands.
  const double dx = (r.XMax - r.XMin) * share;
  const double dy = (r.YMax - r.YMin) * share;
  r.XMin = v.XMin + sign * dx * fx;
  r.XMax = v.XMax - sign * dx * (1.0 - fx);
  r.YMin = v.YMin + sign * dy * fy;
  r.YMax = v.YMax - sign * dy * (1.0 - fy);
  // A range that collapsed or overflowed would be saved with the settings
  // and sampled over; refuse it instead.
  if (!WidthsFinite(r)) return false;
  if (!IsValidRange(r)) {
    Host().Alarm();
    return false;
  }
  Settings().RANGES.XY = r;
  RESCALE();
  return true;
}

void TGRAPHVIEW::ZOOMIN() { Zoom(1.0); }
void TGRAPHVIEW::ZOOMOUT() { Zoom(-1.0); }

bool TGRAPHVIEW::MOUSEWHEEL(POINTL p, std::int32_t turn) {
  constexpr std::int32_t kStep = 120;
  // A zoom in the middle of a drag would leave its box behind.
  if (drag_) return true;
  const RECTL window = Host().WindowRect();
  if (!HasExtent(window)) return true;
  // Turning back drops what was turned the other way.
  if ((turn > 0) != (wheelTurn_ > 0)) wheelTurn_ = 0;
  wheelTurn_ += turn;
  const double fx = (static_cast<double>(p.x) - window.xLeft) / (static_cast<double>(window.xRight) - window.xLeft);
  const double fy = (static_cast<double>(p.y) - window.yBottom) / (static_cast<double>(window.yTop) - window.yBottom);
  bool zoomed = false;
  while (wheelTurn_ >= kStep || wheelTurn_ <= -kStep) {
    const double sign = wheelTurn_ > 0 ? 1.0 : -1.0;
    wheelTurn_ -= wheelTurn_ > 0 ? kStep : -kStep;
    // A step out adds a quarter, the exact inverse of a step in (0.8 of the
    // width, then 1.25 of that), so that in and out come back.
    if (!Zoom(sign, fx, fy, sign > 0 ? 0.2 : 0.25)) {
      wheelTurn_ = 0;
      break;
    }
    zoomed = true;
  }
  // The point under the pointer is the same; show it as a movement would.
  if (zoomed) MOUSEMOVE(p);
  return true;
}

bool TGRAPHVIEW::MOUSEMOVE(POINTL p) {
  Host().SetPointer(ids::kGraphPointer);
  const RECTL window = Host().WindowRect();
  if (!HasExtent(window)) return true;
  if (Tracing()) {
    TraceNearest(p);
    return true;
  }
  SHOWCOORDSDATA points;
  if (drag_) {
    if (auto ps = Host().GetPresentationSpace()) {
      ps->SetLineType(platform::kLineShortDash);
      ps->SetColor(platform::kColorRed);
      ps->SetMix(platform::Mix::Xor);
      DrawDragBox(*ps, last_, anchor_);
      DrawDragBox(*ps, p, anchor_);
      ps->Flush();
    }
    const WORLDPOINT low = WINDOWTOWORLD({std::min(p.x, anchor_.x), std::min(p.y, anchor_.y)}, window);
    const WORLDPOINT high = WINDOWTOWORLD({std::max(p.x, anchor_.x), std::max(p.y, anchor_.y)}, window);
    points = {low.x, low.y, high.x, high.y};
    last_ = p;
  } else {
    const WORLDPOINT w = WINDOWTOWORLD(p, window);
    points = {w.x, w.y, 0.0, 0.0};
  }
  points.xPixel = (range_.XMax - range_.XMin) / (static_cast<double>(window.xRight) - window.xLeft);
  points.yPixel = (range_.YMax - range_.YMin) / (static_cast<double>(window.yTop) - window.yBottom);
  Host().ShowCoords(points);
  return true;
}

bool TGRAPHVIEW::BEGINDRAG(POINTL p) {
  // In the trace button 1 copies the point; it draws no box.
  if (Tracing()) return true;
  drag_ = true;
  anchor_ = p;
  last_ = p;
  return true;
}

bool TGRAPHVIEW::ENDDRAG(POINTL) {
  // Cancelled with Escape, or never started (the trace).
  if (!drag_) return true;
  drag_ = false;
  const RECTL window = Host().WindowRect();
  // Measured with the last movement, not the end position.
  const std::int64_t width = std::llabs(static_cast<std::int64_t>(last_.x) - anchor_.x);
  const std::int64_t height = std::llabs(static_cast<std::int64_t>(last_.y) - anchor_.y);
  if (width <= kMinDragSize || height <= kMinDragSize || !HasExtent(window)) {
    Host().Alarm();
    Host().Invalidate();
    return true;
  }
  WORLDPOINT a = WINDOWTOWORLD(anchor_, window);
  WORLDPOINT b = WINDOWTOWORLD(last_, window);
  if (a.x > b.x) std::swap(a.x, b.x);
  if (a.y > b.y) std::swap(a.y, b.y);
  const VIEWRANGE r{a.x, a.y, b.x, b.y};
  if (!IsValidRange(r)) {
    Host().Alarm();
    Host().Invalidate();
    return true;
  }
  Settings().RANGES.XY = r;
  RESCALE();
  return true;
}

bool TGRAPHVIEW::BUTTON1DBLCLK(POINTL p) {
  const RECTL window = Host().WindowRect();
  if (HasExtent(window)) CENTERAT(WINDOWTOWORLD(p, window));
  // Not consumed: the window layer passes the notification on.
  return false;
}

bool TGRAPHVIEW::CENTERAT(const WORLDPOINT& w) {
  const VIEWRANGE v = range_;
  const double dx = w.x - (v.XMax + v.XMin) / 2;
  const double dy = w.y - (v.YMax + v.YMin) / 2;
  VIEWRANGE r = Settings().RANGES.XY;
  r.XMin += dx;
  r.XMax += dx;
  r.YMin += dy;
  r.YMax += dy;
  if (!WidthsFinite(r)) return false;
  if (!IsValidRange(r)) {
    Host().Alarm();
    return false;
  }
  Settings().RANGES.XY = r;
  RESCALE();
  return true;
}

}  // namespace vantrel::view
