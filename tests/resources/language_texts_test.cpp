// Each language's text table against the shared layouts: a text for every
// key the layouts leave to the language, none for another key. Built once
// per language folder (LANGUAGE names it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/strings.h"
#include "resources/joined_texts.h"

namespace vantrel::resources {
namespace {

// Puts one problem on each line, so that a failure shows the whole list at once and not just that
// it is not empty.
std::string Lines(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) text += problem + "\n";
  return text;
}

TEST(LanguageTexts, FitTheLayoutsExactly) {
  const JoinedTables joined = JoinTexts(kLanguageTexts);
  EXPECT_TRUE(joined.problems.empty()) << LANGUAGE << ":\n" << Lines(joined.problems);
  // An empty problem list does not show that all layouts came through, so the joined tables are
  // counted as well.
  EXPECT_EQ(joined.dialogs.size(), kDialogLayouts.count);
  EXPECT_EQ(joined.menus.size(), kMenuLayouts.count);
}

TEST(LanguageTexts, EveryLanguageTextIsFilledIn) {
  const JoinedTables joined = JoinTexts(kLanguageTexts);
  for (const VantrelDialogTemplate& dialog : joined.dialogs) {
    // Null means that no text was filled in; an empty text is allowed, as untitled pages need it.
    ASSERT_NE(dialog.title, nullptr) << dialog.id;
    for (std::uint32_t c = 0; c < dialog.controlCount; ++c)
      EXPECT_NE(dialog.controls[c].text, nullptr) << dialog.id << "/" << dialog.controls[c].id;
  }
  for (const VantrelMenu& menu : joined.menus)
    for (std::uint32_t i = 0; i < menu.itemCount; ++i) EXPECT_NE(menu.items[i].text, nullptr) << menu.id;
}

// A language built wrongly: each kind of fault is reported by its key.
TEST(LanguageTexts, ReportsMissingUnusedAndDoubleTexts) {
  // Works on copies of the tables, so the faults put in below do not reach the language's real
  // texts.
  std::vector<DialogText> dialogs(kLanguageTexts.dialogs.data,
                                  kLanguageTexts.dialogs.data + kLanguageTexts.dialogs.count);
  const auto title = std::find_if(dialogs.begin(), dialogs.end(), [](const DialogText& text) {
    return text.dialog == ids::kDlgFunction && text.control == ids::kDialogTitle;
  });
  // Erasing the end iterator would be undefined, so a language without this title stops the test
  // here.
  ASSERT_NE(title, dialogs.end());
  dialogs.erase(title);
  // The first addition has a key the About layout does not use and must be reported as unused; the
  // second repeats a key that is already there and must be reported as given twice.
  dialogs.push_back({ids::kDlgAbout, ids::kLblTermPrompt, "not in the About dialog"});
  dialogs.push_back({ids::kDlgIntegral, ids::kLblIntegralTo, "a second text"});

  std::vector<MenuText> menus(kLanguageTexts.menus.data, kLanguageTexts.menus.data + kLanguageTexts.menus.count);
  menus.pop_back();

  std::vector<VantrelStringEntry> strings(kLanguageTexts.strings.data,
                                          kLanguageTexts.strings.data + kLanguageTexts.strings.count);
  // The key of the menu text just dropped is read from the unchanged table, since the copy no
  // longer has it. That way the test fits any language, whatever its last entry is.
  const std::uint16_t lastMenuItem = kLanguageTexts.menus.data[kLanguageTexts.menus.count - 1].item;
  const std::uint16_t lastMenu = kLanguageTexts.menus.data[kLanguageTexts.menus.count - 1].menu;
  strings.erase(strings.begin());
  strings.push_back({ids::kStrHintDefault, "a string nobody lists"});

  // Holds pointers into the three vectors. They must not grow or go away between here and the call
  // of JoinTexts.
  const LanguageTexts broken{{strings.data(), static_cast<std::uint32_t>(strings.size())},
                             {dialogs.data(), static_cast<std::uint32_t>(dialogs.size())},
                             {menus.data(), static_cast<std::uint32_t>(menus.size())}};
  std::vector<std::string> problems = JoinTexts(broken).problems;
  // Both lists are sorted, so the order of reporting does not matter. Comparing them whole also
  // demands that the six faults cause no further message.
  std::sort(problems.begin(), problems.end());
  // The form in which dialog and menu problems name a text: owner, slash, id. Strings have no
  // owner and are named by their id alone.
  const auto key = [](std::uint16_t owner, std::uint16_t id) {
    return std::to_string(owner) + "/" + std::to_string(id);
  };
  std::vector<std::string> expected = {
      "missing dialog text " + key(ids::kDlgFunction, ids::kDialogTitle),
      "twice dialog text " + key(ids::kDlgIntegral, ids::kLblIntegralTo),
      "unused dialog text " + key(ids::kDlgAbout, ids::kLblTermPrompt),
      "missing menu text " + key(lastMenu, lastMenuItem),
      "unused string text " + std::to_string(ids::kStrHintDefault),
      "missing string text " + std::to_string(kLanguageTexts.strings.data[0].id),
  };
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(problems, expected);
}

}  // namespace
}  // namespace vantrel::resources
