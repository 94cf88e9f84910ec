// The settings' way into and out of the profiles at start-up and exit.
#include "settings/key_file.h"

#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <limits>

#include "common/bounded_text.h"
#include "platform/msgbox.h"
#include "platform/own_strings.h"
#include "platform/xdg_folders.h"
#include "resources/languages.h"

namespace vantrel::settings {
namespace {

// OK with the icon field 7 (critical and information bits together).
constexpr std::uint32_t kStyleOkCriticalInfo = platform::kMbOk | 0x0070;
constexpr std::uint32_t kStyleOkCritical = platform::kMbOk | platform::kMbIconCritical;

// The messages of the program's own string table that carry paths, which
// fill the text's "%s" in the order given.
void ShowOwnMessage(const APPINFO& info, std::uint32_t textId, std::uint32_t style,
                    std::initializer_list<std::string> paths) {
  platform::TSTRINGLIST args;
  // The list is a stack: the last one added fills the first "%s".
  for (auto path = std::rbegin(paths); path != std::rend(paths); ++path) args.ADDSTRING(*path);
  platform::ShowMessageBox(info.ANCHORBLOCK, platform::kOwnResources, 0, ids::kOwnError + info.STRINGOFFSET,
                           textId + info.STRINGOFFSET, nullptr, &args, 0, style);
}

// The folder the profile names when it is one; else the user's data folder,
// so that a plotter started from anywhere never writes into the current
// folder. "." only when there is neither.
std::string UsableWorkingPath(const std::string& stored) {
  if (platform::IsFolder(stored)) return stored;
  const std::string fallback = platform::MakeDefaultWorkingFolder();
  if (!fallback.empty()) return fallback;
  return stored.empty() ? std::string(".") : stored;
}

}  // namespace

bool ReadUserProfile(APPINFO& info) {
  auto profile = platform::OpenUserProfile();
  if (!profile) {
    // The program ends without a window; say why instead of vanishing.
    ShowOwnMessage(info, ids::kOwnCannotOpenProfile, kStyleOkCriticalInfo, {platform::UserProfilePath()});
    return false;
  }
  info.WORKINGPATH = CutText(UsableWorkingPath(CutText(profile->QueryString(kUserApplication, "WorkingPath", ""))));
  const std::int32_t fallback = lang::Fallback().value;
  const long language = profile->QueryInt(kUserApplication, "Language", fallback);
  const bool fits =
      language >= std::numeric_limits<std::int32_t>::min() && language <= std::numeric_limits<std::int32_t>::max();
  SetLanguage(info, fits ? static_cast<std::int32_t>(language) : fallback);
  const long logo = profile->QueryInt(kControlPanelApplication, "LogoDisplayTime", -1);
  info.LOGODISPLAYTIME = logo >= -1 && logo <= std::numeric_limits<std::int16_t>::max()
                             ? static_cast<std::int16_t>(logo)
                             : std::int16_t{-1};
  profile->Close();
  return true;
}

std::string BuildKeyFilePath(std::string_view workingPath) {
  std::string path(workingPath);
  path += '/';
  path += kKeyFileName;
  return path;
}

KeyFileLoad LoadKeyFile(TSETTINGS& settings, const APPINFO& info, const std::string& path,
                        platform::ProfileOpenMode mode) {
  std::error_code error;
  if (mode != platform::ProfileOpenMode::ReadOnly && !std::filesystem::exists(path, error) && !error) {
    // A first start: nothing to read is nothing wrong. The defaults go into
    // the new file at once, written whole; a folder that takes no file is
    // reported there.
    return SaveKeyFile(settings, info, path) ? KeyFileLoad::Created : KeyFileLoad::OpenFailed;
  }
  platform::ProfileStatus status = platform::ProfileStatus::Ok;
  std::string damagedCopy;
  auto profile = platform::Profile::Open(path, mode, &status, &damagedCopy);
  if (!profile) {
    if (status == platform::ProfileStatus::NotFound) return KeyFileLoad::NotFound;
    if (status == platform::ProfileStatus::Damaged && !damagedCopy.empty()) {
      // Moved aside: the program goes on with the defaults, and says so.
      ShowOwnMessage(info, ids::kOwnKeyFileDamaged, kStyleOkCriticalInfo, {path, damagedCopy});
      return KeyFileLoad::LoadFailed;
    }
    ShowOwnMessage(info, ids::kOwnCannotOpenProfile, kStyleOkCriticalInfo, {path});
    return KeyFileLoad::OpenFailed;
  }
  if (settings.LOAD(*profile)) {
    profile->Close();
    return KeyFileLoad::Loaded;
  }
  // The save at exit would replace what could not be read; keep it.
  bool kept = true;
  if (mode != platform::ProfileOpenMode::ReadOnly && !profile->Keys(kSettingsApplication).empty()) {
    damagedCopy = platform::KeepDamagedCopy(path);
    kept = !damagedCopy.empty();
  }
  profile->Close();
  if (!damagedCopy.empty()) {
    ShowOwnMessage(info, ids::kOwnKeyFileDamaged, kStyleOkCriticalInfo, {path, damagedCopy});
  } else {
    ShowOwnMessage(info, ids::kOwnCannotReadProfile, kStyleOkCriticalInfo, {path});
  }
  return kept ? KeyFileLoad::LoadFailed : KeyFileLoad::LoadFailedNotKept;
}

bool SaveKeyFile(const TSETTINGS& settings, const APPINFO& info, const std::string& path) {
  // The file appears only whole: a first run killed before this leaves none.
  auto profile = platform::Profile::Open(path, platform::ProfileOpenMode::CreateOnWrite);
  if (!profile) {
    ShowOwnMessage(info, ids::kOwnCannotOpenProfile, kStyleOkCriticalInfo, {path});
    return false;
  }
  // All five records reach the file in one replacement, or none does.
  profile->BeginBatch();
  const bool saved = settings.SAVE(*profile) && profile->CommitBatch();
  profile->Close();
  if (!saved) ShowOwnMessage(info, ids::kOwnErrorClosingProfile, kStyleOkCritical, {path});
  return saved;
}

void LoadSettings(TSETTINGS& settings, APPINFO& info) {
  info.KEYFILEPATH = BuildKeyFilePath(info.WORKINGPATH);
  // Saving at exit would overwrite settings that could neither be read nor
  // kept aside: leave the file alone then.
  const auto loaded = LoadKeyFile(settings, info, info.KEYFILEPATH, platform::ProfileOpenMode::CreateOnWrite);
  if (loaded == KeyFileLoad::LoadFailedNotKept) info.KEYFILEPATH.clear();
}

bool SaveSettings(const TSETTINGS& settings, const APPINFO& info) {
  if (info.KEYFILEPATH.empty()) return false;
  return SaveKeyFile(settings, info, info.KEYFILEPATH);
}

}  // namespace vantrel::settings
