/*
 * Runs a tabbed settings dialog chosen by a menu command. A static plan gives the title, the pages
 * and the record to check against, and one Notebook object handles the events of the dialog around
 * them. The pages own their fields; the notebook talks to them by commands only. On OK it first
 * lets them write into a scratch copy, and when none refuses it sends OK to each, announces the
 * change and closes.
 */
#include "shell/settings_notebook.h"

#include <memory>
#include <optional>
#include <vector>

#include "ids/commands.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/messages.h"
#include "ids/strings.h"
#include "platform/help.h"
#include "platform/window.h"
#include "shell/color_pages.h"
#include "shell/dialog_context.h"
#include "shell/option_pages.h"
#include "shell/range_pages.h"

namespace vantrel::shell {
namespace {

// A tab and the function that makes its page's procedure. It is called at each opening, so a page
// starts with fresh state.
struct PagePlan {
  std::uint16_t page;
  std::uint32_t tab;
  platform::DialogProcedure (*procedure)();
};

// Which record the validation pass checks the pages against.
enum class Validation { kNone, kRanges, kOptions };

struct NotebookPlan {
  std::uint16_t command;
  std::uint32_t title;
  Validation validation;
  std::vector<PagePlan> pages;
};

// The plans are static, so the pointer stays valid while a Notebook refers to it. Null means that
// the command opens no notebook. The order of the pages in a plan is the order of the tabs and
// also the order of checking.
const NotebookPlan* PlanOf(std::uint16_t command) {
  static const NotebookPlan plans[] = {
      {ids::kCmdRanges,
       ids::kStrRanges,
       Validation::kRanges,
       {{ids::kPageXYRange, ids::kStrTab2DGraph, [] { return MakeRangeProcedure(RangeKind::kXY); }},
        {ids::kPageFamilyRange, ids::kStrTabFamily, [] { return MakeRangeProcedure(RangeKind::kFamily); }},
        {ids::kPageParameterRange, ids::kStrTabParameter, [] { return MakeRangeProcedure(RangeKind::kParameter); }},
        {ids::kPagePhiRange, ids::kStrTabPolar, [] { return MakeRangeProcedure(RangeKind::kPolar); }}}},
      {ids::kCmdColors,
       ids::kStrColors,
       Validation::kNone,
       {{ids::kPageCurveColors, ids::kStrTabFunction, &MakeCurveColorPageProcedure},
        {ids::kPagePartColors, ids::kStrTabGraphElements, &MakePartColorPageProcedure}}},
      {ids::kCmdOptions,
       ids::kStrOptions,
       Validation::kOptions,
       {{ids::kPageScale, ids::kStrTabScale, &MakeScalePageProcedure},
        {ids::kPageGrid, ids::kStrTabGrid, &MakeGridPageProcedure},
        {ids::kPageScaleText, ids::kStrTabScaleText, &MakeScaleTextPageProcedure},
        {ids::kPageQuantity, ids::kStrTabQuantity, &MakeQuantityPageProcedure},
        {ids::kPagePrinting, ids::kStrTabPrinting, &MakePrintingPageProcedure}}},
  };
  for (const NotebookPlan& plan : plans)
    if (plan.command == command) return &plan;
  return nullptr;
}

class Notebook {
 public:
  explicit Notebook(const NotebookPlan& plan) : plan_(plan) {}

  bool Handle(platform::Dialog& dialog, const platform::DialogEvent& event) {
    using Kind = platform::DialogEvent::Kind;
    switch (event.kind) {
      case Kind::kInit:
        for (const PagePlan& page : plan_.pages) {
          // A page whose dialog cannot be loaded is left out. Page numbers in the notebook can
          // then differ from those in the plan, which is why the other methods count the
          // notebook's pages and not the plan's.
          std::unique_ptr<platform::Dialog> loaded = curves::LoadLibraryDialog(page.page, page.procedure());
          if (loaded != nullptr)
            dialog.InsertPage(ids::kCtlSettingsNotebook, std::move(loaded), curves::LibraryString(page.tab));
        }
        dialog.TurnToPage(ids::kCtlSettingsNotebook, 0);
        TopPageChanged(dialog);
        return true;
      case Kind::kControl:
        if (event.id != ids::kCtlSettingsNotebook) return false;
        TopPageChanged(dialog);
        return true;
      case Kind::kCommand:
        if (event.id == platform::kDidOk) {
          Confirm(dialog);
          return true;
        }
        if (event.id == platform::kDidCancel) {
          // The pages hear of the Cancel before the dialog around them is dismissed.
          ForEachPage(dialog, [](platform::Dialog& page) { page.SendCommand(platform::kDidCancel); });
          dialog.Dismiss(platform::kDidCancel);
          return true;
        }
        return false;
      default: return false;
    }
  }

 private:
  template <typename Action>
  static void ForEachPage(platform::Dialog& dialog, Action action) {
    for (int i = 0; i < dialog.PageCount(ids::kCtlSettingsNotebook); ++i)
      action(*dialog.Page(ids::kCtlSettingsNotebook, i));
  }

  // The help shows the panel of the page on top; the main window's again
  // when the notebook is gone.
  void TopPageChanged(const platform::Dialog& dialog) {
    const platform::Dialog* top = dialog.Page(ids::kCtlSettingsNotebook, dialog.TopPage(ids::kCtlSettingsNotebook));
    if (top == nullptr) return;
    // Ends the old help scope before the next one begins, so at most one is held. Without a top
    // page the method has already returned and the previous scope stays.
    helpWindow_.reset();
    helpWindow_.emplace(top->id());
  }

  // The index of the first page that refuses its fields, or -1.
  int FirstInvalidPage(platform::Dialog& dialog) const {
    // Copies of the live records for the pages to write into; they are dropped on return, whatever
    // the outcome. The pages share one copy, so each writes over what the earlier ones left.
    settings::TRANGES ranges = settings::App().settings.RANGES;
    settings::TOPTIONS options = settings::App().settings.OPTIONS;
    void* scratch = nullptr;
    switch (plan_.validation) {
      // Pages of such a notebook are never asked, and Confirm goes straight on to OK.
      case Validation::kNone: return -1;
      case Validation::kRanges: scratch = &ranges; break;
      case Validation::kOptions: scratch = &options; break;
    }
    for (int i = 0; i < dialog.PageCount(ids::kCtlSettingsNotebook); ++i) {
      platform::Dialog& page = *dialog.Page(ids::kCtlSettingsNotebook, i);
      // Stops at the first refusal, so the user gets one message. If the third of four range pages
      // has a minimum of 3 and a maximum of 1, the result is 2, the fourth page is not asked and
      // the live ranges are unchanged.
      if (page.SendCommand(ids::kCmdApplyPage, reinterpret_cast<std::uintptr_t>(scratch)) != kPageValid) return i;
    }
    return -1;
  }

  // The check must come before the first OK, because each OK writes live settings at once and
  // nothing here could take back the pages already written.
  void Confirm(platform::Dialog& dialog) {
    const int invalid = FirstInvalidPage(dialog);
    if (invalid >= 0) {
      dialog.TurnToPage(ids::kCtlSettingsNotebook, invalid);
      TopPageChanged(dialog);
      return;
    }
    ForEachPage(dialog, [](platform::Dialog& page) { page.SendCommand(platform::kDidOk); });
    // Comes after the last page has written, so the receiver finds the new settings complete.
    platform::PostCommand(settings::App().info.CLIENTWINDOW, ids::kCmdSettingsChanged);
    dialog.Dismiss(platform::kDidOk);
  }

  const NotebookPlan& plan_;
  // Held as long as the notebook; its end gives the help back to the main window.
  std::optional<platform::ScopedHelpActiveWindow> helpWindow_;
};

}  // namespace

void RunSettingsNotebook(std::uint16_t command) {
  const NotebookPlan* plan = PlanOf(command);
  if (plan == nullptr) return;
  // Shared with the handler below, so the notebook lives as long as any copy of that handler.
  auto notebook = std::make_shared<Notebook>(*plan);
  std::unique_ptr<platform::Dialog> dialog = curves::LoadLibraryDialog(
      ids::kDlgNotebook,
      [notebook](platform::Dialog& d, const platform::DialogEvent& e) { return notebook->Handle(d, e); });
  if (dialog == nullptr) return;
  dialog->SetTitle(curves::LibraryString(plan->title));
  platform::ProcessDialog(settings::App().info.FRAMEWINDOW, *dialog);
}

}  // namespace vantrel::shell
