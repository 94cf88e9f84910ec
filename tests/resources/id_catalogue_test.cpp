// The id catalogue against every built language library: every string,
// dialog, menu, accelerator table, help table and picture the catalogue
// names is in each library, and what a library holds is named there. The
// libraries have the same structure as the English one: ids, layout, styles
// and every text that is not the language's own; their language texts differ.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ids/commands.h"
#include "ids/dialogs.h"
#include "ids/help.h"
#include "ids/messages.h"
#include "ids/pictures.h"
#include "ids/strings.h"
#include "platform/resource_module_table.h"

namespace {

using Ids = std::set<std::uint16_t>;

// The library is never closed, so the returned reference stays valid until the process ends;
// opening the same file again gives the same handle. The libraries export their table under one
// symbol name, and looking it up through the handle finds the right one. A library that cannot be
// opened, or has no table, throws, which GoogleTest reports as a failure.
const VantrelResourceTable& Library(const char* name) {
  void* handle = dlopen((std::string(VANTREL_BIN_DIR) + "/" + name).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) throw std::runtime_error(dlerror());
  auto resources = reinterpret_cast<VantrelResourcesFunction>(dlsym(handle, VANTREL_RESOURCES_SYMBOL));
  if (resources == nullptr) throw std::runtime_error(std::string(name) + ": no resource table");
  return *resources();
}

// A set drops repeated ids without a word, so the result of insert is checked and a double id is
// reported here.
template <typename Entry>
Ids IdsOf(const Entry* entries, std::uint32_t count) {
  Ids ids;
  for (std::uint32_t i = 0; i < count; ++i) EXPECT_TRUE(ids.insert(entries[i].id).second) << entries[i].id;
  return ids;
}

// Brings a catalogue array into the same set type, so that the comparison does not depend on the
// order of either side.
template <typename Range>
Ids Catalogue(const Range& range) {
  return Ids(std::begin(range), std::end(range));
}

class IdCatalogue : public testing::TestWithParam<const char*> {
 protected:
  // Loaded while the fixture is constructed, which works because GoogleTest sets the parameter
  // before it creates the fixture.
  const VantrelResourceTable& table = Library(GetParam());
};

TEST_P(IdCatalogue, NamesExactlyWhatTheLibraryHolds) {
  // Equality of sets works both ways: an id missing from the library fails, and so does one the
  // catalogue does not name.
  EXPECT_EQ(IdsOf(table.strings, table.stringCount), Catalogue(vantrel::ids::kAllStrings));
  EXPECT_EQ(IdsOf(table.dialogs, table.dialogCount), Catalogue(vantrel::ids::kAllDialogs));
  // The parentheses around Ids keep the preprocessor from splitting the macro's arguments at the
  // comma inside the braces. Sets of one id need none.
  EXPECT_EQ(IdsOf(table.menus, table.menuCount), (Ids{vantrel::ids::kMainResources, vantrel::ids::kPopupMenu}));
  EXPECT_EQ(IdsOf(table.accelTables, table.accelTableCount), Ids{vantrel::ids::kMainResources});
  EXPECT_EQ(IdsOf(table.helpTables, table.helpTableCount), Ids{vantrel::ids::kHelpTableMain});
  EXPECT_EQ(IdsOf(table.helpSubtables, table.helpSubtableCount),
            (Ids{vantrel::ids::kHelpSubtableMenus, vantrel::ids::kNoHelpSubtable}));
  EXPECT_EQ(IdsOf(table.bitmaps, table.bitmapCount), Ids{vantrel::ids::kAboutLogoBitmap});
  EXPECT_EQ(IdsOf(table.icons, table.iconCount), Ids{vantrel::ids::kProgramIcon});
  EXPECT_EQ(table.pointerCount, 0u);
}

// Every command a key sends and every item with help is an item of a menu,
// and every window of the help table is the main window or a dialog.
TEST_P(IdCatalogue, KeysAndHelpLeadToMenuItemsAndDialogs) {
  Ids items;
  for (std::uint32_t m = 0; m < table.menuCount; ++m)
    for (std::uint32_t i = 0; i < table.menus[m].itemCount; ++i) items.insert(table.menus[m].items[i].id);
  // F1 asks for the help of the main window itself, which is no menu item.
  items.insert(vantrel::ids::kCmdExtendedHelp);
  for (std::uint32_t a = 0; a < table.accelTables[0].entryCount; ++a)
    EXPECT_TRUE(items.count(table.accelTables[0].entries[a].command)) << table.accelTables[0].entries[a].command;
  for (std::uint32_t s = 0; s < table.helpSubtables[0].itemCount; ++s)
    EXPECT_TRUE(items.count(table.helpSubtables[0].items[s].itemId)) << table.helpSubtables[0].items[s].itemId;
  Ids windows = Catalogue(vantrel::ids::kAllDialogs);
  windows.insert(vantrel::ids::kMainResources);
  for (std::uint32_t w = 0; w < table.helpTables[0].itemCount; ++w)
    EXPECT_TRUE(windows.count(table.helpTables[0].items[w].windowId)) << table.helpTables[0].items[w].windowId;
}

// The values are file names with their suffix, as Library appends them to the folder unchanged.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, IdCatalogue, testing::Values(VANTREL_LANGUAGE_LIBRARIES));

// No id twice in a list; and a message with a command's id would reach that
// command's handler, so the two share one list of numbers.
TEST(CatalogueLists, NameEachIdOnce) {
  Ids commandsAndMessages{vantrel::ids::kCmdExtendedHelp};
  for (const auto& command : vantrel::ids::kAllCommands)
    EXPECT_TRUE(commandsAndMessages.insert(command.id).second) << "command " << command.id;
  for (std::uint16_t message : vantrel::ids::kAllMessages)
    EXPECT_TRUE(commandsAndMessages.insert(message).second) << "message " << message;
  const std::pair<const char*, std::vector<std::uint16_t>> lists[] = {
      {"string", {std::begin(vantrel::ids::kAllStrings), std::end(vantrel::ids::kAllStrings)}},
      {"dialog", {std::begin(vantrel::ids::kAllDialogs), std::end(vantrel::ids::kAllDialogs)}},
      {"panel", {std::begin(vantrel::ids::kAllPanels), std::end(vantrel::ids::kAllPanels)}},
  };
  for (const auto& [kind, list] : lists) {
    Ids seen;
    for (std::uint16_t id : list) EXPECT_TRUE(seen.insert(id).second) << kind << " " << id;
  }
}

// Compares characters and not addresses; both texts must be non-null.
bool SameText(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Controls whose text the language gives: labels and buttons.
bool LanguageControl(const VantrelControlTemplate& control) {
  // True means that the text may differ between languages; false makes the test below demand the
  // English text. "Version:" may differ, while the filler "xxx", an empty label and the content of
  // an entry field may not.
  switch (control.kind) {
    case kCtlCheckBox:
    case kCtlRadioButton:
    case kCtlPushButton:
    case kCtlDefaultPushButton:
    case kCtlHelpPushButton: return true;
    case kCtlText:
    case kCtlGroupBox:
      return control.text[0] != '\0' && !SameText(control.text, "0") && !SameText(control.text, "x") &&
             !SameText(control.text, "xxx");
    default: return false;
  }
}

// Has no table of its own, because the test needs two libraries at once.
class TranslatedLibrary : public testing::TestWithParam<const char*> {};

TEST_P(TranslatedLibrary, HasTheStructureOfTheEnglishOne) {
  const VantrelResourceTable& english = Library(VANTREL_REFERENCE_LIBRARY);
  const VantrelResourceTable& other = Library(GetParam());
  ASSERT_EQ(english.dialogCount, other.dialogCount);
  int differingTexts = 0;
  for (std::uint32_t d = 0; d < english.dialogCount; ++d) {
    const VantrelDialogTemplate& e = english.dialogs[d];
    const VantrelDialogTemplate& g = other.dialogs[d];
    ASSERT_EQ(e.id, g.id);
    EXPECT_EQ(std::tie(e.cx, e.cy, e.style, e.controlCount), std::tie(g.cx, g.cy, g.style, g.controlCount)) << e.id;
    for (std::uint32_t c = 0; c < std::min(e.controlCount, g.controlCount); ++c) {
      const VantrelControlTemplate& ec = e.controls[c];
      const VantrelControlTemplate& gc = g.controls[c];
      EXPECT_EQ(std::tie(ec.kind, ec.id, ec.x, ec.y, ec.cx, ec.cy, ec.style),
                std::tie(gc.kind, gc.id, gc.x, gc.y, gc.cx, gc.cy, gc.style))
          << e.id << "/" << ec.id;
      if (!LanguageControl(ec)) {
        EXPECT_STREQ(ec.text, gc.text) << e.id << "/" << ec.id;
      }
      differingTexts += !SameText(ec.text, gc.text);
    }
  }
  ASSERT_EQ(english.menuCount, other.menuCount);
  for (std::uint32_t m = 0; m < english.menuCount; ++m) {
    ASSERT_EQ(english.menus[m].itemCount, other.menus[m].itemCount);
    for (std::uint32_t i = 0; i < english.menus[m].itemCount; ++i) {
      const VantrelMenuItem& e = english.menus[m].items[i];
      const VantrelMenuItem& g = other.menus[m].items[i];
      EXPECT_EQ(std::tie(e.id, e.style, e.depth), std::tie(g.id, g.style, g.depth)) << english.menus[m].id;
      differingTexts += !SameText(e.text, g.text);
    }
  }
  EXPECT_GT(differingTexts, 100);
}

INSTANTIATE_TEST_SUITE_P(EveryTranslation, TranslatedLibrary, testing::Values(VANTREL_TRANSLATED_LIBRARIES));

}  // namespace
