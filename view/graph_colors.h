// The colours that tell the graphs of one view apart: the first graph is
// drawn in the curve colours of the settings, every further graph in a
// colour of its own from a palette that stays readable on the background.
// Pure functions.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "settings/settings.h"

namespace vantrel::view {

// The colours for the graphs after the first, in the order they are handed
// out: every colour of the style table but the background and the first
// graph's colour, those that stand out well from the background first. At
// least eight.
std::vector<std::int32_t> GraphPalette(const settings::TCOLORS& colors);

// The colour of a graph (0 the first) in the legend: for the first its curve
// colour 1, for the others their palette colour (the palette repeats).
std::int32_t GraphColor(const settings::TCOLORS& colors, std::size_t graph);

// The colour of a value list with `curveNumber` (1 to 10) of that graph. The
// first graph takes curve colour n of the settings; the lists of the others
// are all in the graph's colour, told apart by ListLineType.
std::int32_t ListColor(const settings::TCOLORS& colors, std::size_t graph, unsigned curveNumber);

// The line type of a derivative list (curve number 2 to 4 of a function) of
// a graph after the first: f' short dash, f'' dot, f''' dash dot. Lists of
// the first graph and the other kinds' lists are solid (the default).
std::int32_t ListLineType(std::size_t graph, bool function, unsigned curveNumber);

}  // namespace vantrel::view
