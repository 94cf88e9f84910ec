// Setup's dialog templates: 301 for both languages, 302 to 305 English and
// 1002 to 1005 German. Geometry in dialog units.
#include <iterator>

#include "ids/pictures.h"
#include "setup/setup_ids.h"
#include "setup/setup_tables.h"

namespace vantrel::setup {

namespace {

using ids::PictureText;

// Shared by the language dialog and the choice dialog of both languages; the directory and
// progress dialogs carry titles of their own.
constexpr const char* kSetupTitle = "Vantrel v2.1 Beta 3 Setup";

// Pairs a button's picture with its words. The control entry takes only .text, and kCsImage on the
// same entry marks it as a picture button. The pairs stand at namespace scope so that they live as
// long as the templates that use their text.
constexpr PictureText kGermanButton{kBmpGerman, "Deutsch"};
constexpr PictureText kEnglishButton{kBmpEnglish, "English"};
// A picture without words, used by the install and uninstall progress dialogs of both languages.
constexpr PictureText kLogoPicture{kBmpLogo, ""};

// Both languages appear side by side because the choice has not been made yet. English is the
// default button. EXIT carries kDidCancel, which RunSetupSequence treats like any other result
// that is not a language. The rows are centred in the width of 300: the two buttons span 40 to
// 260, leaving 40 on either side, and EXIT spans 125 to 175.
const VantrelControlTemplate kLanguage[] = {
    {kCtlText, kTextInfo, "Select your language. Press \"EXIT\" to abort.", 4, 6, 292, 10, kCsCenter},
    {kCtlText, kTextInfoGerman, "Wählen Sie Ihre Sprache. Drücken Sie \"EXIT\" um abzubrechen.", 4, 17, 292, 10,
     kCsCenter},
    {kCtlPushButton, kBtnGerman, kGermanButton.text, 40, 32, 104, 26, kCsImage},
    {kCtlDefaultPushButton, kBtnEnglish, kEnglishButton.text, 156, 32, 104, 26, kCsImage},
    {kCtlPushButton, kDidCancel, "~EXIT", 125, 66, 50, 14, 0},
};

// The choice, the directory and the two progress dialogs of one language.
#define SETUP_LANGUAGE_CONTROLS(SUFFIX, CHOOSE, INSTALL, DEINSTALL, LEAVE, ENTER_DIR, OK, CANCEL, INSTALLING, \
                                INSTALL_STATUS, DEINSTALLING, DEINSTALL_STATUS, STOP)                         \
  constexpr PictureText kInstallButton##SUFFIX{kPtrInstall, INSTALL};                                         \
  constexpr PictureText kDeinstallButton##SUFFIX{kPtrDeinstall, DEINSTALL};                                   \
  constexpr PictureText kLeaveButton##SUFFIX{kPtrLeave, LEAVE};                                               \
  const VantrelControlTemplate kChoice##SUFFIX[] = {                                                          \
      {kCtlText, kTextInfo, CHOOSE, 8, 6, 204, 10, 0},                                                        \
      {kCtlPushButton, kBtnInstall, kInstallButton##SUFFIX.text, 8, 20, 204, 24, kCsImage},                   \
      {kCtlPushButton, kBtnDeinstall, kDeinstallButton##SUFFIX.text, 8, 48, 204, 24, kCsImage},               \
      {kCtlPushButton, kDidCancel, kLeaveButton##SUFFIX.text, 8, 76, 204, 24, kCsImage},                      \
  };                                                                                                          \
  const VantrelControlTemplate kDirectory##SUFFIX[] = {                                                       \
      {kCtlText, kTextInfo, ENTER_DIR, 8, 6, 204, 18, kCsWordWrap},                                           \
      {kCtlEntryField, kFieldDirectory, "~/Vantrel", 8, 28, 204, 12, 0},                                      \
      {kCtlDefaultPushButton, kDidOk, OK, 8, 46, 50, 14, 0},                                                  \
      {kCtlPushButton, kDidCancel, CANCEL, 66, 46, 50, 14, 0},                                                \
  };                                                                                                          \
  const VantrelControlTemplate kInstall##SUFFIX[] = {                                                         \
      {kCtlText, kTextInfo, INSTALLING, 8, 6, 204, 26, kCsWordWrap},                                          \
      {kCtlBitmap, kBitmapLogo, kLogoPicture.text, 8, 34, 204, 28, 0},                                        \
      {kCtlSlider, kSliderProgress, "", 8, 66, 204, 18, 0},                                                   \
      {kCtlText, kTextStatus, INSTALL_STATUS, 8, 88, 204, 10, 0},                                             \
      {kCtlPushButton, kDidCancel, STOP, 85, 104, 50, 14, 0},                                                 \
  };                                                                                                          \
  const VantrelControlTemplate kDeinstall##SUFFIX[] = {                                                       \
      {kCtlText, kTextInfo, DEINSTALLING, 8, 6, 204, 26, kCsWordWrap},                                        \
      {kCtlBitmap, kBitmapLogo, kLogoPicture.text, 8, 34, 204, 28, 0},                                        \
      {kCtlSlider, kSliderProgress, "", 8, 66, 204, 18, 0},                                                   \
      {kCtlText, kTextStatus, DEINSTALL_STATUS, 8, 88, 204, 10, 0},                                           \
      {kCtlPushButton, kDidCancel, STOP, 85, 104, 50, 14, 0},                                                 \
  };

// Each use defines four control tables, their names ending in the suffix, for example
// kChoiceEnglish. The twelve texts are matched by position and are all strings, so two swapped
// ones still compile; neighbouring literals without a comma form one text. Control ids and
// geometry are the same in both languages, which lets the sequences address kFieldDirectory or
// kDidCancel without knowing the language, but a longer translation has to fit the same box. Stop
// has the id kDidCancel, whose enabled state RunWithProgress checks when the dialog closes.
SETUP_LANGUAGE_CONTROLS(English, "Choose one of the following possibilities:", "Install Vantrel.",
                        "Deinstall existing version of Vantrel.", "Exit Setup without changes.",
                        "Please enter the directory where you want Vantrel to be installed.", "~OK", "~Cancel",
                        "Installing Vantrel. To dispose Vantrel, you have to run setup and select 'Deinstall "
                        "existing version of Vantrel'",
                        "Installing...", "Deinstalling Vantrel. System profiles (.INI) will be cleared up.",
                        "Uninstalling...", "~Stop")
SETUP_LANGUAGE_CONTROLS(German, "Wählen Sie eine der folgenden Möglichkeiten:", "Vantrel installieren.",
                        "Vorhandene Version deinstallieren.", "Setup verlassen.",
                        "Bitte geben Sie das Verzeichnis ein, in dem Vantrel installiert werden soll.", "~OK",
                        "~Abbruch",
                        "Vantrel wird nun installiert. Um Vantrel wieder zu entfernen, müssen Sie im Setup "
                        "'Vorhandene Version deinstallieren' wählen.",
                        "Installiere...",
                        "Vantrel wird deinstalliert. Die Systemschlüsseldateieb (.INI) werden aufgeräumt.",
                        "Deinstalliere...", "~Stop")
#undef SETUP_LANGUAGE_CONTROLS

template <std::size_t N>
constexpr VantrelDialogTemplate Dialog(std::uint32_t id, const char* title, std::int16_t cx, std::int16_t cy,
                                       const VantrelControlTemplate (&controls)[N]) {
  // N is deduced from the array, so the control count cannot drift from the table. The controls
  // are referred to, not copied, so they must be tables that last as long as the program. The id
  // is narrowed to 16 bits, which the ids up to 1005 fit easily. Every dialog made here is centred
  // on the screen.
  return {static_cast<std::uint16_t>(id), title, cx, cy, kDsScreenCenter, controls, static_cast<std::uint32_t>(N)};
}

}  // namespace

// Callers find a German dialog by adding kGermanOffset to the English id, 302 + 700 = 1002, so
// each dialog but the language one needs an entry in both halves. Without its German entry a
// progress dialog fails to load and the run ends with an error naming its number. The sizes have
// to enclose the controls: in the progress dialogs Stop ends at 104 + 14 = 118 of 124.
const VantrelDialogTemplate kSetupDialogs[] = {
    Dialog(kDlgLanguage, kSetupTitle, 300, 86, kLanguage),
    Dialog(kDlgChoice, kSetupTitle, 220, 106, kChoiceEnglish),
    Dialog(kDlgDirectory, "Choose directory", 220, 66, kDirectoryEnglish),
    Dialog(kDlgInstallProgress, "Vantrel v2.1 Beta 3 Installation", 220, 124, kInstallEnglish),
    Dialog(kDlgUninstallProgress, "Vantrel v2.1 Beta 3 Deinstallation", 220, 124, kDeinstallEnglish),
    Dialog(kDlgChoice + kGermanOffset, kSetupTitle, 220, 106, kChoiceGerman),
    Dialog(kDlgDirectory + kGermanOffset, "Verzeichnis wählen", 220, 66, kDirectoryGerman),
    Dialog(kDlgInstallProgress + kGermanOffset, "Vantrel v2.1 Beta 3 Installation", 220, 124, kInstallGerman),
    Dialog(kDlgUninstallProgress + kGermanOffset, "Vantrel v2.1 Beta 3 Deinstallation", 220, 124, kDeinstallGerman),
};
// Taken from the array itself, nine entries at present, so a new dialog is counted without a
// change here.
const std::uint32_t kSetupDialogCount = static_cast<std::uint32_t>(std::size(kSetupDialogs));

}  // namespace vantrel::setup
