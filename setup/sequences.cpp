#include "setup/sequences.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "common/bounded_text.h"
#include "platform/dialog.h"
#include "platform/resource_module.h"
#include "setup/install_files.h"
#include "setup/install_manifest.h"
#include "setup/progress.h"
#include "setup/setup_ids.h"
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
  return SetupMessage(kDesktopWindow, titleId + context.languageOffset,
                      textId == kStrNone ? kStrNone : textId + context.languageOffset, appended, style);
}

// The current folder as the system reports it; "/" stays "/".
std::string CurrentFolder() {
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
        workerFailed = std::current_exception();
        platform::PostCommand(params.dialog, kDidOk);  // ends the dialog as the worker's last step would
      }
      params.MarkFinished();
    });
  } catch (const std::system_error& error) {
    startError = error.what();
    return platform::kDidError;
  }

  std::uint32_t result = platform::ProcessDialog(kDesktopWindow, *dialog);
  if (result != kDidOk) {
    if (dialog->IsEnabled(kDidCancel)) {
      // A user break: the worker ends at its next check; what it still
      // reports goes nowhere.
      params.stop.store(true);
      window.reset();
    } else {
      // Closed while the last step ran, which cannot be broken off.
      result = kDidOk;
    }
  }
  while (!params.WaitFinished(10)) platform::DispatchPostedMessages();
  thread.join();
  // The worker's last posts die with the window.
  window.reset();
  platform::DispatchPostedMessages();
  if (workerFailed) std::rethrow_exception(workerFailed);
  return result;
}

platform::DialogProcedure DirectoryProcedure(const std::string& proposal) {
  return [proposal](platform::Dialog& dialog, const platform::DialogEvent& event) {
    if (event.kind != platform::DialogEvent::Kind::kInit) return false;
    dialog.SetTextLimit(kFieldDirectory, kMaxText);
    dialog.SetText(kFieldDirectory, proposal.empty() ? ExpandTarget(dialog.Text(kFieldDirectory)) : proposal);
    return true;
  };
}

// The titles and texts that end an install or uninstall run.
struct RunTexts {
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
  const std::uint32_t result = RunWithProgress(context, dialogId, params, worker, startError);
  if (result == platform::kDidError) Message(context, texts.errorTitle, kStrNone, startError, kStyleError);
  else if (result == kDidOk && params.incomplete)
    Message(context, texts.errorTitle, texts.incomplete, folder, kStyleError);
  else Message(context, texts.title, result == kDidOk ? texts.complete : texts.userBreak, {}, kStyleInformation);
}

}  // namespace

std::string ExpandTarget(const std::string& typed) {
  if (typed != "~" && typed.rfind("~/", 0) != 0) return typed;
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return typed;
  return std::string(home) + typed.substr(1);
}

void InstallSequence(SetupContext& context, const std::string& installedFolder, const std::string& installedVersion) {
  std::string proposal;
  if (!installedFolder.empty()) {
    const std::string appended = installedFolder + ", v" + installedVersion + Text(context, kStrExistingVersionEnd);
    if (Message(context, kStrInstallTitle, kStrExistingVersionStart, appended, kStyleQuestion) != kMbidYes) return;
    proposal = installedFolder;
  }

  for (;;) {
    std::unique_ptr<platform::Dialog> dialog =
        platform::LoadDialog(SetupModule(), kDlgDirectory + context.languageOffset, DirectoryProcedure(proposal));
    if (!dialog || platform::ProcessDialog(kDesktopWindow, *dialog) != kDidOk) return;
    // Taken as typed: no shell and no expansion but the home folder's "~/".
    const std::string entered = ExpandTarget(dialog->Text(kFieldDirectory));
    dialog.reset();
    if (::chdir(entered.c_str()) == 0) break;
    if (::mkdir(entered.c_str(), 0755) == 0 && ::chdir(entered.c_str()) == 0) break;
    Message(context, kStrInvalidDirectory, kStrDirectoryNotCreated, {}, kStyleError);
  }

  PROGRESSPARAMS params;
  params.sourceFolder = context.sourceFolder;
  params.targetFolder = CurrentFolder();
  params.languageOffset = context.languageOffset;
  params.profile = context.profile;
  RunAndReport(context, kDlgInstallProgress, params, InstallWorker,
               {kStrInstallError, kStrInstallTitle, kStrInstallComplete, kStrInstallBreak, kStrInstallIncomplete},
               params.targetFolder);
}

void UninstallSequence(SetupContext& context, const std::string& installedFolder) {
  // A relative, foreign or emptied folder: deleting there would cost the
  // user files that were never ours, and the profile would lose the real one.
  std::optional<std::vector<std::string>> installed = ReadInstallManifest(installedFolder);
  if (!installed) {
    Message(context, kStrDeinstallError, kStrNotAnInstallation, installedFolder, kStyleError);
    return;
  }
  const std::string appended = installedFolder + Text(context, kStrDeinstallRequestEnd);
  if (Message(context, kStrDeinstallRequestTitle, kStrDeinstallRequestStart, appended, kStyleQuestion) != kMbidYes) {
    Message(context, kStrDeinstallTitle, kStrDeinstallBreak, {}, kStyleInformation);
    return;
  }
  PROGRESSPARAMS params;
  params.sourceFolder = installedFolder;
  params.installedFiles = std::move(*installed);
  params.languageOffset = context.languageOffset;
  params.profile = context.profile;
  RunAndReport(
      context, kDlgUninstallProgress, params, UninstallWorker,
      {kStrDeinstallError, kStrDeinstallTitle, kStrDeinstallComplete, kStrDeinstallBreak, kStrDeinstallIncomplete},
      installedFolder);
}

void RunSetupSequence(SetupContext& context) {
  const lang::Language* language = LanguageOfButton(platform::RunDialog(kDesktopWindow, SetupModule(), kDlgLanguage));
  if (language == nullptr) return;
  context.languageOffset = language->setupOffset;
  if (context.languageChosen) context.languageChosen(language->value);

  std::unique_ptr<platform::Profile> opened;
  if (context.profile == nullptr) {
    opened = platform::OpenUserProfile();
    if (!opened) {
      Message(context, kStrError, kStrCannotOpenProfile, {}, kStyleError);
      return;
    }
    context.profile = opened.get();
  }
  const std::string installedFolder = CutText(context.profile->QueryString(kProfileApplication, kKeyWorkingPath, ""));
  const std::string installedVersion = context.profile->QueryString(kProfileApplication, kKeyVersion, "???");

  const std::uint32_t choice =
      platform::RunDialog(kDesktopWindow, SetupModule(), kDlgChoice + context.languageOffset,
                          [&installedFolder](platform::Dialog& dialog, const platform::DialogEvent& event) {
                            if (event.kind != platform::DialogEvent::Kind::kInit) return false;
                            if (installedFolder.empty()) dialog.Enable(kBtnDeinstall, false);
                            return true;
                          });
  if (choice == kBtnInstall) InstallSequence(context, installedFolder, installedVersion);
  else if (choice == kBtnDeinstall) UninstallSequence(context, installedFolder);

  if (opened) {
    opened->Close();
    context.profile = nullptr;
  }
}

}  // namespace vantrel::setup
