// The intersection list: "P_j(x|y)" lines as the other point searches show
// them, under both terms.
#include "curves/intersections_dialog.h"

#include "common/number_format.h"
#include "curves/curve_environment.h"
#include "curves/curve_errors.h"
#include "curves/function_analysis.h"
#include "curves/intersections.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/strings.h"
#include "platform/busy_pointer.h"
#include "platform/msgbox.h"

namespace vantrel::curves {

// Both curves are updated before their terms and handles are used. The points are the roots of a
// temporary curve f - g, which is gone when this returns.
void SHOWINTERSECTIONS(TFUNCCURVE& f, TFUNCCURVE& g) {
  f.UPDATE();
  g.UPDATE();
  std::unique_ptr<TFUNCCURVE> difference;
  try {
    // The difference takes f's settings, so those of f, not those of g, set where points are
    // sought.
    difference = std::make_unique<TFUNCCURVE>(DifferenceTerm(f.Term(), g.Term()), nullptr, f.Settings());
  } catch (const ESCHAUBILDEXCEPTION&) {
    return;  // the curve has said why
  }
  // Asked before the search, so that two equal functions give one message instead of a list.
  if (difference->List(0) != nullptr && VanishesAtEverySample(difference->Handle(0), *difference->List(0))) {
    LibraryMessage(ids::kStrIntersectionsTitle, ids::kStrAgreeEverywhere, {f.Term(), g.Term()},
                   platform::kMbIconCritical);
    return;
  }
  std::vector<TSTRETCH> undecided;
  std::vector<TIntersection> found;
  {
    // The inner scope ends the busy pointer before the dialog opens.
    platform::BusyPointer busy;
    found = FindIntersections(*difference, f.Handle(0), g.Handle(0), &undecided);
  }
  std::unique_ptr<platform::Dialog> dialog = LoadLibraryDialog(ids::kDlgIntersections);
  if (dialog == nullptr) return;
  std::uint32_t j = 0;
  // Points are numbered from 1 and show f's value as y; g's may differ slightly at the same x.
  for (const TIntersection& p : found)
    dialog->InsertItem(ids::kCtlResultList, PointLine(++j, p.x, p.f) + PointMark(p.zero));
  for (const TSTRETCH& stretch : undecided) dialog->InsertItem(ids::kCtlResultList, UndecidedLine(stretch));
  // The title counts points, not undecided stretches: 3 points and 1 stretch make four lines under
  // a 3.
  dialog->SetTitle(FormatFixed(found.size(), 0) + " " + LibraryString(ids::kStrIntersections));
  dialog->SetText(ids::kCtlIntersectF, f.Term());
  dialog->SetText(ids::kCtlIntersectG, g.Term());
  RunLibraryDialog(*dialog);
}

}  // namespace vantrel::curves
