// Fitting the view's picture onto a printed page: as large as the page
// allows with the view window's aspect ratio, centred.
#pragma once
#include <cstdint>

#include "platform/presentation_space.h"

namespace vantrel::view {

// The target rectangle on a page of pageWidth x pageHeight pixels for a view
// window of viewWidth x viewHeight. A view or page without extent gives the
// whole page.
platform::RECTL FitToPage(std::int32_t viewWidth, std::int32_t viewHeight, std::int32_t pageWidth,
                          std::int32_t pageHeight);

}  // namespace vantrel::view
