// The graph view's "Export to file" command: the file dialog, the
// overwrite question, then every curve's block.
#pragma once
#include "platform/msgbox.h"
#include "settings/app_info.h"
#include "view/graph_view.h"

namespace vantrel::shell {

// Only `curve` when one is given, else every curve of the view.
void ExportGraph(view::TGRAPHVIEW& graph, platform::HWND owner, const settings::APPINFO& info,
                 curves::TCURVE* curve = nullptr);

}  // namespace vantrel::shell
