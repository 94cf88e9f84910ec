// Create and Add graph commands.
#include "shell/function_commands.h"

#include <memory>

#include "curves/curve_errors.h"
#include "curves/family_curve.h"
#include "curves/func_curve.h"
#include "curves/param_curve.h"
#include "curves/polar_curve.h"
#include "settings/settings.h"
#include "shell/commands.h"
#include "shell/function_dialogs.h"
#include "shell/main_window.h"
#include "view/graph_view.h"

namespace vantrel::shell {

namespace {

using settings::TERMLIST;

struct FunctionCommandSpec {
  std::uint16_t command;
  std::uint16_t dialog;
  std::uint16_t kind;
  bool add;
};

constexpr FunctionCommandSpec kSpecs[] = {
    {kCmdCreateFunction, 200, curves::kKindFunction, false},
    {kCmdCreateFamily, 201, curves::kKindFamily, false},
    {kCmdCreateParameter, 202, curves::kKindParameter, false},
    {kCmdCreatePolar, 228, curves::kKindPolar, false},
    {kCmdAddFunction, 200, curves::kKindFunction, true},
    {kCmdAddFamily, 201, curves::kKindFamily, true},
    {kCmdAddParameter, 202, curves::kKindParameter, true},
    {kCmdAddPolar, 228, curves::kKindPolar, true},
};

// Builds the curve from entry 1 of the kind's term list(s); null when
// building failed (the curve has shown its own message).
std::unique_ptr<curves::TCURVE> BuildCurve(std::uint16_t kind) {
  const settings::TSETTINGS& settings = *settings::GSettings;
  const settings::TTERMS& terms = settings.TERMS;
  try {
    switch (kind) {
      case curves::kKindFunction:
        return std::make_unique<curves::TFUNCCURVE>(terms[TERMLIST::FUNCTION][0], nullptr, settings);
      case curves::kKindFamily:
        return std::make_unique<curves::TFAMILYCURVE>(terms[TERMLIST::FAMILY][0], nullptr, settings);
      case curves::kKindParameter:
        return std::make_unique<curves::TPARAMCURVE>(terms[TERMLIST::PARAMX][0], terms[TERMLIST::PARAMY][0],
                                                     nullptr, settings);
      case curves::kKindPolar:
        return std::make_unique<curves::TPOLARCURVE>(terms[TERMLIST::POLAR][0], nullptr, settings);
      default: return nullptr;
    }
  } catch (const curves::ESCHAUBILDEXCEPTION&) {
    return nullptr;
  } catch (...) {
    // Anything else raised while building is dropped the same way.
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
  std::unique_ptr<curves::TCURVE> curve = BuildCurve(chosen->kind);
  if (!curve) return;

  auto* graph = dynamic_cast<view::TGRAPHVIEW*>(main.View());
  if (graph == nullptr) {
    // The first curve (Create or Add) replaces the logo view by a graph view.
    auto window = std::make_unique<TVIEWWINDOW>(main);
    window->SetView(std::make_unique<view::TGRAPHVIEW>(*window, "", *settings::GSettings, std::move(curve)));
    main.DestroyClientView();
    main.CREATECLIENTVIEW(std::move(window));
  } else if (chosen->add) {
    graph->ADDCURVE(std::move(curve));
  } else {
    graph->SETCURVE(std::move(curve));
  }
  if (auto* shown = dynamic_cast<view::TGRAPHVIEW*>(main.View())) shown->RESCALE();
  platform::PostCommand(main.Handle(), kCmdRedraw);
}

}  // namespace vantrel::shell
