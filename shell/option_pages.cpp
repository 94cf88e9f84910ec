/*
 * Builds the dialog procedures of five settings pages. On the init event a page fills its controls
 * from the live settings; the commands the notebook sends go through HandleSent, which has the
 * page check its controls and write them into a record. That record is the sender's on an apply
 * command and the live options on OK. The scale and scale text pages need the memory of
 * NumberFields between showing and reading, so they are objects; the others keep no state and are
 * plain lambdas.
 */
#include "shell/option_pages.h"

#include <memory>
#include <optional>

#include "ids/controls.h"
#include "ids/messages.h"
#include "ids/strings.h"
#include "settings/style_table.h"
#include "shell/dialog_context.h"
#include "shell/number_fields.h"

namespace vantrel::shell {
namespace {

using settings::TOPTIONS;

// What every options page does with the commands the notebook sends; `apply`
// checks the page and writes it into a record.
template <typename Apply>
bool HandleSent(const platform::DialogEvent& event, Apply apply) {
  // False hands the event back as not dealt with; true means that it was taken and, for apply and
  // OK, that the reply is set.
  if (event.kind != platform::DialogEvent::Kind::kSent) return false;
  if (event.id == ids::kCmdApplyPage) {
    // Stands in when the sender gives no record: the page is checked in full and what it writes is
    // dropped.
    TOPTIONS scratch;
    // The parameter carries an address as a number. The cast checks nothing, so a sender must pass
    // a TOPTIONS or zero.
    auto* record = reinterpret_cast<TOPTIONS*>(event.param);
    event.reply = apply(record != nullptr ? *record : scratch);
    return true;
  }
  // Runs the same checks as applying, but writes into the live options, so a page with a fault
  // still replies invalid here.
  if (event.id == platform::kDidOk) {
    event.reply = apply(settings::App().settings.OPTIONS);
    return true;
  }
  // Cancel is claimed without writing anything, and the reply stays as it came.
  return event.id == platform::kDidCancel;
}

// Reports the fault to the user and yields the reply in one step, so that a check can leave its
// page with a single return.
std::uintptr_t Invalid(const FieldFault& fault) {
  ShowFieldFault(fault);
  return kPageInvalid;
}

// One object lives from the init event to the last command, because fields_ must still know what
// was shown when the fields are read.
class ScalePage {
 public:
  bool Handle(platform::Dialog& dialog, const platform::DialogEvent& event) {
    if (event.kind == platform::DialogEvent::Kind::kInit) {
      const settings::TSCALEOPTIONS& scale = settings::App().settings.OPTIONS.SCALE;
      // A stored mode that is neither step nor quantity shows as automatic, and Apply then writes
      // it back as automatic.
      dialog.SetCheck(scale.MODE == settings::kScaleByStep       ? ids::kCtlModeStep
                      : scale.MODE == settings::kScaleByQuantity ? ids::kCtlModeQuantity
                                                                 : ids::kCtlModeAuto,
                      1);
      // Five characters with 3 decimals: 1.5 shows as "1.500", but 12.5 would need six for
      // "12.500" and falls back to the shortest text, "12.5".
      fields_.Show(dialog, ids::kCtlStepX, scale.STEPX, 3, 5);
      fields_.Show(dialog, ids::kCtlStepY, scale.STEPY, 3, 5);
      fields_.Show(dialog, ids::kCtlQuantityX, scale.QUANTITYX, 0, 3);
      fields_.Show(dialog, ids::kCtlQuantityY, scale.QUANTITYY, 0, 3);
      return true;
    }
    return HandleSent(event, [&](TOPTIONS& record) { return Apply(dialog, record); });
  }

 private:
  std::uintptr_t Apply(const platform::Dialog& dialog, TOPTIONS& record) const {
    const std::uint8_t mode = dialog.Check(ids::kCtlModeStep) != 0       ? settings::kScaleByStep
                              : dialog.Check(ids::kCtlModeQuantity) != 0 ? settings::kScaleByQuantity
                                                                         : settings::kScaleAutomatic;
    // The fields are read into locals and the first fault ends the check, so the user sees one
    // message at a time and a refused page leaves the record as it was.
    const std::optional<double> stepX = fields_.ReadReal(dialog, ids::kCtlStepX);
    if (!stepX) return Invalid({ids::kStrBadNumber, {ids::kStrStepWidthX}});
    const std::optional<double> stepY = fields_.ReadReal(dialog, ids::kCtlStepY);
    if (!stepY) return Invalid({ids::kStrBadNumber, {ids::kStrStepWidthY}});
    const std::optional<double> quantityX = fields_.ReadWhole(dialog, ids::kCtlQuantityX);
    if (!quantityX) return Invalid({ids::kStrBadNumber, {ids::kStrQuantityX}});
    const std::optional<double> quantityY = fields_.ReadWhole(dialog, ids::kCtlQuantityY);
    if (!quantityY) return Invalid({ids::kStrBadNumber, {ids::kStrQuantityY}});
    // All four are checked whatever the mode: a mode chosen later uses them.
    if (!(*quantityX > 2)) return Invalid({ids::kStrNotAboveTwo, {ids::kStrQuantityX}});
    // Two is refused and three is the smallest quantity that passes. The negated comparison would
    // also refuse a NaN, which an untouched field could hand back from the stored value.
    if (!(*quantityY > 2)) return Invalid({ids::kStrNotAboveTwo, {ids::kStrQuantityY}});
    if (!(*stepX > 0)) return Invalid({ids::kStrNotAboveZero, {ids::kStrStepWidthX}});
    if (!(*stepY > 0)) return Invalid({ids::kStrNotAboveZero, {ids::kStrStepWidthY}});
    // Writing starts only here, after every check has passed, so the record never gets half a
    // page.
    settings::TSCALEOPTIONS& scale = record.SCALE;
    scale.MODE = mode;
    scale.STEPX = *stepX;
    scale.STEPY = *stepY;
    scale.QUANTITYX = *quantityX;
    scale.QUANTITYY = *quantityY;
    return kPageValid;
  }

  NumberFields fields_;
};

class ScaleTextPage {
 public:
  bool Handle(platform::Dialog& dialog, const platform::DialogEvent& event) {
    if (event.kind == platform::DialogEvent::Kind::kInit) {
      const settings::TCAPTIONOPTIONS& caption = settings::App().settings.OPTIONS.CAPTION;
      dialog.SetCheck(ids::kCtlCaptionShown, caption.SHOWN ? 1 : 0);
      // The field is made for one digit. A stored 12 does not fit, so its text is shown whole and
      // the field's limit grows to two.
      fields_.Show(dialog, ids::kCtlDigits, caption.DIGITS, 0, 1);
      dialog.SetCheck(ids::kCtlLegendShown, settings::App().settings.LEGEND.SHOWN ? 1 : 0);
      return true;
    }
    // The legend switch is a record of its own, not one of TOPTIONS; it
    // cannot be wrong, so it is written only with the live settings.
    if (event.kind == platform::DialogEvent::Kind::kSent && event.id == platform::kDidOk)
      settings::App().settings.LEGEND.SHOWN = dialog.Check(ids::kCtlLegendShown) != 0;
    return HandleSent(event, [&](TOPTIONS& record) -> std::uintptr_t {
      const std::optional<double> digits = fields_.ReadWhole(dialog, ids::kCtlDigits);
      // The record keeps the digits in 8 bits: without the upper bound, 256 would be stored as 0.
      // The value is tested as a double, before the cast.
      if (!digits || *digits < 0 || *digits > 255) return Invalid({ids::kStrBadNumber, {ids::kStrDigits}});
      record.CAPTION.DIGITS = static_cast<std::uint8_t>(*digits);
      record.CAPTION.SHOWN = dialog.Check(ids::kCtlCaptionShown) != 0;
      return kPageValid;
    });
  }

 private:
  NumberFields fields_;
};

template <typename Page>
platform::DialogProcedure ProcedureOf() {
  // Copies of the returned procedure share this page and so the texts it remembers, while each
  // call of ProcedureOf starts a new one.
  auto page = std::make_shared<Page>();
  return [page](platform::Dialog& dialog, const platform::DialogEvent& event) { return page->Handle(dialog, event); };
}

}  // namespace

platform::DialogProcedure MakeScalePageProcedure() { return ProcedureOf<ScalePage>(); }

platform::DialogProcedure MakeScaleTextPageProcedure() { return ProcedureOf<ScaleTextPage>(); }

platform::DialogProcedure MakeGridPageProcedure() {
  return [](platform::Dialog& dialog, const platform::DialogEvent& event) {
    if (event.kind == platform::DialogEvent::Kind::kInit) {
      const settings::TGRIDOPTIONS& grid = settings::App().settings.OPTIONS.GRID;
      for (std::size_t i = 0; i < settings::kLineTypeCount; ++i)
        dialog.InsertItem(ids::kCtlGridLineType, settings::STYLETABLE[settings::kFirstLineType + i].NAME);
      // The index counts from the start of the style table, but the list holds only the line
      // types, so the offset comes off: if the line types began at 4, table entry 6 would be list
      // entry 2. A type that is not found selects nothing.
      const std::optional<std::size_t> entry = settings::LineTypeIndex(grid.LINETYPE);
      dialog.SelectItem(ids::kCtlGridLineType, entry ? static_cast<int>(*entry - settings::kFirstLineType) : -1);
      dialog.SetCheck(ids::kCtlGridShown, grid.SHOWN ? 1 : 0);
      return true;
    }
    return HandleSent(event, [&](TOPTIONS& record) {
      // No entry selected (a line type the table lacks): the type stays.
      const int selected = dialog.Selection(ids::kCtlGridLineType);
      // Adds back the offset taken off on init. This holds only while the list keeps the order in
      // which the entries were inserted.
      if (selected >= 0)
        record.GRID.LINETYPE =
            settings::STYLETABLE[settings::kFirstLineType + static_cast<std::size_t>(selected)].VALUE;
      record.GRID.SHOWN = dialog.Check(ids::kCtlGridShown) != 0;
      return kPageValid;
    });
  };
}

platform::DialogProcedure MakeQuantityPageProcedure() {
  return [](platform::Dialog& dialog, const platform::DialogEvent& event) {
    if (event.kind == platform::DialogEvent::Kind::kInit) {
      // These limits are the only range the page sets: the apply step takes the spin value as it
      // is and always replies valid.
      dialog.SetSpinLimits(ids::kCtlValues, TOPTIONS::kMinValues, TOPTIONS::kMaxValues);
      dialog.SetSpinValue(ids::kCtlValues, settings::App().settings.OPTIONS.VALUES);
      return true;
    }
    return HandleSent(event, [&](TOPTIONS& record) {
      record.VALUES = static_cast<std::uint32_t>(dialog.SpinValue(ids::kCtlValues));
      return kPageValid;
    });
  };
}

platform::DialogProcedure MakePrintingPageProcedure() {
  return [](platform::Dialog& dialog, const platform::DialogEvent& event) {
    if (event.kind == platform::DialogEvent::Kind::kInit) {
      dialog.SetCheck(ids::kCtlPrintScreenColors, settings::App().settings.OPTIONS.PRINTSCREENCOLORS ? 1 : 0);
      return true;
    }
    // A check box has no wrong state, so this page cannot refuse; it still goes through HandleSent
    // so that apply, OK and cancel work as on the other pages.
    return HandleSent(event, [&](TOPTIONS& record) {
      record.PRINTSCREENCOLORS = dialog.Check(ids::kCtlPrintScreenColors) != 0;
      return kPageValid;
    });
  };
}

}  // namespace vantrel::shell
