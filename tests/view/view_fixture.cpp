// Test window and hand-filled curve.
#include "view_fixture.h"

#include <tuple>

namespace vantrel::view::testing {

namespace {
// Hands its drawing to the host when the view releases it.
class HostSpace : public platform::RecordingPresentationSpace {
 public:
  explicit HostSpace(RecordingHost& host) : RecordingPresentationSpace(host.WindowRect()), host_(host) {}
  // This body runs before the base part is destroyed, so the primitives can still be read. They
  // are appended: successive spaces add up in windowDrawing, and a test sees a drawing only once
  // its space is gone.
  ~HostSpace() override {
    host_.windowDrawing.insert(host_.windowDrawing.end(), Primitives().begin(), Primitives().end());
  }

 private:
  // A reference, so the host must outlive each space it hands out.
  RecordingHost& host_;
};
}  // namespace

std::unique_ptr<platform::PresentationSpace> RecordingHost::GetPresentationSpace() {
  return std::make_unique<HostSpace>(*this);
}

HandCurve::HandCurve(const settings::TSETTINGS& settings, std::uint16_t kind, std::vector<std::string>* log)
    : TCURVE(nullptr, settings), kind_(kind), log_(log) {}

// With a log, a curve of kind 3 leaves "destroyed 3", which lets a test check when and in what
// order curves are released. The log must outlive the curve; null turns this off.
HandCurve::~HandCurve() {
  if (log_) log_->push_back("destroyed " + std::to_string(kind_));
}

// Each tuple is x, y and the sample's return code. The returned reference allows calls to be
// chained, one per list.
HandCurve& HandCurve::List(std::uint8_t curveNumber,
                           const std::vector<std::tuple<double, double, std::uint8_t>>& samples) {
  // Sized from the samples, so the indices below stay inside the list.
  auto list = std::make_unique<curves::TVALUELIST>("hand", static_cast<std::uint32_t>(samples.size()));
  list->SETCURVENUMBER(curveNumber);
  for (std::uint32_t i = 0; i < samples.size(); ++i) {
    const auto& [x, y, rc] = samples[i];
    list->SETXAT(i, x);
    list->SETYAT(i, y);
    list->SETRCAT(i, rc);
  }
  // Ownership moves here, so the list has to be filled before this line.
  AppendList(std::move(list));
  return *this;
}

std::vector<std::pair<platform::POINTL, platform::POINTL>> Lines(const std::vector<RecordedPrimitive>& drawing) {
  std::vector<std::pair<platform::POINTL, platform::POINTL>> lines;
  for (const auto& p : drawing)
    if (p.kind == Kind::Line) lines.emplace_back(p.a, p.b);
  return lines;
}

std::vector<RecordedPrimitive> OfKind(const std::vector<RecordedPrimitive>& drawing, Kind kind) {
  std::vector<RecordedPrimitive> result;
  for (const auto& p : drawing)
    if (p.kind == kind) result.push_back(p);
  return result;
}

// Colours match by exact value, flag bits included, and drawing order is kept.
std::vector<RecordedPrimitive> OfColor(const std::vector<RecordedPrimitive>& drawing, Kind kind, std::int32_t color) {
  std::vector<RecordedPrimitive> result;
  for (const auto& p : drawing)
    if (p.kind == kind && p.color == color) result.push_back(p);
  return result;
}

}  // namespace vantrel::view::testing
