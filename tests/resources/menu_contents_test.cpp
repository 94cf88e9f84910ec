// What the user finds in the English menus, keys and help tables, written
// out apart from the shared layouts the libraries are made of: one row per
// command with its texts, key label, starting style and help panel, and the
// two menus as outlines of catalogue names. menu_tables_test.cpp ties every
// library to the shared layouts; this file says what those layouts must be,
// so a change to them that no other table follows (a command dropped from one
// menu, two keys swapped, a panel moved) fails here.
#include <gtest/gtest.h>

#include <Qt>
#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ids/commands.h"
#include "ids/dialogs.h"
#include "ids/help.h"
#include "loaded_module.h"
#include "platform/resource_module.h"

namespace vantrel::platform {
namespace {

using Module = testing::LoadedModule;

// Compares the English library DLLVntlE with tables typed out by hand. The outlines fix order and
// nesting and kCommands fixes what an item looks like; ParseOutline and OutlineOf bring both sides
// into the same list of ids and depths, so a test settles the structure first and then walks the
// items by index. Names come from ItemNames, which is built once and also makes failure messages
// readable. Each test loads the library for itself through Module, and the menus and tables it
// looks up are read while that object lives. kNoPanel marks a row that must have no entry in the
// help subtable.
constexpr std::uint16_t kNoPanel = 0;

// One row serves both menus, and rows are found by id, so an id may stand here just once:
// CommandOf stops at the first match and a second row would go unread. A null text is a statement
// of its own, that the command is absent from that menu, and ExpectRowsMatchOutline checks it.
struct Command {
  std::uint16_t id;
  const char* mainText;   // without the key label; null: not in the main menu
  const char* keyLabel;   // in the main menu, after a tab
  const char* popupText;  // null: not in the pop-up menu
  std::uint16_t panel;
  // The test adds kMisText or kMisSubmenu itself, so a row must not name them. The value holds for
  // both menus: kCmdTrace has to start disabled in the main menu and in the pop-up alike.
  std::uint16_t starts;  // style bits beside text or submenu, in either menu
};

// The commands beyond the plain ones start disabled until a graph is shown.
constexpr std::uint16_t kDisabled = kMisDisabled;

// The order of the rows carries no meaning, since position comes from the outlines. The kCmdZoomIn
// row, for example, stands for "Zoom ~in 20%", a tab and "Alt+I" in the main menu, and for the
// bare text in the pop-up. The create and add commands of one kind share a panel, so
// kPanelFunction appears twice on purpose.
const Command kCommands[] = {
    {ids::kCmdProgramMenu, "~Program", "", nullptr, ids::kPanelProgramMenu, 0},
    {ids::kCmdAbout, "~About...", "F2", nullptr, ids::kPanelAbout, 0},
    {ids::kCmdExit, "~Exit", "F3", "~Exit", ids::kPanelExit, 0},
    {ids::kCmdWindowMenu, "~Window", "", nullptr, ids::kPanelWindowMenu, 0},
    {ids::kCmdTitleBar, "~Titlebar", "Cntl+T", nullptr, ids::kPanelTitleBar, kMisChecked},
    {ids::kCmdMenuBar, "~Menubar", "Cntl+M", nullptr, ids::kPanelMenuBar, kMisChecked},
    {ids::kCmdToolBar, "T~oolbar", "Cntl+O", nullptr, ids::kPanelToolBar, kMisChecked},
    {ids::kCmdStatusBar, "~Statebar", "Cntl+S", nullptr, ids::kPanelStatusBar, kMisChecked},
    {ids::kCmdEnableAll, "~Enable all", "Cntl+E", "Ac~tivate all", ids::kPanelEnableAll, 0},
    {ids::kCmdDisableAll, "~Disable all", "Cntl+D", nullptr, ids::kPanelDisableAll, 0},
    {ids::kCmdGraphMenu, "~Graph", "", nullptr, ids::kPanelGraphMenu, 0},
    {ids::kCmdRedraw, "Redra~w now", "", nullptr, ids::kPanelRedraw, 0},
    {ids::kCmdZoomIn, "Zoom ~in 20%", "Alt+I", "Zoom ~in 20%", ids::kPanelZoomIn, 0},
    {ids::kCmdZoomOut, "Zoom o~ut 20%", "Alt+O", "Zoom o~ut 20%", ids::kPanelZoomOut, 0},
    {ids::kCmdZoomBack, "~Back", "Alt+Left", "~Back", ids::kPanelZoomBack, kDisabled},
    {ids::kCmdZoomForward, "~Forward", "Alt+Right", "For~ward", ids::kPanelZoomForward, kDisabled},
    {ids::kCmdZoomReset, "Reset ~zoom", "Home", "Reset ~zoom", ids::kPanelZoomReset, kDisabled},
    {ids::kCmdTrace, "~Trace", "F9", "T~race", ids::kPanelTrace, kDisabled},
    {ids::kCmdRanges, "~Ranges...", "Cntl+F2", "~Ranges", ids::kPanelRanges, 0},
    {ids::kCmdColors, "~Colors...", "Cntl+F3", "~Colors", ids::kPanelColors, 0},
    {ids::kCmdOptions, "~Options...", "Cntl+F4", "~Options", ids::kPanelOptions, 0},
    {ids::kCmdDataOutputMenu, "~Data output", "", nullptr, ids::kPanelDataOutputMenu, 0},
    {ids::kCmdPrint, "~Print...", "Shift+F10", "~Print", ids::kPanelPrint, 0},
    {ids::kCmdExport, "~Export to file...", "Cntl+F10", nullptr, ids::kPanelExport, 0},
    {ids::kCmdFunctionMenu, "~Function", "", nullptr, ids::kPanelFunctionMenu, 0},
    {ids::kCmdCreateGraphMenu, "~Create graph", "", "~Create graph", ids::kPanelCreateGraphMenu, 0},
    {ids::kCmdCreateFunction, "~Function...", "F5", "~Function...", ids::kPanelFunction, 0},
    {ids::kCmdCreateFamily, "Function f~amily...", "F6", "Function f~amily...", ids::kPanelFamily, 0},
    {ids::kCmdCreateParameter, "~Parameter function...", "F7", "~Parameter function...", ids::kPanelParameter, 0},
    {ids::kCmdCreatePolar, "P~olar function...", "F8", "P~olar function...", ids::kPanelPolar, 0},
    {ids::kCmdAddGraphMenu, "~Add graph", "", "~Add graph", ids::kPanelAddGraphMenu, 0},
    {ids::kCmdAddFunction, "~Function...", "Shift+F5", "~Function...", ids::kPanelFunction, 0},
    {ids::kCmdAddFamily, "Function f~amily...", "Shift+F6", "Function f~amily...", ids::kPanelFamily, 0},
    {ids::kCmdAddParameter, "~Parameter function...", "Shift+F7", "~Parameter function...", ids::kPanelParameter, 0},
    {ids::kCmdAddPolar, "P~olar function...", "Shift+F8", "P~olar function...", ids::kPanelPolar, 0},
    {ids::kItemCurrentFunction, "Current function", "", nullptr, kNoPanel, kMisStatic},
    {ids::kCmdRoots, "~Roots...", "Cntl+F5", nullptr, ids::kPanelRoots, kDisabled},
    {ids::kCmdTurningPoints, "~Turning points...", "Cntl+F6", nullptr, ids::kPanelTurningPoints, kDisabled},
    {ids::kCmdSaddlePoints, "~Seddle points...", "Cntl+F7", nullptr, ids::kPanelSaddlePoints, kDisabled},
    {ids::kCmdIntegral, "~Integral...", "Cntl+F8", nullptr, ids::kPanelIntegral, kDisabled},
    {ids::kCmdErrors, "~Errors...", "Cntl+F9", nullptr, ids::kPanelErrors, kDisabled},
    {ids::kCmdIntersections, "Intersectio~ns...", "Cntl+F11", nullptr, ids::kPanelIntersections, kDisabled},
    {ids::kCmdHelpMenu, "~Help", "", nullptr, ids::kPanelHelpMenu, 0},
    {ids::kCmdHelpContents, "~Contents", "Cntl+F1", nullptr, ids::kPanelHelpContents, 0},
    {ids::kCmdHelpIndex, "Inde~x", "", nullptr, ids::kPanelHelpIndex, 0},
    {ids::kCmdHelpOnHelp, "~Help on help", "", nullptr, ids::kPanelHelpOnHelpItem, 0},
    {ids::kCmdKeysHelp, "Hot~keys", "F4", nullptr, ids::kPanelKeysHelpItem, 0},
    {ids::kCmdFullScreen, nullptr, "", "~Full screen", ids::kPanelFullScreen, 0},
    {ids::kCmdSettingsMenu, nullptr, "", "~Settings", ids::kPanelSettingsMenu, 0},
};

// Finds the row by a linear search and returns a reference into kCommands, valid for the whole
// run.
const Command& CommandOf(std::uint16_t id) {
  const auto* it =
      std::find_if(std::begin(kCommands), std::end(kCommands), [id](const Command& c) { return c.id == id; });
  // This can be reached: ExpectRowsMatchOutline records a missing row without ending the test, and
  // the item loop then asks for that row. The exception ends the test with the id in its message,
  // where reading past the array would be undefined.
  if (it == std::end(kCommands)) throw std::out_of_range("no row for item " + std::to_string(id));
  return *it;
}

// The names an outline may use: the catalogue's commands, the static label
// and "-" for a separator.
const std::map<std::string, std::uint16_t>& ItemNames() {
  // The lambda runs once, on the first call, and later calls return the same map. References and
  // iterators into it therefore stay good between calls, which ParseOutline needs when it compares
  // a find result with a separate call to end().
  static const std::map<std::string, std::uint16_t> names = [] {
    std::map<std::string, std::uint16_t> table = {{"kItemCurrentFunction", ids::kItemCurrentFunction},
                                                  {"-", ids::kItemSeparator}};
// Each catalogue entry is turned into its own spelling and its value from ids, so a new command
// can be used in an outline without a change here. The variadic tail swallows whatever further
// columns the catalogue's list passes.
#define VANTREL_ITEM_NAME(name, ...) table.emplace(#name, ids::name);
    VANTREL_COMMAND_IDS(VANTREL_ITEM_NAME)
#undef VANTREL_ITEM_NAME
    return table;
  }();
  return names;
}

// The reverse of the map, by a linear search, which is enough for messages and small tables. If
// two names had the same number, the alphabetically first would be returned, because the map is
// sorted by name.
std::string NameOf(std::uint16_t id) {
  for (const auto& [name, number] : ItemNames())
    if (number == id) return name;
  // An id without a name comes back as its digits. An unexpected item in the library is thus still
  // printed in a failed comparison and does not end it with an exception.
  return std::to_string(id);
}

// Menu structure as an outline: one name per line, two blanks per level.
const char* const kMainOutline = R"(
kCmdProgramMenu
  kCmdAbout
  kCmdExit
kCmdWindowMenu
  kCmdTitleBar
  kCmdMenuBar
  kCmdToolBar
  kCmdStatusBar
  -
  kCmdEnableAll
  kCmdDisableAll
kCmdGraphMenu
  kCmdRedraw
  -
  kCmdZoomIn
  kCmdZoomOut
  kCmdZoomBack
  kCmdZoomForward
  kCmdZoomReset
  kCmdTrace
  -
  kCmdRanges
  kCmdColors
  kCmdOptions
  -
  kCmdDataOutputMenu
    kCmdPrint
    kCmdExport
kCmdFunctionMenu
  kCmdCreateGraphMenu
    kCmdCreateFunction
    kCmdCreateFamily
    kCmdCreateParameter
    kCmdCreatePolar
  kCmdAddGraphMenu
    kCmdAddFunction
    kCmdAddFamily
    kCmdAddParameter
    kCmdAddPolar
  -
  kItemCurrentFunction
  kCmdRoots
  kCmdTurningPoints
  kCmdSaddlePoints
  kCmdIntegral
  kCmdErrors
  kCmdIntersections
kCmdHelpMenu
  kCmdHelpContents
  kCmdHelpIndex
  kCmdHelpOnHelp
  kCmdKeysHelp
)";

// The same commands can sit at other depths than in the main menu: kCmdPrint is at depth 2 there
// and at depth 0 here. The raw string starts with a line break, which gives an empty first line
// that ParseOutline skips.
const char* const kPopupOutline = R"(
kCmdCreateGraphMenu
  kCmdCreateFunction
  kCmdCreateFamily
  kCmdCreateParameter
  kCmdCreatePolar
kCmdAddGraphMenu
  kCmdAddFunction
  kCmdAddFamily
  kCmdAddParameter
  kCmdAddPolar
kCmdPrint
-
kCmdZoomIn
kCmdZoomOut
kCmdZoomBack
kCmdZoomForward
kCmdZoomReset
kCmdTrace
-
kCmdFullScreen
kCmdEnableAll
-
kCmdSettingsMenu
  kCmdRanges
  kCmdColors
  kCmdOptions
-
kCmdExit
)";

// The common form of a typed outline and a library menu. It holds structure alone; texts and
// styles are checked item by item afterwards.
struct OutlineItem {
  std::uint16_t id;
  std::uint16_t depth;
  // Compares id and depth together, so a command that keeps its place in the list but moves to
  // another level still counts as a difference.
  bool operator==(const OutlineItem&) const = default;
};

// GoogleTest finds this operator through the type's namespace and uses it when vectors differ. A
// failure then reads like kCmdZoomIn@1 instead of a dump of bytes.
std::ostream& operator<<(std::ostream& out, const OutlineItem& item) {
  return out << NameOf(item.id) << '@' << item.depth;
}

// Turns each non-blank line into an id and a depth. The line "    kCmdPrint" has an indent of 4
// and gives kCmdPrint at depth 2.
std::vector<OutlineItem> ParseOutline(const std::string& outline) {
  std::vector<OutlineItem> items;
  std::size_t start = 0;
  while (start < outline.size()) {
    std::size_t end = outline.find('\n', start);
    // A last line without a line break runs to the end of the string. The next start is then
    // size() + 1, which ends the loop.
    if (end == std::string::npos) end = outline.size();
    const std::string line = outline.substr(start, end - start);
    start = end + 1;
    const std::size_t indent = line.find_first_not_of(' ');
    // Lines that are empty or hold blanks alone have no first character to find. Without this
    // check npos would be passed to substr, which throws.
    if (indent == std::string::npos) continue;
    const auto name = ItemNames().find(line.substr(indent));
    // A misspelt name, a trailing blank or an odd indent stops the test. Dropping such a line
    // quietly would turn a slip in the outline into a misleading difference from the library.
    if (name == ItemNames().end() || indent % 2 != 0) throw std::invalid_argument("outline line '" + line + "'");
    items.push_back({name->second, static_cast<std::uint16_t>(indent / 2)});
  }
  return items;
}

// Keeps the library's order and its separators, so that the result can be compared directly with
// ParseOutline.
std::vector<OutlineItem> OutlineOf(const VantrelMenu& menu) {
  std::vector<OutlineItem> items;
  for (std::uint32_t i = 0; i < menu.itemCount; ++i) items.push_back({menu.items[i].id, menu.items[i].depth});
  return items;
}

// Items are stored flat, so a submenu is known by the deeper item right after it.
// kCmdCreateGraphMenu at depth 1 is followed by kCmdCreateFunction at depth 2 and has children;
// kCmdCreatePolar at depth 2 is followed by kCmdAddGraphMenu at depth 1 and has none. The first
// condition covers the last item.
bool HasChildren(const std::vector<OutlineItem>& outline, std::size_t index) {
  return index + 1 < outline.size() && outline[index + 1].depth > outline[index].depth;
}

// The rows that give a text for a menu are exactly the items of its outline,
// so no row goes unchecked.
void ExpectRowsMatchOutline(const std::vector<OutlineItem>& outline, const char* Command::*text) {
  // Sets ignore order and repetition, which are left to the comparison of the outlines. Separators
  // stay out because they occur several times and have no row.
  std::set<std::uint16_t> inOutline;
  for (const OutlineItem& item : outline)
    if (item.id != ids::kItemSeparator) inOutline.insert(item.id);
  std::set<std::uint16_t> withText;
  for (const Command& c : kCommands)
    if (c.*text != nullptr) withText.insert(c.id);
  // Works in both directions: an item without a text and a text without an item both fail. The
  // failure is not fatal, so the caller goes on to the library's menu.
  EXPECT_EQ(inOutline, withText);
}

struct MenuCase {
  const char* name;
  std::uint16_t id;
  const char* outline;
  // A pointer to member picks the text column, so the same test code reads mainText for one menu
  // and popupText for the other.
  const char* Command::*text;
  bool keyLabels;
};

// The key labels are expected in the main menu alone. The pop-up uses the same rows, so its case
// has to switch them off.
const MenuCase kMenuCases[] = {
    {"main", ids::kMainResources, kMainOutline, &Command::mainText, true},
    {"popup", ids::kPopupMenu, kPopupOutline, &Command::popupText, false},
};

TEST(MenuContents, EachMenuHoldsItsCommandsInPlaceWithTheirTextsAndStyles) {
  Module english("DLLVntlE");
  for (const MenuCase& test : kMenuCases) {
    SCOPED_TRACE(test.name);
    const std::vector<OutlineItem> expected = ParseOutline(test.outline);
    ExpectRowsMatchOutline(expected, test.text);
    const VantrelMenu* menu = FindMenu(english.handle(), test.id);
    ASSERT_NE(menu, nullptr);
    // Must come before the loop and must be fatal: from here on, expected[i] and menu->items[i]
    // are the same item, which the HasChildren call below relies on.
    ASSERT_EQ(OutlineOf(*menu), expected);
    for (std::uint32_t i = 0; i < menu->itemCount; ++i) {
      const VantrelMenuItem& item = menu->items[i];
      SCOPED_TRACE(NameOf(item.id));
      // Separators are handled first because kCommands has no row for them and CommandOf would
      // throw.
      if (item.id == ids::kItemSeparator) {
        EXPECT_EQ(item.style, kMisSeparator);
        continue;
      }
      const Command& c = CommandOf(item.id);
      // A std::string must not be built from a null pointer, so a row without a text for this menu
      // ends the test here.
      ASSERT_NE(c.*test.text, nullptr);
      std::string text = c.*test.text;
      // An empty label adds no tab either: kCmdExit becomes "~Exit", a tab and "F3", while
      // kCmdProgramMenu stays "~Program".
      if (test.keyLabels && *c.keyLabel != '\0') text += std::string("\t") + c.keyLabel;
      EXPECT_EQ(item.text, text);
      // The whole style is compared, not single bits. kCmdZoomBack must be exactly kMisText with
      // kMisDisabled, and any further bit fails.
      EXPECT_EQ(item.style, (HasChildren(expected, i) ? kMisSubmenu : kMisText) | c.starts);
    }
  }
}

// A key in Qt's terms. The test converts the library's entry with VantrelAccelQtKey, so the rows
// need not know how the raw key is stored.
struct Key {
  std::uint16_t modifiers;  // kAfShift, kAfCtrl, kAfAlt
  int qtKey;
  // True asks for a kAfChar entry, as the letters are; false asks for kAfVirtualKey, as for
  // function and cursor keys.
  bool character;
  std::uint16_t command;
};

// The accelerators in the order the library lists them.
const Key kExpectedKeys[] = {
    {kAfCtrl, Qt::Key_F1, false, ids::kCmdHelpContents},
    {0, Qt::Key_F2, false, ids::kCmdAbout},
    {0, Qt::Key_F3, false, ids::kCmdExit},
    {kAfCtrl, Qt::Key_F2, false, ids::kCmdRanges},
    {kAfCtrl, Qt::Key_F3, false, ids::kCmdColors},
    {kAfCtrl, Qt::Key_F4, false, ids::kCmdOptions},
    {0, Qt::Key_F5, false, ids::kCmdCreateFunction},
    {0, Qt::Key_F6, false, ids::kCmdCreateFamily},
    {0, Qt::Key_F7, false, ids::kCmdCreateParameter},
    {kAfShift, Qt::Key_F5, false, ids::kCmdAddFunction},
    {kAfShift, Qt::Key_F6, false, ids::kCmdAddFamily},
    {kAfShift, Qt::Key_F7, false, ids::kCmdAddParameter},
    {kAfCtrl, Qt::Key_F5, false, ids::kCmdRoots},
    {kAfCtrl, Qt::Key_F6, false, ids::kCmdTurningPoints},
    {kAfCtrl, Qt::Key_F7, false, ids::kCmdSaddlePoints},
    {kAfCtrl, Qt::Key_F8, false, ids::kCmdIntegral},
    {kAfCtrl, Qt::Key_F9, false, ids::kCmdErrors},
    {kAfCtrl, Qt::Key_F10, false, ids::kCmdExport},
    {kAfShift, Qt::Key_F10, false, ids::kCmdPrint},
    {0, Qt::Key_F4, false, ids::kCmdKeysHelp},
    {kAfCtrl, Qt::Key_M, true, ids::kCmdMenuBar},
    {kAfCtrl, Qt::Key_T, true, ids::kCmdTitleBar},
    {kAfCtrl, Qt::Key_O, true, ids::kCmdToolBar},
    {kAfCtrl, Qt::Key_S, true, ids::kCmdStatusBar},
    {kAfCtrl, Qt::Key_E, true, ids::kCmdEnableAll},
    {kAfCtrl, Qt::Key_D, true, ids::kCmdDisableAll},
    {kAfAlt, Qt::Key_I, true, ids::kCmdZoomIn},
    {kAfAlt, Qt::Key_O, true, ids::kCmdZoomOut},
    {0, Qt::Key_F8, false, ids::kCmdCreatePolar},
    {kAfShift, Qt::Key_F8, false, ids::kCmdAddPolar},
    {0, Qt::Key_F1, false, ids::kCmdExtendedHelp},
    {kAfCtrl, Qt::Key_F11, false, ids::kCmdIntersections},
    {0, Qt::Key_F9, false, ids::kCmdTrace},
    {kAfAlt, Qt::Key_Left, false, ids::kCmdZoomBack},
    {kAfAlt, Qt::Key_Right, false, ids::kCmdZoomForward},
    {0, Qt::Key_Home, false, ids::kCmdZoomReset},
};

TEST(MenuContents, TheAcceleratorsAreTheCommandsKeysInOrder) {
  Module english("DLLVntlE");
  const VantrelAccelTable* table = FindAccelTable(english.handle(), ids::kMainResources);
  ASSERT_NE(table, nullptr);
  // Keeps the index inside kExpectedKeys, and catches a key added at the end of the library's
  // table.
  ASSERT_EQ(table->entryCount, std::size(kExpectedKeys));
  for (std::uint32_t i = 0; i < table->entryCount; ++i) {
    const VantrelAccelEntry& entry = table->entries[i];
    const Key& key = kExpectedKeys[i];
    // Extended help is in no menu, so its name is written out here and not asked from NameOf.
    SCOPED_TRACE(key.command == ids::kCmdExtendedHelp ? "kCmdExtendedHelp" : NameOf(key.command));
    EXPECT_EQ(entry.command, key.command);
    EXPECT_EQ(VantrelAccelQtKey(entry), key.qtKey);
    // Masking first drops the bits for the kind of key, yet the modifiers must still match
    // exactly: an entry with Ctrl and Shift does not pass for a row with Ctrl.
    EXPECT_EQ(entry.flags & (kAfShift | kAfCtrl | kAfAlt), key.modifiers);
    // Exactly one of the two bits may be set. With both or neither, the masked value equals
    // neither expected constant.
    EXPECT_EQ(entry.flags & (kAfVirtualKey | kAfChar), key.character ? kAfChar : kAfVirtualKey);
  }
}

struct WindowHelp {
  std::uint16_t window;
  std::uint16_t subtable;
  std::uint16_t panel;
};

// Rows are compared by position, so their order must be the library's. The main window is the one
// row with the menu subtable; the dialogs and pages name kNoHelpSubtable.
const WindowHelp kExpectedWindows[] = {
    {ids::kMainResources, ids::kHelpSubtableMenus, ids::kPanelMainWindow},
    {ids::kDlgFunction, ids::kNoHelpSubtable, ids::kPanelFunctionDialog},
    {ids::kDlgFamily, ids::kNoHelpSubtable, ids::kPanelFamilyDialog},
    {ids::kDlgParameter, ids::kNoHelpSubtable, ids::kPanelParameterDialog},
    {ids::kDlgPolar, ids::kNoHelpSubtable, ids::kPanelPolarDialog},
    {ids::kDlgDerivations, ids::kNoHelpSubtable, ids::kPanelDerivationsDialog},
    {ids::kDlgFamilyRange, ids::kNoHelpSubtable, ids::kPanelFamilyRangeDialog},
    {ids::kDlgPointResult, ids::kNoHelpSubtable, ids::kPanelPointResultDialog},
    {ids::kDlgIntegral, ids::kNoHelpSubtable, ids::kPanelIntegralDialog},
    {ids::kDlgXYRange, ids::kNoHelpSubtable, ids::kPanelXYRangeDialog},
    {ids::kDlgErrors, ids::kNoHelpSubtable, ids::kPanelErrorsDialog},
    {ids::kDlgParamErrors, ids::kNoHelpSubtable, ids::kPanelParamErrorsDialog},
    {ids::kDlgParameterRange, ids::kNoHelpSubtable, ids::kPanelParameterRangeDialog},
    {ids::kDlgPhiRange, ids::kNoHelpSubtable, ids::kPanelPhiRangeDialog},
    {ids::kDlgNotebook, ids::kNoHelpSubtable, ids::kPanelNotebook},
    {ids::kPageXYRange, ids::kNoHelpSubtable, ids::kPanelXYRangePage},
    {ids::kPageFamilyRange, ids::kNoHelpSubtable, ids::kPanelFamilyRangePage},
    {ids::kPageParameterRange, ids::kNoHelpSubtable, ids::kPanelParameterRangePage},
    {ids::kPagePhiRange, ids::kNoHelpSubtable, ids::kPanelPhiRangePage},
    {ids::kPageGrid, ids::kNoHelpSubtable, ids::kPanelGridPage},
    {ids::kPageScaleText, ids::kNoHelpSubtable, ids::kPanelScaleTextPage},
    {ids::kPageScale, ids::kNoHelpSubtable, ids::kPanelScalePage},
    {ids::kPageQuantity, ids::kNoHelpSubtable, ids::kPanelQuantityPage},
    {ids::kPagePrinting, ids::kNoHelpSubtable, ids::kPanelPrintingPage},
    {ids::kPagePartColors, ids::kNoHelpSubtable, ids::kPanelPartColorsPage},
    {ids::kPageCurveColors, ids::kNoHelpSubtable, ids::kPanelCurveColorsPage},
    {ids::kDlgExportOptions, ids::kNoHelpSubtable, ids::kPanelExportOptions},
    {ids::kDlgChoosePrinter, ids::kNoHelpSubtable, ids::kPanelChoosePrinter},
    {ids::kDlgChooseCurve, ids::kNoHelpSubtable, ids::kPanelChooseCurveDialog},
    {ids::kDlgChooseTwoCurves, ids::kNoHelpSubtable, ids::kPanelChooseTwoCurvesDialog},
    {ids::kDlgIntersections, ids::kNoHelpSubtable, ids::kPanelIntersectionsDialog},
};

TEST(MenuContents, TheHelpTableTiesEachWindowToItsPanel) {
  Module english("DLLVntlE");
  const VantrelHelpTable* table = FindHelpTable(english.handle(), ids::kHelpTableMain);
  ASSERT_NE(table, nullptr);
  // The loop indexes both tables with one counter, so a different length has to end the test
  // first.
  ASSERT_EQ(table->itemCount, std::size(kExpectedWindows));
  for (std::uint32_t i = 0; i < table->itemCount; ++i) {
    const VantrelHelpItem& item = table->items[i];
    const WindowHelp& expected = kExpectedWindows[i];
    SCOPED_TRACE(expected.window);
    EXPECT_EQ(item.windowId, expected.window);
    EXPECT_EQ(item.subtableId, expected.subtable);
    EXPECT_EQ(item.extendedPanel, expected.panel);
  }
}

TEST(MenuContents, EachMenuCommandHasItsPanelInTheMenuSubtable) {
  Module english("DLLVntlE");
  const VantrelHelpSubtable* subtable = FindHelpSubtable(english.handle(), ids::kHelpSubtableMenus);
  ASSERT_NE(subtable, nullptr);
  // Keyed by name so that the order of the entries does not matter and a failure prints names. A
  // repeated item would overwrite its earlier panel here;
  // EveryChoosableMenuItemHasAPanelOfTheCatalogue is the test that refuses repeats.
  std::map<std::string, std::uint16_t> panels;  // item name -> panel
  for (std::uint32_t i = 0; i < subtable->itemCount; ++i)
    panels[NameOf(subtable->items[i].itemId)] = subtable->items[i].panel;
  // Rows with kNoPanel are left out, so a help entry for the static label would make the maps
  // differ. The commands of the pop-up alone, such as kCmdFullScreen, are included, since one
  // subtable serves both menus.
  std::map<std::string, std::uint16_t> expected;
  for (const Command& c : kCommands)
    if (c.panel != kNoPanel) expected[NameOf(c.id)] = c.panel;
  EXPECT_EQ(panels, expected);
}

}  // namespace
}  // namespace vantrel::platform
