// The trace: the pointer's x follows the nearest function graph. A marker
// sits on that graph at the pointer's x; the status bar shows x and f(x)
// (field 2), f'(x) (field 3) and the graph's term, with the reason where an
// evaluation failed (field 4, where the visible range is shown otherwise). The arrow keys step along the samples and
// from graph to graph, Escape ends it, a click copies "x;f(x)".
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/number_format.h"
#include "curves/curve_label.h"
#include "ids/commands.h"
#include "view/graph_colors.h"
#include "view/graph_view.h"
#include "view/view_keys.h"

namespace vantrel::view {

namespace {

constexpr std::int32_t kMarkerSize = 5;  // half the side of the marker's box
constexpr std::uint32_t kStatusFieldPoint = 2;
constexpr std::uint32_t kStatusFieldSlope = 3;

// The sample of `list` whose x lies nearest to x: the samples are evenly
// spaced, so the index follows from the first and the last.
std::uint32_t NearestSample(const curves::TVALUELIST& list, double x) {
  const std::uint32_t n = list.GETCOUNT();
  if (n < 2) return 0;
  const double first = list.XData()[0], last = list.XData()[n - 1];
  if (!(last != first)) return 0;
  const double at = std::round((x - first) / (last - first) * (n - 1));
  if (!(at > 0)) return 0;
  return at >= n - 1 ? n - 1 : static_cast<std::uint32_t>(at);
}

std::string Number(double v) { return FormatAtMost(v, 7, 24); }

}  // namespace

const curves::TVALUELIST* TGRAPHVIEW::FunctionList(const curves::TCURVE* curve) {
  const auto* function = dynamic_cast<const curves::TFUNCCURVE*>(curve);
  return function ? function->List(0) : nullptr;
}

std::vector<std::size_t> TGRAPHVIEW::FunctionGraphs() const {
  std::vector<std::size_t> graphs;
  for (std::size_t i = 0; i < curves_.size(); ++i)
    if (FunctionList(curves_[i].get()) != nullptr) graphs.push_back(i);
  return graphs;
}

bool TGRAPHVIEW::SETTRACE(bool on) {
  if (!on) {
    trace_.reset();
    tracePoint_.reset();
    Host().CheckMainCommand(ids::kCmdTrace, false);
    if (Settings().WINDOWS.STATUSBAR) {
      Host().SetStatusText(kStatusFieldPoint, "");
      Host().SetStatusText(kStatusFieldSlope, "");
      Host().SetStatusText(kStatusFieldRange, RangeStatusText(range_));
    }
    Host().Invalidate();
    return true;
  }
  const std::vector<std::size_t> graphs = FunctionGraphs();
  if (graphs.empty()) {
    Host().Alarm();
    return false;
  }
  // A box being dragged is given up: the trace takes button 1.
  drag_ = false;
  trace_.emplace();
  Host().CheckMainCommand(ids::kCmdTrace, true);
  Host().TakeFocus();
  // Start in the middle of the first function graph, so that the keys work
  // before the pointer has moved.
  const curves::TVALUELIST* list = FunctionList(curves_[graphs.front()].get());
  TraceSample(graphs.front(), list->GETCOUNT() / 2);
  return true;
}

void TGRAPHVIEW::TraceAt(std::size_t graph, double x) {
  if (!trace_) return;
  const curves::TVALUELIST* list = graph < curves_.size() ? FunctionList(curves_[graph].get()) : nullptr;
  if (list == nullptr || list->GETCOUNT() == 0) {
    tracePoint_.reset();
    return;
  }
  if (!trace_->values || trace_->graph != graph) {
    trace_->values.reset();
    trace_->values =
        std::make_unique<curves::TTRACEVALUES>(*static_cast<const curves::TFUNCCURVE*>(curves_[graph].get()));
    trace_->graph = graph;
  }
  tracePoint_ = TRACEPOINT{graph, NearestSample(*list, x), x, trace_->values->F(x), trace_->values->Derivative(x)};
  ShowTraceStatus();
  Host().Invalidate();
}

void TGRAPHVIEW::TraceSample(std::size_t graph, std::uint32_t sample) {
  const curves::TVALUELIST* list = graph < curves_.size() ? FunctionList(curves_[graph].get()) : nullptr;
  if (list == nullptr || list->GETCOUNT() == 0) return;
  if (sample >= list->GETCOUNT()) sample = list->GETCOUNT() - 1;
  TraceAt(graph, list->XData()[sample]);
}

void TGRAPHVIEW::TraceNearest(POINTL pointer) {
  const RECTL window = Host().WindowRect();
  const double x = WINDOWTOWORLD(pointer, window).x;
  // Of the graphs that have a value at the pointer's x, the one nearest to
  // it; where none has, the graph traced so far shows why.
  std::optional<std::size_t> best;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (std::size_t graph : FunctionGraphs()) {
    const curves::TTRACEVALUE y = curves::TraceValue(*static_cast<const curves::TFUNCCURVE*>(curves_[graph].get()), x);
    if (!y.value || !std::isfinite(*y.value)) continue;
    const double distance =
        std::fabs(DevicePosition(*y.value, range_.YMin, range_.YMax, window.yBottom, window.yTop) - pointer.y);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = graph;
    }
  }
  if (!best && tracePoint_) best = tracePoint_->graph;
  if (!best) {
    const std::vector<std::size_t> graphs = FunctionGraphs();
    if (graphs.empty()) return;
    best = graphs.front();
  }
  TraceAt(*best, x);
}

void TGRAPHVIEW::ShowTraceStatus() {
  if (!tracePoint_ || !trace_ || !trace_->values || !Settings().WINDOWS.STATUSBAR) return;
  const RECTL window = Host().WindowRect();
  const double xPixel = (range_.XMax - range_.XMin) / std::max(1, window.xRight - window.xLeft);
  const double yPixel = (range_.YMax - range_.YMin) / std::max(1, window.yTop - window.yBottom);
  const double x = tracePoint_->x;
  const curves::TTRACEVALUE& f = tracePoint_->y;
  const curves::TTRACEVALUE& slope = tracePoint_->slope;
  // A failed evaluation shows "?" in place of the number; the reason goes
  // beside the term in the wide field, where it is not cut off. Where f fails
  // f' is no slope of the curve either.
  Host().SetStatusText(kStatusFieldPoint, f.value ? CoordsText(x, *f.value, xPixel, yPixel)
                                                  : CoordinateText(x, xPixel) + ":" + AlignRight("?", 7));
  Host().SetStatusText(kStatusFieldSlope,
                       "f'(x) = " + (f.value && slope.value ? FormatAtMost(*slope.value, 3, 10) : std::string("?")));
  std::string label = curves::CurveLabel(trace_->values->Curve());
  if (!f.value) label += ": " + f.error;
  else if (!slope.value && !slope.error.empty()) label += ": f'(x): " + slope.error;
  Host().SetStatusText(kStatusFieldRange, label);
}

std::string TGRAPHVIEW::TraceClipboardText() const {
  if (!tracePoint_ || !tracePoint_->y.value) return std::string();
  return Number(tracePoint_->x) + ";" + Number(*tracePoint_->y.value);
}

void TGRAPHVIEW::DrawTraceMarker(platform::PresentationSpace& ps, const RECTL& target) {
  // Where f fails there is no point of the curve to mark.
  if (!trace_ || !tracePoint_ || !IsValidRange(range_)) return;
  if (!tracePoint_->y.value || !std::isfinite(*tracePoint_->y.value)) return;
  const settings::TSETTINGS& settings = measures_.settings ? *measures_.settings : Settings();
  const POINTL p = WORLDTOWINDOW(tracePoint_->x, *tracePoint_->y.value, target);
  // A value far off the view maps to the end of the 32-bit range: nothing to see.
  if (p.x < target.xLeft - kMarkerSize || p.x > target.xRight + kMarkerSize || p.y < target.yBottom - kMarkerSize ||
      p.y > target.yTop + kMarkerSize)
    return;
  ps.SetLineType(platform::kLineDefault);
  ps.SetColor(settings.COLORS.SCALETEXT);
  ps.Move({p.x - kMarkerSize, p.y - kMarkerSize});
  ps.Box(platform::BoxStyle::Outline, {p.x + kMarkerSize, p.y + kMarkerSize});
  ps.SetColor(GraphColor(settings.COLORS, tracePoint_->graph));
  ps.Move({p.x - 1, p.y - 1});
  ps.Box(platform::BoxStyle::Fill, {p.x + 1, p.y + 1});
}

bool TGRAPHVIEW::BUTTON1UP(POINTL) {
  if (!trace_) return false;
  const std::string text = TraceClipboardText();
  if (text.empty()) Host().Alarm();
  else Host().CopyText(text);
  return true;
}

bool TGRAPHVIEW::KEYDOWN(int key, std::uint16_t modifiers) {
  if (modifiers != 0) return false;
  if (key == kKeyEscape) {
    if (drag_) {
      // The repaint removes the box; the release that follows zooms nothing.
      drag_ = false;
      Host().Invalidate();
      return true;
    }
    if (trace_) return SETTRACE(false);
    return false;
  }
  if (!trace_ || !tracePoint_) return false;
  const curves::TVALUELIST* list = FunctionList(curves_[tracePoint_->graph].get());
  if (list == nullptr) return false;
  if (key == kKeyLeft || key == kKeyRight) {
    // To the next sample beside x (the pointer's x lies between two), over
    // failed samples, where the graph has a value.
    const double* xs = list->XData();
    const std::int64_t n = list->GETCOUNT();
    const std::int64_t step = key == kKeyLeft ? -1 : 1;
    std::int64_t i = key == kKeyLeft ? std::lower_bound(xs, xs + n, tracePoint_->x) - xs - 1
                                     : std::upper_bound(xs, xs + n, tracePoint_->x) - xs;
    for (; i >= 0 && i < n; i += step)
      if (list->RCData()[i] == 0) {
        TraceSample(tracePoint_->graph, static_cast<std::uint32_t>(i));
        return true;
      }
    Host().Alarm();
    return true;
  }
  if (key == kKeyUp || key == kKeyDown) {
    const std::vector<std::size_t> graphs = FunctionGraphs();
    std::size_t at = 0;
    while (at < graphs.size() && graphs[at] != tracePoint_->graph) ++at;
    if (graphs.size() < 2 || at == graphs.size()) {
      Host().Alarm();
      return true;
    }
    const std::size_t next = graphs[(at + (key == kKeyDown ? 1 : graphs.size() - 1)) % graphs.size()];
    TraceAt(next, tracePoint_->x);
    return true;
  }
  return false;
}

}  // namespace vantrel::view
