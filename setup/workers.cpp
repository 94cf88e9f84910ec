#include "setup/workers.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "ids/setup.h"
#include "platform/desktop_object.h"
#include "resources/languages.h"
#include "setup/file_copy.h"
#include "setup/install_files.h"
#include "setup/install_manifest.h"
#include "setup/setup_resources.h"

namespace vantrel::setup {

namespace {

// The picture of the menu entry: setup's own pointer 801.
std::span<const unsigned char> EntryIcon() {
  const VantrelBinaryResource* icon = platform::FindPointer(SetupModule(), ids::setup::kPtrSetup);
  return icon == nullptr ? std::span<const unsigned char>() : std::span(icon->data, icon->size);
}

std::string ProgramObjectSetupString(const std::string& target) {
  return "EXENAME=" + platform::SetupStringValue(JoinPath(target, kInstallFiles[0])) +
         ";OBJECTID=" + std::string(kObjectId) + ";STARTUPDIR=" + platform::SetupStringValue(target);
}

}  // namespace

void InstallWorker(PROGRESSPARAMS& params) {
  ProgressReporter report(params);
  const std::string copying = report.Text(ids::setup::kStrCopying);
  std::int16_t counter = 0;

  // What an earlier run killed while copying left behind.
  RemoveLeftoverCopies(params.targetFolder);
  // What the uninstall may delete again: the files of an earlier install
  // into this folder, what this run copies, and the key file the program
  // makes.
  std::vector<std::string> installed = ReadInstallManifest(params.targetFolder).value_or(std::vector<std::string>{});
  auto listInstalled = [&installed](std::string_view name) {
    if (std::find(installed.begin(), installed.end(), name) == installed.end()) installed.emplace_back(name);
  };
  listInstalled(kKeyFile);

  // False when the copy was stopped.
  auto copy = [&](std::string_view name) {
    ++counter;
    report.Progress(copying + std::string(name), counter);
    const CopyResult result =
        CopyFileStoppable(JoinPath(params.sourceFolder, name), JoinPath(params.targetFolder, name), params.stop);
    if (result == CopyResult::kFailed) {
      report.Error(ids::setup::kStrInstallError, ids::setup::kStrCannotCopy, std::string(name));
      if (IsProgramFile(name)) params.incomplete = true;
    }
    return result != CopyResult::kStopped && !report.Stopped();
  };

  // Installed where it was unpacked, nothing is copied: the files there are
  // the installation.
  const bool elsewhere = params.sourceFolder != params.targetFolder;
  for (std::string_view name : kInstallFiles) {
    if (elsewhere && !copy(name)) return;
    if (::access(JoinPath(params.targetFolder, name).c_str(), F_OK) == 0) listInstalled(name);
  }
  // Also when both folders are the same: the copy then finds the file
  // itself there and leaves it alone.
  if (!copy(kSetupProgramFile)) return;
  // Without the manifest the uninstall would refuse the folder.
  if (!params.incomplete && !WriteInstallManifest(params.targetFolder, installed)) {
    report.Error(ids::setup::kStrInstallError, ids::setup::kStrCannotCopy, std::string(kManifestFile));
    params.incomplete = true;
  }
  // Without the program an entry would start nothing, and the profile would
  // name a folder without Vantrel in it.
  if (params.incomplete) {
    report.Finish();
    return;
  }

  ++counter;
  report.Progress(report.Text(ids::setup::kStrDesktopObjects), counter);
  if (!platform::CreateObject(platform::kProgramClass, kObjectTitle, ProgramObjectSetupString(params.targetFolder),
                              platform::kDesktopLocation, platform::CreateObjectOption::kReplaceIfExists, EntryIcon()))
    report.Error(ids::setup::kStrInstallError, ids::setup::kStrCannotCreateObject, {});

  if (!report.DisableStop()) return;
  report.Progress(report.Text(ids::setup::kStrUpdatingProfile), counter);
  platform::Profile* profile = params.profile;
  const lang::Language* chosen = &lang::Fallback();
  for (const lang::Language& language : lang::Languages())
    if (language.setupOffset == params.languageOffset) chosen = &language;
  const std::string language = std::to_string(chosen->value);
  if (profile == nullptr || !profile->WriteString(kProfileApplication, kKeyWorkingPath, params.targetFolder))
    report.Error(ids::setup::kStrInstallError, ids::setup::kStrCannotSetupProfile, {});
  if (profile == nullptr || !profile->WriteString(kProfileApplication, kKeyVersion, kInstalledVersion))
    report.Error(ids::setup::kStrInstallError, ids::setup::kStrCannotSetupProfile, {});
  if (profile == nullptr || !profile->WriteString(kProfileApplication, kKeyLanguage, language))
    report.Error(ids::setup::kStrInstallError, ids::setup::kStrCannotSetupProfile, {});
  report.Finish();
}

void UninstallWorker(PROGRESSPARAMS& params) {
  ProgressReporter report(params);
  const std::string deleting = report.Text(ids::setup::kStrDeleting);
  std::int16_t counter = 0;

  // Only what the install listed: the sequence has checked that the folder
  // holds an installation of ours.
  const auto listed = [&params](std::string_view name) {
    return std::find(params.installedFiles.begin(), params.installedFiles.end(), name) != params.installedFiles.end();
  };
  // False when the user broke off; a file the install did not list stays.
  auto remove = [&](std::string_view name, std::string stepText) {
    if (!listed(name)) return true;
    ++counter;
    report.Progress(std::move(stepText), counter);
    if (::unlink(JoinPath(params.sourceFolder, name).c_str()) != 0) {
      // A file that is gone already is no hindrance.
      if (errno != ENOENT && IsProgramFile(name)) params.incomplete = true;
      report.Error(ids::setup::kStrDeinstallError, ids::setup::kStrCannotDelete, std::string(name));
    }
    return !report.Stopped();
  };

  // The program goes last of the files, and only when the rest of it is
  // gone, so that a run that could not finish leaves a folder that the next
  // run still knows as ours.
  for (std::size_t i = 1; i < kInstallFiles.size(); ++i)
    if (!remove(kInstallFiles[i], deleting + std::string(kInstallFiles[i]))) return;
  if (!params.incomplete && !remove(kInstallFiles[0], deleting + std::string(kInstallFiles[0]))) return;
  if (!remove(kKeyFile, report.Text(ids::setup::kStrDeletingProfiles))) return;
  RemoveLeftoverCopies(params.sourceFolder);
  if (!params.incomplete) ::unlink(JoinPath(params.sourceFolder, kManifestFile).c_str());
  // The program is still there: keep what starts it and what lets setup
  // find it again.
  if (params.incomplete) {
    report.Finish();
    return;
  }

  ++counter;
  report.Progress(report.Text(ids::setup::kStrRemovingObject), counter);
  if (!platform::DestroyObject(kObjectId))
    report.Error(ids::setup::kStrDeinstallError, ids::setup::kStrCannotDeleteObject, {});

  if (!report.DisableStop()) return;
  report.Progress(report.Text(ids::setup::kStrCleaningProfile), counter);
  if (params.profile == nullptr || !params.profile->DeleteApplication(kProfileApplication))
    report.Error(ids::setup::kStrDeinstallError, ids::setup::kStrCannotCleanProfile, {});
  report.Finish();
}

}  // namespace vantrel::setup
