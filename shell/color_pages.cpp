/*
 * Edits the curve colours and the graph-part colours on two notebook pages, each working on a copy
 * of the live settings. A page shows one slot of its copy at a time in a colour list, and shown_
 * tells which. Before another slot is shown, the list's selection is stored in the slot being
 * left. The init event has to come first, as it fills the lists and the copy; an OK sent to the
 * page stores the last selection and writes the copy back.
 */
#include "shell/color_pages.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "ids/controls.h"
#include "settings/style_table.h"
#include "shell/dialog_context.h"

namespace vantrel::shell {
namespace {

void FillColorList(platform::Dialog& dialog) {
  // List position i stands for table entry kFirstColor + i; selecting and storing a colour both
  // rely on this order.
  for (std::size_t i = 0; i < settings::kColorCount; ++i)
    dialog.InsertItem(ids::kCtlColorList, settings::STYLETABLE[settings::kFirstColor + i].NAME);
}

// Selects the colour's entry, or none when the table lacks the code.
void SelectColor(platform::Dialog& dialog, std::int32_t code) {
  const std::optional<std::size_t> entry = settings::ColorIndex(code);
  dialog.SelectItem(ids::kCtlColorList, entry ? static_cast<int>(*entry - settings::kFirstColor) : -1);
}

// The selected colour goes into `slot`; with none selected the slot stays.
void StoreSelectedColor(const platform::Dialog& dialog, std::int32_t& slot) {
  // A colour code the table lacks shows as no selection, so it passes through the page unchanged
  // unless the user picks a colour.
  const int selected = dialog.Selection(ids::kCtlColorList);
  if (selected >= 0) slot = settings::STYLETABLE[settings::kFirstColor + static_cast<std::size_t>(selected)].VALUE;
}

class CurveColorPage {
 public:
  bool Handle(platform::Dialog& dialog, const platform::DialogEvent& event) {
    using Kind = platform::DialogEvent::Kind;
    switch (event.kind) {
      case Kind::kInit:
        FillColorList(dialog);
        // The names count from 1 but the positions from 0: entry "1" is working_[0].
        for (std::size_t n = 1; n <= settings::TCOLORS::kCurveColors; ++n)
          dialog.InsertItem(ids::kCtlCurveList, std::to_string(n));
        working_ = settings::App().settings.COLORS.CURVES;
        shown_ = 0;
        dialog.SelectItem(ids::kCtlCurveList, 0);
        SelectColor(dialog, working_[0]);
        return true;
      case Kind::kControl: {
        if (event.id != ids::kCtlCurveList) return false;
        const int picked = dialog.Selection(ids::kCtlCurveList);
        // Leaves before -1 could be turned into a huge index.
        if (picked < 0) return true;
        // The colour list still belongs to the curve shown before. If shown_ is 0 and the user
        // picks entry "3", picked is 2: the list's colour goes into working_[0], then shown_
        // becomes 2 and the list shows working_[2].
        StoreSelectedColor(dialog, working_[shown_]);
        shown_ = static_cast<std::size_t>(picked);
        SelectColor(dialog, working_[shown_]);
        return true;
      }
      case Kind::kSent:
        if (event.id == platform::kDidOk) {
          // Picking a colour raises no store of its own on this page, so the colour of the curve
          // still shown is fetched here.
          StoreSelectedColor(dialog, working_[shown_]);
          settings::App().settings.COLORS.CURVES = working_;
          return true;
        }
        return event.id == platform::kDidCancel;
      default: return false;
    }
  }

 private:
  std::array<std::int32_t, settings::TCOLORS::kCurveColors> working_{};
  std::size_t shown_ = 0;  // index of the curve shown
};

class PartColorPage {
 public:
  bool Handle(platform::Dialog& dialog, const platform::DialogEvent& event) {
    using Kind = platform::DialogEvent::Kind;
    switch (event.kind) {
      case Kind::kInit: {
        FillColorList(dialog);
        const settings::TCOLORS& live = settings::App().settings.COLORS;
        // The order has to match kParts and the assignments on OK, since one index serves all
        // three.
        working_ = {live.BACKGROUND, live.AXIS, live.SCALE, live.SCALETEXT};
        // Checks the button of part 0, so that the buttons agree with shown_.
        dialog.SetCheck(kParts[0], 1);
        shown_ = 0;
        SelectColor(dialog, working_[0]);
        return true;
      }
      case Kind::kControl:
        // Unlike the curve page, this one stores a picked colour at once.
        if (event.id == ids::kCtlColorList) {
          StoreSelectedColor(dialog, working_[shown_]);
          return true;
        }
        for (std::size_t part = 0; part < kParts.size(); ++part) {
          if (event.id != kParts[part]) continue;
          // Store before shown_ moves on: going from background to axis saves the list's colour in
          // working_[0], then shows working_[1].
          StoreSelectedColor(dialog, working_[shown_]);
          shown_ = part;
          SelectColor(dialog, working_[shown_]);
          return true;
        }
        return false;
      case Kind::kSent:
        if (event.id == platform::kDidOk) {
          StoreSelectedColor(dialog, working_[shown_]);
          settings::TCOLORS& live = settings::App().settings.COLORS;
          live.BACKGROUND = working_[0];
          live.AXIS = working_[1];
          live.SCALE = working_[2];
          live.SCALETEXT = working_[3];
          return true;
        }
        return event.id == platform::kDidCancel;
      default: return false;
    }
  }

 private:
  static constexpr std::array<std::uint16_t, 4> kParts = {ids::kCtlPartBackground, ids::kCtlPartAxis,
                                                          ids::kCtlPartScale, ids::kCtlPartScaleText};
  std::array<std::int32_t, 4> working_{};  // background, axis, scale, scale text
  std::size_t shown_ = 0;
};

template <typename Page>
platform::DialogProcedure ProcedureOf() {
  // Each call makes a page of its own. The procedure and its copies share that page, which lives
  // as long as the last of them.
  auto page = std::make_shared<Page>();
  return [page](platform::Dialog& dialog, const platform::DialogEvent& event) { return page->Handle(dialog, event); };
}

}  // namespace

platform::DialogProcedure MakeCurveColorPageProcedure() { return ProcedureOf<CurveColorPage>(); }
platform::DialogProcedure MakePartColorPageProcedure() { return ProcedureOf<PartColorPage>(); }

}  // namespace vantrel::shell
