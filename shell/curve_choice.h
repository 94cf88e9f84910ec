// Which curves of a view with several graphs a command works on: the user
// picks them by their terms (dialog 231 for one curve, 232 for two function
// graphs), the first ones preselected. With only one candidate nothing is
// asked.
#pragma once
#include <utility>

#include "curves/func_curve.h"
#include "view/graph_view.h"

namespace vantrel::shell {

// The curve for an analysis command: any curve, or only function graphs
// when `functionsOnly`. Null when the view has none or the user cancelled.
curves::TCURVE* ChooseCurve(const view::TGRAPHVIEW& graph, bool functionsOnly);

// Two different function graphs to intersect; both null when the view has
// fewer than two or the user cancelled.
std::pair<curves::TFUNCCURVE*, curves::TFUNCCURVE*> ChooseTwoFunctions(const view::TGRAPHVIEW& graph);

}  // namespace vantrel::shell
