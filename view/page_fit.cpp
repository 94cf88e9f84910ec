// Page fitting for printing.
#include "view/page_fit.h"

#include "view/coordinates.h"

namespace vantrel::view {

platform::RECTL FitToPage(std::int32_t viewWidth, std::int32_t viewHeight, std::int32_t pageWidth,
                          std::int32_t pageHeight) {
  // A side of zero would otherwise end up as a divisor below. Negative page sides come back as 0,
  // so the result never has a negative extent.
  if (viewWidth <= 0 || viewHeight <= 0 || pageWidth <= 0 || pageHeight <= 0)
    return {0, 0, pageWidth > 0 ? pageWidth : 0, pageHeight > 0 ? pageHeight : 0};
  // The ratios are compared exactly, crosswise in whole numbers.
  const std::int64_t viewSide = static_cast<std::int64_t>(viewWidth) * pageHeight;
  // Each product of two 32-bit sides may need 64 bits. A view of 800 x 600 on a page of 2000 x
  // 3000 compares 2,400,000 with 1,200,000: the view is relatively wider, so it keeps the full
  // width and gets the height 1500.
  const std::int64_t pageSide = static_cast<std::int64_t>(pageWidth) * viewHeight;
  std::int32_t w = pageWidth, h = pageHeight;
  if (viewSide > pageSide) h = RoundToInt(static_cast<double>(pageWidth) * viewHeight / viewWidth);
  else if (viewSide < pageSide) w = RoundToInt(static_cast<double>(pageHeight) * viewWidth / viewHeight);
  // The view of that example ends up at left 0 and bottom 750. Where the space left over is odd,
  // the spare pixel falls to the right or the top.
  const std::int32_t left = (pageWidth - w) / 2;
  const std::int32_t bottom = (pageHeight - h) / 2;
  return {left, bottom, left + w, bottom + h};
}

PAGELAYOUT LayOutPage(std::int32_t viewWidth, std::int32_t viewHeight, const platform::RECTL& page, std::size_t lines,
                      std::int32_t lineHeight, std::int32_t descent) {
  const std::int32_t pageWidth = page.xRight - page.xLeft;
  const std::int32_t pageHeight = page.yTop - page.yBottom;
  if (lineHeight <= 0) lines = 0;
  // The quarter limits the lines alone; the half line of distance comes on top. A page height of
  // 3000 with lines of 100 has room for 7 lines.
  const std::size_t fitting = lineHeight > 0 ? static_cast<std::size_t>(pageHeight / 4 / lineHeight) : 0;
  if (lines > fitting) lines = fitting;
  // Half a line apart from the graph, so that the top label of the scale
  // does not run into the last line.
  const std::int32_t band = lines == 0 ? 0 : static_cast<std::int32_t>(lines) * lineHeight + lineHeight / 2;

  PAGELAYOUT layout;
  const platform::RECTL fitted = FitToPage(viewWidth, viewHeight, pageWidth, pageHeight - band);
  const std::int32_t graphHeight = fitted.yTop - fitted.yBottom;
  // Only the size from FitToPage counts vertically, as graph and band are centred together. For a
  // page of 2000 x 3000 at the origin, a view of 800 x 600 and two lines of 100, the band is 250
  // and the graph 1500 high, so bottom is 625.
  const std::int32_t bottom = page.yBottom + (pageHeight - graphHeight - band) / 2;
  layout.graph = {page.xLeft + fitted.xLeft, bottom, page.xLeft + fitted.xRight, bottom + graphHeight};
  const std::int32_t bandTop = layout.graph.yTop + band;
  // World y grows upwards, so later lines get smaller values. In the same example bandTop is 2375,
  // and a descent of 20 puts the baselines at 2295 and 2195.
  for (std::size_t i = 0; i < lines; ++i)
    layout.lineStarts.push_back(
        {layout.graph.xLeft, bandTop - static_cast<std::int32_t>(i + 1) * lineHeight + descent});
  return layout;
}

}  // namespace vantrel::view
