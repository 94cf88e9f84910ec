// The scripted dialog service for tests.
#include <algorithm>

#include "common/number_format.h"
#include "platform/dialog.h"
#include "platform/dialog_ending.h"

namespace vantrel::platform {

// Each builder method appends one action and returns the script itself, so calls chain, as in
// Press(1).Type(2, "x"), and Perform later replays them in that order. The braces fill kind, id,
// text and value; members an action does not use stay empty or 0.
DialogScript& DialogScript::Press(std::uint16_t id) {
  actions_.push_back({Action::Kind::kPress, id, {}, 0});
  return *this;
}
DialogScript& DialogScript::Type(std::uint16_t id, std::string text) {
  actions_.push_back({Action::Kind::kType, id, std::move(text), 0});
  return *this;
}
DialogScript& DialogScript::Select(std::uint16_t id, int index) {
  actions_.push_back({Action::Kind::kSelect, id, {}, index});
  return *this;
}
DialogScript& DialogScript::Click(std::uint16_t id) {
  actions_.push_back({Action::Kind::kClick, id, {}, 0});
  return *this;
}
DialogScript& DialogScript::Spin(std::uint16_t id, long value) {
  actions_.push_back({Action::Kind::kSpin, id, {}, value});
  return *this;
}
DialogScript& DialogScript::Enter() {
  actions_.push_back({Action::Kind::kEnter, 0, {}, 0});
  return *this;
}
DialogScript& DialogScript::Escape() {
  actions_.push_back({Action::Kind::kEscape, 0, {}, 0});
  return *this;
}
DialogScript& DialogScript::HelpKey() {
  actions_.push_back({Action::Kind::kHelpKey, 0, {}, 0});
  return *this;
}

namespace {
// Returns the first control with the id, or null. The pointer leads into the vector passed in, so
// it holds only while that vector is neither changed nor destroyed.
const ControlState* FindState(const std::vector<ControlState>& controls, std::uint16_t id) {
  auto it = std::find_if(controls.begin(), controls.end(), [id](const ControlState& c) { return c.layout.id == id; });
  return it == controls.end() ? nullptr : &*it;
}

// The page on top of a notebook when it has the control, else the dialog:
// where a person's click on that control would land. Select on a notebook's
// own id turns its pages.
Dialog& Target(Dialog& dialog, const DialogScript::Action& action) {
  const std::uint16_t id = action.id;
  const ControlState* own = dialog.Control(id);
  // Checked before the page search; otherwise a page on top that has a control with the notebook's
  // own id would take the selection and the page would not turn.
  if (action.kind == DialogScript::Action::Kind::kSelect && own != nullptr && own->layout.kind == kCtlNotebook)
    return dialog;
  for (const ControlState& control : dialog.Controls()) {
    if (control.layout.kind != kCtlNotebook) continue;
    // The notebook's selection serves as its page index, so only the page on top is asked. With
    // page 0 on top, an action on a control of page 1 finds nothing here and goes to the dialog
    // itself.
    Dialog* top = dialog.Page(control.layout.id, control.selection);
    if (top != nullptr && top->Has(id)) return *top;
  }
  return dialog;
}

// Puts the pages of all notebooks into one flat list, in control order and then page order. With
// two notebooks of 2 and 3 pages, the first page of the second one is at index 2.
std::vector<std::vector<ControlState>> PageStates(const Dialog& dialog) {
  std::vector<std::vector<ControlState>> pages;
  for (const ControlState& control : dialog.Controls()) {
    if (control.layout.kind != kCtlNotebook) continue;
    for (int i = 0; i < dialog.PageCount(control.layout.id); ++i)
      pages.push_back(dialog.Page(control.layout.id, i)->Controls());
  }
  return pages;
}

// Returns what the control's own dialog or page answers, false meaning it refused. Enter, Escape
// and the help key act on the outer dialog, not on a page, and count as done whatever they cause.
bool Perform(Dialog& dialog, const DialogScript::Action& action) {
  using Kind = DialogScript::Action::Kind;
  Dialog& target = Target(dialog, action);
  switch (action.kind) {
    case Kind::kPress: return target.UserPress(action.id);
    case Kind::kType: return target.UserType(action.id, action.text);
    // The value field is a long because Spin shares it; Select put an int there, so the cast loses
    // nothing.
    case Kind::kSelect: return target.UserSelect(action.id, static_cast<int>(action.value));
    case Kind::kClick: return target.UserClick(action.id);
    case Kind::kSpin: return target.UserSpin(action.id, action.value);
    case Kind::kEnter: dialog.UserEnter(); return true;
    case Kind::kEscape: dialog.UserEscape(); return true;
    case Kind::kHelpKey: dialog.UserHelp(); return true;
  }
  return false;
}
}  // namespace

const ControlState* ScriptDialogService::Shown::StartControl(std::uint16_t id) const { return FindState(atStart, id); }
const ControlState* ScriptDialogService::Shown::EndControl(std::uint16_t id) const { return FindState(atEnd, id); }
// The page number counts through the flat list of PageStates, across all notebooks. A page out of
// range gives null, just as an unknown id does.
const ControlState* ScriptDialogService::Shown::PageStartControl(std::size_t page, std::uint16_t id) const {
  return page < pagesAtStart.size() ? FindState(pagesAtStart[page], id) : nullptr;
}
const ControlState* ScriptDialogService::Shown::PageEndControl(std::size_t page, std::uint16_t id) const {
  return page < pagesAtEnd.size() ? FindState(pagesAtEnd[page], id) : nullptr;
}

void ScriptDialogService::Run(HWND, Dialog& dialog) {
  // Kept as an index, not a reference: if an action opens another dialog through this service, Run
  // is entered again and appends to shown_, but this entry keeps its place.
  const std::size_t slot = shown_.size();
  shown_.push_back(Shown{dialog.id(), dialog.Title(), dialog.Controls(), {}, 0, PageStates(dialog), {}});

  std::optional<DialogScript> script;
  if (!scripts_.empty()) {
    // A script for dialog 0 fits any dialog. On a mismatch the script stays at the front for a
    // later dialog, and this one is handled as if it had no script.
    if (scripts_.front().dialogId() == 0 || scripts_.front().dialogId() == dialog.id()) {
      // Taken off the queue before the actions run, so that a dialog opened by one of them finds
      // the following script at the front.
      script = std::move(scripts_.front());
      scripts_.pop_front();
    } else {
      errors_.push_back("dialog " + FormatFixed(dialog.id(), 0) + " opened while the next script is for dialog " +
                        FormatFixed(scripts_.front().dialogId(), 0));
    }
  }
  if (script) {
    for (const DialogScript::Action& action : script->actions()) {
      // Tested before each action, not after, so a dialog closed by its last action is no error.
      // With three actions, closing on the second reports an error and skips the third; closing on
      // the third reports nothing.
      if (dialog.dismissed()) {
        errors_.push_back("dialog " + FormatFixed(dialog.id(), 0) + " closed before all scripted actions ran");
        break;
      }
      if (!Perform(dialog, action))
        errors_.push_back("dialog " + FormatFixed(dialog.id(), 0) + " refused an action on control " +
                          FormatFixed(action.id, 0));
    }
    if (!dialog.dismissed()) EndWithEscape(dialog);
  } else {
    // Without a script the dialog gets the answer CliDialogService would give: Enter, then Escape
    // if it is still open.
    dialog.UserEnter();
    if (!dialog.dismissed()) EndWithEscape(dialog);
  }
  // Read only after the dialog has ended, so these states and the result include what the closing
  // Enter or Escape changed.
  shown_[slot].atEnd = dialog.Controls();
  shown_[slot].pagesAtEnd = PageStates(dialog);
  shown_[slot].result = dialog.result();
}

}  // namespace vantrel::platform
