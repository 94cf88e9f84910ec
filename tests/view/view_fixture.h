// A window of fixed size that records what the views ask of it, and a curve
// whose value lists the test fills by hand.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "curves/curve.h"
#include "platform/recording_presentation_space.h"
#include "settings/settings.h"
#include "view/view_host.h"

namespace vantrel::view::testing {

using platform::RecordedPrimitive;
using Kind = platform::RecordedPrimitive::Kind;

class RecordingHost : public ViewHost {
 public:
  RecordingHost(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}

  platform::RECTL WindowRect() const override { return {0, 0, width_, height_}; }
  void Invalidate() override { ++invalidations; }
  std::unique_ptr<platform::PresentationSpace> GetPresentationSpace() override;
  void Alarm() override { ++alarms; }
  void SetPointer(std::uint32_t id) override { pointer = id; }
  void EnableCommand(std::uint16_t id, bool enabled) override { commands[id] = enabled; }
  void SetStatusText(std::uint32_t field, const std::string& text) override { status.emplace_back(field, text); }
  void ShowCoords(const SHOWCOORDSDATA& points) override { coords.push_back(points); }
  void CopyText(const std::string& text) override { copied.push_back(text); }
  // The text last set for a field of the status bar; empty before any.
  std::string LastStatus(std::uint32_t field) const {
    for (auto it = status.rbegin(); it != status.rend(); ++it)
      if (it->first == field) return it->second;
    return std::string();
  }

  int invalidations = 0;
  int alarms = 0;
  std::uint32_t pointer = 0;
  std::map<std::uint16_t, bool> commands;  // the last state of each command
  std::vector<std::pair<std::uint32_t, std::string>> status;
  std::vector<SHOWCOORDSDATA> coords;
  std::vector<std::string> copied;
  // Everything drawn through GetPresentationSpace, in order.
  std::vector<RecordedPrimitive> windowDrawing;

 private:
  std::int32_t width_;
  std::int32_t height_;
};

// A curve of a chosen kind whose lists are filled by the test. It never
// samples; UPDATE counts the calls instead.
class HandCurve : public curves::TCURVE {
 public:
  HandCurve(const settings::TSETTINGS& settings, std::uint16_t kind, std::vector<std::string>* log = nullptr);

  // Appends a list with the samples (x, y, result code) and a curve number.
  HandCurve& List(std::uint8_t curveNumber, const std::vector<std::tuple<double, double, std::uint8_t>>& samples);
  void SetExtent(const settings::VIEWRANGE& extent) { extent_ = extent; }

  std::uint8_t MAKEFUNCTIONS() override { return 0; }
  void FREEFUNCTIONS() override {}
  void CALCULATE() override { ++calculations; }
  std::uint16_t GETKIND() const override { return kind_; }
  // Offers what a curve of its kind offers.
  void SETCOMMANDS(curves::TCURVECOMMANDS& commands) const override {
    ++commands.curves;
    if (kind_ == curves::kKindFunction) ++commands.functions;
  }
  bool EXPORT(std::uint16_t, curves::TExportFile&) override { return true; }
  void SHOWERRORS() override {}
  settings::VIEWRANGE GETEXTENT() override { return extent_; }
  // Samples drawn by hand have no function behind them.
  std::vector<curves::TFailureList> FailureLists() override { return {}; }
  curves::TFailureExplainer FailureExplainer(const curves::TVALUELIST&) override { return {}; }
  std::optional<std::pair<double, double>> ParameterRange() const override { return std::nullopt; }
  std::vector<std::string> TableColumns() const override { return {"x"}; }
  ~HandCurve() override;

  int calculations = 0;

 private:
  std::uint16_t kind_;
  std::vector<std::string>* log_;
  settings::VIEWRANGE extent_{};
};

// The lines of a recording, as (from, to) pairs in order.
std::vector<std::pair<platform::POINTL, platform::POINTL>> Lines(const std::vector<RecordedPrimitive>& drawing);
std::vector<RecordedPrimitive> OfKind(const std::vector<RecordedPrimitive>& drawing, Kind kind);
std::vector<RecordedPrimitive> OfColor(const std::vector<RecordedPrimitive>& drawing, Kind kind, std::int32_t color);

}  // namespace vantrel::view::testing
