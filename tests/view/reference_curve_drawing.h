// The curve loop as it was before its fast path for near samples: a plain,
// sample-by-sample statement of the drawing rule, kept so that the view's
// loop can be compared with it on awkward curves.
#pragma once
#include <cstdint>

#include "platform/presentation_space.h"
#include "settings/view_range.h"

namespace vantrel::view::testing {

void ReferenceDrawList(const double* xs, const double* ys, const std::uint8_t* codes, std::uint32_t count,
                       const settings::VIEWRANGE& range, const platform::RECTL& target,
                       platform::PresentationSpace& ps);

}  // namespace vantrel::view::testing
