// Ids of the setup program's own resources: its dialogs, controls, strings,
// pictures and the messages between the worker and the progress dialog.
// Dialog and string ids are the English ones; the German ones are
// kGermanOffset above.
#pragma once
#include <cstdint>

namespace vantrel::ids::setup {

inline constexpr std::uint32_t kGermanOffset = 700;

// Dialogs.
inline constexpr std::uint32_t kDlgLanguage = 301;  // the same for both languages
inline constexpr std::uint32_t kDlgChoice = 302;
inline constexpr std::uint32_t kDlgDirectory = 303;
inline constexpr std::uint32_t kDlgInstallProgress = 304;
inline constexpr std::uint32_t kDlgUninstallProgress = 305;

// Controls besides OK and Cancel (ids/controls.h).
inline constexpr std::uint16_t kBtnEnglish = 12390;
inline constexpr std::uint16_t kBtnGerman = 12392;
inline constexpr std::uint16_t kBtnInstall = 12399;
inline constexpr std::uint16_t kBtnDeinstall = 12400;
inline constexpr std::uint16_t kFieldDirectory = 12408;
inline constexpr std::uint16_t kSliderProgress = 12420;
inline constexpr std::uint16_t kTextStatus = 12421;
// Controls nobody addresses still need ids of their own.
inline constexpr std::uint16_t kTextInfo = 101;
inline constexpr std::uint16_t kTextInfoGerman = 102;
inline constexpr std::uint16_t kBitmapLogo = 103;

// Messages of the worker to the progress dialog.
inline constexpr std::uint32_t SETUPPROGRESS = 4097;  // mp1: step number; the text waits in the dialog's mailbox
inline constexpr std::uint32_t SETUPERROR = 4098;  // mp1: MakeLong(title id, text id); mp2: const std::string* appended
inline constexpr std::uint32_t SETUPNOSTOP = 4099;  // disables "~Stop" from the worker

// Strings (English ids).
inline constexpr std::uint32_t kStrError = 1;
inline constexpr std::uint32_t kStrCannotOpenProfile = 2;
inline constexpr std::uint32_t kStrDeinstallRequestTitle = 3;
inline constexpr std::uint32_t kStrDeinstallRequestStart = 4;
inline constexpr std::uint32_t kStrDeinstallRequestEnd = 5;
inline constexpr std::uint32_t kStrInstallTitle = 6;
inline constexpr std::uint32_t kStrExistingVersionStart = 7;
inline constexpr std::uint32_t kStrExistingVersionEnd = 8;
inline constexpr std::uint32_t kStrInvalidDirectory = 9;
inline constexpr std::uint32_t kStrDirectoryNotCreated = 10;
inline constexpr std::uint32_t kStrCreatingIni = 11;
inline constexpr std::uint32_t kStrUpdatingProfile = 12;
inline constexpr std::uint32_t kStrCopying = 13;
inline constexpr std::uint32_t kStrInstallComplete = 14;
inline constexpr std::uint32_t kStrDesktopObjects = 15;
inline constexpr std::uint32_t kStrInstallBreak = 16;
inline constexpr std::uint32_t kStrDeleting = 17;
inline constexpr std::uint32_t kStrDeinstallComplete = 18;
inline constexpr std::uint32_t kStrRemovingObject = 19;
inline constexpr std::uint32_t kStrDeinstallBreak = 20;
inline constexpr std::uint32_t kStrDeinstallTitle = 21;
inline constexpr std::uint32_t kStrDeletingProfiles = 22;
inline constexpr std::uint32_t kStrCleaningProfile = 23;
inline constexpr std::uint32_t kStrInstallError = 24;
inline constexpr std::uint32_t kStrCannotCopy = 25;
inline constexpr std::uint32_t kStrCannotCreateObject = 26;
inline constexpr std::uint32_t kStrCannotSetupProfile = 27;
inline constexpr std::uint32_t kStrDeinstallError = 28;
inline constexpr std::uint32_t kStrCannotDelete = 29;
inline constexpr std::uint32_t kStrCannotDeleteObject = 30;
inline constexpr std::uint32_t kStrCannotCleanProfile = 31;
// Our own: the program could not be copied or deleted; the folder follows.
inline constexpr std::uint32_t kStrInstallIncomplete = 32;
inline constexpr std::uint32_t kStrDeinstallIncomplete = 33;
// Our own: the folder to uninstall holds no installation of ours; it follows.
inline constexpr std::uint32_t kStrNotAnInstallation = 34;
// Our own: memory ran out.
inline constexpr std::uint32_t kStrOutOfMemory = 35;
// No text of the table: a message that shows only its appended text.
inline constexpr std::uint32_t kStrNone = 0;

// Pictures.
inline constexpr std::uint32_t kBmpEnglish = 701;
inline constexpr std::uint32_t kBmpGerman = 702;
inline constexpr std::uint32_t kBmpLogo = 703;
inline constexpr std::uint32_t kPtrSetup = 801;
inline constexpr std::uint32_t kPtrInstall = 802;
inline constexpr std::uint32_t kPtrDeinstall = 803;
inline constexpr std::uint32_t kPtrLeave = 804;

}  // namespace vantrel::ids::setup
