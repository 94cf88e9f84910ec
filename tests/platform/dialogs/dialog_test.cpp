// Dialogs from templates: the control state by id, and the script and CLI
// services that run them.
#include "platform/dialog.h"

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/messages.h"
#include "ids/own_strings.h"
#include "platform/message_box_service.h"

namespace vantrel::platform {
namespace {

using namespace ids;

// A small dialog with one control of each kind that holds state.
DialogTemplate SmallTemplate() {
  DialogTemplate t;
  t.id = 900;
  t.title = "Small";
  t.cx = 100;
  t.cy = 100;
  // Controls are stored in the order of the calls, and each starts enabled unless its style says
  // otherwise.
  auto add = [&t](VantrelControlKind kind, std::uint16_t id, std::string text, std::uint32_t style = 0) {
    ControlTemplate c;
    c.kind = kind;
    c.id = id;
    c.text = std::move(text);
    c.style = style;
    t.controls.push_back(c);
  };
  add(kCtlEntryField, 1, "0");
  add(kCtlListBox, 2, "");
  add(kCtlComboBox, 3, "");
  // Order matters for these three: 4 opens a group with kCsGroup, 5 carries no flag and so joins
  // it, and 6 opens the next group. Swapping 5 and 6 would put 5 in the group of 6.
  add(kCtlRadioButton, 4, "a", kCsGroup);
  add(kCtlRadioButton, 5, "b");
  add(kCtlRadioButton, 6, "c", kCsGroup);  // a group of its own
  add(kCtlCheckBox, 7, "check");
  add(kCtlSpinButton, 8, "");
  add(kCtlEntryField, 9, "locked", kCsDisabled);
  add(kCtlDefaultPushButton, kDidOk, "~OK");
  add(kCtlPushButton, kDidCancel, "~Cancel");
  add(kCtlHelpPushButton, kDidHelp, "~Help");
  return t;
}

TEST(Dialog, ControlsByIdKeepTheirState) {
  Dialog d(kOwnResources, SmallTemplate());
  EXPECT_EQ(d.Text(1), "0") << "fields start with the template text";
  // The template sets no limit, so 300 characters are cut to 255. Lowering the limit afterwards
  // also cuts the text already in the field, here to three characters.
  d.SetText(1, std::string(300, 'x'));
  EXPECT_EQ(d.Text(1).size(), 255u);
  d.SetTextLimit(1, 3);
  EXPECT_EQ(d.Text(1), "xxx");

  EXPECT_EQ(d.InsertItem(2, "one"), 0);
  EXPECT_EQ(d.InsertItem(2, "three"), 1);
  // Index 1 is "three". Inserting "zero" in front shifts it to index 2, and the selection must
  // follow the item rather than stay on the number 1, which would now be "one".
  d.SelectItem(2, 1);
  EXPECT_EQ(d.InsertItem(2, "zero", 0), 0);
  EXPECT_EQ(d.Selection(2), 2) << "the selection moves with its item";
  EXPECT_EQ(d.Text(2), "three");
  EXPECT_EQ(d.ItemCount(2), 3);
  EXPECT_EQ(d.ItemText(2, 0), "zero");
  EXPECT_EQ(d.ItemText(2, 9), "");
  d.SelectItem(2, 7);  // out of range: ignored
  EXPECT_EQ(d.Selection(2), 2);
  // Emptying the list also drops the selection, so that -1 and not the old index 2 is reported.
  d.DeleteAllItems(2);
  EXPECT_EQ(d.ItemCount(2), 0);
  EXPECT_EQ(d.Selection(2), -1);

  d.InsertItem(3, "sin(x)");
  d.SelectItem(3, 0);
  EXPECT_EQ(d.Text(3), "sin(x)") << "a combination box takes the selected text";

  // The order of the three calls is the test: 4 and 6 are checked first, then checking 5 clears 4,
  // its neighbour in the group, and leaves 6 alone.
  d.SetCheck(4, 1);
  d.SetCheck(6, 1);
  d.SetCheck(5, 1);
  EXPECT_EQ(d.Check(4), 0);
  EXPECT_EQ(d.Check(5), 1);
  EXPECT_EQ(d.Check(6), 1) << "kCsGroup starts another group";

  // Setting the limits moves the value into the range at once: no value was ever set, yet it reads
  // 1. Later values are clamped too, so 1000 becomes 255.
  d.SetSpinLimits(8, 1, 255);
  EXPECT_EQ(d.SpinValue(8), 1);
  d.SetSpinValue(8, 1000);
  EXPECT_EQ(d.SpinValue(8), 255);

  EXPECT_FALSE(d.IsEnabled(9));
  d.Enable(9, true);
  EXPECT_TRUE(d.IsEnabled(9));

  // Unknown ids are harmless.
  d.SetText(4711, "x");
  EXPECT_EQ(d.Text(4711), "");
  EXPECT_EQ(d.Selection(4711), -1);
  EXPECT_FALSE(d.Has(4711));
}

TEST(Dialog, UserActionsGoThroughTheProcedure) {
  std::vector<std::string> log;
  // For a command the return value decides the outcome: true keeps the dialog open, false lets it
  // close with the command's id as its result. OK is refused until field 1 reads "ok", so one run
  // covers both cases.
  Dialog d(kOwnResources, SmallTemplate(), [&log](Dialog& dialog, const DialogEvent& e) {
    switch (e.kind) {
      case DialogEvent::Kind::kInit: log.push_back("init"); return true;
      case DialogEvent::Kind::kControl: log.push_back("control " + FormatFixed(e.id, 0)); return true;
      case DialogEvent::Kind::kCommand:
        log.push_back("command " + FormatFixed(e.id, 0));
        if (e.id == kDidOk && dialog.Text(1) != "ok") return true;  // refused: stays open
        return false;
      case DialogEvent::Kind::kHelp: log.push_back("help"); return true;
      case DialogEvent::Kind::kSent: log.push_back("sent " + FormatFixed(e.id, 0)); return true;
    }
    return false;
  });
  d.Initialize();
  // These three attempts must not reach the procedure at all: the expected log goes straight from
  // "init" to "control 7".
  EXPECT_FALSE(d.UserType(9, "x")) << "disabled";
  EXPECT_FALSE(d.UserType(7, "x")) << "not a field";
  EXPECT_FALSE(d.UserSelect(2, 0)) << "no such item";
  EXPECT_TRUE(d.UserClick(7));
  EXPECT_EQ(d.Check(7), 1);
  EXPECT_TRUE(d.UserPress(kDidHelp));
  // The press counts as done although the procedure refuses it. UserPress reports that the button
  // could be pressed, and dismissed() tells whether the dialog closed.
  EXPECT_TRUE(d.UserPress(kDidOk));
  EXPECT_FALSE(d.dismissed());
  EXPECT_TRUE(d.UserType(1, "ok"));
  // Enter acts as the default button, so it gives the second "command 12324" in the log. By now
  // field 1 reads "ok", and the procedure lets the dialog close.
  d.UserEnter();
  EXPECT_TRUE(d.dismissed());
  EXPECT_EQ(d.result(), kDidOk);
  EXPECT_FALSE(d.UserPress(kDidCancel)) << "a dismissed dialog takes nothing more";
  const std::vector<std::string> expected = {"init",          "control 7", "help",
                                             "command 12324", "control 1", "command 12324"};
  EXPECT_EQ(log, expected);
}

DialogTemplate NotebookTemplate() {
  DialogTemplate t;
  t.id = 901;
  t.controls.push_back({kCtlNotebook, 10, "", 0, 0, 100, 80, 0});
  t.controls.push_back({kCtlDefaultPushButton, kDidOk, "~OK", 0, 84, 40, 14, 0});
  return t;
}

// A page with a field 1 and a spin button 10 (the notebook's id on the page).
std::unique_ptr<Dialog> Page(std::vector<std::string>& log, const std::string& name) {
  DialogTemplate t;
  t.id = 902;
  t.style = kDsPage;
  t.controls.push_back({kCtlEntryField, 1, "", 0, 0, 40, 12, 0});
  t.controls.push_back({kCtlSpinButton, 10, "", 0, 20, 40, 12, 0});
  // The log is held by reference and must outlive the page. The name is copied, because callers
  // pass a temporary string that is gone long before the page handles its first command.
  return std::make_unique<Dialog>(kOwnResources, t, [&log, name](Dialog& page, const DialogEvent& e) {
    if (e.kind == DialogEvent::Kind::kSent) {
      log.push_back(name + " sent " + FormatFixed(e.id, 0) + " " + FormatFixed(static_cast<double>(e.param), 0));
      // The reply is what SendCommand returns to the sender: 1 while field 1 is empty, 0 once it
      // has text. It is separate from the return value, which only says that the event was
      // handled.
      e.reply = page.Text(1).empty() ? 1 : 0;
      return true;
    }
    return false;
  });
}

TEST(Dialog, SentCommandsAreAnsweredAndDismissNothing) {
  std::vector<std::string> log;
  std::unique_ptr<Dialog> page = Page(log, "a");
  // The two calls differ in the state of field 1: empty gives 1, "x" gives 0. The log shows the id
  // and then the parameter, which is 0 when the sender leaves it out.
  EXPECT_EQ(page->SendCommand(kCmdApplyPage, 42), 1u);
  page->SetText(1, "x");
  EXPECT_EQ(page->SendCommand(kDidOk), 0u);
  EXPECT_FALSE(page->dismissed()) << "a sent OK is no button press";
  EXPECT_EQ(log, (std::vector<std::string>{"a sent 16584 42", "a sent 12324 0"}));
  Dialog plain(kOwnResources, SmallTemplate());
  EXPECT_EQ(plain.SendCommand(kDidOk, 1), 0u) << "unhandled: answer 0";
  EXPECT_FALSE(plain.dismissed());
}

TEST(Dialog, NotebookPagesAreTabsAndScriptsReachThePageOnTop) {
  std::vector<std::string> log;
  Dialog notebook(kOwnResources, NotebookTemplate());
  // The OK button exists but is no notebook, so the insertion fails with -1. The pages below then
  // still start at index 0.
  EXPECT_EQ(notebook.InsertPage(kDidOk, Page(log, "x"), "no notebook"), -1);
  EXPECT_EQ(notebook.InsertPage(10, Page(log, "a"), "First"), 0);
  EXPECT_EQ(notebook.InsertPage(10, Page(log, "b"), "Second"), 1);
  EXPECT_EQ(notebook.PageCount(10), 2);
  EXPECT_EQ(notebook.Control(10)->items, (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(notebook.TopPage(10), 0) << "the first page comes on top";
  EXPECT_EQ(notebook.Page(10, 2), nullptr);
  notebook.TurnToPage(10, 5);
  EXPECT_EQ(notebook.TopPage(10), 0) << "no such page";

  ScriptDialogService service;
  // The steps depend on which page is on top. The notebook dialog has no control 1, so the first
  // Type lands on page 0. Select(10, 1) finds the notebook and turns to page 1, where the second
  // Type lands. Spin(10, 7) passes over the notebook, which has the same id, and reaches the spin
  // button on the page.
  service.Queue(DialogScript(901).Type(1, "on a").Select(10, 1).Type(1, "on b").Spin(10, 7).Press(kDidOk));
  service.Run(0, notebook);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(service.errors().empty()) << service.errors().front();
  EXPECT_EQ(notebook.Page(10, 0)->Text(1), "on a");
  EXPECT_EQ(notebook.Page(10, 1)->Text(1), "on b");
  EXPECT_EQ(notebook.Page(10, 1)->SpinValue(10), 7) << "the page's own control 10";
  EXPECT_EQ(notebook.TopPage(10), 1);
  // The record keeps the controls of each page as they were before and after the script, addressed
  // by page index and then control id. Page index 2 does not exist and gives a null pointer.
  const auto& shown = service.shown().front();
  ASSERT_EQ(shown.pagesAtStart.size(), 2u);
  EXPECT_EQ(shown.PageStartControl(1, 1)->text, "");
  EXPECT_EQ(shown.PageEndControl(1, 1)->text, "on b");
  EXPECT_EQ(shown.PageEndControl(2, 1), nullptr);
}

class ScriptedDialogs : public ::testing::Test {
 protected:
  // The scopes take ownership of both services, and the raw pointers stay behind for queueing
  // scripts and reading records. Members are initialised in the order of their declaration, so the
  // pointers must be declared before the scopes that are built from them.
  ScriptedDialogs()
      : dialogs_(new ScriptDialogService),
        boxes_(new ScriptMessageBoxService),
        dialogScope_(std::unique_ptr<DialogService>(dialogs_)),
        boxScope_(std::unique_ptr<MessageBoxService>(boxes_)) {
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed load
    // is only reported here.
    EXPECT_EQ(LoadResourceModule("DLLVntlE", library_), kNoError);
  }
  ~ScriptedDialogs() override { FreeResourceModule(library_); }
  ScriptDialogService* dialogs_;
  ScriptMessageBoxService* boxes_;
  ScopedDialogService dialogScope_;
  ScopedMessageBoxService boxScope_;
  HMODULE library_ = 0;
};

// A procedure in the manner of the export dialog: the separator choice.
struct ExportChoice {
  int asciiCode = 59;
  char separator = 0;
  DialogProcedure Procedure() {
    // The procedure captures this, so the ExportChoice must outlive the dialog that runs it.
    return [this](Dialog& d, const DialogEvent& e) {
      if (e.kind == DialogEvent::Kind::kInit) {
        // The limits come first because a value is clamped to the limits in force when it is set.
        d.SetSpinLimits(kCtlSepCodeSpin, 1, 255);
        d.SetSpinValue(kCtlSepCodeSpin, asciiCode);
        d.SetCheck(kCtlSepAsciiCode, 1);
        return true;
      }
      if (e.kind == DialogEvent::Kind::kCommand && e.id == kDidOk) {
        if (d.Check(kCtlSepCharacter) != 0) {
          // Exactly one character is accepted. This also guards the [0] below, which needs a text
          // that is not empty. Returning true after the message refuses the OK and leaves the
          // dialog open for another try.
          if (d.Text(kCtlSepCharField).size() != 1) {
            TSTRINGLIST args;
            args.ADDSTRING("Character:");
            ShowMessageBox(0, kOwnResources, 0, kOwnError, kOwnErrorCode, nullptr, &args, 0, kMbOk | kMbIconCritical);
            return true;
          }
          separator = d.Text(kCtlSepCharField)[0];
        } else if (d.Check(kCtlSepTab) != 0) {
          separator = '\t';
        } else {
          // The limits set at init keep the code between 1 and 255, so it fits in one byte. The
          // initial 59 would give ';'.
          separator = static_cast<char>(d.SpinValue(kCtlSepCodeSpin));
        }
      }
      return false;
    };
  }
};

TEST_F(ScriptedDialogs, AScriptDrivesTheExportDialogThroughARefusedOk) {
  // Typing "" removes the ";" that the field starts with, so the first OK is refused with a
  // message box. The script then goes on in the same dialog: "," is one character, and the second
  // OK closes it.
  dialogs_->Queue(DialogScript(kDlgExportOptions)
                      .Click(kCtlSepCharacter)
                      .Type(kCtlSepCharField, "")
                      .Press(kDidOk)
                      .Type(kCtlSepCharField, ",")
                      .Press(kDidOk));
  ExportChoice choice;
  EXPECT_EQ(RunDialog(0, library_, kDlgExportOptions, choice.Procedure()), kDidOk);
  EXPECT_EQ(choice.separator, ',');
  EXPECT_TRUE(dialogs_->errors().empty());
  ASSERT_EQ(boxes_->shown().size(), 1u) << "the refused OK showed one message";
  EXPECT_EQ(boxes_->shown()[0].box.text, "Error Character:");

  // Two presses of OK still make one record, since the dialog was opened once.
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  const auto& shown = dialogs_->shown()[0];
  EXPECT_EQ(shown.dialogId, kDlgExportOptions);
  EXPECT_EQ(shown.title, "Export to file (ASCII)");
  // The start state is taken after the init event, so it holds the check and the 59 set by the
  // procedure. The ";" is the template's own text, which the procedure never sets.
  EXPECT_EQ(shown.StartControl(kCtlSepAsciiCode)->check, 1) << "as init left it";
  EXPECT_EQ(shown.StartControl(kCtlSepCodeSpin)->spinValue, 59);
  EXPECT_EQ(shown.StartControl(kCtlSepCharField)->text, ";");
  EXPECT_EQ(shown.EndControl(kCtlSepAsciiCode)->check, 0) << "radio group";
  EXPECT_EQ(shown.EndControl(kCtlSepCharacter)->check, 1);
  EXPECT_EQ(shown.result, kDidOk);
}

TEST_F(ScriptedDialogs, ResultListsShowWhatTheCallerFilledIn) {
  // Loading and running are separate calls here, so the caller can fill in the title, the term and
  // the list before the dialog is shown.
  auto dialog = LoadDialog(library_, kDlgPointResult);
  ASSERT_TRUE(dialog);
  dialog->SetTitle("roots");
  dialog->SetText(kCtlTerm, "sin(x)");
  for (const char* line : {"x = -3.1416", "x = 0.0000", "x = 3.1416"}) dialog->InsertItem(kCtlResultList, line);
  EXPECT_EQ(ProcessDialog(0, *dialog), kDidOk) << "no script: the default button";
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  const auto& shown = dialogs_->shown()[0];
  EXPECT_EQ(shown.title, "roots");
  EXPECT_EQ(shown.StartControl(kCtlTerm)->text, "sin(x)");
  // The test never sets control 101, so its text must come from the template.
  EXPECT_EQ(shown.StartControl(101)->text, " f(x) =");
  const std::vector<std::string> lines = {"x = -3.1416", "x = 0.0000", "x = 3.1416"};
  EXPECT_EQ(shown.StartControl(kCtlResultList)->items, lines);
}

TEST_F(ScriptedDialogs, UnfinishedScriptsEndWithEscapeAndFaultsAreRecorded) {
  // The script leaves the dialog open: Escape goes to the procedure.
  bool sawCancel = false;
  // Both steps fail, each adding one fault, and the script carries on after the first. Since
  // nothing has closed the dialog, Escape follows and reaches the procedure as a Cancel command,
  // although this dialog has no such button.
  dialogs_->Queue(DialogScript(kDlgPointResult).Select(kCtlResultList, 5).Press(kDidCancel));
  auto dialog = LoadDialog(library_, kDlgPointResult, [&sawCancel](Dialog&, const DialogEvent& e) {
    if (e.kind == DialogEvent::Kind::kCommand && e.id == kDidCancel) sawCancel = true;
    return false;
  });
  EXPECT_EQ(ProcessDialog(0, *dialog), kDidCancel);
  EXPECT_TRUE(sawCancel);
  EXPECT_EQ(dialogs_->errors().size(), 2u) << "no item 5, no button 12325 in 204";

  // A procedure that refuses even Escape is closed with Cancel all the same.
  dialogs_->Queue(DialogScript().Escape());
  // This script names no dialog. The procedure answers true to every command and so refuses Cancel
  // as well, yet the run has to end.
  EXPECT_EQ(RunDialog(0, library_, kDlgIntegral,
                      [](Dialog&, const DialogEvent& e) { return e.kind == DialogEvent::Kind::kCommand; }),
            kDidCancel);

  // A script for another dialog is not taken.
  dialogs_->Queue(DialogScript(kDlgErrors).Press(kDidOk));
  // The queued script names another dialog. The fault count has gone from two to three once this
  // run is over.
  RunDialog(0, library_, kDlgParamErrors);
  EXPECT_EQ(dialogs_->errors().size(), 3u);
  EXPECT_EQ(RunDialog(0, library_, kDlgErrors), kDidOk);
}

TEST_F(ScriptedDialogs, NestedDialogsTakeScriptsInTheOrderTheyOpen) {
  // The radio button cannot be pressed, so this script leaves its dialog open and the first run
  // ends with Cancel.
  dialogs_->Queue(DialogScript(kDlgExportOptions).Press(kCtlSepAsciiCode));  // not a push button: refused
  dialogs_->Queue(DialogScript(kDlgExportOptions).Click(kCtlSepTab).Press(kDidOk));
  dialogs_->Queue(DialogScript(kDlgPointResult).Press(kDidOk));
  std::uint32_t inner = 0;
  auto outer = [&](Dialog&, const DialogEvent& e) {
    // The inner dialog runs to its end inside the outer one's init event. Its record is therefore
    // complete before the outer script's steps are played, and it comes first of the two in
    // shown().
    if (e.kind == DialogEvent::Kind::kInit) inner = RunDialog(0, library_, kDlgPointResult);
    return false;
  };
  EXPECT_EQ(RunDialog(0, library_, kDlgExportOptions), kDidCancel);
  EXPECT_EQ(RunDialog(0, library_, kDlgExportOptions, outer), kDidOk);
  EXPECT_EQ(inner, kDidOk);
  ASSERT_EQ(dialogs_->shown().size(), 3u);
  EXPECT_EQ(dialogs_->shown()[1].dialogId, kDlgPointResult) << "recorded in the order of opening";
  EXPECT_EQ(dialogs_->shown()[2].dialogId, kDlgExportOptions);
}

TEST_F(ScriptedDialogs, HelpButtonsGoToTheHelpHook) {
  std::vector<std::pair<std::uint16_t, std::uint16_t>> asked;
  // The hook is global and refers to a local vector, so it must be reset before the test returns.
  SetDialogHelpHook([&asked](const Dialog& d, std::uint16_t control) { asked.emplace_back(d.id(), control); });
  // Help does not close the dialog, so the script still needs the OK.
  dialogs_->Queue(DialogScript(kDlgIntegral).Press(kDidHelp).Press(kDidOk));
  EXPECT_EQ(RunDialog(0, library_, kDlgIntegral), kDidOk);
  SetDialogHelpHook(nullptr);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::make_pair(std::uint16_t{kDlgIntegral}, kDidHelp));
}

// F1 asks what the Help button asks; a dialog without one (About) asks for
// its own help, and a disabled Help button gives none.
TEST_F(ScriptedDialogs, F1DoesWhatTheHelpButtonDoes) {
  std::vector<std::pair<std::uint16_t, std::uint16_t>> asked;
  SetDialogHelpHook([&asked](const Dialog& d, std::uint16_t control) { asked.emplace_back(d.id(), control); });
  dialogs_->Queue(DialogScript(kDlgIntegral).HelpKey().Press(kDidOk));
  EXPECT_EQ(RunDialog(0, library_, kDlgIntegral), kDidOk);
  dialogs_->Queue(DialogScript(kDlgAbout).HelpKey().Press(kDidOk));
  EXPECT_EQ(RunDialog(0, library_, kDlgAbout), kDidOk);
  // This dialog is loaded but not run, so that its Help button can be disabled and UserHelp called
  // directly. The expected list below has no third entry for it.
  std::unique_ptr<Dialog> disabled = LoadDialog(library_, kDlgIntegral);
  ASSERT_NE(disabled, nullptr);
  disabled->Enable(kDidHelp, false);
  disabled->UserHelp();
  SetDialogHelpHook(nullptr);
  EXPECT_EQ(asked, (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{kDlgIntegral, kDidHelp}, {kDlgAbout, 0}}));
}

TEST(CliDialogs, EndWithTheDefaultButtonAndPrintNothing) {
  HMODULE library = 0;
  ASSERT_EQ(LoadResourceModule("DLLVntlD", library), kNoError);
  ScopedDialogService scope(std::make_unique<CliDialogService>());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  auto dialog = LoadDialog(library, kDlgErrors);
  ASSERT_TRUE(dialog);
  dialog->InsertItem(kCtlResultList, "line");
  // Without a script or a user, the run ends at once with the default button. The inserted line
  // must not show up in the captured output either.
  EXPECT_EQ(ProcessDialog(0, *dialog), kDidOk);
  EXPECT_EQ(RunDialog(0, library, 4711), kDidError) << "no such template";
  // A procedure that refuses OK leaves the dialog with Cancel.
  EXPECT_EQ(
      RunDialog(0, library, kDlgExportOptions,
                [](Dialog&, const DialogEvent& e) { return e.kind == DialogEvent::Kind::kCommand && e.id == kDidOk; }),
      kDidCancel);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  FreeResourceModule(library);
}

}  // namespace
}  // namespace vantrel::platform
