// Create and Add graph commands.
#include "shell/function_commands.h"

#include <memory>

#include "curves/curve_errors.h"
#include "curves/curve_factory.h"
#include "ids/commands.h"
#include "ids/dialogs.h"
#include "settings/settings.h"
#include "shell/function_dialogs.h"
#include "shell/main_window.h"
#include "view/graph_view.h"

namespace vantrel::shell {

namespace {

struct FunctionCommandSpec {
  std::uint16_t command;
  std::uint16_t dialog;
  std::uint16_t kind;
  bool add;
};

constexpr FunctionCommandSpec kSpecs[] = {
    {ids::kCmdCreateFunction, ids::kDlgFunction, curves::kKindFunction, false},
    {ids::kCmdCreateFamily, ids::kDlgFamily, curves::kKindFamily, false},
    {ids::kCmdCreateParameter, ids::kDlgParameter, curves::kKindParameter, false},
    {ids::kCmdCreatePolar, ids::kDlgPolar, curves::kKindPolar, false},
    {ids::kCmdAddFunction, ids::kDlgFunction, curves::kKindFunction, true},
    {ids::kCmdAddFamily, ids::kDlgFamily, curves::kKindFamily, true},
    {ids::kCmdAddParameter, ids::kDlgParameter, curves::kKindParameter, true},
    {ids::kCmdAddPolar, ids::kDlgPolar, curves::kKindPolar, true},
};

// Builds the curve from entry 1 of the kind's term list(s); null when
// building failed (the curve has shown its own message).
std::unique_ptr<curves::TCURVE> BuildCurve(std::uint16_t kind, const settings::TSETTINGS& settings) {
  try {
    return curves::CreateCurve(kind, curves::EnteredTerms(kind, settings.TERMS), settings);
  } catch (const curves::ESCHAUBILDEXCEPTION&) {
    // The curve could not make its functions or its lists: no curve exists.
    // Anything else is a fault or out of memory and goes on up.
    return nullptr;
  }
}

}  // namespace

void RunFunctionCommand(TMAINWINDOW& main, std::uint16_t command) {
  const FunctionCommandSpec* chosen = nullptr;
  for (const FunctionCommandSpec& candidate : kSpecs)
    if (candidate.command == command) chosen = &candidate;
  if (chosen == nullptr) return;
  if (!RunFunctionDialog(chosen->dialog)) return;
  std::unique_ptr<curves::TCURVE> curve = BuildCurve(chosen->kind, main.Settings());
  if (!curve) return;

  auto* graph = dynamic_cast<view::TGRAPHVIEW*>(main.View());
  if (graph == nullptr) {
    // The first curve (Create or Add) replaces the logo view by a graph view.
    auto window = std::make_unique<TVIEWWINDOW>(main);
    window->SetView(std::make_unique<view::TGRAPHVIEW>(*window, "", main.Settings(), std::move(curve)));
    main.DestroyClientView();
    main.CREATECLIENTVIEW(std::move(window));
  } else if (chosen->add) {
    graph->ADDCURVE(std::move(curve));
  } else {
    graph->SETCURVE(std::move(curve));
  }
  if (auto* shown = dynamic_cast<view::TGRAPHVIEW*>(main.View())) shown->RESCALE();
  platform::PostCommand(main.Handle(), ids::kCmdRedraw);
}

}  // namespace vantrel::shell
