// Back, Forward and Reset through the ranges a graph view has shown. Every
// range RESCALE sets is kept (zooms, drags, centring, the notebook); going
// back and forward moves through them without adding any.
#include "ids/commands.h"
#include "view/graph_view.h"

namespace vantrel::view {

namespace {

// Older ranges fall off beyond this many.
constexpr std::size_t kHistoryLength = 100;

}  // namespace

void TGRAPHVIEW::RecordRange() {
  if (homePending_) {
    homePending_ = false;
    home_ = range_;
    history_.assign(1, range_);
    historyAt_ = 0;
  } else if (!navigating_ && (history_.empty() || !(history_[historyAt_] == range_))) {
    // A new range after going back drops the ones ahead, as a browser does.
    if (!history_.empty()) history_.resize(historyAt_ + 1);
    history_.push_back(range_);
    if (history_.size() > kHistoryLength) history_.erase(history_.begin());
    historyAt_ = history_.size() - 1;
  }
  UPDATECOMMANDS();
}

bool TGRAPHVIEW::GoTo(const VIEWRANGE& range) {
  if (!IsValidRange(range)) return false;
  Settings().RANGES.XY = range;
  RESCALE();
  return true;
}

bool TGRAPHVIEW::StepHistory(bool back) {
  if (back ? !CanZoomBack() : !CanZoomForward()) {
    Host().Alarm();
    return false;
  }
  navigating_ = true;
  historyAt_ = back ? historyAt_ - 1 : historyAt_ + 1;
  const bool done = GoTo(history_[historyAt_]);
  navigating_ = false;
  UPDATECOMMANDS();
  return done;
}

bool TGRAPHVIEW::ZOOMBACK() { return StepHistory(true); }

bool TGRAPHVIEW::ZOOMFORWARD() { return StepHistory(false); }

bool TGRAPHVIEW::ZOOMRESET() {
  if (curves_.empty() || !IsValidRange(home_)) {
    Host().Alarm();
    return false;
  }
  return GoTo(home_);
}

}  // namespace vantrel::view
