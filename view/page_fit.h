// Fitting the view's picture onto a printed page: as large as the page
// allows with the view window's aspect ratio, centred.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/presentation_space.h"

namespace vantrel::view {

// The target rectangle on a page of pageWidth x pageHeight pixels for a view
// window of viewWidth x viewHeight. A view or page without extent gives the
// whole page.
platform::RECTL FitToPage(std::int32_t viewWidth, std::int32_t viewHeight, std::int32_t pageWidth,
                          std::int32_t pageHeight);

// A printed page: the graph, and above it a band with lines of text (the
// terms of its curves).
struct PAGELAYOUT {
  platform::RECTL graph{};
  // Where each line's baseline starts, the first line at the top. Fewer than
  // asked for when the band would take more than a quarter of the page.
  std::vector<platform::POINTL> lineStarts;
};

// Lays out `lines` lines of `lineHeight` (of which `descent` lies below the
// baseline) and the graph of a view window of viewWidth x viewHeight on
// `page`: the graph fitted as FitToPage fits it into the page less the band,
// the band right above it, both together centred on the page.
PAGELAYOUT LayOutPage(std::int32_t viewWidth, std::int32_t viewHeight, const platform::RECTL& page, std::size_t lines,
                      std::int32_t lineHeight, std::int32_t descent);

}  // namespace vantrel::view
