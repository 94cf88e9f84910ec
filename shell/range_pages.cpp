/*
 * Turns one set of edit fields into bounds inside a TRANGES record and back, driven by a table per
 * kind of range. The table names the controls, the messages' field names and the place of each
 * value, so Fill and Apply run the same loops for x/y, t and phi. Dialog events enter through
 * RangePage::Handle: init fills the fields from the live settings, while APPLYPAGE and OK lead to
 * Apply. Apply reads, checks and only then stores, so a refused page leaves its record as it was.
 * Ratio and Minmax change just the fields; their values reach the settings through a later Apply.
 */
#include "shell/range_pages.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ids/controls.h"
#include "ids/messages.h"
#include "ids/strings.h"
#include "platform/window.h"
#include "settings/range_width.h"
#include "shell/dialog_context.h"
#include "shell/number_fields.h"

namespace vantrel::shell {
namespace {

using settings::TRANGES;

// Room for any double in its shortest exact text ("-2.2250738585072014e-308").
constexpr std::size_t kFieldLimit = 24;
constexpr int kDecimals = 3;
// Fewer digits than this in three decimals (1e-9 as 0.000) would mislead.
constexpr int kSignificant = 4;

// One edit field and the double behind it. The slot returns a reference, so the same entry reads
// the live record in Fill and writes a copy in Apply.
struct RangeField {
  std::uint16_t control;
  std::uint32_t name;
  double& (*slot)(TRANGES&);
};

// Fields in reading order, the pairs that must be ordered (minimum index,
// maximum index) in checking order, and the field that must be above zero.
struct RangePlan {
  // The indices in the two members below count into this vector, so inserting or moving a field
  // means renumbering them.
  std::vector<RangeField> fields;
  std::vector<std::pair<std::size_t, std::size_t>> ordered;
  std::optional<std::size_t> positive;
};

// The plans are static because RangePage keeps a reference to the one returned here.
const RangePlan& PlanOf(RangeKind kind) {
  static const RangePlan xy{{{ids::kCtlXMin, ids::kStrMinX, [](TRANGES& r) -> double& { return r.XY.XMin; }},
                             {ids::kCtlXMax, ids::kStrMaxX, [](TRANGES& r) -> double& { return r.XY.XMax; }},
                             {ids::kCtlYMin, ids::kStrMinY, [](TRANGES& r) -> double& { return r.XY.YMin; }},
                             {ids::kCtlYMax, ids::kStrMaxY, [](TRANGES& r) -> double& { return r.XY.YMax; }}},
                            {{0, 1}, {2, 3}},
                            std::nullopt};
  // The 2 at the end is the index of TSTEP, which must be above zero. TSTEP belongs to no ordered
  // pair.
  static const RangePlan family{
      {{ids::kCtlTMin, ids::kStrMinT, [](TRANGES& r) -> double& { return r.FAMILY.TMIN; }},
       {ids::kCtlTMax, ids::kStrMaxT, [](TRANGES& r) -> double& { return r.FAMILY.TMAX; }},
       {ids::kCtlTStep, ids::kStrStepWidth, [](TRANGES& r) -> double& { return r.FAMILY.TSTEP; }}},
      {{0, 1}},
      2};
  // Uses the same two control ids as the family plan but stores into PARAM, so the kind decides
  // where a value lands.
  static const RangePlan parameter{{{ids::kCtlTMin, ids::kStrMinT, [](TRANGES& r) -> double& { return r.PARAM.TMIN; }},
                                    {ids::kCtlTMax, ids::kStrMaxT, [](TRANGES& r) -> double& { return r.PARAM.TMAX; }}},
                                   {{0, 1}},
                                   std::nullopt};
  static const RangePlan polar{
      {{ids::kCtlPhiMin, ids::kStrMinPhi, [](TRANGES& r) -> double& { return r.POLAR.PHIMIN; }},
       {ids::kCtlPhiMax, ids::kStrMaxPhi, [](TRANGES& r) -> double& { return r.POLAR.PHIMAX; }}},
      {{0, 1}},
      std::nullopt};
  switch (kind) {
    case RangeKind::kXY: return xy;
    case RangeKind::kFamily: return family;
    case RangeKind::kParameter: return parameter;
    case RangeKind::kPolar: return polar;
  }
  return xy;
}

// Returns the first fault, or nullopt when all checks pass. The values must have at least as many
// entries as the plan has fields. Missing numbers are ruled out first, because the later checks
// dereference the values. With 5, 1 and 0 in the family fields the answer is that the minimum is
// not below the maximum; the zero step is not reached.
std::optional<FieldFault> FirstFault(const RangePlan& plan, const std::vector<std::optional<double>>& values) {
  for (std::size_t i = 0; i < plan.fields.size(); ++i)
    if (!values[i]) return FieldFault{ids::kStrBadNumber, {plan.fields[i].name}};
  // Written as a negated "less than", so equal bounds are refused too: 2 and 2 is a fault.
  for (auto [low, high] : plan.ordered)
    if (!(*values[low] < *values[high]))
      return FieldFault{ids::kStrNotBelow, {plan.fields[low].name, plan.fields[high].name}};
  if (plan.positive && !(*values[*plan.positive] > 0.0))
    return FieldFault{ids::kStrNotAboveZero, {plan.fields[*plan.positive].name}};
  return std::nullopt;
}

class RangePage {
 public:
  explicit RangePage(RangeKind kind) : plan_(PlanOf(kind)) {}

  // Sent messages come from a notebook and get their answer in event.reply; commands come from the
  // dialog's own buttons. The return value tells whether the event was handled.
  bool Handle(platform::Dialog& dialog, const platform::DialogEvent& event) {
    using Kind = platform::DialogEvent::Kind;
    switch (event.kind) {
      case Kind::kInit: Fill(dialog); return true;
      case Kind::kSent:
        if (event.id == ids::kCmdApplyPage) {
          // Takes the result when the sender passes no record, so the fields are still checked but
          // nothing is kept.
          TRANGES scratch;
          auto* record = reinterpret_cast<TRANGES*>(event.param);
          event.reply = Apply(dialog, record != nullptr ? *record : scratch);
          return true;
        }
        if (event.id == platform::kDidOk) {
          event.reply = Apply(dialog, settings::App().settings.RANGES);
          return true;
        }
        // Cancel needs no undoing, since the fields are copied to a record only by Apply.
        return event.id == platform::kDidCancel;
      case Kind::kCommand:
        if (event.id == platform::kDidOk) {
          Apply(dialog, settings::App().settings.RANGES);  // invalid input is reported and dropped
          dialog.Dismiss(platform::kDidOk);
          return true;
        }
        if (event.id == ids::kCtlRatio || event.id == ids::kCtlMinmax) {
          AskView(dialog, event.id == ids::kCtlRatio ? ids::kCmdRatioRange : ids::kCmdMinmaxRange);
          return true;
        }
        return false;
      default: return false;
    }
  }

 private:
  void Fill(platform::Dialog& dialog) {
    TRANGES& live = settings::App().settings.RANGES;
    for (std::size_t i = 0; i < plan_.fields.size(); ++i) {
      const RangeField& field = plan_.fields[i];
      fields_.Show(dialog, field.control, field.slot(live), kDecimals, kFieldLimit, kSignificant);
    }
    // The bounds of a pair are shown again, this time together. The step of a family is in no pair
    // and keeps what the loop above gave it.
    for (auto [low, high] : plan_.ordered) {
      const RangeField& min = plan_.fields[low];
      const RangeField& max = plan_.fields[high];
      fields_.ShowRange(dialog, min.control, min.slot(live), max.control, max.slot(live), kDecimals, kFieldLimit,
                        kSignificant);
    }
    // Dialogs without these buttons skip the query to the view.
    if (dialog.Has(ids::kCtlRatio) || dialog.Has(ids::kCtlMinmax)) {
      const platform::HWND view = settings::App().info.VIEWWINDOW;
      // Without a graph view there is nothing to fit to.
      const bool graph = view != 0 && platform::SendCommand(view, ids::kCmdQueryGraph) == 1;
      dialog.Enable(ids::kCtlRatio, graph);
      dialog.Enable(ids::kCtlMinmax, graph);
    }
  }

  // Checks from cheap to dependent: numbers, order and sign, width, then the family step. Each
  // failure returns before the record is touched.
  std::uintptr_t Apply(const platform::Dialog& dialog, TRANGES& record) const {
    std::vector<std::optional<double>> values;
    for (const RangeField& field : plan_.fields) {
      values.push_back(fields_.ReadReal(dialog, field.control));
      if (!values.back()) break;  // the first field that is no number is the fault
    }
    // Reading may have stopped early, so the missing entries are padded with nullopt. If the
    // second of three family fields is no number, two entries become three and FirstFault stops at
    // index 1, before the padding.
    values.resize(plan_.fields.size());
    if (std::optional<FieldFault> fault = FirstFault(plan_, values)) {
      ShowFieldFault(*fault);
      return kPageInvalid;
    }
    // Finite bounds can still be too far apart for any scale or step.
    for (auto [low, high] : plan_.ordered)
      if (!settings::CheckRangeWidth(settings::App().info, *values[low], *values[high],
                                     settings::App().info.FRAMEWINDOW))
        return kPageInvalid;
    // Works on a copy that starts from the record, so the other kinds of range keep their values
    // and a failed step check below loses nothing.
    TRANGES next = record;
    bool family = false;
    for (std::size_t i = 0; i < plan_.fields.size(); ++i) {
      double& slot = plan_.fields[i].slot(next);
      slot = *values[i];
      // The family plan is recognised by its slot pointing at TSTEP, so the page need not remember
      // its kind.
      family = family || &slot == &next.FAMILY.TSTEP;
    }
    // A step too small for the size of t would give one member only.
    if (family && !settings::CheckFamilyStep(settings::App().info, next.FAMILY, settings::App().info.FRAMEWINDOW))
      return kPageInvalid;
    record = next;
    return kPageValid;
  }

  // Ratio and Minmax: the view fills a VIEWRANGE; the fields show it.
  void AskView(platform::Dialog& dialog, std::uint16_t command) {
    // NaN marks a bound the view has not filled in. One such bound is enough to leave the fields
    // as they are.
    const double unset = std::nan("");
    settings::VIEWRANGE range{unset, unset, unset, unset};
    platform::SendCommand(settings::App().info.VIEWWINDOW, command, reinterpret_cast<platform::MPARAM>(&range));
    for (double v : {range.XMin, range.YMin, range.XMax, range.YMax})
      if (!std::isfinite(v)) return;  // the view did not answer
    // Writes to the x and y controls whatever the plan is, so the two buttons belong in a dialog
    // that has these fields.
    fields_.ShowRange(dialog, ids::kCtlXMin, range.XMin, ids::kCtlXMax, range.XMax, kDecimals, kFieldLimit,
                      kSignificant);
    fields_.ShowRange(dialog, ids::kCtlYMin, range.YMin, ids::kCtlYMax, range.YMax, kDecimals, kFieldLimit,
                      kSignificant);
  }

  const RangePlan& plan_;
  NumberFields fields_;
};

}  // namespace

platform::DialogProcedure MakeRangeProcedure(RangeKind kind) {
  // Copies of the returned procedure share this one page and its field state; each call here makes
  // a new page.
  auto page = std::make_shared<RangePage>(kind);
  return [page](platform::Dialog& dialog, const platform::DialogEvent& event) { return page->Handle(dialog, event); };
}

}  // namespace vantrel::shell
