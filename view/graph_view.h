// The graph view: the curves, the visible world range, the painting of axes,
// scales and curves, zoom and the mouse.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "curves/curve.h"
#include "curves/curve_owner.h"
#include "curves/trace_values.h"
#include "view/coordinates.h"
#include "view/logo_view.h"
#include "view/scale_steps.h"

namespace vantrel::view {

// The field of the main window's status bar that shows the visible range.
inline constexpr std::uint32_t kStatusFieldRange = 4;

class TGRAPHVIEW : public TLOGOVIEW, public curves::TCURVEOWNER {
 public:
  // Creation: visible range all zero, drag off, SETRANGE with the settings'
  // x/y range, then SETCURVE(curve).
  TGRAPHVIEW(ViewHost& host, std::string title, settings::TSETTINGS& settings, std::unique_ptr<curves::TCURVE> curve);
  ~TGRAPHVIEW() override;  // FREECURVES

  // Curve list.
  void SETCURVE(std::unique_ptr<curves::TCURVE> curve);
  void ADDCURVE(std::unique_ptr<curves::TCURVE> curve);
  void FREECURVES();
  // Curves update themselves, the visible range becomes the settings' x/y
  // range, the window repaints.
  void RESCALE();

  bool ISGRAPH() const override { return true; }
  void UPDATECOMMANDS() override;
  std::uintptr_t COMMAND(std::uint16_t id, void* param) override;
  void PAINTGRAPH(platform::PresentationSpace& ps, const platform::RECTL& target,
                  const settings::TSETTINGS& settings) override;

  // Coordinates.
  POINTL WORLDTOWINDOW(double x, double y, const RECTL& target) const;
  WORLDPOINT WINDOWTOWORLD(POINTL point, const RECTL& target) const;
  VIEWRANGE GETRANGE() const override { return range_; }
  // Returns the previous range; an invalid range changes nothing and returns
  // the current one.
  VIEWRANGE SETRANGE(const VIEWRANGE& range);
  VIEWRANGE UNIONEXTENTS() const;
  VIEWRANGE FITRATIO() const;

  // The scale of one axis and its marks, as DRAWSCALE draws them.
  enum class AXIS { X, Y };
  void DRAWSCALE(platform::PresentationSpace& ps, AXIS axis, const SCALEAXIS& scaleAxis, const SCALESTEP& step);
  void DRAWCURVE(const curves::TCURVE& curve, const RECTL& target, platform::PresentationSpace& ps) override;
  void INVALIDATE() override;
  void SHADEAREA(const curves::TCURVE* curve, double from, double to) override;
  struct SHADE {
    const curves::TCURVE* curve = nullptr;
    double from = 0.0;
    double to = 0.0;
  };
  std::optional<SHADE> Shade() const { return shade_; }
  // The place of a curve in the list (0 the first; 0 for a curve of no
  // view), which chooses its colours.
  std::size_t GraphIndex(const curves::TCURVE& curve) const;
  // The curves, in the order they were added.
  const curves::TCURVE* CurveAt(std::size_t i) const { return i < curves_.size() ? curves_[i].get() : nullptr; }

  // Zoom and mouse.
  void ZOOMIN();
  void ZOOMOUT();
  bool MOUSEMOVE(POINTL point) override;
  bool BEGINDRAG(POINTL point) override;
  bool ENDDRAG(POINTL point) override;
  bool BUTTON1DBLCLK(POINTL point) override;
  bool BUTTON1UP(POINTL point) override;
  // Escape cancels a zoom box being dragged and ends the trace; in the trace
  // the arrow keys step along the graph and switch graphs.
  bool KEYDOWN(int key, std::uint16_t modifiers) override;
  // Each whole step of the wheel zooms in (away from the user) or out by the
  // 20 percent of ZOOMIN and ZOOMOUT, keeping the world point under the
  // pointer where it is; smaller turns add up until they make a step.
  bool MOUSEWHEEL(POINTL point, std::int32_t turn) override;
  // The double-click rule at a world point: it becomes the centre of the
  // view, width and height stay. False (with the alarm) when the moved range
  // would not be a usable range.
  bool CENTERAT(const WORLDPOINT& point);
  bool Dragging() const { return drag_; }

  // The ranges the view has shown, for Back and Forward; Reset goes to the
  // range the graph was created with (the first range after SETCURVE).
  // Each returns false, with the alarm, when there is nowhere to go.
  bool ZOOMBACK();
  bool ZOOMFORWARD();
  bool ZOOMRESET();
  bool CanZoomBack() const { return historyAt_ > 0; }
  bool CanZoomForward() const { return historyAt_ + 1 < history_.size(); }
  const std::vector<VIEWRANGE>& History() const { return history_; }
  VIEWRANGE HomeRange() const { return home_; }

  // The trace: a marker on the function graph nearest to the pointer, at the
  // pointer's x; x, f(x) and f'(x) in the status bar.
  struct TRACEPOINT {
    std::size_t graph = 0;     // the curve's place in the list
    std::uint32_t sample = 0;  // the sample nearest to x
    double x = 0.0;
    curves::TTRACEVALUE y;      // f(x), or why it failed
    curves::TTRACEVALUE slope;  // f'(x)
  };
  // Switches it on (false when no function graph is there) or off.
  bool SETTRACE(bool on);
  bool Tracing() const { return trace_.has_value(); }
  // The point traced; none before the pointer or a key chose one.
  std::optional<TRACEPOINT> TracePoint() const { return tracePoint_; }
  // "x;f(x)" of the traced point, as a click copies it.
  std::string TraceClipboardText() const;

 private:
  // Sizes measured from the font of the space drawn into, for one paint.
  struct PAINTMEASURES {
    std::int32_t markLength = 0;
    double labelWidth = 0.0;
    double labelHeight = 0.0;
    platform::FONTMETRICS font{};
    POINTL origin{};
    RECTL target{};
    const settings::TSETTINGS* settings = nullptr;
  };
  void DrawList(const curves::TVALUELIST& list, const RECTL& target, platform::PresentationSpace& ps);
  // The legend in the upper right corner: each graph's label in its colour.
  void DrawLegend(platform::PresentationSpace& ps, const RECTL& target, const settings::TSETTINGS& settings);
  // The zoom about the point at the fractions fx, fy of the visible width
  // and height: `share` of the width and height comes off (sign 1) or is
  // added (sign -1); false when it was refused.
  bool Zoom(double sign, double fx = 0.5, double fy = 0.5, double share = 0.2);
  // Keeps the range just set in the history (unless Back or Forward set it).
  void RecordRange();

  bool GoTo(const VIEWRANGE& range);
  // One range back or forward in the history; the alarm where there is none.
  bool StepHistory(bool back);
  // The trace.
  struct TRACESTATE {
    std::size_t graph = 0;
    std::unique_ptr<curves::TTRACEVALUES> values;  // f and f' of that graph
  };
  // The f list of a function curve; null for any other curve.
  static const curves::TVALUELIST* FunctionList(const curves::TCURVE* curve);
  std::vector<std::size_t> FunctionGraphs() const;
  void TraceAt(std::size_t graph, double x);
  void TraceSample(std::size_t graph, std::uint32_t sample);
  void TraceNearest(POINTL pointer);
  void ShowTraceStatus();
  void DrawTraceMarker(platform::PresentationSpace& ps, const RECTL& target);
  // The shaded area of the integral, in a light tint of the curve's colour.
  void DrawShade(platform::PresentationSpace& ps, const RECTL& target, const settings::TSETTINGS& settings);

  VIEWRANGE range_{};
  bool drag_ = false;
  POINTL last_{};
  POINTL anchor_{};
  std::int32_t wheelTurn_ = 0;  // turned but not yet a whole step
  std::vector<VIEWRANGE> history_;
  std::size_t historyAt_ = 0;
  VIEWRANGE home_{};
  bool homePending_ = true;  // the next RESCALE sets home_ (after SETCURVE)
  bool navigating_ = false;  // Back or Forward is setting the range
  std::optional<TRACESTATE> trace_;
  std::optional<SHADE> shade_;
  std::optional<TRACEPOINT> tracePoint_;
  PAINTMEASURES measures_{};
  // The points of one polyline of DRAWCURVE; kept so that its memory is
  // reused from paint to paint.
  std::vector<POINTL> run_;
};

}  // namespace vantrel::view
