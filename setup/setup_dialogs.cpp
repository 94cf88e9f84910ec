// Setup's dialog templates: the language choice 301, then the choice, the
// directory and the two progress dialogs (302 to 305) of each language at
// its setup offset (German 1002 to 1005). Geometry in dialog units; the texts
// come from the languages' setup texts.
#include <algorithm>
#include <deque>
#include <string>

#include "ids/controls.h"
#include "ids/pictures.h"
#include "ids/setup.h"
#include "setup/setup_tables.h"

namespace vantrel::setup {

namespace {

constexpr const char* kSetupTitle = "Vantrel v2.1 Beta 3 Setup";
constexpr ids::PictureText kLogoPicture{ids::setup::kBmpLogo, ""};

// The language choice offers the first two languages of the list, each with
// its line (one under the other) and its button with its flag; the first
// language's button is the default, on the right.
struct LanguageChoice {
  std::uint16_t line;
  std::uint16_t button;
  std::uint32_t picture;
  std::int16_t buttonX;
};
// Entries pair with lang::Languages() by position, so both lists must keep the same order. The
// buttons are 104 wide and span 40 to 144 and 156 to 260, which leaves a gap of 12.
constexpr LanguageChoice kChoices[] = {
    {ids::setup::kTextInfo, ids::setup::kBtnEnglish, ids::setup::kBmpEnglish, 156},
    {ids::setup::kTextInfoGerman, ids::setup::kBtnGerman, ids::setup::kBmpGerman, 40},
};

// The smaller count keeps the slot index inside both lists. A third language would get its dialogs
// but no button here.
std::size_t OfferedLanguages() { return std::min(std::size(kChoices), lang::Languages().size()); }

// Builds all templates in the constructor. They hold raw pointers into this object's own members,
// so a copy would still point into the original.
class DialogTables {
 public:
  DialogTables() {
    AddLanguageChoice();
    for (const lang::Language& language : lang::Languages()) AddDialogsOf(language);
  }
  const std::vector<VantrelDialogTemplate>& dialogs() const { return dialogs_; }

 private:
  // What a picture button shows: "#702\tDeutsch" (ids::PictureText, made at run time).
  const char* PictureText(std::uint32_t picture, const char* label) {
    // The pointer stays good because a deque does not move its elements when it grows at the end.
    // In a vector, a short string kept inside the string object would move with it.
    return texts_.emplace_back("#" + std::to_string(picture) + "\t" + label).c_str();
  }

  void Add(std::uint32_t id, const char* title, std::int16_t cx, std::int16_t cy,
           std::vector<VantrelControlTemplate> controls) {
    const std::vector<VantrelControlTemplate>& kept = controls_.emplace_back(std::move(controls));
    // Points at the stored vector, not at the moved-from parameter; the controls must not be
    // changed once their address is taken.
    dialogs_.push_back({static_cast<std::uint16_t>(id), title, cx, cy, kDsScreenCenter, kept.data(),
                        static_cast<std::uint32_t>(kept.size())});
  }

  void AddLanguageChoice() {
    const auto languages = lang::Languages();
    std::vector<VantrelControlTemplate> controls;
    // The lines sit 11 units apart: slot 0 at y 6, slot 1 at y 17.
    for (std::size_t slot = 0; slot < OfferedLanguages(); ++slot)
      controls.push_back({kCtlText, kChoices[slot].line, languages[slot].texts->setupDialogs.chooseLanguage, 4,
                          static_cast<std::int16_t>(6 + 11 * slot), 292, 10, kCsCenter});
    // Counts down without the unsigned index wrapping: with two languages the test sees 2 and the
    // body uses 1, then 0. The left button is thus added first and the default button last.
    for (std::size_t slot = OfferedLanguages(); slot-- > 0;)
      controls.push_back({slot == 0 ? kCtlDefaultPushButton : kCtlPushButton, kChoices[slot].button,
                          PictureText(kChoices[slot].picture, languages[slot].texts->setupDialogs.languageName),
                          kChoices[slot].buttonX, 32, 104, 26, kCsImage});
    controls.push_back({kCtlPushButton, ids::kDidCancel, "~EXIT", 125, 66, 50, 14, 0});
    Add(ids::setup::kDlgLanguage, kSetupTitle, 300, 86, std::move(controls));
  }

  // Only the dialog ids are shifted by the offset, so 302 becomes 1002 for German. The control ids
  // stay the same, which lets one procedure serve every language.
  void AddDialogsOf(const lang::Language& language) {
    const lang::SetupDialogTexts& t = language.texts->setupDialogs;
    const std::uint32_t offset = language.setupOffset;
    Add(ids::setup::kDlgChoice + offset, kSetupTitle, 220, 106,
        {
            {kCtlText, ids::setup::kTextInfo, t.choose, 8, 6, 204, 10, 0},
            {kCtlPushButton, ids::setup::kBtnInstall, PictureText(ids::setup::kPtrInstall, t.install), 8, 20, 204, 24,
             kCsImage},
            {kCtlPushButton, ids::setup::kBtnDeinstall, PictureText(ids::setup::kPtrDeinstall, t.deinstall), 8, 48, 204,
             24, kCsImage},
            {kCtlPushButton, ids::kDidCancel, PictureText(ids::setup::kPtrLeave, t.leave), 8, 76, 204, 24, kCsImage},
        });
    Add(ids::setup::kDlgDirectory + offset, t.directoryTitle, 220, 66,
        {
            {kCtlText, ids::setup::kTextInfo, t.enterDirectory, 8, 6, 204, 18, kCsWordWrap},
            {kCtlEntryField, ids::setup::kFieldDirectory, "~/Vantrel", 8, 28, 204, 12, 0},
            {kCtlDefaultPushButton, ids::kDidOk, t.ok, 8, 46, 50, 14, 0},
            {kCtlPushButton, ids::kDidCancel, t.cancel, 66, 46, 50, 14, 0},
        });
    // Both progress dialogs share one layout and the same control ids, so code that drives the
    // slider, the status text or the stop button need not know which one is shown.
    const auto progress = [&](std::uint32_t id, const char* title, const char* info, const char* status) {
      Add(id + offset, title, 220, 124,
          {
              {kCtlText, ids::setup::kTextInfo, info, 8, 6, 204, 26, kCsWordWrap},
              {kCtlBitmap, ids::setup::kBitmapLogo, kLogoPicture.text, 8, 34, 204, 28, 0},
              {kCtlSlider, ids::setup::kSliderProgress, "", 8, 66, 204, 18, 0},
              {kCtlText, ids::setup::kTextStatus, status, 8, 88, 204, 10, 0},
              {kCtlPushButton, ids::kDidCancel, t.stop, 85, 104, 50, 14, 0},
          });
    };
    progress(ids::setup::kDlgInstallProgress, t.installTitle, t.installing, t.installStatus);
    progress(ids::setup::kDlgUninstallProgress, t.deinstallTitle, t.deinstalling, t.deinstallStatus);
  }

  // The two deques own what the templates point to. The templates themselves can sit in a vector,
  // as nothing in this class keeps the address of one.
  std::deque<std::string> texts_;
  std::deque<std::vector<VantrelControlTemplate>> controls_;
  std::vector<VantrelDialogTemplate> dialogs_;
};

}  // namespace

// Built on the first call and kept until the program ends, so the pointers in the templates stay
// valid for every dialog loaded from them.
const std::vector<VantrelDialogTemplate>& SetupDialogs() {
  static const DialogTables tables;
  return tables.dialogs();
}

// Maps a button to its language by slot. Any other result, such as that of "~EXIT", gives null,
// which RunSetupSequence takes as leaving.
const lang::Language* LanguageOfButton(std::uint32_t button) {
  for (std::size_t slot = 0; slot < OfferedLanguages(); ++slot)
    if (kChoices[slot].button == button) return &lang::Languages()[slot];
  return nullptr;
}

}  // namespace vantrel::setup
