// The graph view's "Export to file" command for one of its curves: the file
// dialog, the overwrite question, then the curve's block.
#pragma once
#include "platform/msgbox.h"
#include "settings/app_info.h"
#include "view/graph_view.h"

namespace vantrel::shell {

void ExportGraph(view::TGRAPHVIEW& graph, platform::HWND owner, const settings::APPINFO& info, curves::TCURVE& curve);

}  // namespace vantrel::shell
