// The texts of a language outside its library: plain structs of C strings
// that the engine, the platform, setup and vantrel-cli read without loading
// anything. Each language folder defines one ProgramTexts (program_texts.cpp);
// resources/languages.h lists the languages. Standard library only.
//
// Each table is one list of its texts; the struct and ForEachText are made
// from it, so that a table cannot lack a field the tests do not visit. A
// text left out of a language's table stays null.
#pragma once
#include <cstdint>

#include "ids/own_strings.h"
#include "ids/setup.h"

namespace vantrel::lang {

// clang-format off

// The parser's error texts: "Error 101 (pos. 5): Variable not found: "y"".
// Messages whose code carries an info end with the opening quotation mark.
#define VANTREL_ERROR_TEXTS(X)                                                                           \
  X(error) X(position) X(noError) X(varNotFound) X(badVarName) X(badHandle)                              \
  X(varExists) X(openBracket) X(closeBracket) X(divByZero) X(valueExpected) X(operatorExpected)          \
  X(unknownFunction) X(rendering) X(badFunctionCall) X(numberFormat) X(varNameTooLong) X(initialization) \
  X(badPowerBase) X(overflow) X(outOfRange) X(varInUse) X(negTrunc) X(badPower)                          \
  X(parser) X(cannotDerivate) X(unknown)

// The program's own strings (the table of platform::kOwnResources), by id.
#define VANTREL_OWN_TEXTS(X)                           \
  X(error, ids::kOwnError)                             \
  X(cannotOpenProfile, ids::kOwnCannotOpenProfile)     \
  X(cannotReadProfile, ids::kOwnCannotReadProfile)     \
  X(errorClosingProfile, ids::kOwnErrorClosingProfile) \
  X(errorOpeningLibrary, ids::kOwnErrorOpeningLibrary) \
  X(errorClosingLibrary, ids::kOwnErrorClosingLibrary) \
  X(errorCode, ids::kOwnErrorCode)                     \
  X(cannotWriteFile, ids::kOwnCannotWriteFile)         \
  X(rangeTooWide, ids::kOwnRangeTooWide)               \
  X(keyFileDamaged, ids::kOwnKeyFileDamaged)           \
  X(stepTooSmall, ids::kOwnStepTooSmall)

// The help window's own words; noSuchPanel has "%1" for the panel number.
#define VANTREL_HELP_WINDOW_TEXTS(X)                                         \
  X(contents) X(index) X(search) X(back) X(forward)                          \
  X(keyword) X(searchPrompt) X(nothingFound) X(panelNotFound) X(noSuchPanel)

// The buttons of the message boxes.
#define VANTREL_MESSAGE_BOX_TEXTS(X)                                \
  X(ok) X(cancel) X(abort) X(retry) X(ignore) X(yes) X(no) X(enter)

// vantrel-cli's report words (analyze, intersect, integral, table).
#define VANTREL_REPORT_TEXTS(X)                                                         \
  X(xRange) X(to) X(values) X(roots) X(turningPoints) X(saddlePoints)                   \
  X(maximum) X(minimum) X(undecided) X(noSecondDerivative) X(notSearched) X(everywhere) \
  X(integralFrom) X(integralTo) X(failedSamples) X(intersections) X(error)

// Setup's string table, by id (the language's setup offset is added).
#define VANTREL_SETUP_STRINGS(X)                                  \
  X(error, ids::setup::kStrError)                                 \
  X(cannotOpenProfile, ids::setup::kStrCannotOpenProfile)         \
  X(deinstallRequestTitle, ids::setup::kStrDeinstallRequestTitle) \
  X(deinstallRequestStart, ids::setup::kStrDeinstallRequestStart) \
  X(deinstallRequestEnd, ids::setup::kStrDeinstallRequestEnd)     \
  X(installTitle, ids::setup::kStrInstallTitle)                   \
  X(existingVersionStart, ids::setup::kStrExistingVersionStart)   \
  X(existingVersionEnd, ids::setup::kStrExistingVersionEnd)       \
  X(invalidDirectory, ids::setup::kStrInvalidDirectory)           \
  X(directoryNotCreated, ids::setup::kStrDirectoryNotCreated)     \
  X(creatingIni, ids::setup::kStrCreatingIni)                     \
  X(updatingProfile, ids::setup::kStrUpdatingProfile)             \
  X(copying, ids::setup::kStrCopying)                             \
  X(installComplete, ids::setup::kStrInstallComplete)             \
  X(desktopObjects, ids::setup::kStrDesktopObjects)               \
  X(installBreak, ids::setup::kStrInstallBreak)                   \
  X(deleting, ids::setup::kStrDeleting)                           \
  X(deinstallComplete, ids::setup::kStrDeinstallComplete)         \
  X(removingObject, ids::setup::kStrRemovingObject)               \
  X(deinstallBreak, ids::setup::kStrDeinstallBreak)               \
  X(deinstallTitle, ids::setup::kStrDeinstallTitle)               \
  X(deletingProfiles, ids::setup::kStrDeletingProfiles)           \
  X(cleaningProfile, ids::setup::kStrCleaningProfile)             \
  X(installError, ids::setup::kStrInstallError)                   \
  X(cannotCopy, ids::setup::kStrCannotCopy)                       \
  X(cannotCreateObject, ids::setup::kStrCannotCreateObject)       \
  X(cannotSetupProfile, ids::setup::kStrCannotSetupProfile)       \
  X(deinstallError, ids::setup::kStrDeinstallError)               \
  X(cannotDelete, ids::setup::kStrCannotDelete)                   \
  X(cannotDeleteObject, ids::setup::kStrCannotDeleteObject)       \
  X(cannotCleanProfile, ids::setup::kStrCannotCleanProfile)       \
  X(installIncomplete, ids::setup::kStrInstallIncomplete)         \
  X(deinstallIncomplete, ids::setup::kStrDeinstallIncomplete)     \
  X(notAnInstallation, ids::setup::kStrNotAnInstallation)         \
  X(outOfMemory, ids::setup::kStrOutOfMemory)

// The texts of setup's dialogs: the language's line and button in the
// language choice, the choice, the directory and the two progress dialogs.
#define VANTREL_SETUP_DIALOG_TEXTS(X)                                               \
  X(chooseLanguage) X(languageName) X(choose) X(install) X(deinstall) X(leave)      \
  X(directoryTitle) X(enterDirectory) X(ok) X(cancel) X(installTitle) X(installing) \
  X(installStatus) X(deinstallTitle) X(deinstalling) X(deinstallStatus) X(stop)

// clang-format on

#define VANTREL_TEXT_FIELD(name, ...) const char* name = nullptr;

struct ErrorTexts {
  VANTREL_ERROR_TEXTS(VANTREL_TEXT_FIELD)
};
struct OwnTexts {
  VANTREL_OWN_TEXTS(VANTREL_TEXT_FIELD)
};
struct HelpWindowTexts {
  VANTREL_HELP_WINDOW_TEXTS(VANTREL_TEXT_FIELD)
};
struct MessageBoxTexts {
  VANTREL_MESSAGE_BOX_TEXTS(VANTREL_TEXT_FIELD)
};
struct ReportTexts {
  VANTREL_REPORT_TEXTS(VANTREL_TEXT_FIELD)
};
struct SetupStrings {
  VANTREL_SETUP_STRINGS(VANTREL_TEXT_FIELD)
};
struct SetupDialogTexts {
  VANTREL_SETUP_DIALOG_TEXTS(VANTREL_TEXT_FIELD)
};

#undef VANTREL_TEXT_FIELD

// Every text of a language besides its library.
struct ProgramTexts {
  ErrorTexts errors;
  OwnTexts own;
  HelpWindowTexts helpWindow;
  MessageBoxTexts messageBox;
  ReportTexts report;
  SetupStrings setupStrings;
  SetupDialogTexts setupDialogs;
};

// Calls visit(table, name, text) for every text of every table, null ones too.
template <typename Visit>
void ForEachText(const ProgramTexts& texts, Visit&& visit) {
#define VANTREL_VISIT_ONE(name, ...) visit(table, #name, t.name);
#define VANTREL_VISIT(LIST, member) \
  {                                 \
    const char* table = #member;    \
    const auto& t = texts.member;   \
    LIST(VANTREL_VISIT_ONE)         \
  }
  VANTREL_VISIT(VANTREL_ERROR_TEXTS, errors)
  VANTREL_VISIT(VANTREL_OWN_TEXTS, own)
  VANTREL_VISIT(VANTREL_HELP_WINDOW_TEXTS, helpWindow)
  VANTREL_VISIT(VANTREL_MESSAGE_BOX_TEXTS, messageBox)
  VANTREL_VISIT(VANTREL_REPORT_TEXTS, report)
  VANTREL_VISIT(VANTREL_SETUP_STRINGS, setupStrings)
  VANTREL_VISIT(VANTREL_SETUP_DIALOG_TEXTS, setupDialogs)
#undef VANTREL_VISIT
#undef VANTREL_VISIT_ONE
}

}  // namespace vantrel::lang
