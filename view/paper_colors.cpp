/*
 * Derives print settings from a copy of the screen's, which stay untouched. With a black
 * background, a black axis and a white curve both turn black, while a red curve stays red.
 */
#include "view/paper_colors.h"

namespace vantrel::view {

settings::TSETTINGS PaperSettings(const settings::TSETTINGS& screen) {
  settings::TSETTINGS paper = screen;
  settings::TCOLORS& colors = paper.COLORS;
  const std::int32_t background = screen.COLORS.BACKGROUND;
  auto onPaper = [background](std::int32_t& color) {
    if (color == background || color == settings::kColorWhite) color = settings::kColorBlack;
  };
  onPaper(colors.AXIS);
  onPaper(colors.SCALE);
  onPaper(colors.SCALETEXT);
  for (std::int32_t& curve : colors.CURVES) onPaper(curve);
  colors.BACKGROUND = settings::kColorWhite;
  return paper;
}

}  // namespace vantrel::view
