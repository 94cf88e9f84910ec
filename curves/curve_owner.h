// The graph view as a curve sees it. The view implements this interface; the
// curve engine never includes the view.
#pragma once
#include "platform/presentation_space.h"
#include "settings/view_range.h"

namespace vantrel::curves {

class TCURVE;

class TCURVEOWNER {
 public:
  // The visible world range (the view's GETRANGE).
  virtual settings::VIEWRANGE GETRANGE() const = 0;
  // Draws the curve's value lists in chain order, each in the colour of its
  // CURVENUMBER, mapped with the view's world-to-window transformation.
  virtual void DRAWCURVE(const TCURVE& curve, const platform::RECTL& target, platform::PresentationSpace& ps) = 0;
  // Makes the graph window repaint.
  virtual void INVALIDATE() = 0;
  // Shades the area between the curve's f and the x axis from `from` to
  // `to` (the integral dialog's bounds); a null curve removes the shading.
  virtual void SHADEAREA(const TCURVE*, double, double) {}

 protected:
  ~TCURVEOWNER() = default;
};

}  // namespace vantrel::curves
