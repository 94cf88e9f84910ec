// The world rectangle in the order every part exchanges it: left, bottom,
// right, top. Kept this low so that the settings, the curves and the view
// share one type.
#pragma once

namespace vantrel::settings {

struct VIEWRANGE {
  double XMin = 0.0;
  double YMin = 0.0;
  double XMax = 0.0;
  double YMax = 0.0;

  friend bool operator==(const VIEWRANGE&, const VIEWRANGE&) = default;
};

}  // namespace vantrel::settings
