// Menus, accelerators and help tables of the language libraries, checked
// against the command table of the plotter: one row per command with its
// texts, key and help panel, from which the expected menus, keys and help
// entries are derived.
#include <gtest/gtest.h>

#include <Qt>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/resource_module.h"

namespace vantrel::platform {
namespace {

class Module {
 public:
  explicit Module(const char* name) { rc_ = LoadResourceModule(name, handle_); }
  ~Module() {
    if (rc_ == kNoError) FreeResourceModule(handle_);
  }
  HMODULE handle() const { return handle_; }

 private:
  std::uint32_t rc_ = 0;
  HMODULE handle_ = 0;
};

constexpr std::uint16_t kSeparator = 65535;

struct Command {
  std::uint16_t id;
  const char* mainText;   // without the key label; null: not in the main menu
  const char* keyLabel;   // in the main menu, after a tab
  const char* popupText;  // null: not in the pop-up menu
  std::uint16_t panel;    // 0: none
};

const Command kCommands[] = {
    {16484, "~Program", "", nullptr, 6001},
    {12298, "~About...", "F2", nullptr, 6002},
    {12299, "~Exit", "F3", "~Exit", 6003},
    {12303, "~Window", "", nullptr, 6004},
    {16586, "~Titlebar", "Cntl+T", nullptr, 6005},
    {16587, "~Menubar", "Cntl+M", nullptr, 6006},
    {16588, "T~oolbar", "Cntl+O", nullptr, 6007},
    {16589, "~Statebar", "Cntl+S", nullptr, 6008},
    {16590, "~Enable all", "Cntl+E", "Ac~tivate all", 6009},
    {16591, "~Disable all", "Cntl+D", nullptr, 6010},
    {16684, "~Graph", "", nullptr, 6011},
    {16688, "Redra~w now", "", nullptr, 6012},
    {16799, "Zoom ~in 20%", "Alt+I", "Zoom ~in 20%", 6035},
    {16800, "Zoom o~ut 20%", "Alt+O", "Zoom o~ut 20%", 6036},
    {16809, "~Back", "Alt+Left", "~Back", 6043},
    {16810, "~Forward", "Alt+Right", "For~ward", 6044},
    {16811, "Reset ~zoom", "Home", "Reset ~zoom", 6045},
    {16808, "~Trace", "F9", "T~race", 6042},
    {16685, "~Ranges...", "Cntl+F2", "~Ranges", 6014},
    {16686, "~Colors...", "Cntl+F3", "~Colors", 6015},
    {16402, "~Options...", "Cntl+F4", "~Options", 6016},
    {16689, "~Data output", "", nullptr, 6017},
    {16798, "~Print...", "Shift+F10", "~Print", 6038},
    {16801, "~Export to file...", "Cntl+F10", nullptr, 6037},
    {16784, "~Function", "", nullptr, 6018},
    {16785, "~Create graph", "", "~Create graph", 6019},
    {16786, "~Function...", "F5", "~Function...", 6020},
    {16788, "Function f~amily...", "F6", "Function f~amily...", 6021},
    {16787, "~Parameter function...", "F7", "~Parameter function...", 6022},
    {16802, "P~olar function...", "F8", "P~olar function...", 6039},
    {16806, "~Add graph", "", "~Add graph", 6040},
    {16803, "~Function...", "Shift+F5", "~Function...", 6020},
    {16804, "Function f~amily...", "Shift+F6", "Function f~amily...", 6021},
    {16805, "~Parameter function...", "Shift+F7", "~Parameter function...", 6022},
    {16797, "P~olar function...", "Shift+F8", "P~olar function...", 6039},
    {2, "Current function", "", nullptr, 0},
    {16789, "~Roots...", "Cntl+F5", nullptr, 6023},
    {16790, "~Turning points...", "Cntl+F6", nullptr, 6024},
    {16791, "~Seddle points...", "Cntl+F7", nullptr, 6025},
    {16793, "~Integral...", "Cntl+F8", nullptr, 6026},
    {16792, "~Errors...", "Cntl+F9", nullptr, 6027},
    {16807, "Intersectio~ns...", "Cntl+F11", nullptr, 6041},
    {12304, "~Help", "", nullptr, 6028},
    {12312, "~Contents", "Cntl+F1", nullptr, 6029},
    {12311, "Inde~x", "", nullptr, 6030},
    {12308, "~Help on help", "", nullptr, 6031},
    {12310, "Hot~keys", "F4", nullptr, 6032},
    {17297, nullptr, "", "~Full screen", 6033},
    {17296, nullptr, "", "~Settings", 6034},
};

const Command& CommandOf(std::uint16_t id) {
  const auto* it =
      std::find_if(std::begin(kCommands), std::end(kCommands), [id](const Command& c) { return c.id == id; });
  if (it == std::end(kCommands)) throw std::out_of_range("no command " + std::to_string(id));
  return *it;
}

// Menu structure as an outline: one line per item, two blanks per level;
// "-" is a separator.
const char* const kMainOutline = R"(
16484
  12298
  12299
12303
  16586
  16587
  16588
  16589
  -
  16590
  16591
16684
  16688
  -
  16799
  16800
  16809
  16810
  16811
  16808
  -
  16685
  16686
  16402
  -
  16689
    16798
    16801
16784
  16785
    16786
    16788
    16787
    16802
  16806
    16803
    16804
    16805
    16797
  -
  2
  16789
  16790
  16791
  16793
  16792
  16807
12304
  12312
  12311
  12308
  12310
)";

const char* const kPopupOutline = R"(
16785
  16786
  16788
  16787
  16802
16806
  16803
  16804
  16805
  16797
16798
-
16799
16800
16809
16810
16811
16808
-
17297
16590
-
17296
  16685
  16686
  16402
-
12299
)";

struct OutlineItem {
  std::uint16_t id;
  std::uint16_t depth;
  bool operator==(const OutlineItem&) const = default;
};

std::vector<OutlineItem> ParseOutline(const std::string& outline) {
  std::vector<OutlineItem> items;
  std::size_t start = 0;
  while (start < outline.size()) {
    std::size_t end = outline.find('\n', start);
    if (end == std::string::npos) end = outline.size();
    const std::string line = outline.substr(start, end - start);
    start = end + 1;
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) continue;
    const std::string word = line.substr(indent);
    items.push_back({word == "-" ? kSeparator : static_cast<std::uint16_t>(std::stoi(word)),
                     static_cast<std::uint16_t>(indent / 2)});
  }
  return items;
}

std::vector<OutlineItem> OutlineOf(const VantrelMenu& menu) {
  std::vector<OutlineItem> items;
  for (std::uint32_t i = 0; i < menu.itemCount; ++i) items.push_back({menu.items[i].id, menu.items[i].depth});
  return items;
}

bool HasChildren(const VantrelMenu& menu, std::uint32_t index) {
  return index + 1 < menu.itemCount && menu.items[index + 1].depth > menu.items[index].depth;
}

// Main menu text as shown: text, then a tab and the key label if there is one.
std::string MainMenuText(const Command& c) {
  return std::string(c.mainText) + (*c.keyLabel != '\0' ? "\t" + std::string(c.keyLabel) : "");
}

TEST(Menus, TheMainMenuHoldsTheCommandsInTheirPlaces) {
  Module english("DLLVntlE");
  const VantrelMenu* menu = FindMenu(english.handle(), 1000);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(OutlineOf(*menu), ParseOutline(kMainOutline));
  const std::set<std::uint16_t> checked = {16586, 16587, 16588, 16589};
  const std::set<std::uint16_t> disabled = {16789, 16790, 16791, 16793, 16792, 16807, 16809, 16810, 16811, 16808};
  for (std::uint32_t i = 0; i < menu->itemCount; ++i) {
    const VantrelMenuItem& item = menu->items[i];
    SCOPED_TRACE(item.id);
    if (item.id == kSeparator) {
      EXPECT_EQ(item.style, kMisSeparator);
      continue;
    }
    EXPECT_EQ(item.text, MainMenuText(CommandOf(item.id)));
    std::uint16_t style = HasChildren(*menu, i) ? kMisSubmenu : kMisText;
    if (item.id == 2) style |= kMisStatic;
    if (checked.count(item.id) != 0) style |= kMisChecked;
    if (disabled.count(item.id) != 0) style |= kMisDisabled;
    EXPECT_EQ(item.style, style);
  }
}

TEST(Menus, ThePopupMenuCarriesNoKeyLabels) {
  Module english("DLLVntlE");
  const VantrelMenu* menu = FindMenu(english.handle(), 113);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(OutlineOf(*menu), ParseOutline(kPopupOutline));
  for (std::uint32_t i = 0; i < menu->itemCount; ++i) {
    const VantrelMenuItem& item = menu->items[i];
    SCOPED_TRACE(item.id);
    if (item.id == kSeparator) {
      EXPECT_EQ(item.style, kMisSeparator);
      continue;
    }
    EXPECT_EQ(item.text, std::string(CommandOf(item.id).popupText));
    // The commands beyond the design's start disabled until a graph is shown.
    const bool disabled = item.id == 16809 || item.id == 16810 || item.id == 16811 || item.id == 16808;
    EXPECT_EQ(item.style, HasChildren(*menu, i) ? kMisSubmenu : disabled ? kMisDisabled : kMisText);
  }
}

// The mnemonic letter of a menu text, lower case; 0 when it has none.
char32_t Mnemonic(const std::string& text) {
  const std::size_t tilde = text.find('~');
  if (tilde == std::string::npos || tilde + 1 >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[tilde + 1]);
  if (lead < 0x80) return static_cast<char32_t>(std::tolower(lead));
  return 0x80000000u | (lead << 8) | static_cast<unsigned char>(text[tilde + 2]);  // enough to tell letters apart
}

TEST(Menus, TheGermanMenusHaveTheEnglishStructureAndGermanKeyLabels) {
  Module english("DLLVntlE");
  Module german("DLLVntlD");
  for (std::uint16_t id : {1000, 113}) {
    SCOPED_TRACE(id);
    const VantrelMenu* en = FindMenu(english.handle(), id);
    const VantrelMenu* de = FindMenu(german.handle(), id);
    ASSERT_TRUE(en != nullptr && de != nullptr);
    ASSERT_EQ(OutlineOf(*en), OutlineOf(*de));
    // Mnemonics differ between the items of one submenu.
    std::map<std::int64_t, std::set<char32_t>> taken;  // parent item (-1: top) -> letters
    std::vector<std::int64_t> lastAtDepth;
    for (std::uint32_t i = 0; i < de->itemCount; ++i) {
      const VantrelMenuItem& e = en->items[i];
      const VantrelMenuItem& d = de->items[i];
      SCOPED_TRACE(d.id);
      EXPECT_EQ(d.style, e.style);
      lastAtDepth.resize(d.depth + 1);
      lastAtDepth[d.depth] = i;
      const std::int64_t parent = d.depth == 0 ? -1 : lastAtDepth[d.depth - 1];
      if (d.id == kSeparator) continue;
      const std::string text = d.text;
      const std::string englishText = e.text;
      const std::size_t tab = text.find('\t');
      const std::size_t englishTab = englishText.find('\t');
      ASSERT_EQ(tab == std::string::npos, englishTab == std::string::npos);
      if (tab != std::string::npos) {
        std::string label = englishText.substr(englishTab + 1);
        if (label.rfind("Cntl+", 0) == 0) label = "Strg+" + label.substr(5);
        if (label.rfind("Shift+", 0) == 0) label = "Umschalt+" + label.substr(6);
        const std::pair<const char*, const char*> keyNames[] = {
            {"Alt+Left", "Alt+Links"}, {"Alt+Right", "Alt+Rechts"}, {"Home", "Pos1"}};
        for (const auto& [englishName, germanName] : keyNames)
          if (label == englishName) label = germanName;
        EXPECT_EQ(text.substr(tab + 1), label);
      }
      EXPECT_FALSE(text.empty());
      if ((d.style & kMisStatic) == 0) {
        const char32_t letter = Mnemonic(text);
        EXPECT_NE(letter, 0u) << text;
        EXPECT_TRUE(taken[parent].insert(letter).second) << "mnemonic twice: " << text;
      }
    }
  }
}

// The accelerator list as the plotter's command table gives it, in order.
struct Key {
  std::uint16_t modifiers;  // kAfShift, kAfCtrl, kAfAlt
  int qtKey;
  bool character;
  std::uint16_t command;
};

const Key kExpectedKeys[] = {
    {kAfCtrl, Qt::Key_F1, false, 12312},   {0, Qt::Key_F2, false, 12298},         {0, Qt::Key_F3, false, 12299},
    {kAfCtrl, Qt::Key_F2, false, 16685},   {kAfCtrl, Qt::Key_F3, false, 16686},   {kAfCtrl, Qt::Key_F4, false, 16402},
    {0, Qt::Key_F5, false, 16786},         {0, Qt::Key_F6, false, 16788},         {0, Qt::Key_F7, false, 16787},
    {kAfShift, Qt::Key_F5, false, 16803},  {kAfShift, Qt::Key_F6, false, 16804},  {kAfShift, Qt::Key_F7, false, 16805},
    {kAfCtrl, Qt::Key_F5, false, 16789},   {kAfCtrl, Qt::Key_F6, false, 16790},   {kAfCtrl, Qt::Key_F7, false, 16791},
    {kAfCtrl, Qt::Key_F8, false, 16793},   {kAfCtrl, Qt::Key_F9, false, 16792},   {kAfCtrl, Qt::Key_F10, false, 16801},
    {kAfShift, Qt::Key_F10, false, 16798}, {0, Qt::Key_F4, false, 12310},         {kAfCtrl, Qt::Key_M, true, 16587},
    {kAfCtrl, Qt::Key_T, true, 16586},     {kAfCtrl, Qt::Key_O, true, 16588},     {kAfCtrl, Qt::Key_S, true, 16589},
    {kAfCtrl, Qt::Key_E, true, 16590},     {kAfCtrl, Qt::Key_D, true, 16591},     {kAfAlt, Qt::Key_I, true, 16799},
    {kAfAlt, Qt::Key_O, true, 16800},      {0, Qt::Key_F8, false, 16802},         {kAfShift, Qt::Key_F8, false, 16797},
    {0, Qt::Key_F1, false, 12309},         {kAfCtrl, Qt::Key_F11, false, 16807},  {0, Qt::Key_F9, false, 16808},
    {kAfAlt, Qt::Key_Left, false, 16809},  {kAfAlt, Qt::Key_Right, false, 16810}, {0, Qt::Key_Home, false, 16811},
};

TEST(Accelerators, TheTableIsTheCommandTablesKeysInOrder) {
  Module english("DLLVntlE");
  Module german("DLLVntlD");
  for (HMODULE module : {english.handle(), german.handle()}) {
    const VantrelAccelTable* table = FindAccelTable(module, 1000);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->entryCount, std::size(kExpectedKeys));
    for (std::uint32_t i = 0; i < table->entryCount; ++i) {
      const VantrelAccelEntry& entry = table->entries[i];
      const Key& key = kExpectedKeys[i];
      SCOPED_TRACE(key.command);
      EXPECT_EQ(entry.command, key.command);
      EXPECT_EQ(VantrelAccelQtKey(entry), key.qtKey);
      EXPECT_EQ(entry.flags & (kAfShift | kAfCtrl | kAfAlt), key.modifiers);
      EXPECT_EQ(entry.flags & (kAfVirtualKey | kAfChar), key.character ? kAfChar : kAfVirtualKey);
      // Character entries hold the letter as typed: lower case.
      if (key.character) {
        EXPECT_EQ(entry.key, key.qtKey - 'A' + 'a');
      }
    }
  }
}

// The menu shows F8 and Shift+F8 for the polar commands; the keys give them.
TEST(Accelerators, F8AndShiftF8GiveThePolarCommands) {
  Module english("DLLVntlE");
  const VantrelAccelTable* table = FindAccelTable(english.handle(), 1000);
  ASSERT_NE(table, nullptr);
  std::map<std::uint16_t, std::uint16_t> f8;  // modifiers -> command
  for (std::uint32_t i = 0; i < table->entryCount; ++i)
    if (VantrelAccelQtKey(table->entries[i]) == Qt::Key_F8)
      f8[table->entries[i].flags & (kAfShift | kAfCtrl | kAfAlt)] = table->entries[i].command;
  EXPECT_EQ(f8[0], 16802);
  EXPECT_EQ(f8[kAfShift], 16797);
  EXPECT_EQ(f8[kAfCtrl], 16793);
}

// A key label of the English main menu in the accelerator's terms.
Key KeyOfLabel(std::string label) {
  Key key{0, 0, false, 0};
  for (const auto& [prefix, bit] :
       {std::pair<std::string, std::uint16_t>{"Cntl+", kAfCtrl}, {"Shift+", kAfShift}, {"Alt+", kAfAlt}}) {
    if (label.rfind(prefix, 0) == 0) {
      key.modifiers = bit;
      label = label.substr(prefix.size());
    }
  }
  if (label == "Left") key.qtKey = Qt::Key_Left;
  else if (label == "Right") key.qtKey = Qt::Key_Right;
  else if (label == "Home") key.qtKey = Qt::Key_Home;
  else key.qtKey = label.size() > 1 && label[0] == 'F' ? Qt::Key_F1 + std::stoi(label.substr(1)) - 1 : label[0];
  return key;
}

TEST(Accelerators, EveryKeyLabelOfTheMainMenuIsTheKeyOfItsCommand) {
  Module english("DLLVntlE");
  const VantrelAccelTable* table = FindAccelTable(english.handle(), 1000);
  ASSERT_NE(table, nullptr);
  std::set<std::uint16_t> labelled;
  for (const Command& c : kCommands) {
    if (c.mainText == nullptr || *c.keyLabel == '\0') continue;
    SCOPED_TRACE(c.id);
    labelled.insert(c.id);
    const Key expected = KeyOfLabel(c.keyLabel);
    const VantrelAccelEntry* found = nullptr;
    for (std::uint32_t i = 0; i < table->entryCount; ++i)
      if (table->entries[i].command == c.id) found = &table->entries[i];
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(VantrelAccelQtKey(*found), expected.qtKey);
    EXPECT_EQ(found->flags & (kAfShift | kAfCtrl | kAfAlt), expected.modifiers);
  }
  // F1 (the main window's help) is the one key without a menu item.
  EXPECT_EQ(labelled.size() + 1, table->entryCount) << "a key without a label in the menu";
}

struct WindowHelp {
  std::uint16_t window;
  std::uint16_t subtable;
  std::uint16_t panel;
};

const WindowHelp kExpectedWindows[] = {
    {1000, 6000, 6000}, {200, 0, 6100}, {201, 0, 6101}, {202, 0, 6102}, {228, 0, 6123}, {203, 0, 6103}, {209, 0, 6104},
    {204, 0, 6105},     {207, 0, 6106}, {208, 0, 6108}, {205, 0, 6109}, {206, 0, 6110}, {212, 0, 6111}, {229, 0, 6124},
    {213, 0, 6112},     {214, 0, 6113}, {224, 0, 6125}, {225, 0, 6126}, {226, 0, 6127}, {215, 0, 6114}, {216, 0, 6115},
    {217, 0, 6116},     {227, 0, 6128}, {231, 0, 6131}, {218, 0, 6117}, {219, 0, 6118}, {223, 0, 6122}, {230, 0, 6130},
    {234, 0, 6134},     {235, 0, 6135}, {236, 0, 6136},
};

TEST(HelpTables, TheHelpTableTiesEachWindowToItsPanel) {
  Module english("DLLVntlE");
  Module german("DLLVntlD");
  for (HMODULE module : {english.handle(), german.handle()}) {
    const VantrelHelpTable* table = FindHelpTable(module, 1000);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->itemCount, std::size(kExpectedWindows));
    for (std::uint32_t i = 0; i < table->itemCount; ++i) {
      const VantrelHelpItem& item = table->items[i];
      const WindowHelp& expected = kExpectedWindows[i];
      SCOPED_TRACE(expected.window);
      EXPECT_EQ(item.windowId, expected.window);
      EXPECT_EQ(item.subtableId, expected.subtable);
      EXPECT_EQ(item.extendedPanel, expected.panel);
      // Each window is the main frame or a dialog of the library; its subtable exists.
      EXPECT_TRUE(item.windowId == 1000 || LoadDialogTemplate(module, item.windowId).has_value());
      EXPECT_NE(FindHelpSubtable(module, item.subtableId), nullptr);
    }
    const VantrelHelpSubtable* empty = FindHelpSubtable(module, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->itemCount, 0u);
  }
}

TEST(HelpTables, EveryMenuCommandWithAPanelIsInSubtable6000) {
  Module english("DLLVntlE");
  Module german("DLLVntlD");
  std::map<std::uint16_t, std::uint16_t> expected;
  for (const Command& c : kCommands)
    if (c.panel != 0) expected[c.id] = c.panel;
  for (HMODULE module : {english.handle(), german.handle()}) {
    const VantrelHelpSubtable* subtable = FindHelpSubtable(module, 6000);
    ASSERT_NE(subtable, nullptr);
    std::map<std::uint16_t, std::uint16_t> panels;
    for (std::uint32_t i = 0; i < subtable->itemCount; ++i)
      EXPECT_TRUE(panels.emplace(subtable->items[i].itemId, subtable->items[i].panel).second)
          << "item twice: " << subtable->items[i].itemId;
    EXPECT_EQ(panels, expected);
    // Every choosable item of both menus has its panel.
    for (std::uint16_t menuId : {1000, 113}) {
      const VantrelMenu* menu = FindMenu(module, menuId);
      ASSERT_NE(menu, nullptr);
      for (std::uint32_t i = 0; i < menu->itemCount; ++i) {
        const VantrelMenuItem& item = menu->items[i];
        if ((item.style & (kMisSeparator | kMisStatic)) == 0) {
          EXPECT_EQ(panels.count(item.id), 1u) << item.id;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vantrel::platform
