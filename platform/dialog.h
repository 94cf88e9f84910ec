// Modal dialogs built from templates of a resource module. A Dialog holds the
// state of every control; dialog procedures are our code and reach the
// controls only by id. A dialog service runs the dialog: Qt widgets in the
// program, the default button in vantrel-cli, a script in tests.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ids/controls.h"
#include "platform/msgbox.h"
#include "platform/resource_module.h"

namespace vantrel::platform {

// Common control ids of the templates.
using ids::kDidCancel;
using ids::kDidHelp;
using ids::kDidOk;
// Result of a dialog that could not be loaded.
inline constexpr std::uint32_t kDidError = 0xFFFF;

// Notification codes of control events.
enum class Notify : std::uint16_t {
  kClicked,   // check box, radio button
  kChanged,   // entry field, combination box field or spin value edited
  kSelected,  // list entry selected
};

struct DialogEvent {
  enum class Kind {
    kInit,     // once, before the caller fills the controls
    kCommand,  // a push button (or Enter, Escape); id = the button's id
    kControl,  // a control changed by the user; id and notify
    kHelp,     // the help button; id = its id
    kSent,     // a command the program sends (Dialog::SendCommand); id, param
  };
  Kind kind = Kind::kInit;
  std::uint16_t id = 0;
  Notify notify = Notify::kClicked;
  std::uintptr_t param = 0;
  // What the procedure answers to a sent command (0 unless it sets it).
  mutable std::uintptr_t reply = 0;
};

class Dialog;
// Returns true when it handled the event. An unhandled command dismisses the
// dialog with the command's id; an unhandled help event goes to the help hook;
// an unhandled sent command does nothing and answers 0.
using DialogProcedure = std::function<bool(Dialog& dialog, const DialogEvent& event)>;

// The state of one control.
struct ControlState {
  ControlTemplate layout;
  std::string text;                                // label, field, button text; combo field
  std::vector<std::string> items;                  // list box, combination box, drop-down list
  int selection = -1;                              // selected item or -1
  int check = 0;                                   // check box / radio button: 0 or 1
  long spinValue = 0, spinMin = 0, spinMax = 100;  // spin button; slider arm and its end
  std::size_t textLimit = 255;                     // entry fields: bytes
  bool enabled = true;
};

// Told about every change of a control so that widgets can follow.
class DialogObserver {
 public:
  virtual ~DialogObserver() = default;
  virtual void ControlChanged(std::uint16_t id) = 0;
  virtual void TitleChanged() = 0;
  virtual void Dismissed() = 0;
};

class Dialog {
 public:
  Dialog(HMODULE module, DialogTemplate layout, DialogProcedure procedure = {});
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  std::uint16_t id() const { return layout_.id; }
  HMODULE module() const { return module_; }
  const DialogTemplate& layout() const { return layout_; }

  // --- what dialog procedures and callers use -----------------------------
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view title);
  bool Has(std::uint16_t id) const;
  // Texts are cut to 255 bytes (entry fields to their text limit).
  // Unknown ids are ignored; reads of unknown ids give empty / 0 / -1.
  void SetText(std::uint16_t id, std::string_view text);
  std::string Text(std::uint16_t id) const;
  void SetTextLimit(std::uint16_t id, std::size_t limit);
  // List box, combination box, drop-down list. Insert returns the index.
  int InsertItem(std::uint16_t id, std::string_view text, int index = -1);  // -1: at the end
  void DeleteAllItems(std::uint16_t id);
  int ItemCount(std::uint16_t id) const;
  std::string ItemText(std::uint16_t id, int index) const;
  void SelectItem(std::uint16_t id, int index);  // -1 clears; a combination box takes the text
  int Selection(std::uint16_t id) const;
  // Check boxes and radio buttons; checking a radio button clears the others
  // of its group (from a control with the kCsGroup style to the next one).
  void SetCheck(std::uint16_t id, int state);
  int Check(std::uint16_t id) const;
  void SetSpinLimits(std::uint16_t id, long lo, long hi);
  void SetSpinValue(std::uint16_t id, long value);  // clamped into the limits
  long SpinValue(std::uint16_t id) const;
  // Sliders: the arm moves from 0 to the number of increments.
  void SetSliderIncrements(std::uint16_t id, long increments);
  void SetSliderArm(std::uint16_t id, long position);  // clamped into 0 .. increments
  long SliderArm(std::uint16_t id) const;
  void Enable(std::uint16_t id, bool enabled);
  bool IsEnabled(std::uint16_t id) const;
  // The control that has the keyboard focus when the dialog shows (0: the first).
  void SetFocus(std::uint16_t id);
  std::uint16_t Focus() const { return focus_; }
  // Notebooks: each page is a dialog of its own (a template with kDsPage and
  // its own procedure) owned by the notebook control; the control's items
  // are the tab texts in order and its selection is the page on top.
  // InsertPage appends and returns the index (-1 when `notebookId` is no
  // notebook); the first page inserted comes on top.
  int InsertPage(std::uint16_t notebookId, std::unique_ptr<Dialog> page, std::string_view tabText);
  int PageCount(std::uint16_t notebookId) const;
  Dialog* Page(std::uint16_t notebookId, int index) const;  // null when out of range
  void TurnToPage(std::uint16_t notebookId, int index);
  int TopPage(std::uint16_t notebookId) const { return Selection(notebookId); }
  // Runs the procedure with a command the program sends (APPLYPAGE to a page,
  // OK to a page, ...) and returns its answer; the dialog is not dismissed.
  std::uintptr_t SendCommand(std::uint16_t id, std::uintptr_t param = 0);
  // Ends the dialog with `result` (DISMISS).
  void Dismiss(std::uint32_t result);
  bool dismissed() const { return result_.has_value(); }
  std::uint32_t result() const { return result_.value_or(kDidError); }

  // --- what the user does (backends, scripts); each tells the procedure ---
  // Each returns false when the control is missing, disabled or of the wrong
  // kind, and then changes nothing.
  bool UserPress(std::uint16_t id);                        // push buttons
  bool UserType(std::uint16_t id, std::string_view text);  // entry, combo field
  bool UserSelect(std::uint16_t id, int index);            // lists; a notebook's tab
  bool UserClick(std::uint16_t id);                        // check box, radio button
  bool UserSpin(std::uint16_t id, long value);
  void UserEnter();   // Enter: presses the default push button
  void UserEscape();  // Escape: the Cancel command; dismissed with kDidCancel if unhandled
  // F1: what the Help button does; a dialog without one asks for its own help.
  void UserHelp();

  // Sends the init event (done once by LoadDialog).
  void Initialize();
  // The default push button's id, or 0.
  std::uint16_t DefaultButton() const;
  // The help push button's id, or 0.
  std::uint16_t HelpButton() const;

  const ControlState* Control(std::uint16_t id) const;
  const std::vector<ControlState>& Controls() const { return controls_; }
  void SetObserver(DialogObserver* observer) { observer_ = observer; }

 private:
  ControlState* Find(std::uint16_t id);
  void Changed(std::uint16_t id);
  void Send(const DialogEvent& event);
  bool UserUsable(std::uint16_t id) const;

  HMODULE module_;
  DialogTemplate layout_;
  DialogProcedure procedure_;
  std::string title_;
  std::vector<ControlState> controls_;
  std::optional<std::uint32_t> result_;
  DialogObserver* observer_ = nullptr;
  std::uint16_t focus_ = 0;
  std::vector<std::pair<std::uint16_t, std::vector<std::unique_ptr<Dialog>>>> pages_;  // by notebook id
};

// Loads template `id` of `module`, builds the dialog and sends it the init
// event; null when the module lacks the template.
std::unique_ptr<Dialog> LoadDialog(HMODULE module, std::uint32_t id, DialogProcedure procedure = {});
// Runs a loaded dialog modally through the current dialog service until it
// is dismissed; returns the result id.
std::uint32_t ProcessDialog(HWND owner, Dialog& dialog);
// LoadDialog and ProcessDialog in one; kDidError when the template is missing.
std::uint32_t RunDialog(HWND owner, HMODULE module, std::uint32_t id, DialogProcedure procedure = {});

// Called for help events nobody handled (the help manager sets it).
using DialogHelpHook = std::function<void(const Dialog& dialog, std::uint16_t controlId)>;
void SetDialogHelpHook(DialogHelpHook hook);

class DialogService {
 public:
  virtual ~DialogService() = default;
  // Runs the dialog until it is dismissed.
  virtual void Run(HWND owner, Dialog& dialog) = 0;
};

// Installs `service` and returns the previous one; null installs the CLI service.
std::unique_ptr<DialogService> SetDialogService(std::unique_ptr<DialogService> service);
// The current service; the CLI service until one is set.
DialogService& CurrentDialogService();

// vantrel-cli: presses the default button; prints nothing.
class CliDialogService : public DialogService {
 public:
  void Run(HWND owner, Dialog& dialog) override;
};

// A scripted answer for the next dialog that runs.
class DialogScript {
 public:
  struct Action {
    enum class Kind { kPress, kType, kSelect, kClick, kSpin, kEnter, kEscape, kHelpKey };
    Kind kind;
    std::uint16_t id = 0;
    std::string text;
    long value = 0;
  };
  // Only a dialog with this id takes the script (0: any).
  explicit DialogScript(std::uint16_t dialogId = 0) : dialogId_(dialogId) {}
  DialogScript& Press(std::uint16_t id);
  DialogScript& Type(std::uint16_t id, std::string text);
  DialogScript& Select(std::uint16_t id, int index);
  DialogScript& Click(std::uint16_t id);
  DialogScript& Spin(std::uint16_t id, long value);
  DialogScript& Enter();
  DialogScript& Escape();
  DialogScript& HelpKey();  // F1

  std::uint16_t dialogId() const { return dialogId_; }
  const std::vector<Action>& actions() const { return actions_; }

 private:
  std::uint16_t dialogId_;
  std::vector<Action> actions_;
};

// Tests: each dialog that runs takes the next queued script; actions run in
// order until the dialog is dismissed. A script that leaves the dialog open
// ends with Escape; with no script queued the default button is pressed.
// An action on a control id goes to the page on top of a notebook when that
// page has the control, else to the dialog itself; Select on a notebook's id
// turns its pages. Records what every dialog (and each of its notebook
// pages) showed when it started and how it ended.
class ScriptDialogService : public DialogService {
 public:
  struct Shown {
    std::uint16_t dialogId = 0;
    std::string title;
    std::vector<ControlState> atStart;  // after init and the caller's filling
    std::vector<ControlState> atEnd;
    std::uint32_t result = 0;
    std::vector<std::vector<ControlState>> pagesAtStart;  // notebook pages in order
    std::vector<std::vector<ControlState>> pagesAtEnd;
    const ControlState* StartControl(std::uint16_t id) const;
    const ControlState* EndControl(std::uint16_t id) const;
    const ControlState* PageStartControl(std::size_t page, std::uint16_t id) const;
    const ControlState* PageEndControl(std::size_t page, std::uint16_t id) const;
  };
  void Queue(DialogScript script) { scripts_.push_back(std::move(script)); }
  void Run(HWND owner, Dialog& dialog) override;
  const std::vector<Shown>& shown() const { return shown_; }
  // Script faults: an action the dialog refused, a script for another dialog.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::deque<DialogScript> scripts_;
  std::vector<Shown> shown_;
  std::vector<std::string> errors_;
};

// The program: a QDialog with the template's controls placed by dialog
// units (needs a QApplication).
std::unique_ptr<DialogService> MakeQtDialogService();

// Installs a service for the lifetime of this object, then restores the previous.
class ScopedDialogService {
 public:
  explicit ScopedDialogService(std::unique_ptr<DialogService> service);
  ~ScopedDialogService();
  ScopedDialogService(const ScopedDialogService&) = delete;
  ScopedDialogService& operator=(const ScopedDialogService&) = delete;

 private:
  std::unique_ptr<DialogService> previous_;
};

}  // namespace vantrel::platform
