// Identifiers of the setup program: its dialogs, controls, strings, pictures
// and the messages between the worker and the progress dialog (numbers in
// ids/setup.h).
#pragma once
#include <cstdint>

#include "ids/controls.h"
#include "ids/setup.h"

namespace vantrel::setup {

using ids::setup::kGermanOffset;

// Dialogs.
using ids::setup::kDlgChoice;
using ids::setup::kDlgDirectory;
using ids::setup::kDlgInstallProgress;
using ids::setup::kDlgLanguage;
using ids::setup::kDlgUninstallProgress;

// Controls.
using ids::kDidCancel;  // also "~EXIT", "~Stop" and leaving setup
using ids::kDidOk;
using ids::setup::kBtnDeinstall;
using ids::setup::kBtnEnglish;
using ids::setup::kBtnGerman;
using ids::setup::kBtnInstall;
using ids::setup::kFieldDirectory;
using ids::setup::kSliderProgress;
using ids::setup::kTextStatus;
// Controls nobody addresses still need ids of their own.
using ids::setup::kBitmapLogo;
using ids::setup::kTextInfo;
using ids::setup::kTextInfoGerman;

// The slider's increments and the steps that fill it.
inline constexpr long kSliderIncrements = 100;
inline constexpr long kProgressSteps = 14;

// Messages of the worker to the progress dialog.
using ids::setup::SETUPERROR;
using ids::setup::SETUPNOSTOP;
using ids::setup::SETUPPROGRESS;

// Strings (English ids).
using ids::setup::kStrCannotCleanProfile;
using ids::setup::kStrCannotCopy;
using ids::setup::kStrCannotCreateObject;
using ids::setup::kStrCannotDelete;
using ids::setup::kStrCannotDeleteObject;
using ids::setup::kStrCannotOpenProfile;
using ids::setup::kStrCannotSetupProfile;
using ids::setup::kStrCleaningProfile;
using ids::setup::kStrCopying;
using ids::setup::kStrCreatingIni;
using ids::setup::kStrDeinstallBreak;
using ids::setup::kStrDeinstallComplete;
using ids::setup::kStrDeinstallError;
using ids::setup::kStrDeinstallRequestEnd;
using ids::setup::kStrDeinstallRequestStart;
using ids::setup::kStrDeinstallRequestTitle;
using ids::setup::kStrDeinstallTitle;
using ids::setup::kStrDeleting;
using ids::setup::kStrDeletingProfiles;
using ids::setup::kStrDesktopObjects;
using ids::setup::kStrDirectoryNotCreated;
using ids::setup::kStrError;
using ids::setup::kStrExistingVersionEnd;
using ids::setup::kStrExistingVersionStart;
using ids::setup::kStrInstallBreak;
using ids::setup::kStrInstallComplete;
using ids::setup::kStrInstallError;
using ids::setup::kStrInstallTitle;
using ids::setup::kStrInvalidDirectory;
using ids::setup::kStrRemovingObject;
using ids::setup::kStrUpdatingProfile;
// Our own: the program could not be copied or deleted; the folder follows.
using ids::setup::kStrDeinstallIncomplete;
using ids::setup::kStrInstallIncomplete;
using ids::setup::kStrNotAnInstallation;
using ids::setup::kStrOutOfMemory;
// No text of the table: a message that shows only its appended text.
using ids::setup::kStrNone;

// Pictures.
using ids::setup::kBmpEnglish;
using ids::setup::kBmpGerman;
using ids::setup::kBmpLogo;
using ids::setup::kPtrDeinstall;
using ids::setup::kPtrInstall;
using ids::setup::kPtrLeave;
using ids::setup::kPtrSetup;

// Message-box styles setup uses.
inline constexpr std::uint32_t kStyleError = 0x0040;
inline constexpr std::uint32_t kStyleInformation = 0x0030;
inline constexpr std::uint32_t kStyleQuestion = 0x0014;

}  // namespace vantrel::setup
