// The eight commands that make a curve: Create and Add graph for a
// function, a function family, a parameter function and a polar function.
#pragma once
#include <cstdint>

namespace vantrel::shell {

class TMAINWINDOW;

// Runs the command: the input dialog of its kind, the curve built from the
// accepted term(s), handed to the graph view (a new one when the logo view
// is shown), then rescale and redraw.
void RunFunctionCommand(TMAINWINDOW& main, std::uint16_t command);

}  // namespace vantrel::shell
