/*
 * Holds the state of a dialog's controls and carries events between the user, the dialog procedure
 * and the widgets. The plain setters change state and tell only the observer; the User methods
 * check that the control is usable, call those setters and then send an event to the procedure.
 * Send lets the procedure answer first and falls back to dismissing the dialog or calling the help
 * hook. The controls are created once in the constructor, in template order, and are looked up by
 * id from then on. The first result given to Dismiss ends the dialog and makes the User methods
 * stop acting.
 */
#include "platform/dialog.h"

#include <algorithm>

#include "common/bounded_text.h"

namespace vantrel::platform {

namespace {

bool IsList(VantrelControlKind kind) { return kind == kCtlListBox || kind == kCtlComboBox || kind == kCtlDropDownList; }

bool IsPushButton(VantrelControlKind kind) {
  return kind == kCtlPushButton || kind == kCtlDefaultPushButton || kind == kCtlHelpPushButton;
}

// The static inside the function is built on first use, so a hook may be set at any point of
// program start. It stays empty until then, which Send tests before calling it.
DialogHelpHook& HelpHook() {
  static DialogHelpHook hook;
  return hook;
}

}  // namespace

// The title is read from layout_, not from the parameter, which has already been moved from. This
// relies on layout_ being declared before title_ in the class.
Dialog::Dialog(HMODULE module, DialogTemplate layout, DialogProcedure procedure)
    : module_(module), layout_(std::move(layout)), procedure_(std::move(procedure)), title_(layout_.title) {
  for (const ControlTemplate& control : layout_.controls) {
    ControlState state;
    state.layout = control;
    // List boxes and drop-down lists keep no text of their own, as Text answers with the selected
    // item; a combination box does have a field to fill.
    if (!IsList(control.kind) || control.kind == kCtlComboBox) state.text = control.text;
    // An image button's state holds its label; the picture stays in the layout.
    if (IsPushButton(control.kind) && (control.style & kCsImage) != 0)
      state.text = SplitImageButtonText(control.text).label;
    state.enabled = (control.style & kCsDisabled) == 0;
    controls_.push_back(std::move(state));
  }
}

namespace {
// One template serves the const and the mutable lookup, with decltype choosing the pointer type.
// If two controls share an id, the first in template order is found. The pointers stay valid
// because controls_ does not grow after construction.
template <typename Controls>
auto FindControl(Controls& controls, std::uint16_t id) -> decltype(controls.data()) {
  auto it = std::find_if(controls.begin(), controls.end(), [id](const ControlState& c) { return c.layout.id == id; });
  return it == controls.end() ? nullptr : &*it;
}
}  // namespace

ControlState* Dialog::Find(std::uint16_t id) { return FindControl(controls_, id); }

const ControlState* Dialog::Control(std::uint16_t id) const { return FindControl(controls_, id); }

bool Dialog::Has(std::uint16_t id) const { return Control(id) != nullptr; }

// Called after the new state is stored, so an observer that reads the control sees the new value.
// It is told even when the value did not differ.
void Dialog::Changed(std::uint16_t id) {
  if (observer_ != nullptr) observer_->ControlChanged(id);
}

void Dialog::SetTitle(std::string_view title) {
  title_ = CutText(title);
  if (observer_ != nullptr) observer_->TitleChanged();
}

void Dialog::SetText(std::uint16_t id, std::string_view text) {
  ControlState* control = Find(id);
  if (control == nullptr) return;
  const bool field = control->layout.kind == kCtlEntryField || control->layout.kind == kCtlComboBox;
  // A text limit above kMaxText has no effect, because the smaller of the two counts.
  control->text = CutText(text, field ? std::min(control->textLimit, kMaxText) : kMaxText);
  Changed(id);
}

std::string Dialog::Text(std::uint16_t id) const {
  const ControlState* control = Control(id);
  if (control == nullptr) return {};
  // The index needs no range check here: SelectItem refuses bad ones, InsertItem moves the
  // selection along and DeleteAllItems resets it.
  if (control->layout.kind == kCtlListBox || control->layout.kind == kCtlDropDownList)
    return control->selection < 0 ? std::string() : control->items[static_cast<std::size_t>(control->selection)];
  return control->text;
}

void Dialog::SetTextLimit(std::uint16_t id, std::size_t limit) {
  ControlState* control = Find(id);
  if (control == nullptr) return;
  control->textLimit = limit;
  // Going through SetText both cuts the text and tells the observer; a limit that the text already
  // fits is stored silently.
  if (control->text.size() > limit) SetText(id, control->text);
}

int Dialog::InsertItem(std::uint16_t id, std::string_view text, int index) {
  ControlState* control = Find(id);
  if (control == nullptr || !IsList(control->layout.kind)) return -1;
  auto& items = control->items;
  // Any index outside the list means the end, so the insertion below cannot go out of range.
  if (index < 0 || static_cast<std::size_t>(index) > items.size()) index = static_cast<int>(items.size());
  items.insert(items.begin() + index, CutText(text));
  // Keeps the same item selected: with A and B and B selected (1), inserting at 0 moves the
  // selection to 2, which is B again. A selection of -1 is below every index and stays.
  if (control->selection >= index) ++control->selection;
  Changed(id);
  return index;
}

void Dialog::DeleteAllItems(std::uint16_t id) {
  ControlState* control = Find(id);
  if (control == nullptr || !IsList(control->layout.kind)) return;
  // The field text of a combination box survives, since only the items and the selection are
  // reset.
  control->items.clear();
  control->selection = -1;
  Changed(id);
}

int Dialog::ItemCount(std::uint16_t id) const {
  const ControlState* control = Control(id);
  return control == nullptr ? 0 : static_cast<int>(control->items.size());
}

std::string Dialog::ItemText(std::uint16_t id, int index) const {
  const ControlState* control = Control(id);
  if (control == nullptr || index < 0 || static_cast<std::size_t>(index) >= control->items.size()) return {};
  return control->items[static_cast<std::size_t>(index)];
}

// An index out of range changes nothing and tells nobody. Clearing with -1 leaves the field text
// of a combination box as it was.
void Dialog::SelectItem(std::uint16_t id, int index) {
  ControlState* control = Find(id);
  if (control == nullptr || !IsList(control->layout.kind)) return;
  if (index < -1 || index >= static_cast<int>(control->items.size())) return;
  control->selection = index;
  if (control->layout.kind == kCtlComboBox && index >= 0)
    control->text = control->items[static_cast<std::size_t>(index)];
  Changed(id);
}

int Dialog::Selection(std::uint16_t id) const {
  const ControlState* control = Control(id);
  return control == nullptr ? -1 : control->selection;
}

void Dialog::SetCheck(std::uint16_t id, int state) {
  ControlState* control = Find(id);
  if (control == nullptr) return;
  const auto kind = control->layout.kind;
  if (kind != kCtlCheckBox && kind != kCtlRadioButton) return;
  // Stored before the group is cleared, so that an observer told about a cleared button already
  // finds the new one checked. State 0 skips the group and can leave it with no button checked.
  control->check = state;
  if (kind == kCtlRadioButton && state != 0) {
    // A group runs from a control marked kCsGroup (or the first control) to
    // the next marked one; its radio buttons exclude each other.
    const auto self = static_cast<std::size_t>(control - controls_.data());
    // With marked controls at 0 and 3, checking the button at 1 gives first = 0 and end = 3, so 0
    // and 2 are cleared. A button that is marked itself starts its group at once.
    std::size_t first = self;
    while (first > 0 && (controls_[first].layout.style & kCsGroup) == 0) --first;
    std::size_t end = self + 1;
    while (end < controls_.size() && (controls_[end].layout.style & kCsGroup) == 0) ++end;
    for (std::size_t i = first; i < end; ++i) {
      if (i != self && controls_[i].layout.kind == kCtlRadioButton && controls_[i].check != 0) {
        controls_[i].check = 0;
        Changed(controls_[i].layout.id);
      }
    }
  }
  Changed(id);
}

int Dialog::Check(std::uint16_t id) const {
  const ControlState* control = Control(id);
  return control == nullptr ? 0 : control->check;
}

void Dialog::SetSpinLimits(std::uint16_t id, long lo, long hi) {
  ControlState* control = Find(id);
  // Reversed limits are refused because std::clamp requires lo <= hi, here and in each later
  // SetSpinValue.
  if (control == nullptr || control->layout.kind != kCtlSpinButton || lo > hi) return;
  control->spinMin = lo;
  control->spinMax = hi;
  control->spinValue = std::clamp(control->spinValue, lo, hi);
  Changed(id);
}

void Dialog::SetSpinValue(std::uint16_t id, long value) {
  ControlState* control = Find(id);
  if (control == nullptr || control->layout.kind != kCtlSpinButton) return;
  control->spinValue = std::clamp(value, control->spinMin, control->spinMax);
  Changed(id);
}

long Dialog::SpinValue(std::uint16_t id) const {
  const ControlState* control = Control(id);
  return control == nullptr ? 0 : control->spinValue;
}

// Sliders share the spin fields: spinMax is the number of increments and spinValue the arm. A
// negative count is refused, as it would put the upper limit below 0.
void Dialog::SetSliderIncrements(std::uint16_t id, long increments) {
  ControlState* control = Find(id);
  if (control == nullptr || control->layout.kind != kCtlSlider || increments < 0) return;
  control->spinMin = 0;
  control->spinMax = increments;
  control->spinValue = std::clamp(control->spinValue, 0L, increments);
  Changed(id);
}

void Dialog::SetSliderArm(std::uint16_t id, long position) {
  ControlState* control = Find(id);
  if (control == nullptr || control->layout.kind != kCtlSlider) return;
  control->spinValue = std::clamp(position, control->spinMin, control->spinMax);
  Changed(id);
}

long Dialog::SliderArm(std::uint16_t id) const {
  const ControlState* control = Control(id);
  return control == nullptr || control->layout.kind != kCtlSlider ? 0 : control->spinValue;
}

void Dialog::Enable(std::uint16_t id, bool enabled) {
  ControlState* control = Find(id);
  if (control == nullptr) return;
  control->enabled = enabled;
  Changed(id);
}

bool Dialog::IsEnabled(std::uint16_t id) const {
  const ControlState* control = Control(id);
  return control != nullptr && control->enabled;
}

// The first result stands. A procedure may therefore dismiss with its own result and still return
// false: the default in Send then comes too late to change it.
void Dialog::Dismiss(std::uint32_t result) {
  if (result_) return;
  result_ = result;
  if (observer_ != nullptr) observer_->Dismissed();
}

void Dialog::Send(const DialogEvent& event) {
  // True from the procedure suppresses the default action. Unhandled init and control events have
  // none and simply end here.
  if (procedure_ && procedure_(*this, event)) return;
  switch (event.kind) {
    case DialogEvent::Kind::kCommand: Dismiss(event.id); break;
    case DialogEvent::Kind::kHelp:
      if (HelpHook()) HelpHook()(*this, event.id);
      break;
    default: break;
  }
}

void Dialog::Initialize() { Send({DialogEvent::Kind::kInit, 0, Notify::kClicked}); }

// The first match in template order counts. 0 means that there is none, which UserEnter relies on.
std::uint16_t Dialog::DefaultButton() const {
  for (const ControlState& control : controls_)
    if (control.layout.kind == kCtlDefaultPushButton) return control.layout.id;
  return 0;
}

std::uint16_t Dialog::HelpButton() const {
  for (const ControlState& control : controls_)
    if (control.layout.kind == kCtlHelpPushButton) return control.layout.id;
  return 0;
}

// The guard of the User methods: once it returns true, Control(id) is not null and they may use it
// without a check.
bool Dialog::UserUsable(std::uint16_t id) const {
  const ControlState* control = Control(id);
  return control != nullptr && control->enabled && !dismissed();
}

// True means that the event was sent, not that the procedure handled it. Help buttons send a help
// event, so pressing one does not dismiss the dialog by default.
bool Dialog::UserPress(std::uint16_t id) {
  if (!UserUsable(id) || !IsPushButton(Control(id)->layout.kind)) return false;
  if (Control(id)->layout.kind == kCtlHelpPushButton) Send({DialogEvent::Kind::kHelp, id, Notify::kClicked});
  else Send({DialogEvent::Kind::kCommand, id, Notify::kClicked});
  return true;
}

bool Dialog::UserType(std::uint16_t id, std::string_view text) {
  if (!UserUsable(id)) return false;
  const ControlState* control = Control(id);
  const auto kind = control->layout.kind;
  if (kind != kCtlEntryField && kind != kCtlComboBox) return false;
  if ((control->layout.style & kCsReadOnly) != 0) return false;
  // The text is stored before the event goes out, so the procedure reads the new text, already cut
  // to the limit. In a combination box the selection index stays as it was.
  SetText(id, text);
  Send({DialogEvent::Kind::kControl, id, Notify::kChanged});
  return true;
}

bool Dialog::UserSelect(std::uint16_t id, int index) {
  if (!UserUsable(id)) return false;
  const ControlState* control = Control(id);
  if (control->layout.kind == kCtlNotebook) {
    // Checked here as well as in TurnToPage, which ignores a bad index silently; otherwise the
    // procedure would hear of a selection that never happened.
    if (index < 0 || index >= PageCount(id)) return false;
    TurnToPage(id, index);
    Send({DialogEvent::Kind::kControl, id, Notify::kSelected});
    return true;
  }
  // Unlike SelectItem, -1 is refused: the user can choose another entry but not clear the
  // selection.
  if (!IsList(control->layout.kind) || index < 0 || index >= static_cast<int>(control->items.size())) return false;
  SelectItem(id, index);
  Send({DialogEvent::Kind::kControl, id, Notify::kSelected});
  return true;
}

bool Dialog::UserClick(std::uint16_t id) {
  if (!UserUsable(id)) return false;
  const ControlState* control = Control(id);
  // A check box toggles, and any state other than 0 goes back to 0. A radio button is only ever
  // switched on; it goes off when another one of its group is clicked.
  if (control->layout.kind == kCtlCheckBox) SetCheck(id, control->check == 0 ? 1 : 0);
  else if (control->layout.kind == kCtlRadioButton) SetCheck(id, 1);
  else return false;
  Send({DialogEvent::Kind::kControl, id, Notify::kClicked});
  return true;
}

bool Dialog::UserSpin(std::uint16_t id, long value) {
  if (!UserUsable(id) || Control(id)->layout.kind != kCtlSpinButton) return false;
  // The value is clamped and the event does not carry it, so the procedure has to read it with
  // SpinValue.
  SetSpinValue(id, value);
  Send({DialogEvent::Kind::kControl, id, Notify::kChanged});
  return true;
}

void Dialog::UserEnter() {
  const std::uint16_t button = DefaultButton();
  // If the default button is disabled, UserPress refuses and Enter does nothing.
  if (button != 0) UserPress(button);
}

void Dialog::UserEscape() {
  if (dismissed()) return;
  // Sent without looking for a Cancel button, so Escape works in a dialog that has none or has it
  // disabled.
  Send({DialogEvent::Kind::kCommand, kDidCancel, Notify::kClicked});
}

void Dialog::UserHelp() {
  if (dismissed()) return;
  const std::uint16_t button = HelpButton();
  // A disabled Help button gives no help, as it would when clicked.
  if (button != 0) {
    UserPress(button);
    return;
  }
  // Id 0 tells the procedure and the help hook that the request came from no button.
  Send({DialogEvent::Kind::kHelp, 0, Notify::kClicked});
}

void Dialog::SetFocus(std::uint16_t id) {
  // An unknown id leaves the earlier focus in place, and the observer is not told.
  if (Has(id)) focus_ = id;
}

// Takes ownership of the page even on failure: when -1 is returned, the page is destroyed with the
// parameter.
int Dialog::InsertPage(std::uint16_t notebookId, std::unique_ptr<Dialog> page, std::string_view tabText) {
  ControlState* control = Find(notebookId);
  if (control == nullptr || control->layout.kind != kCtlNotebook || page == nullptr) return -1;
  auto it = std::find_if(pages_.begin(), pages_.end(), [notebookId](const auto& p) { return p.first == notebookId; });
  if (it == pages_.end()) {
    pages_.emplace_back(notebookId, std::vector<std::unique_ptr<Dialog>>());
    // emplace_back may move the vector's storage, so the iterator is taken anew.
    it = pages_.end() - 1;
  }
  it->second.push_back(std::move(page));
  // Page and tab text are added together, and InsertItem refuses notebooks, so one index is good
  // for both lists.
  control->items.push_back(CutText(tabText));
  if (control->selection < 0) control->selection = 0;
  Changed(notebookId);
  return static_cast<int>(control->items.size()) - 1;
}

int Dialog::PageCount(std::uint16_t notebookId) const {
  auto it = std::find_if(pages_.begin(), pages_.end(), [notebookId](const auto& p) { return p.first == notebookId; });
  return it == pages_.end() ? 0 : static_cast<int>(it->second.size());
}

// The notebook keeps ownership. The pointer stays good while more pages are added, because only
// the unique_ptr objects move, not the dialogs.
Dialog* Dialog::Page(std::uint16_t notebookId, int index) const {
  auto it = std::find_if(pages_.begin(), pages_.end(), [notebookId](const auto& p) { return p.first == notebookId; });
  if (it == pages_.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.size()) return nullptr;
  return it->second[static_cast<std::size_t>(index)].get();
}

// For the program's own use: the observer follows, but the procedure gets no event. UserSelect
// adds that for a click on a tab.
void Dialog::TurnToPage(std::uint16_t notebookId, int index) {
  ControlState* control = Find(notebookId);
  if (control == nullptr || control->layout.kind != kCtlNotebook) return;
  if (index < 0 || index >= PageCount(notebookId)) return;
  control->selection = index;
  Changed(notebookId);
}

// Calls the procedure directly instead of through Send, whose default would dismiss the dialog on
// an unhandled command. The reply counts only if the procedure returns true; one that sets it and
// returns false still yields 0.
std::uintptr_t Dialog::SendCommand(std::uint16_t id, std::uintptr_t param) {
  DialogEvent event{DialogEvent::Kind::kSent, id, Notify::kClicked, param, 0};
  if (procedure_ && procedure_(*this, event)) return event.reply;
  return 0;
}

// There is a single hook for all dialogs, and a new one replaces the old. An empty function
// switches it off.
void SetDialogHelpHook(DialogHelpHook hook) { HelpHook() = std::move(hook); }

}  // namespace vantrel::platform
