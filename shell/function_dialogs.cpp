/*
 * Runs the dialogs in which the user enters function terms, working on the live settings record.
 * RunFunctionDialog looks the dialog up in a fixed plan table; the plan says which boxes feed
 * which term histories and which buttons open sub-dialogs. One TermDialog object lives as long as
 * its procedure: it fills the boxes and takes a snapshot at init, adds the terms on OK and puts
 * the snapshot back on Cancel. The derivations procedure keeps no state of its own and edits
 * DERIVATIONSET directly.
 */
#include "shell/function_dialogs.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ids/controls.h"
#include "ids/dialogs.h"
#include "shell/dialog_context.h"
#include "shell/range_pages.h"

namespace vantrel::shell {
namespace {

using settings::TERMLIST;

constexpr std::size_t kTermFieldLimit = 256;

struct SubDialog {
  std::uint16_t button;
  std::uint16_t dialog;
};

// Boxes in the order their terms are added on OK; they are filled in the
// reverse order and the first gets the focus.
struct TermDialogPlan {
  std::uint16_t dialog;
  // Control id and the history it shows and feeds. Must not be empty, because Fill takes front()
  // for the focus.
  std::vector<std::pair<std::uint16_t, TERMLIST>> boxes;
  std::vector<SubDialog> subDialogs;
};

// The table is static, so the pointer stays good while the program runs, which TermDialog needs
// because it keeps a reference to its plan. Null means that the id is no term dialog.
const TermDialogPlan* PlanOf(std::uint16_t dialogId) {
  static const TermDialogPlan plans[] = {
      {ids::kDlgFunction,
       {{ids::kCtlTermBox, TERMLIST::FUNCTION}},
       {{ids::kCtlDerivationsButton, ids::kDlgDerivations}, {ids::kCtlXYRangeButton, ids::kDlgXYRange}}},
      {ids::kDlgFamily,
       {{ids::kCtlTermBox, TERMLIST::FAMILY}},
       {{ids::kCtlTRangeButton, ids::kDlgFamilyRange}, {ids::kCtlXYRangeButton, ids::kDlgXYRange}}},
      {ids::kDlgParameter,
       {{ids::kCtlTermBox, TERMLIST::PARAMX}, {ids::kCtlTermBoxY, TERMLIST::PARAMY}},
       {{ids::kCtlParameterRangeButton, ids::kDlgParameterRange}, {ids::kCtlXYRangeButton, ids::kDlgXYRange}}},
      {ids::kDlgPolar,
       {{ids::kCtlTermBox, TERMLIST::POLAR}},
       {{ids::kCtlTRangeButton, ids::kDlgPhiRange}, {ids::kCtlXYRangeButton, ids::kDlgXYRange}}},
  };
  for (const TermDialogPlan& plan : plans)
    if (plan.dialog == dialogId) return &plan;
  return nullptr;
}

platform::DialogProcedure ProcedureOf(std::uint16_t dialogId) {
  switch (dialogId) {
    case ids::kDlgDerivations: return MakeDerivationsProcedure();
    case ids::kDlgXYRange: return MakeRangeProcedure(RangeKind::kXY);
    case ids::kDlgFamilyRange: return MakeRangeProcedure(RangeKind::kFamily);
    case ids::kDlgParameterRange: return MakeRangeProcedure(RangeKind::kParameter);
    case ids::kDlgPhiRange: return MakeRangeProcedure(RangeKind::kPolar);
    default: return {};
  }
}

class TermDialog {
 public:
  explicit TermDialog(const TermDialogPlan& plan) : plan_(plan) {}

  // Returns true when the event was dealt with here and false when it is left to the caller.
  bool Handle(platform::Dialog& dialog, const platform::DialogEvent& event) {
    using Kind = platform::DialogEvent::Kind;
    if (event.kind == Kind::kInit) {
      Fill(dialog);
      return true;
    }
    if (event.kind != Kind::kCommand) return false;
    if (event.id == platform::kDidOk) {
      settings::TTERMS& terms = settings::App().settings.TERMS;
      for (const auto& [box, list] : plan_.boxes) terms.ADDTERM(list, dialog.Text(box));
      dialog.Dismiss(platform::kDidOk);
      return true;
    }
    if (event.id == platform::kDidCancel) {
      // The derivatives live in the application record, outside the snapshot.
      if (snapshot_) settings::App().settings = *snapshot_;
      dialog.Dismiss(platform::kDidCancel);
      return true;
    }
    for (const SubDialog& sub : plan_.subDialogs) {
      if (event.id == sub.button) {
        // The sub-dialog runs nested and its result is not needed: what it changed in the settings
        // is undone by the snapshot if this dialog is cancelled.
        curves::RunLibraryDialog(sub.dialog, ProcedureOf(sub.dialog));
        return true;
      }
    }
    return false;
  }

 private:
  void Fill(platform::Dialog& dialog) {
    const settings::TTERMS& terms = settings::App().settings.TERMS;
    for (auto it = plan_.boxes.rbegin(); it != plan_.boxes.rend(); ++it) {
      const auto& [box, list] = *it;
      for (const std::string& term : terms[list]) dialog.InsertItem(box, term);
      dialog.SelectItem(box, 0);
      dialog.SetTextLimit(box, kTermFieldLimit);
    }
    dialog.SetFocus(plan_.boxes.front().first);
    // Taken before any button can be pressed, so it holds the state from before the first
    // sub-dialog.
    snapshot_ = settings::App().settings;
  }

  const TermDialogPlan& plan_;
  std::optional<settings::TSETTINGS> snapshot_;
};

}  // namespace

platform::DialogProcedure MakeTermDialogProcedure(std::uint16_t dialogId) {
  const TermDialogPlan* plan = PlanOf(dialogId);
  if (plan == nullptr) return {};
  // Shared ownership lets copies of the procedure work on the same snapshot.
  auto state = std::make_shared<TermDialog>(*plan);
  return [state](platform::Dialog& dialog, const platform::DialogEvent& event) { return state->Handle(dialog, event); };
}

// Bit 0 stands for the first derivative, bit 1 for the second and bit 2 for the third: a set of 5
// (binary 101) checks the first and third boxes. Cancel is not handled here, so the set then stays
// as it was.
platform::DialogProcedure MakeDerivationsProcedure() {
  static constexpr std::uint16_t kBoxes[] = {ids::kCtlFirstDerivative, ids::kCtlSecondDerivative,
                                             ids::kCtlThirdDerivative};
  return [](platform::Dialog& dialog, const platform::DialogEvent& event) {
    using Kind = platform::DialogEvent::Kind;
    std::uint8_t& set = settings::App().info.DERIVATIONSET;
    if (event.kind == Kind::kInit) {
      for (int bit = 0; bit < 3; ++bit) dialog.SetCheck(kBoxes[bit], (set >> bit) & 1);
      return true;
    }
    if (event.kind == Kind::kCommand && event.id == platform::kDidOk) {
      set = 0;
      for (int bit = 0; bit < 3; ++bit)
        if (dialog.Check(kBoxes[bit]) != 0) set |= static_cast<std::uint8_t>(1u << bit);
      dialog.Dismiss(platform::kDidOk);
      return true;
    }
    return false;
  };
}

bool RunFunctionDialog(std::uint16_t dialogId) {
  if (PlanOf(dialogId) == nullptr) return false;
  return curves::RunLibraryDialog(dialogId, MakeTermDialogProcedure(dialogId)) == platform::kDidOk;
}

}  // namespace vantrel::shell
