// The curve choice dialogs.
#include "shell/curve_choice.h"

#include <vector>

#include "curves/curve_label.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "platform/window_system.h"
#include "shell/dialog_context.h"

namespace vantrel::shell {

namespace {

// Keeps the view's order, so the candidates preselected later are its first ones. The pointers are
// borrowed, not owned.
std::vector<curves::TCURVE*> Candidates(const view::TGRAPHVIEW& graph, bool functionsOnly) {
  std::vector<curves::TCURVE*> found;
  for (std::size_t i = 0; i < graph.CurveCount(); ++i) {
    // The view hands out const curves, but the callers return curves that may be changed.
    auto* curve = const_cast<curves::TCURVE*>(graph.CurveAt(i));
    if (!functionsOnly || dynamic_cast<curves::TFUNCCURVE*>(curve) != nullptr) found.push_back(curve);
  }
  return found;
}

}  // namespace

curves::TCURVE* ChooseCurve(const view::TGRAPHVIEW& graph, bool functionsOnly) {
  const std::vector<curves::TCURVE*> candidates = Candidates(graph, functionsOnly);
  // No candidate gives null and a single one is returned without a dialog.
  if (candidates.size() <= 1) return candidates.empty() ? nullptr : candidates.front();
  int chosen = -1;
  const std::uint32_t result =
      curves::RunLibraryDialog(ids::kDlgChooseCurve, [&](platform::Dialog& dialog, const platform::DialogEvent& event) {
        if (event.kind == platform::DialogEvent::Kind::kInit) {
          // The list is filled in candidate order, so a list position is also an index into
          // candidates.
          for (const curves::TCURVE* curve : candidates)
            dialog.InsertItem(ids::kCtlChosenCurve, curves::CurveLabel(*curve));
          dialog.SelectItem(ids::kCtlChosenCurve, 0);
          dialog.SetFocus(ids::kCtlChosenCurve);
          return true;
        }
        // Reads the selection while the dialog still exists; returning false leaves the OK itself
        // to the normal handling.
        if (event.kind == platform::DialogEvent::Kind::kCommand && event.id == platform::kDidOk)
          chosen = dialog.Selection(ids::kCtlChosenCurve);
        return false;
      });
  // A cancelled dialog or an OK with nothing selected gives null, and the index is checked before
  // it is used.
  if (result != platform::kDidOk || chosen < 0 || chosen >= static_cast<int>(candidates.size())) return nullptr;
  return candidates[static_cast<std::size_t>(chosen)];
}

std::pair<curves::TFUNCCURVE*, curves::TFUNCCURVE*> ChooseTwoFunctions(const view::TGRAPHVIEW& graph) {
  const std::vector<curves::TCURVE*> candidates = Candidates(graph, true);
  // The static cast holds because Candidates, called with true, kept only curves that passed the
  // dynamic cast to TFUNCCURVE.
  const auto function = [&](std::size_t i) { return static_cast<curves::TFUNCCURVE*>(candidates[i]); };
  if (candidates.size() < 2) return {nullptr, nullptr};
  // Two functions leave no choice, so they are returned in the view's order.
  if (candidates.size() == 2) return {function(0), function(1)};
  int first = -1, second = -1;
  const std::uint32_t result = curves::RunLibraryDialog(
      ids::kDlgChooseTwoCurves, [&](platform::Dialog& dialog, const platform::DialogEvent& event) {
        if (event.kind == platform::DialogEvent::Kind::kInit) {
          for (const curves::TCURVE* curve : candidates) {
            dialog.InsertItem(ids::kCtlFirstCurve, curves::CurveLabel(*curve));
            dialog.InsertItem(ids::kCtlSecondCurve, curves::CurveLabel(*curve));
          }
          dialog.SelectItem(ids::kCtlFirstCurve, 0);
          // At least three candidates are left here, so position 1 exists and differs from the
          // first list's preselection.
          dialog.SelectItem(ids::kCtlSecondCurve, 1);
          return true;
        }
        if (event.kind == platform::DialogEvent::Kind::kCommand && event.id == platform::kDidOk) {
          // Both selections are read again on every OK. With position 1 in both lists the alarm
          // sounds and true keeps the OK from going further; after the second list is moved to 2,
          // the next OK passes and the result is candidates 1 and 2.
          first = dialog.Selection(ids::kCtlFirstCurve);
          second = dialog.Selection(ids::kCtlSecondCurve);
          // A graph does not intersect itself in points: ask again.
          if (first == second) {
            platform::Alarm();
            return true;
          }
        }
        return false;
      });
  const int count = static_cast<int>(candidates.size());
  // After a refused OK and then a cancel, both indexes still hold the equal pair, so the result is
  // checked as well as the indexes.
  if (result != platform::kDidOk || first < 0 || second < 0 || first >= count || second >= count || first == second)
    return {nullptr, nullptr};
  return {function(static_cast<std::size_t>(first)), function(static_cast<std::size_t>(second))};
}

}  // namespace vantrel::shell
