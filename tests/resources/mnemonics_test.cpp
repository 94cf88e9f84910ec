// Mnemonics of both language libraries: within each dialog (a notebook page
// together with the notebook around it), each menu bar, popup menu and
// submenu, no two items share the letter after "~", so that Alt+letter
// always chooses instead of only moving the focus.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "loaded_module.h"
#include "platform/resource_module.h"

namespace vantrel::platform {
namespace {

using Module = testing::LoadedModule;

// The marked letter in lower case (a whole UTF-8 character when it is not
// ASCII); empty when the text has no mnemonic.
std::string MnemonicOf(const char* text) {
  if (text == nullptr) return {};
  const std::string s(text);
  const std::size_t at = s.find('~');
  if (at == std::string::npos || at + 1 >= s.size()) return {};
  const unsigned char first = static_cast<unsigned char>(s[at + 1]);
  if (first < 0x80) return std::string(1, static_cast<char>(first >= 'A' && first <= 'Z' ? first - 'A' + 'a' : first));
  std::size_t length = 1;
  while (at + 1 + length < s.size() && (static_cast<unsigned char>(s[at + 1 + length]) & 0xC0) == 0x80) ++length;
  return s.substr(at + 1, length);
}

// Texts that share a mnemonic, one line per clash; empty when there is none.
std::string Clashes(const std::vector<const char*>& texts) {
  std::map<std::string, std::vector<std::string>> byLetter;
  for (const char* text : texts)
    if (std::string letter = MnemonicOf(text); !letter.empty()) byLetter[letter].push_back(text);
  std::string report;
  for (const auto& [letter, users] : byLetter) {
    if (users.size() < 2) continue;
    report += "'" + letter + "':";
    for (const std::string& user : users) report += " \"" + user + "\"";
    report += "\n";
  }
  return report;
}

std::vector<const char*> ControlTexts(const VantrelDialogTemplate& dialog) {
  std::vector<const char*> texts;
  for (std::uint32_t i = 0; i < dialog.controlCount; ++i) texts.push_back(dialog.controls[i].text);
  return texts;
}

bool HoldsNotebook(const VantrelDialogTemplate& dialog) {
  for (std::uint32_t i = 0; i < dialog.controlCount; ++i)
    if (dialog.controls[i].kind == kCtlNotebook) return true;
  return false;
}

class MnemonicsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MnemonicsTest, AreUniqueWithinEachDialogAndNotebookPage) {
  Module module(GetParam());
  ASSERT_TRUE(module.loaded());
  const VantrelResourceTable& table = module.table();
  std::vector<const VantrelDialogTemplate*> notebooks, pages;
  for (std::uint32_t d = 0; d < table.dialogCount; ++d) {
    const VantrelDialogTemplate& dialog = table.dialogs[d];
    EXPECT_EQ(Clashes(ControlTexts(dialog)), "") << "dialog " << dialog.id;
    if (HoldsNotebook(dialog)) notebooks.push_back(&dialog);
    if ((dialog.style & kDsPage) != 0) pages.push_back(&dialog);
  }
  ASSERT_FALSE(notebooks.empty());
  ASSERT_FALSE(pages.empty());
  // A page shows inside the notebook: its keys and the notebook's buttons meet.
  for (const VantrelDialogTemplate* notebook : notebooks)
    for (const VantrelDialogTemplate* page : pages) {
      std::vector<const char*> texts = ControlTexts(*notebook);
      for (const char* text : ControlTexts(*page)) texts.push_back(text);
      EXPECT_EQ(Clashes(texts), "") << "page " << page->id << " in notebook " << notebook->id;
    }
}

TEST_P(MnemonicsTest, AreUniqueAmongTheItemsOfEachMenuLevel) {
  Module module(GetParam());
  ASSERT_TRUE(module.loaded());
  const VantrelResourceTable& table = module.table();
  ASSERT_GT(table.menuCount, 0u);
  for (std::uint32_t m = 0; m < table.menuCount; ++m) {
    const VantrelMenu& menu = table.menus[m];
    // Items by the submenu they are in (index of the submenu item; -1 the top).
    std::map<long, std::vector<const char*>> levels;
    std::vector<long> parents{-1};
    for (std::uint32_t i = 0; i < menu.itemCount; ++i) {
      const VantrelMenuItem& item = menu.items[i];
      parents.resize(std::min<std::size_t>(item.depth + 1u, parents.size()));
      if ((item.style & kMisSeparator) == 0) levels[parents.back()].push_back(item.text);
      if ((item.style & kMisSubmenu) != 0) parents.push_back(static_cast<long>(i));
    }
    for (const auto& [parent, texts] : levels)
      EXPECT_EQ(Clashes(texts), "") << "menu " << menu.id << ", "
                                    << (parent < 0 ? std::string("top level") : menu.items[parent].text);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MnemonicsTest, ::testing::Values("DLLVntlE", "DLLVntlD"));

TEST(MnemonicClashes, AreFoundWhateverTheCase) {
  EXPECT_EQ(Clashes({"~Abbruch", "Ab~leitungen...", "~OK"}), "");
  EXPECT_EQ(Clashes({"~Abbruch", "~ableitungen..."}), "'a': \"~Abbruch\" \"~ableitungen...\"\n");
  EXPECT_EQ(Clashes({"~Übernehmen", "~Über", "Text", nullptr}), "'\xC3\x9C': \"~Übernehmen\" \"~Über\"\n");
}

}  // namespace
}  // namespace vantrel::platform
