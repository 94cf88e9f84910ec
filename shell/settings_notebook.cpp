#include "shell/settings_notebook.h"

#include <memory>
#include <optional>
#include <vector>

#include "platform/help.h"
#include "platform/window.h"
#include "shell/color_pages.h"
#include "shell/dialog_context.h"
#include "shell/dialog_ids.h"
#include "shell/option_pages.h"
#include "shell/range_pages.h"

namespace vantrel::shell {
namespace {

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

const NotebookPlan* PlanOf(std::uint16_t command) {
  static const NotebookPlan plans[] = {
      {kCmdRanges,
       kStrRanges,
       Validation::kRanges,
       {{kPageXYRange, kStrTab2DGraph, [] { return MakeRangeProcedure(RangeKind::kXY); }},
        {kPageFamilyRange, kStrTabFamily, [] { return MakeRangeProcedure(RangeKind::kFamily); }},
        {kPageParameterRange, kStrTabParameter, [] { return MakeRangeProcedure(RangeKind::kParameter); }},
        {kPagePhiRange, kStrTabPolar, [] { return MakeRangeProcedure(RangeKind::kPolar); }}}},
      {kCmdColors,
       kStrColors,
       Validation::kNone,
       {{kPageCurveColors, kStrTabFunction, &MakeCurveColorPageProcedure},
        {kPagePartColors, kStrTabGraphElements, &MakePartColorPageProcedure}}},
      {kCmdOptions,
       kStrOptions,
       Validation::kOptions,
       {{kPageScale, kStrTabScale, &MakeScalePageProcedure},
        {kPageGrid, kStrTabGrid, &MakeGridPageProcedure},
        {kPageScaleText, kStrTabScaleText, &MakeScaleTextPageProcedure},
        {kPageQuantity, kStrTabQuantity, &MakeQuantityPageProcedure},
        {kPagePrinting, kStrTabPrinting, &MakePrintingPageProcedure}}},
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
          std::unique_ptr<platform::Dialog> loaded = curves::LoadLibraryDialog(page.page, page.procedure());
          if (loaded != nullptr) dialog.InsertPage(kCtlNotebook, std::move(loaded), curves::LibraryString(page.tab));
        }
        dialog.TurnToPage(kCtlNotebook, 0);
        TopPageChanged(dialog);
        return true;
      case Kind::kControl:
        if (event.id != kCtlNotebook) return false;
        TopPageChanged(dialog);
        return true;
      case Kind::kCommand:
        if (event.id == platform::kDidOk) {
          Confirm(dialog);
          return true;
        }
        if (event.id == platform::kDidCancel) {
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
    for (int i = 0; i < dialog.PageCount(kCtlNotebook); ++i) action(*dialog.Page(kCtlNotebook, i));
  }

  // The help shows the panel of the page on top; the main window's again
  // when the notebook is gone.
  void TopPageChanged(const platform::Dialog& dialog) {
    const platform::Dialog* top = dialog.Page(kCtlNotebook, dialog.TopPage(kCtlNotebook));
    if (top == nullptr) return;
    helpWindow_.reset();
    helpWindow_.emplace(top->id());
  }

  // The index of the first page that refuses its fields, or -1.
  int FirstInvalidPage(platform::Dialog& dialog) const {
    settings::TRANGES ranges = settings::App().settings.RANGES;
    settings::TOPTIONS options = settings::App().settings.OPTIONS;
    void* scratch = nullptr;
    switch (plan_.validation) {
      case Validation::kNone: return -1;
      case Validation::kRanges: scratch = &ranges; break;
      case Validation::kOptions: scratch = &options; break;
    }
    for (int i = 0; i < dialog.PageCount(kCtlNotebook); ++i) {
      platform::Dialog& page = *dialog.Page(kCtlNotebook, i);
      if (page.SendCommand(kCmdApplyPage, reinterpret_cast<std::uintptr_t>(scratch)) != kPageValid) return i;
    }
    return -1;
  }

  void Confirm(platform::Dialog& dialog) {
    const int invalid = FirstInvalidPage(dialog);
    if (invalid >= 0) {
      dialog.TurnToPage(kCtlNotebook, invalid);
      TopPageChanged(dialog);
      return;
    }
    ForEachPage(dialog, [](platform::Dialog& page) { page.SendCommand(platform::kDidOk); });
    platform::PostCommand(settings::App().info.CLIENTWINDOW, kCmdSettingsChanged);
    dialog.Dismiss(platform::kDidOk);
  }

  const NotebookPlan& plan_;
  std::optional<platform::ScopedHelpActiveWindow> helpWindow_;
};

}  // namespace

void RunSettingsNotebook(std::uint16_t command) {
  const NotebookPlan* plan = PlanOf(command);
  if (plan == nullptr) return;
  auto notebook = std::make_shared<Notebook>(*plan);
  std::unique_ptr<platform::Dialog> dialog = curves::LoadLibraryDialog(
      kDlgNotebook, [notebook](platform::Dialog& d, const platform::DialogEvent& e) { return notebook->Handle(d, e); });
  if (dialog == nullptr) return;
  dialog->SetTitle(curves::LibraryString(plan->title));
  platform::ProcessDialog(settings::App().info.FRAMEWINDOW, *dialog);
}

}  // namespace vantrel::shell
