// The graph view's curve list, visible range and commands.
#include "view/graph_view.h"

#include <algorithm>

#include "ids/commands.h"
#include "ids/messages.h"

namespace vantrel::view {

// The range is set before the curve arrives. SETRANGE refuses an unusable range, so range_ then
// stays all zero and PAINTGRAPH stops after the background. The base constructor has already
// disabled the commands; SETCURVE ends in UPDATECOMMANDS, which sets them for this view.
TGRAPHVIEW::TGRAPHVIEW(ViewHost& host, std::string title, settings::TSETTINGS& settings,
                       std::unique_ptr<curves::TCURVE> curve)
    : TLOGOVIEW(host, std::move(title), settings) {
  SETRANGE(settings.RANGES.XY);
  SETCURVE(std::move(curve));
}

// curves_ belongs to the base class and would otherwise be destroyed only after this class's part
// is gone, while the curves still hold a pointer to this view as their owner.
TGRAPHVIEW::~TGRAPHVIEW() { FREECURVES(); }

void TGRAPHVIEW::SETCURVE(std::unique_ptr<curves::TCURVE> curve) {
  FREECURVES();
  // A new graph: its first range is where Reset goes back to.
  homePending_ = true;
  ADDCURVE(std::move(curve));
}

// The neighbour links are plain pointers to the curves themselves, so they stay valid when the
// vector grows and moves its unique_ptrs.
void TGRAPHVIEW::ADDCURVE(std::unique_ptr<curves::TCURVE> curve) {
  if (curve) {
    curve->SetOwnerView(this);
    curve->SetNextCurve(nullptr);
    curve->SetPrevCurve(curves_.empty() ? nullptr : curves_.back().get());
    if (!curves_.empty()) curves_.back()->SetNextCurve(curve.get());
    curves_.push_back(std::move(curve));
  }
  // Runs for a null curve too, so the commands also fit the list that SETCURVE has just emptied.
  UPDATECOMMANDS();
}

void TGRAPHVIEW::SHADEAREA(const curves::TCURVE* curve, double from, double to) {
  if (curve == nullptr) shade_.reset();
  else shade_ = SHADE{curve, std::min(from, to), std::max(from, to)};
  Host().Invalidate();
}

void TGRAPHVIEW::FREECURVES() {
  shade_.reset();
  // The trace holds on to a curve; it ends with the curves.
  trace_.reset();
  tracePoint_.reset();
  while (!curves_.empty()) {
    std::unique_ptr<curves::TCURVE> head = std::move(curves_.front());
    curves_.erase(curves_.begin());
    if (!curves_.empty()) curves_.front()->SetPrevCurve(nullptr);
    head.reset();
  }
}

void TGRAPHVIEW::RESCALE() {
  // The curves compare against the old visible range, so they go first.
  for (auto& curve : curves_) curve->UPDATE();
  SETRANGE(Settings().RANGES.XY);
  RecordRange();
  // The samples may have moved with the resampling; the traced x stays.
  if (tracePoint_) TraceAt(tracePoint_->graph, tracePoint_->x);
  Host().Invalidate();
}

void TGRAPHVIEW::UPDATECOMMANDS() {
  // With several curves each command asks which one; the analyses need a
  // function graph among them.
  curves::TCURVECOMMANDS offered;
  for (const auto& curve : curves_) curve->SETCOMMANDS(offered);
  ApplyCommandOffer({true, offered.curves, offered.functions, CanZoomBack(), CanZoomForward()});
}

std::uintptr_t TGRAPHVIEW::COMMAND(std::uint16_t id, void* param) {
  auto* range = static_cast<VIEWRANGE*>(param);
  switch (id) {
    case ids::kCmdMinmaxRange:
      if (range) *range = UNIONEXTENTS();
      return 0;
    case ids::kCmdRatioRange:
      if (range) *range = FITRATIO();
      return 0;
    default: return TLOGOVIEW::COMMAND(id, param);
  }
}

POINTL TGRAPHVIEW::WORLDTOWINDOW(double x, double y, const RECTL& target) const {
  return WorldToWindow(range_, x, y, target);
}

WORLDPOINT TGRAPHVIEW::WINDOWTOWORLD(POINTL point, const RECTL& target) const {
  return WindowToWorld(range_, point, target);
}

VIEWRANGE TGRAPHVIEW::SETRANGE(const VIEWRANGE& range) {
  if (!IsValidRange(range)) return range_;
  const VIEWRANGE previous = range_;
  range_ = range;
  if (Settings().WINDOWS.STATUSBAR) Host().SetStatusText(kStatusFieldRange, RangeStatusText(range_));
  return previous;
}

VIEWRANGE TGRAPHVIEW::UNIONEXTENTS() const {
  std::vector<VIEWRANGE> extents;
  if (curves_.empty()) return {};
  // With one curve VIEWKIND gives that curve's kind, so the front extent is enough.
  if (VIEWKIND() == kViewSeveral)
    for (const auto& curve : curves_) extents.push_back(curve->GETEXTENT());
  else extents.push_back(curves_.front()->GETEXTENT());
  return UnionExtents(extents);
}

VIEWRANGE TGRAPHVIEW::FITRATIO() const {
  const RECTL window = Host().WindowRect();
  return FitRatio(range_, window.xRight - window.xLeft, window.yTop - window.yBottom);
}

void TGRAPHVIEW::INVALIDATE() { Host().Invalidate(); }

std::size_t TGRAPHVIEW::GraphIndex(const curves::TCURVE& curve) const {
  for (std::size_t i = 0; i < curves_.size(); ++i)
    if (curves_[i].get() == &curve) return i;
  return 0;
}

}  // namespace vantrel::view
