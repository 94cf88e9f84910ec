/*
 * Leads the user through setup with modal dialogs on the calling thread. RunSetupSequence settles
 * the language first, because its offset is added to the ids of the later dialogs and texts, then
 * reads the profile and passes on to InstallSequence or UninstallSequence. Each of these asks its
 * questions, fills a PROGRESSPARAMS on its own stack and gives it to RunAndReport. That runs the
 * worker through RunWithProgress and shows one closing message. A started worker is joined before
 * RunWithProgress returns, since it works on those stack objects.
 */
#include "setup/sequences.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "common/bounded_text.h"
#include "ids/controls.h"
#include "ids/setup.h"
#include "platform/dialog.h"
#include "platform/msgbox.h"
#include "platform/resource_module.h"
#include "setup/install_files.h"
#include "setup/install_manifest.h"
#include "setup/progress.h"
#include "setup/setup_message.h"
#include "setup/setup_resources.h"
#include "setup/setup_tables.h"
#include "setup/workers.h"

namespace vantrel::setup {

namespace {

using platform::kDesktopWindow;

constexpr std::uint32_t kMbidYes = 6;

std::string Text(const SetupContext& context, std::uint32_t id) {
  return platform::LoadResourceString(SetupModule(), id + context.languageOffset);
}

std::uint32_t Message(const SetupContext& context, std::uint32_t titleId, std::uint32_t textId,
                      std::string_view appended, std::uint32_t style) {
  // kStrNone marks the absence of a text and must go through unshifted; with an offset added it
  // would no longer be recognised.
  return SetupMessage(kDesktopWindow, titleId + context.languageOffset,
                      textId == ids::setup::kStrNone ? ids::setup::kStrNone : textId + context.languageOffset, appended,
                      style);
}

// The current folder as the system reports it; "/" stays "/".
std::string CurrentFolder() {
  // The error_code form reports failure as an empty string instead of throwing.
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  return ec ? std::string() : folder.string();
}

// Runs the progress dialog while the worker works. Returns the dialog's
// result; on a worker that cannot start, kDidError with the reason.
std::uint32_t RunWithProgress(SetupContext& context, std::uint32_t dialogId, PROGRESSPARAMS& params,
                              void (*worker)(PROGRESSPARAMS&), std::string& startError) {
  std::unique_ptr<platform::Dialog> dialog =
      platform::LoadDialog(SetupModule(), dialogId + context.languageOffset, ProgressDialogProcedure(params));
  if (!dialog) {
    startError = "dialog " + std::to_string(dialogId + context.languageOffset);
    return platform::kDidError;
  }
  // Made before the thread starts, so the worker finds a valid handle in params.dialog from its
  // first post on. Being declared after the dialog, it is also destroyed before it on every
  // return.
  auto window = std::make_unique<ProgressWindow>(*dialog, params);
  params.dialog = window->Handle();

  std::thread thread;
  // Memory that runs out in the worker ends the run as it would here.
  std::exception_ptr workerFailed;
  try {
    thread = context.startThread([&params, worker, &workerFailed] {
      try {
        worker(params);
      } catch (...) {
        // An exception that leaves a thread function ends the whole process, so it is kept here
        // and thrown again on the main thread after the join.
        workerFailed = std::current_exception();
        platform::PostCommand(params.dialog, ids::kDidOk);  // ends the dialog as the worker's last step would
      }
      // Reached on success and on failure alike. The wait loop on the main thread ends only
      // through this call.
      params.MarkFinished();
    });
  } catch (const std::system_error& error) {
    // No thread exists at this point, so there is nothing to stop or join.
    startError = error.what();
    return platform::kDidError;
  }

  std::uint32_t result = platform::ProcessDialog(kDesktopWindow, *dialog);
  if (result != ids::kDidOk) {
    // The state of the Cancel button tells whether the work can still be broken off; the dialog's
    // result alone does not.
    if (dialog->IsEnabled(ids::kDidCancel)) {
      // A user break: the worker ends at its next check; what it still
      // reports goes nowhere.
      params.stop.store(true);
      window.reset();
    } else {
      // Closed while the last step ran, which cannot be broken off.
      result = ids::kDidOk;
    }
  }
  while (!params.WaitFinished(10)) platform::DispatchPostedMessages();
  // The worker has already marked itself finished, so this wait is short. Joining straight away
  // would leave posted messages undispatched for as long as the worker still runs.
  thread.join();
  // The worker's last posts die with the window.
  window.reset();
  platform::DispatchPostedMessages();
  // Must come after the join: unwinding past a thread that is still joinable would terminate the
  // process.
  if (workerFailed) std::rethrow_exception(workerFailed);
  return result;
}

// The proposal is captured by value, so the returned procedure does not depend on the caller's
// string.
platform::DialogProcedure DirectoryProcedure(const std::string& proposal) {
  return [proposal](platform::Dialog& dialog, const platform::DialogEvent& event) {
    if (event.kind != platform::DialogEvent::Kind::kInit) return false;
    dialog.SetTextLimit(ids::setup::kFieldDirectory, kMaxText);
    // Without a proposal the template's own text is expanded: "~/Vantrel" shows as
    // "/home/me/Vantrel" when HOME is "/home/me".
    dialog.SetText(ids::setup::kFieldDirectory,
                   proposal.empty() ? ExpandTarget(dialog.Text(ids::setup::kFieldDirectory)) : proposal);
    return true;
  };
}

// The titles and texts that end an install or uninstall run.
struct RunTexts {
  // These ids carry no language offset; Message adds it. The callers fill the struct by position,
  // so reordering the fields would swap messages without a compile error.
  std::uint32_t errorTitle;
  std::uint32_t title;
  std::uint32_t complete;
  std::uint32_t userBreak;
  std::uint32_t incomplete;  // the program could not be copied or deleted
};

// Runs the worker under its progress dialog and says how it ended; `folder`
// is the one an incomplete run names.
void RunAndReport(SetupContext& context, std::uint32_t dialogId, PROGRESSPARAMS& params,
                  void (*worker)(PROGRESSPARAMS&), const RunTexts& texts, const std::string& folder) {
  std::string startError;
  // The incomplete flag is looked at only when the result is OK, so a user break is reported as a
  // break even if the worker has set the flag as well.
  const std::uint32_t result = RunWithProgress(context, dialogId, params, worker, startError);
  if (result == platform::kDidError)
    Message(context, texts.errorTitle, ids::setup::kStrNone, startError, platform::kMbIconCritical);
  else if (result == ids::kDidOk && params.incomplete)
    Message(context, texts.errorTitle, texts.incomplete, folder, platform::kMbIconCritical);
  else
    Message(context, texts.title, result == ids::kDidOk ? texts.complete : texts.userBreak, {},
            platform::kMbIconInformation);
}

}  // namespace

std::string ExpandTarget(const std::string& typed) {
  // The rfind from position 0 matches only at the start, so "~other/v" stays as typed. Cutting
  // just the tilde keeps the slash: with HOME "/home/me", "~/v" becomes "/home/me/v". If HOME is
  // unset or empty, the tilde is left in place.
  if (typed != "~" && typed.rfind("~/", 0) != 0) return typed;
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return typed;
  return std::string(home) + typed.substr(1);
}

void InstallSequence(SetupContext& context, const std::string& installedFolder, const std::string& installedVersion) {
  std::string proposal;
  if (!installedFolder.empty()) {
    const std::string appended =
        installedFolder + ", v" + installedVersion + Text(context, ids::setup::kStrExistingVersionEnd);
    // Any answer but Yes leaves before a folder is asked for. After Yes, the old folder becomes
    // the proposal.
    if (Message(context, ids::setup::kStrInstallTitle, ids::setup::kStrExistingVersionStart, appended,
                (platform::kMbIconQuestion | platform::kMbYesNo)) != kMbidYes)
      return;
    proposal = installedFolder;
  }

  for (;;) {
    std::unique_ptr<platform::Dialog> dialog = platform::LoadDialog(
        SetupModule(), ids::setup::kDlgDirectory + context.languageOffset, DirectoryProcedure(proposal));
    // Cancel and a dialog that cannot be loaded both leave here; otherwise the loop repeats until
    // a folder can be entered.
    if (!dialog || platform::ProcessDialog(kDesktopWindow, *dialog) != ids::kDidOk) return;
    // Taken as typed: no shell and no expansion but the home folder's "~/".
    const std::string entered = ExpandTarget(dialog->Text(ids::setup::kFieldDirectory));
    dialog.reset();
    if (::chdir(entered.c_str()) == 0) break;
    // Creates the last part of the path only: "/a/b" fails if "/a" does not exist, and the user is
    // asked again. An empty entry fails both calls and ends up at the same message.
    if (::mkdir(entered.c_str(), 0755) == 0 && ::chdir(entered.c_str()) == 0) break;
    Message(context, ids::setup::kStrInvalidDirectory, ids::setup::kStrDirectoryNotCreated, {},
            platform::kMbIconCritical);
  }

  PROGRESSPARAMS params;
  params.sourceFolder = context.sourceFolder;
  // Read back after the chdir, so a relative entry such as "apps" reaches the worker as a full
  // path.
  params.targetFolder = CurrentFolder();
  params.languageOffset = context.languageOffset;
  params.profile = context.profile;
  RunAndReport(context, ids::setup::kDlgInstallProgress, params, InstallWorker,
               {ids::setup::kStrInstallError, ids::setup::kStrInstallTitle, ids::setup::kStrInstallComplete,
                ids::setup::kStrInstallBreak, ids::setup::kStrInstallIncomplete},
               params.targetFolder);
}

void UninstallSequence(SetupContext& context, const std::string& installedFolder) {
  // A relative, foreign or emptied folder: deleting there would cost the
  // user files that were never ours, and the profile would lose the real one.
  std::optional<std::vector<std::string>> installed = ReadInstallManifest(installedFolder);
  if (!installed) {
    Message(context, ids::setup::kStrDeinstallError, ids::setup::kStrNotAnInstallation, installedFolder,
            platform::kMbIconCritical);
    return;
  }
  const std::string appended = installedFolder + Text(context, ids::setup::kStrDeinstallRequestEnd);
  // Unlike the question in InstallSequence, a refusal here is confirmed with the break message.
  if (Message(context, ids::setup::kStrDeinstallRequestTitle, ids::setup::kStrDeinstallRequestStart, appended,
              (platform::kMbIconQuestion | platform::kMbYesNo)) != kMbidYes) {
    Message(context, ids::setup::kStrDeinstallTitle, ids::setup::kStrDeinstallBreak, {}, platform::kMbIconInformation);
    return;
  }
  PROGRESSPARAMS params;
  // For an uninstall the source is the installed folder itself; no target folder is set.
  params.sourceFolder = installedFolder;
  // The list comes from the manifest check above and is moved, so installed must not be used after
  // this.
  params.installedFiles = std::move(*installed);
  params.languageOffset = context.languageOffset;
  params.profile = context.profile;
  RunAndReport(context, ids::setup::kDlgUninstallProgress, params, UninstallWorker,
               {ids::setup::kStrDeinstallError, ids::setup::kStrDeinstallTitle, ids::setup::kStrDeinstallComplete,
                ids::setup::kStrDeinstallBreak, ids::setup::kStrDeinstallIncomplete},
               installedFolder);
}

void RunSetupSequence(SetupContext& context) {
  const lang::Language* language =
      LanguageOfButton(platform::RunDialog(kDesktopWindow, SetupModule(), ids::setup::kDlgLanguage));
  // Leaving the language dialog gives no language; the run ends before the profile is opened.
  if (language == nullptr) return;
  context.languageOffset = language->setupOffset;
  if (context.languageChosen) context.languageChosen(language->value);

  std::unique_ptr<platform::Profile> opened;
  // A profile already in the context belongs to the caller and is left open. Only one opened here
  // is closed at the end.
  if (context.profile == nullptr) {
    opened = platform::OpenUserProfile();
    if (!opened) {
      Message(context, ids::setup::kStrError, ids::setup::kStrCannotOpenProfile, {}, platform::kMbIconCritical);
      return;
    }
    context.profile = opened.get();
  }
  // An empty path stands for "nothing installed": it disables the uninstall button below and makes
  // InstallSequence skip its question about the existing version.
  const std::string installedFolder = CutText(context.profile->QueryString(kProfileApplication, kKeyWorkingPath, ""));
  const std::string installedVersion = context.profile->QueryString(kProfileApplication, kKeyVersion, "???");

  const std::uint32_t choice =
      platform::RunDialog(kDesktopWindow, SetupModule(), ids::setup::kDlgChoice + context.languageOffset,
                          [&installedFolder](platform::Dialog& dialog, const platform::DialogEvent& event) {
                            if (event.kind != platform::DialogEvent::Kind::kInit) return false;
                            if (installedFolder.empty()) dialog.Enable(ids::setup::kBtnDeinstall, false);
                            return true;
                          });
  // Any other result, such as Cancel, starts nothing but still reaches the closing of the profile
  // below.
  if (choice == ids::setup::kBtnInstall) InstallSequence(context, installedFolder, installedVersion);
  else if (choice == ids::setup::kBtnDeinstall) UninstallSequence(context, installedFolder);

  if (opened) {
    opened->Close();
    // The profile object dies with this function, so the context must not keep pointing at it.
    context.profile = nullptr;
  }
}

}  // namespace vantrel::setup
