// The parts of a curve that every kind shares: the list chain, creation,
// the update rule and the extent.
#include "curves/curve.h"

#include <cmath>

#include "curves/curve_environment.h"
#include "curves/curve_errors.h"
#include "ids/strings.h"
#include "platform/msgbox.h"

namespace vantrel::curves {

TCURVE::TCURVE(TCURVEOWNER* owner, const settings::TSETTINGS& settings) : OwnerView(owner), SettingsObject(&settings) {}

TCURVE::~TCURVE() = default;

void TCURVE::Create() {
  if (MAKEFUNCTIONS() != 0) {
    DestroyLists();
    // Runs even when MAKEFUNCTIONS stopped partway, so each kind's version must cope with handles
    // that were never made.
    FREEFUNCTIONS();
    throw ESCHAUBILDINITFAILED();
  }
  try {
    CALCULATE();
  } catch (...) {
    // A constructor that throws runs no destructor of its own kind: release
    // the functions here, or they would stay in the parser for good.
    DestroyLists();
    FREEFUNCTIONS();
    throw;
  }
}

std::vector<const TVALUELIST*> TCURVE::Lists() const {
  std::vector<const TVALUELIST*> lists;
  for (const TVALUELIST* l = GetListHead(); l != nullptr; l = l->GETNEXTLIST()) lists.push_back(l);
  return lists;
}

// The lists die with their owners in Chain, so pointers taken earlier from GetListHead or Lists
// dangle afterwards.
void TCURVE::DestroyLists() { Chain.clear(); }

void TCURVE::LinkLists(std::vector<std::unique_ptr<TVALUELIST>> lists) {
  for (auto& list : lists) {
    if (list) AppendList(std::move(list));
  }
}

// The list must not be null, since it is dereferenced at once; LinkLists filters nulls out first.
// Appending B after A sets B's previous link to A and A's next link to B. These raw links survive
// growth of Chain, because a reallocation moves the unique_ptrs and not the lists they own.
TVALUELIST* TCURVE::AppendList(std::unique_ptr<TVALUELIST> list) {
  TVALUELIST* last = Chain.empty() ? nullptr : Chain.back().get();
  list->SETPREVLIST(last);
  list->SETNEXTLIST(nullptr);
  if (last != nullptr) last->SETNEXTLIST(list.get());
  Chain.push_back(std::move(list));
  return Chain.back().get();
}

TVALUELIST* TCURVE::AppendSingleList(std::uint32_t count) {
  std::unique_ptr<TVALUELIST> made;
  try {
    made = std::make_unique<TVALUELIST>("f", count);
  } catch (const EALLOCCURVEMEM&) {
    LibraryMessage(ids::kStrCalculateTitle, ids::kStrOutOfMemory, {}, platform::kMbIconCritical);
    return nullptr;
  }
  TVALUELIST* list = AppendList(std::move(made));
  list->SETINDEX(0);
  list->SETCURVENUMBER(1);
  return list;
}

// Only x is compared, so a change of the y range alone asks for no new samples. Without an owner
// there is no visible range and the answer is false. A head list of 200 samples against a VALUES
// of 400 gives true.
bool TCURVE::NEEDSUPDATE(const settings::TSETTINGS& settings) {
  if (OwnerView == nullptr) return false;
  const settings::VIEWRANGE visible = OwnerView->GETRANGE();
  if (visible.XMin != settings.RANGES.XY.XMin || visible.XMax != settings.RANGES.XY.XMax) return true;
  const TVALUELIST* head = GetListHead();
  if (head == nullptr) return true;
  return head->GETCOUNT() != settings.OPTIONS.VALUES;
}

void TCURVE::DRAWCURVE(const platform::RECTL& target, platform::PresentationSpace& ps) {
  if (OwnerView != nullptr) OwnerView->DRAWCURVE(*this, target, ps);
}

void TCURVE::UPDATE() {
  if (NEEDSUPDATE(Settings())) CALCULATE();
}

void TCURVE::INVALIDATE() {
  if (OwnerView != nullptr) OwnerView->INVALIDATE();
}

void TCURVE::GETEXPORTFORMATS(std::vector<std::string>& formats) {
  formats.push_back(LibraryString(ids::kStrPlainTextFormat));
}

// Walks the head list and moves its cursor, so a caller that relies on the cursor must set it
// again. With no samples the default-constructed range comes back.
settings::VIEWRANGE TCURVE::GETEXTENT() {
  settings::VIEWRANGE extent;
  TVALUELIST* head = GetListHead();
  if (head == nullptr || head->GETCOUNT() == 0) return extent;
  head->SETINDEX(0);
  extent.XMin = extent.XMax = head->GETX();
  extent.YMin = extent.YMax = head->GETY();
  while (head->NEXT()) {
    const double x = head->GETX();
    const double y = head->GETY();
    // fmin and fmax drop a NaN when the other operand is a number: y samples of NaN, 2 and -1 end
    // as YMin -1 and YMax 2.
    extent.XMin = std::fmin(extent.XMin, x);
    extent.XMax = std::fmax(extent.XMax, x);
    extent.YMin = std::fmin(extent.YMin, y);
    extent.YMax = std::fmax(extent.YMax, y);
  }
  return extent;
}

}  // namespace vantrel::curves
