// Page fitting for printing.
#include "view/page_fit.h"

#include "view/coordinates.h"

namespace vantrel::view {

platform::RECTL FitToPage(std::int32_t viewWidth, std::int32_t viewHeight, std::int32_t pageWidth,
                          std::int32_t pageHeight) {
  // Also keeps zero out of the divisors below.
  if (viewWidth <= 0 || viewHeight <= 0 || pageWidth <= 0 || pageHeight <= 0)
    return {0, 0, pageWidth > 0 ? pageWidth : 0, pageHeight > 0 ? pageHeight : 0};
  // The ratios are compared exactly, crosswise in whole numbers.
  const std::int64_t viewSide = static_cast<std::int64_t>(viewWidth) * pageHeight;
  const std::int64_t pageSide = static_cast<std::int64_t>(pageWidth) * viewHeight;
  std::int32_t w = pageWidth, h = pageHeight;
  // A view of 800 x 400 on a page of 600 x 800 compares 640000 with 240000: the view is relatively
  // wider, so the width stays 600 and the height becomes 600 * 400 / 800 = 300. The bottom is then
  // (800 - 300) / 2 = 250. Equal ratios keep the whole page.
  if (viewSide > pageSide) h = RoundToInt(static_cast<double>(pageWidth) * viewHeight / viewWidth);
  else if (viewSide < pageSide) w = RoundToInt(static_cast<double>(pageHeight) * viewWidth / viewHeight);
  const std::int32_t left = (pageWidth - w) / 2;
  const std::int32_t bottom = (pageHeight - h) / 2;
  return {left, bottom, left + w, bottom + h};
}

}  // namespace vantrel::view
