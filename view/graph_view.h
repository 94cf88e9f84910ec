// The graph view: the curves, the visible world range, the painting of axes,
// scales and curves, zoom and the mouse.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "curves/curve.h"
#include "curves/curve_owner.h"
#include "view/coordinates.h"
#include "view/logo_view.h"
#include "view/scale_steps.h"

namespace vantrel::view {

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

  // Zoom and mouse.
  void ZOOMIN();
  void ZOOMOUT();
  bool MOUSEMOVE(POINTL point) override;
  bool BEGINDRAG(POINTL point) override;
  bool ENDDRAG(POINTL point) override;
  bool BUTTON1DBLCLK(POINTL point) override;
  // Each whole step of the wheel zooms in (away from the user) or out by the
  // 20 percent of ZOOMIN and ZOOMOUT, keeping the world point under the
  // pointer where it is; smaller turns add up until they make a step.
  bool MOUSEWHEEL(POINTL point, std::int32_t turn) override;
  // The double-click rule at a world point: it becomes the centre of the
  // view, width and height stay. False (with the alarm) when the moved range
  // would not be a usable range.
  bool CENTERAT(const WORLDPOINT& point);
  bool Dragging() const { return drag_; }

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
  // The 20 percent zoom (sign 1 in, -1 out) about the point at the fractions
  // fx, fy of the visible width and height; false when it was refused.
  bool Zoom(double sign, double fx = 0.5, double fy = 0.5);

  VIEWRANGE range_{};
  bool drag_ = false;
  POINTL last_{};
  POINTL anchor_{};
  std::int32_t wheelTurn_ = 0;  // turned but not yet a whole step
  PAINTMEASURES measures_{};
  // The points of one polyline of DRAWCURVE; kept so that its memory is
  // reused from paint to paint.
  std::vector<POINTL> run_;
};

}  // namespace vantrel::view
