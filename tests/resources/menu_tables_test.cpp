// Menus, accelerators and help tables of the language libraries. Each
// library holds the shared layouts (resources/shared) with its own texts,
// and the layouts agree with the id catalogue: every command is an item of a
// menu, every key leads to an item and is the key its menu label names,
// every help entry leads to a window of the library and to a panel the
// catalogue names.
#include <gtest/gtest.h>

#include <Qt>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ids/commands.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/help.h"
#include "loaded_module.h"
#include "platform/resource_module.h"
#include "resources/resource_parts.h"

namespace vantrel::platform {
namespace {

using Module = testing::LoadedModule;

// Checks the tables of the language libraries in two steps. Tests that loop over this list load
// each library and compare it field by field with the layouts in resources; the others check one
// copy, either the shared layout or the English library, against the id catalogue. The second kind
// speaks for the other library too only because the first kind holds them equal, so the two belong
// together. Pointers from the Find functions are used while the Module they came from is alive.
const char* const kLibraries[] = {"DLLVntlE", "DLLVntlD"};

// Gives a range for the loops below without copying; the span is good for as long as the part's
// data.
template <typename Entry>
std::span<const Entry> Entries(const resources::Part<Entry>& part) {
  return {part.data, part.count};
}

// Returns the layout itself, not a copy. A missing menu throws, so callers need no null check.
const VantrelMenu& SharedMenu(std::uint16_t id) {
  for (const VantrelMenu& menu : Entries(resources::kMenuLayouts))
    if (menu.id == id) return menu;
  throw std::out_of_range("no shared menu " + std::to_string(id));
}

// Every item of both menus, separators and the static label included.
std::set<std::uint16_t> MenuItems() {
  // A set, because commands such as kCmdZoomIn are in both menus and separators occur many times.
  // count() on the result is therefore 0 or 1.
  std::set<std::uint16_t> items;
  for (const VantrelMenu& menu : Entries(resources::kMenuLayouts))
    for (std::uint32_t i = 0; i < menu.itemCount; ++i) items.insert(menu.items[i].id);
  return items;
}

// Null means that the id is no command, as for a separator. The loop variable is a reference
// because its address is returned: it has to be that of the catalogue entry, not of a copy that
// dies with the loop.
const ids::CommandId* CatalogueCommand(std::uint16_t id) {
  for (const ids::CommandId& command : ids::kAllCommands)
    if (command.id == id) return &command;
  return nullptr;
}

// Reads the flat item list: a deeper item directly after this one is its child. The bound comes
// first, so the last item never looks past the array.
bool HasChildren(const VantrelMenu& menu, std::uint32_t index) {
  return index + 1 < menu.itemCount && menu.items[index + 1].depth > menu.items[index].depth;
}

TEST(Menus, EachLibraryHoldsTheSharedMenusWithItsTexts) {
  for (const char* name : kLibraries) {
    SCOPED_TRACE(name);
    Module module(name);
    // The loop below goes through the shared layouts, so a surplus menu in the library would stay
    // unseen without this count.
    ASSERT_EQ(ResourceTableOf(module.handle())->menuCount, resources::kMenuLayouts.count);
    for (const VantrelMenu& layout : Entries(resources::kMenuLayouts)) {
      SCOPED_TRACE(layout.id);
      const VantrelMenu* menu = FindMenu(module.handle(), layout.id);
      ASSERT_NE(menu, nullptr);
      ASSERT_EQ(menu->itemCount, layout.itemCount);
      for (std::uint32_t i = 0; i < layout.itemCount; ++i) {
        const VantrelMenuItem& shared = layout.items[i];
        const VantrelMenuItem& item = menu->items[i];
        SCOPED_TRACE(shared.id);
        // Ties the three fields together so that one comparison covers them; the text is treated
        // apart, since it may differ by language.
        EXPECT_EQ(std::tie(item.id, item.style, item.depth), std::tie(shared.id, shared.style, shared.depth));
        // EXPECT_STRNE counts a null pointer as different from "", so a missing text would pass
        // below if it were not refused here.
        ASSERT_NE(item.text, nullptr);
        // kLanguageText marks a text that the layout leaves to the language. Such a text just has
        // to be there, while a text the layout gives itself must be the same in each library.
        if (shared.text != resources::kLanguageText) {
          EXPECT_STREQ(item.text, shared.text);
        } else {
          EXPECT_STRNE(item.text, "") << "the language gives no text";
        }
      }
    }
  }
}

TEST(Menus, EveryCommandIsAnItemAndEveryItemACommand) {
  // Built from the shared layouts, so a command passes when it is in either menu; it need not be
  // in both.
  const std::set<std::uint16_t> items = MenuItems();
  for (const ids::CommandId& command : ids::kAllCommands)
    EXPECT_EQ(items.count(command.id), 1u) << "command " << command.id << " is in no menu";
  for (std::uint16_t item : items) {
    // These two ids are legitimate items without being commands, so the catalogue is not asked for
    // them.
    if (item == ids::kItemSeparator || item == ids::kItemCurrentFunction) continue;
    EXPECT_NE(CatalogueCommand(item), nullptr) << "item " << item << " is no command of the catalogue";
  }
}

TEST(Menus, TheStylesFitTheOutline) {
  for (std::uint16_t id : {ids::kMainResources, ids::kPopupMenu}) {
    SCOPED_TRACE(id);
    const VantrelMenu& menu = SharedMenu(id);
    ASSERT_GT(menu.itemCount, 0u);
    EXPECT_EQ(menu.items[0].depth, 0u);
    for (std::uint32_t i = 0; i < menu.itemCount; ++i) {
      const VantrelMenuItem& item = menu.items[i];
      SCOPED_TRACE(item.id);
      if (i > 0) {
        // Depth may rise by one step at a time but fall by any number. After kCmdDataOutputMenu at
        // depth 1, kCmdPrint may be at 2; after kCmdExport at 2, kCmdFunctionMenu may return to 0.
        // A jump from 0 to 2 would leave an item without a parent.
        EXPECT_LE(item.depth, menu.items[i - 1].depth + 1) << "an item deeper than a submenu of the one before";
      }
      if (item.id == ids::kItemSeparator) {
        EXPECT_EQ(item.style, kMisSeparator);
        EXPECT_FALSE(HasChildren(menu, i));
        continue;
      }
      // Holds both ways: a submenu without items fails, and so does a plain item followed by a
      // deeper one.
      EXPECT_EQ((item.style & kMisSubmenu) != 0, HasChildren(menu, i));
      EXPECT_EQ((item.style & kMisStatic) != 0, item.id == ids::kItemCurrentFunction);
      // An item that starts disabled must be one the views switch on.
      if ((item.style & kMisDisabled) != 0) {
        const ids::CommandId* command = CatalogueCommand(item.id);
        // Guards the dereference below. It also means that an item outside the catalogue, such as
        // the static label, may not start disabled.
        ASSERT_NE(command, nullptr);
        EXPECT_NE(command->needs, ids::Needs::kNothing) << "disabled for good";
      }
    }
  }
}

TEST(Menus, ThePopupMenuCarriesNoKeyLabels) {
  for (const char* name : kLibraries) {
    SCOPED_TRACE(name);
    Module module(name);
    const VantrelMenu* menu = FindMenu(module.handle(), ids::kPopupMenu);
    ASSERT_NE(menu, nullptr);
    // Looks at the libraries' own texts and not at the layout, because a translation could bring a
    // tab in by itself. A tab is what parts a text from its key label.
    for (std::uint32_t i = 0; i < menu->itemCount; ++i)
      EXPECT_EQ(std::string(menu->items[i].text).find('\t'), std::string::npos) << menu->items[i].text;
  }
}

// The mnemonic letter of a menu text, lower case; 0 when it has none.
char32_t Mnemonic(const std::string& text) {
  // The letter after the first tilde counts: "Zoom ~in 20%" gives 'i' and "T~oolbar" gives 'o'.
  const std::size_t tilde = text.find('~');
  // A tilde as the very last character marks nothing and is treated like no tilde.
  if (tilde == std::string::npos || tilde + 1 >= text.size()) return 0;
  // The cast to unsigned char keeps bytes from 0x80 up positive, as the comparison below and
  // std::tolower need.
  const auto lead = static_cast<unsigned char>(text[tilde + 1]);
  if (lead < 0x80) return static_cast<char32_t>(std::tolower(lead));
  // Packs the first two bytes of a longer character. An Ü in UTF-8 is C3 9C and becomes
  // 0x8000C39C; the top bit keeps it clear of ASCII letters. If the lead byte ends the string, the
  // index equals size() and reads as a null character.
  return 0x80000000u | (lead << 8) | static_cast<unsigned char>(text[tilde + 2]);  // enough to tell letters apart
}

TEST(Menus, TheGermanMenusHaveTheEnglishStructureAndGermanKeyLabels) {
  Module english("DLLVntlE");
  Module german("DLLVntlD");
  for (std::uint16_t id : {ids::kMainResources, ids::kPopupMenu}) {
    SCOPED_TRACE(id);
    const VantrelMenu* en = FindMenu(english.handle(), id);
    const VantrelMenu* de = FindMenu(german.handle(), id);
    ASSERT_TRUE(en != nullptr && de != nullptr);
    ASSERT_EQ(en->itemCount, de->itemCount);
    // Mnemonics differ between the items of one submenu.
    std::map<std::int64_t, std::set<char32_t>> taken;  // parent item (-1: top) -> letters
    // The path to the current item: entry n holds the index of the latest item at depth n.
    std::vector<std::int64_t> lastAtDepth;
    for (std::uint32_t i = 0; i < de->itemCount; ++i) {
      const VantrelMenuItem& e = en->items[i];
      const VantrelMenuItem& d = de->items[i];
      SCOPED_TRACE(d.id);
      EXPECT_EQ(std::tie(d.id, d.style, d.depth), std::tie(e.id, e.style, e.depth));
      // Growing makes room for a new level, and shrinking forgets the levels of a submenu that has
      // ended. In the main menu kCmdWindowMenu has index 3 and kCmdTitleBar index 4, so at the
      // latter the path is {3, 4} and the parent is 3.
      lastAtDepth.resize(d.depth + 1);
      lastAtDepth[d.depth] = i;
      const std::int64_t parent = d.depth == 0 ? -1 : lastAtDepth[d.depth - 1];
      if (d.id == ids::kItemSeparator) continue;
      const std::string text = d.text;
      const std::string englishText = e.text;
      const std::size_t tab = text.find('\t');
      const std::size_t englishTab = englishText.find('\t');
      // Fatal because the two positions are used together. With one tab missing, npos + 1 would
      // wrap to 0 and the whole text would be taken for a label.
      ASSERT_EQ(tab == std::string::npos, englishTab == std::string::npos);
      if (tab != std::string::npos) {
        std::string label = englishText.substr(englishTab + 1);
        // rfind with position 0 tests the start of the string alone. "Cntl+F2" becomes "Strg+F2",
        // and below "Shift+F10" becomes "Umschalt+F10".
        if (label.rfind("Cntl+", 0) == 0) label = "Strg+" + label.substr(5);
        if (label.rfind("Shift+", 0) == 0) label = "Umschalt+" + label.substr(6);
        // These labels are replaced as a whole, because the name of the key itself changes.
        // "Alt+I" matches none of them and stays as it is in German.
        const std::pair<const char*, const char*> keyNames[] = {
            {"Alt+Left", "Alt+Links"}, {"Alt+Right", "Alt+Rechts"}, {"Home", "Pos1"}};
        for (const auto& [englishName, germanName] : keyNames)
          if (label == englishName) label = germanName;
        EXPECT_EQ(text.substr(tab + 1), label);
      }
      EXPECT_FALSE(text.empty());
      // The static label cannot be chosen, so it needs no letter and takes none away from its
      // neighbours.
      if ((d.style & kMisStatic) == 0) {
        const char32_t letter = Mnemonic(text);
        EXPECT_NE(letter, 0u) << text;
        // insert reports false when the letter is already there. The sets are kept per parent, so
        // the same letter may serve again in another submenu.
        EXPECT_TRUE(taken[parent].insert(letter).second) << "mnemonic twice: " << text;
      }
    }
  }
}

// Finds the table by the id it shares with the main menu, and throws if there is none, so callers
// can use the reference at once.
const VantrelAccelTable& SharedKeys() {
  for (const VantrelAccelTable& table : Entries(resources::kAccelTables))
    if (table.id == ids::kMainResources) return table;
  throw std::out_of_range("no shared accelerator table");
}

// Masks out the bits that tell the kind of a key, leaving a value that can be compared with a
// single modifier or with 0.
constexpr std::uint16_t kModifiers = kAfShift | kAfCtrl | kAfAlt;

TEST(Accelerators, EachLibraryHoldsTheSharedTable) {
  const VantrelAccelTable& shared = SharedKeys();
  for (const char* name : kLibraries) {
    SCOPED_TRACE(name);
    Module module(name);
    ASSERT_EQ(ResourceTableOf(module.handle())->accelTableCount, resources::kAccelTables.count);
    const VantrelAccelTable* table = FindAccelTable(module.handle(), ids::kMainResources);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->entryCount, shared.entryCount);
    for (std::uint32_t i = 0; i < shared.entryCount; ++i) {
      const VantrelAccelEntry& entry = table->entries[i];
      const VantrelAccelEntry& expected = shared.entries[i];
      SCOPED_TRACE(expected.command);
      // Compares the stored key as it is, without VantrelAccelQtKey, so two raw values that
      // convert to the same Qt key would still count as different.
      EXPECT_EQ(std::tie(entry.flags, entry.key, entry.command),
                std::tie(expected.flags, expected.key, expected.command));
    }
  }
}

TEST(Accelerators, EveryKeyLeadsToAMenuItemAndNoKeyIsTakenTwice) {
  const VantrelAccelTable& shared = SharedKeys();
  std::set<std::uint16_t> items = MenuItems();
  // Extended help has a key but no menu item, so it is added by hand; without it the check on the
  // menu items would fail for F1.
  items.insert(ids::kCmdExtendedHelp);
  // Held as modifiers and Qt key, not as raw entries, so a character entry and a virtual key entry
  // that mean the same key press collide.
  std::set<std::pair<std::uint16_t, int>> keys;
  for (std::uint32_t i = 0; i < shared.entryCount; ++i) {
    const VantrelAccelEntry& entry = shared.entries[i];
    SCOPED_TRACE(entry.command);
    EXPECT_EQ(items.count(entry.command), 1u) << "a key for no menu item";
    // With both bits set the left side holds both and the right side kAfChar; with neither, the
    // left side is 0 and the right side kAfVirtualKey. Both cases fail.
    EXPECT_EQ(entry.flags & (kAfVirtualKey | kAfChar), entry.flags & kAfChar ? kAfChar : kAfVirtualKey)
        << "a key is a virtual key or a character, not both";
    // Character entries hold the letter as typed: lower case.
    if (entry.flags & kAfChar) {
      EXPECT_TRUE(entry.key >= 'a' && entry.key <= 'z') << entry.key;
    }
    EXPECT_TRUE(keys.emplace(entry.flags & kModifiers, VantrelAccelQtKey(entry)).second) << "a key taken twice";
  }
}

// The menu shows F8 and Shift+F8 for the polar commands; the keys give them.
TEST(Accelerators, F8AndShiftF8GiveThePolarCommands) {
  const VantrelAccelTable& shared = SharedKeys();
  std::map<std::uint16_t, std::uint16_t> f8;  // modifiers -> command
  for (std::uint32_t i = 0; i < shared.entryCount; ++i)
    if (VantrelAccelQtKey(shared.entries[i]) == Qt::Key_F8)
      f8[shared.entries[i].flags & kModifiers] = shared.entries[i].command;
  // Asking the map for a missing combination inserts 0, so an absent key shows as a failed
  // comparison with the command id. The check of Ctrl+F8 makes sure that the integral keeps its
  // key beside the two polar ones.
  EXPECT_EQ(f8[0], ids::kCmdCreatePolar);
  EXPECT_EQ(f8[kAfShift], ids::kCmdAddPolar);
  EXPECT_EQ(f8[kAfCtrl], ids::kCmdIntegral);
}

struct Key {
  std::uint16_t modifiers;  // kAfShift, kAfCtrl, kAfAlt
  int qtKey;
};

// A key label of the English main menu in the accelerator's terms.
Key KeyOfLabel(std::string label) {
  // Takes off the modifier and then names the rest. "Cntl+F11" gives kAfCtrl and Qt::Key_F1 + 11 -
  // 1, which is Qt::Key_F11; "Cntl+T" gives kAfCtrl and 'T', since Qt's letter keys have the
  // values of the ASCII capitals.
  Key key{0, 0};
  for (const auto& [prefix, bit] :
       {std::pair<std::string, std::uint16_t>{"Cntl+", kAfCtrl}, {"Shift+", kAfShift}, {"Alt+", kAfAlt}}) {
    if (label.rfind(prefix, 0) == 0) {
      // An assignment, so the function expects labels with at most one modifier.
      key.modifiers = bit;
      label = label.substr(prefix.size());
    }
  }
  // The named keys come first because the last branch takes the first character: "Left" would
  // otherwise turn into the letter L. The length test there keeps a plain "F" apart from "F1".
  if (label == "Left") key.qtKey = Qt::Key_Left;
  else if (label == "Right") key.qtKey = Qt::Key_Right;
  else if (label == "Home") key.qtKey = Qt::Key_Home;
  else key.qtKey = label.size() > 1 && label[0] == 'F' ? Qt::Key_F1 + std::stoi(label.substr(1)) - 1 : label[0];
  return key;
}

TEST(Accelerators, EveryKeyLabelOfTheMainMenuIsTheKeyOfItsCommand) {
  Module english("DLLVntlE");
  const VantrelMenu* menu = FindMenu(english.handle(), ids::kMainResources);
  const VantrelAccelTable* table = FindAccelTable(english.handle(), ids::kMainResources);
  ASSERT_TRUE(menu != nullptr && table != nullptr);
  std::set<std::uint16_t> labelled;
  for (std::uint32_t m = 0; m < menu->itemCount; ++m) {
    const std::string text = menu->items[m].text;
    const std::size_t tab = text.find('\t');
    // Items without a tab promise no key, for example "Redra~w now". That they have none in the
    // table either comes out of the comparison of the sets at the end.
    if (tab == std::string::npos) continue;
    const std::uint16_t command = menu->items[m].id;
    SCOPED_TRACE(command);
    labelled.insert(command);
    const Key expected = KeyOfLabel(text.substr(tab + 1));
    const VantrelAccelEntry* found = nullptr;
    for (std::uint32_t i = 0; i < table->entryCount; ++i)
      if (table->entries[i].command == command) found = &table->entries[i];
    // Fatal, because the entry is dereferenced next.
    ASSERT_NE(found, nullptr) << "a label without a key";
    EXPECT_EQ(VantrelAccelQtKey(*found), expected.qtKey);
    EXPECT_EQ(found->flags & kModifiers, expected.modifiers);
  }
  // F1 (the main window's help) is the one key without a menu item.
  std::set<std::uint16_t> keyed;
  // The other direction: gathers the commands that have a key, to be set against those that show a
  // label.
  for (std::uint32_t i = 0; i < table->entryCount; ++i) {
    const VantrelAccelEntry& entry = table->entries[i];
    if (entry.command == ids::kCmdExtendedHelp) {
      // The braces turn Qt's enumerator into an int, so both pairs have the same type. The 0
      // demands F1 without a modifier.
      EXPECT_EQ(std::pair(VantrelAccelQtKey(entry), entry.flags & kModifiers), std::pair(int{Qt::Key_F1}, 0));
    } else {
      keyed.insert(entry.command);
    }
  }
  EXPECT_EQ(labelled, keyed) << "a key without a label in the menu";
}

bool IsCataloguePanel(std::uint16_t panel) {
  return std::find(std::begin(ids::kAllPanels), std::end(ids::kAllPanels), panel) != std::end(ids::kAllPanels);
}

TEST(HelpTables, EachLibraryHoldsTheSharedTables) {
  for (const char* name : kLibraries) {
    SCOPED_TRACE(name);
    Module module(name);
    // Equal counts together with a match for each shared id leave no room for an extra table in
    // the library.
    ASSERT_EQ(ResourceTableOf(module.handle())->helpTableCount, resources::kHelpTables.count);
    for (const VantrelHelpTable& shared : Entries(resources::kHelpTables)) {
      const VantrelHelpTable* table = FindHelpTable(module.handle(), shared.id);
      ASSERT_NE(table, nullptr) << shared.id;
      ASSERT_EQ(table->itemCount, shared.itemCount);
      for (std::uint32_t i = 0; i < shared.itemCount; ++i) {
        const VantrelHelpItem& item = table->items[i];
        const VantrelHelpItem& expected = shared.items[i];
        EXPECT_EQ(std::tie(item.windowId, item.subtableId, item.extendedPanel),
                  std::tie(expected.windowId, expected.subtableId, expected.extendedPanel));
      }
    }
    // Subtables are counted and looked up separately from the tables, since a window entry refers
    // to them just by id.
    ASSERT_EQ(ResourceTableOf(module.handle())->helpSubtableCount, resources::kHelpSubtables.count);
    for (const VantrelHelpSubtable& shared : Entries(resources::kHelpSubtables)) {
      const VantrelHelpSubtable* subtable = FindHelpSubtable(module.handle(), shared.id);
      ASSERT_NE(subtable, nullptr) << shared.id;
      ASSERT_EQ(subtable->itemCount, shared.itemCount);
      for (std::uint32_t i = 0; i < shared.itemCount; ++i)
        EXPECT_EQ(std::tie(subtable->items[i].itemId, subtable->items[i].panel),
                  std::tie(shared.items[i].itemId, shared.items[i].panel));
    }
  }
}

TEST(HelpTables, EveryWindowEntryLeadsToAWindowAndAPanel) {
  Module english("DLLVntlE");
  const VantrelHelpTable* table = FindHelpTable(english.handle(), ids::kHelpTableMain);
  ASSERT_NE(table, nullptr);
  std::set<std::uint16_t> windows;
  for (std::uint32_t i = 0; i < table->itemCount; ++i) {
    const VantrelHelpItem& item = table->items[i];
    SCOPED_TRACE(item.windowId);
    EXPECT_TRUE(windows.insert(item.windowId).second) << "a window twice";
    // The main frame or a dialog of the catalogue that the library holds.
    if (item.windowId != ids::kMainResources) {
      EXPECT_NE(std::find(std::begin(ids::kAllDialogs), std::end(ids::kAllDialogs), item.windowId),
                std::end(ids::kAllDialogs));
      EXPECT_TRUE(LoadDialogTemplate(english.handle(), item.windowId).has_value());
    }
    // Holds for dialogs without item help too: kNoHelpSubtable is a real subtable in the library,
    // not a marker for none, and the end of this test checks that it is empty.
    EXPECT_NE(FindHelpSubtable(english.handle(), item.subtableId), nullptr);
    EXPECT_TRUE(IsCataloguePanel(item.extendedPanel)) << "panel " << item.extendedPanel;
  }
  EXPECT_EQ(windows.count(ids::kMainResources), 1u);
  // Every dialog with a Help button, and every notebook page, has its entry.
  for (std::uint16_t dialog : ids::kAllDialogs) {
    const std::optional<DialogTemplate> layout = LoadDialogTemplate(english.handle(), dialog);
    // The optional is read right below, so a dialog of the catalogue without a template has to end
    // the test.
    ASSERT_TRUE(layout.has_value()) << dialog;
    // A notebook page counts by its kDsPage style even without a Help button of its own. A dialog
    // with neither may go without an entry.
    if (layout->Control(ids::kDidHelp) != nullptr || (layout->style & kDsPage) != 0) {
      EXPECT_EQ(windows.count(dialog), 1u) << "dialog " << dialog << " has no help entry";
    }
  }
  const VantrelHelpSubtable* empty = FindHelpSubtable(english.handle(), ids::kNoHelpSubtable);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->itemCount, 0u);
}

TEST(HelpTables, EveryChoosableMenuItemHasAPanelOfTheCatalogue) {
  Module english("DLLVntlE");
  const VantrelHelpSubtable* subtable = FindHelpSubtable(english.handle(), ids::kHelpSubtableMenus);
  ASSERT_NE(subtable, nullptr);
  const std::set<std::uint16_t> items = MenuItems();
  // Filled first and asked afterwards, so the loop over the menus can look up each item by id
  // whatever the order of the subtable.
  std::map<std::uint16_t, std::uint16_t> panels;
  for (std::uint32_t i = 0; i < subtable->itemCount; ++i) {
    const VantrelHelpSubitem& entry = subtable->items[i];
    SCOPED_TRACE(entry.itemId);
    EXPECT_TRUE(panels.emplace(entry.itemId, entry.panel).second) << "item twice";
    EXPECT_EQ(items.count(entry.itemId), 1u) << "help for no menu item";
    EXPECT_TRUE(IsCataloguePanel(entry.panel)) << "panel " << entry.panel;
  }
  for (std::uint16_t menuId : {ids::kMainResources, ids::kPopupMenu}) {
    const VantrelMenu* menu = FindMenu(english.handle(), menuId);
    ASSERT_NE(menu, nullptr);
    for (std::uint32_t i = 0; i < menu->itemCount; ++i) {
      const VantrelMenuItem& item = menu->items[i];
      // Submenu headings carry neither of these bits, so an item such as kCmdProgramMenu needs a
      // panel just like a command that can be run.
      if ((item.style & (kMisSeparator | kMisStatic)) == 0) {
        EXPECT_EQ(panels.count(item.id), 1u) << item.id;
      }
    }
  }
}

}  // namespace
}  // namespace vantrel::platform
