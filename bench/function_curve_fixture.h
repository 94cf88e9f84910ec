// A function curve sampled over [xMin, xMax] in an application scope of its
// own, for the benchmarks of the curve layer.
#pragma once
#include <cstdint>
#include <memory>

#include "curves/func_curve.h"
#include "settings/app_context.h"
#include "settings/app_info.h"
#include "settings/settings.h"

namespace vantrel::bench {

struct FunctionCurveFixture {
  settings::TSETTINGS settings;
  settings::APPINFO appInfo;
  settings::TAppScope app{appInfo, settings};
  // Last, so that it is released while the scope still holds.
  std::unique_ptr<curves::TFUNCCURVE> curve;

  // `derivatives` is the DERIVATIONSET the curve samples with.
  FunctionCurveFixture(const char* term, double xMin, double xMax, std::uint32_t values, std::uint8_t derivatives) {
    settings.RANGES.XY.XMin = xMin;
    settings.RANGES.XY.XMax = xMax;
    settings.OPTIONS.VALUES = values;
    appInfo.DERIVATIONSET = derivatives;
    curve = std::make_unique<curves::TFUNCCURVE>(term, nullptr, settings);
  }
};

}  // namespace vantrel::bench
