// The graph palette: the style table's colours ranked by their contrast with
// the background.
#include "view/graph_colors.h"

#include <algorithm>
#include <cmath>

#include "platform/presentation_space.h"

namespace vantrel::view {

namespace {

// Bright and strong hues first, so that the first few graphs differ most.
constexpr std::int32_t kCandidates[] = {
    platform::kColorCyan,      platform::kColorPink,      platform::kColorYellow,   platform::kColorRed,
    platform::kColorBlue,      platform::kColorWhite,     platform::kColorGreen,    platform::kColorDarkPink,
    platform::kColorDarkCyan,  platform::kColorDarkGreen, platform::kColorDarkRed,  platform::kColorDarkBlue,
    platform::kColorDarkBrown, platform::kColorLightGray, platform::kColorDarkGray, platform::kColorBlack,
};

// Contrast enough to read a thin line and its legend text.
constexpr double kReadableContrast = 2.0;
constexpr std::size_t kLeast = 8;

double Channel(std::uint32_t c) {
  const double v = static_cast<double>(c & 0xFF) / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(std::int32_t color) {
  const std::uint32_t rgb = platform::ColorRgb(color);
  return 0.2126 * Channel(rgb >> 16) + 0.7152 * Channel(rgb >> 8) + 0.0722 * Channel(rgb);
}

double Contrast(std::int32_t a, std::int32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

std::vector<std::int32_t> GraphPalette(const settings::TCOLORS& colors) {
  const std::uint32_t background = platform::ColorRgb(colors.BACKGROUND);
  const std::uint32_t first = platform::ColorRgb(colors.CURVES[0]);
  std::vector<std::int32_t> readable, weak;
  for (std::int32_t c : kCandidates) {
    const std::uint32_t rgb = platform::ColorRgb(c);
    if (rgb == background || rgb == first) continue;
    (Contrast(c, colors.BACKGROUND) >= kReadableContrast ? readable : weak).push_back(c);
  }
  // A background of middle brightness leaves few readable colours; the best
  // of the others fill up the palette.
  std::stable_sort(weak.begin(), weak.end(), [&](std::int32_t a, std::int32_t b) {
    return Contrast(a, colors.BACKGROUND) > Contrast(b, colors.BACKGROUND);
  });
  for (std::int32_t c : weak)
    if (readable.size() < kLeast) readable.push_back(c);
  return readable;
}

std::int32_t GraphColor(const settings::TCOLORS& colors, std::size_t graph) {
  if (graph == 0) return colors.CURVES[0];
  const std::vector<std::int32_t> palette = GraphPalette(colors);
  return palette[(graph - 1) % palette.size()];
}

std::int32_t ListColor(const settings::TCOLORS& colors, std::size_t graph, unsigned curveNumber) {
  // Curve numbers are 1 to 10; anything else takes the colour it would have
  // if the numbers went on cycling.
  if (graph == 0) return colors.CURVES[curveNumber == 0 ? 0 : (curveNumber - 1) % colors.CURVES.size()];
  return GraphColor(colors, graph);
}

std::int32_t ListLineType(std::size_t graph, bool function, unsigned curveNumber) {
  if (graph == 0 || !function) return platform::kLineDefault;
  switch (curveNumber) {
    case 2: return platform::kLineShortDash;
    case 3: return platform::kLineDot;
    case 4: return platform::kLineDashDot;
    default: return platform::kLineDefault;
  }
}

}  // namespace vantrel::view
