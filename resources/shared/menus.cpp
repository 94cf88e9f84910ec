// The menus of the language libraries, the main window's accelerators and
// the help of the menu items: what a menu command needs besides its texts
// (each language's text table) and its row in the main window.
// Menu items in order, a submenu's items after it with depth + 1; the
// pop-up menu shows no key labels.
#include <iterator>

#include "ids/commands.h"
#include "ids/help.h"
#include "resources/resource_parts.h"

namespace vantrel::resources {

namespace {

using namespace ids;

// Lays out the menus, the keys and the help of the menu items as constant arrays, and hands them
// out at the end as three parts. Command ids connect them: the same kCmd value marks a row in a
// menu, is the command a key stands for, and selects the item's help panel. Nothing here checks
// one array against another, so a new command has to be entered by hand in each array that
// concerns it.
constexpr std::uint16_t kStartsChecked = kMisChecked;
constexpr std::uint16_t kStartsDisabled = kMisDisabled;

// A row holds id, text, style and depth, and the tree comes only from the order and the depth. For
// example, kCmdDataOutputMenu is a submenu at depth 1, so kCmdPrint and kCmdExport at depth 2
// belong to it; kCmdFunctionMenu at depth 0 then closes both that submenu and the graph menu.
// Moving a row without adapting its depth puts it under another parent. A separator carries the
// depth of the items it divides, and all separators share the id kItemSeparator, so that id cannot
// single one out.
const VantrelMenuItem kMainMenu[] = {
    {kCmdProgramMenu, kLanguageText, kMisSubmenu, 0},
    {kCmdAbout, kLanguageText, kMisText, 1},
    {kCmdExit, kLanguageText, kMisText, 1},
    {kCmdWindowMenu, kLanguageText, kMisSubmenu, 0},
    {kCmdTitleBar, kLanguageText, kStartsChecked, 1},
    {kCmdMenuBar, kLanguageText, kStartsChecked, 1},
    {kCmdToolBar, kLanguageText, kStartsChecked, 1},
    {kCmdStatusBar, kLanguageText, kStartsChecked, 1},
    {kItemSeparator, "", kMisSeparator, 1},
    {kCmdEnableAll, kLanguageText, kMisText, 1},
    {kCmdDisableAll, kLanguageText, kMisText, 1},
    {kCmdGraphMenu, kLanguageText, kMisSubmenu, 0},
    {kCmdRedraw, kLanguageText, kMisText, 1},
    {kItemSeparator, "", kMisSeparator, 1},
    {kCmdZoomIn, kLanguageText, kMisText, 1},
    {kCmdZoomOut, kLanguageText, kMisText, 1},
    {kCmdZoomBack, kLanguageText, kStartsDisabled, 1},
    {kCmdZoomForward, kLanguageText, kStartsDisabled, 1},
    {kCmdZoomReset, kLanguageText, kStartsDisabled, 1},
    {kCmdTrace, kLanguageText, kStartsDisabled, 1},
    {kItemSeparator, "", kMisSeparator, 1},
    {kCmdRanges, kLanguageText, kMisText, 1},
    {kCmdColors, kLanguageText, kMisText, 1},
    {kCmdOptions, kLanguageText, kMisText, 1},
    {kItemSeparator, "", kMisSeparator, 1},
    {kCmdDataOutputMenu, kLanguageText, kMisSubmenu, 1},
    {kCmdPrint, kLanguageText, kMisText, 2},
    {kCmdExport, kLanguageText, kMisText, 2},
    {kCmdFunctionMenu, kLanguageText, kMisSubmenu, 0},
    {kCmdCreateGraphMenu, kLanguageText, kMisSubmenu, 1},
    {kCmdCreateFunction, kLanguageText, kMisText, 2},
    {kCmdCreateFamily, kLanguageText, kMisText, 2},
    {kCmdCreateParameter, kLanguageText, kMisText, 2},
    {kCmdCreatePolar, kLanguageText, kMisText, 2},
    {kCmdAddGraphMenu, kLanguageText, kMisSubmenu, 1},
    {kCmdAddFunction, kLanguageText, kMisText, 2},
    {kCmdAddFamily, kLanguageText, kMisText, 2},
    {kCmdAddParameter, kLanguageText, kMisText, 2},
    {kCmdAddPolar, kLanguageText, kMisText, 2},
    {kItemSeparator, "", kMisSeparator, 1},
    {kItemCurrentFunction, kLanguageText, kMisStatic, 1},
    {kCmdRoots, kLanguageText, kStartsDisabled, 1},
    {kCmdTurningPoints, kLanguageText, kStartsDisabled, 1},
    {kCmdSaddlePoints, kLanguageText, kStartsDisabled, 1},
    {kCmdIntegral, kLanguageText, kStartsDisabled, 1},
    {kCmdErrors, kLanguageText, kStartsDisabled, 1},
    {kCmdIntersections, kLanguageText, kStartsDisabled, 1},
    {kCmdHelpMenu, kLanguageText, kMisSubmenu, 0},
    {kCmdHelpContents, kLanguageText, kMisText, 1},
    {kCmdHelpIndex, kLanguageText, kMisText, 1},
    {kCmdHelpOnHelp, kLanguageText, kMisText, 1},
    {kCmdKeysHelp, kLanguageText, kMisText, 1},
};

// The rows repeat commands of the main menu, but the depths are counted afresh: kCmdCreateFunction
// is at depth 2 there and at depth 1 here, as its submenu sits on the top level. kCmdPrint at
// depth 0 ends the submenu before it. Zoom back, forward, reset and trace start disabled in both
// menus, so a changed start state has to be changed twice. kCmdFullScreen and kCmdSettingsMenu
// occur only here.
const VantrelMenuItem kViewPopupMenu[] = {
    {kCmdCreateGraphMenu, kLanguageText, kMisSubmenu, 0},
    {kCmdCreateFunction, kLanguageText, kMisText, 1},
    {kCmdCreateFamily, kLanguageText, kMisText, 1},
    {kCmdCreateParameter, kLanguageText, kMisText, 1},
    {kCmdCreatePolar, kLanguageText, kMisText, 1},
    {kCmdAddGraphMenu, kLanguageText, kMisSubmenu, 0},
    {kCmdAddFunction, kLanguageText, kMisText, 1},
    {kCmdAddFamily, kLanguageText, kMisText, 1},
    {kCmdAddParameter, kLanguageText, kMisText, 1},
    {kCmdAddPolar, kLanguageText, kMisText, 1},
    {kCmdPrint, kLanguageText, kMisText, 0},
    {kItemSeparator, "", kMisSeparator, 0},
    {kCmdZoomIn, kLanguageText, kMisText, 0},
    {kCmdZoomOut, kLanguageText, kMisText, 0},
    {kCmdZoomBack, kLanguageText, kStartsDisabled, 0},
    {kCmdZoomForward, kLanguageText, kStartsDisabled, 0},
    {kCmdZoomReset, kLanguageText, kStartsDisabled, 0},
    {kCmdTrace, kLanguageText, kStartsDisabled, 0},
    {kItemSeparator, "", kMisSeparator, 0},
    {kCmdFullScreen, kLanguageText, kMisText, 0},
    {kCmdEnableAll, kLanguageText, kMisText, 0},
    {kItemSeparator, "", kMisSeparator, 0},
    {kCmdSettingsMenu, kLanguageText, kMisSubmenu, 0},
    {kCmdRanges, kLanguageText, kMisText, 1},
    {kCmdColors, kLanguageText, kMisText, 1},
    {kCmdOptions, kLanguageText, kMisText, 1},
    {kItemSeparator, "", kMisSeparator, 0},
    {kCmdExit, kLanguageText, kMisText, 0},
};

// The main menu goes under kMainResources, the id that the key table below and the main window's
// row in the help table also carry; the three belong together through that number.
const VantrelMenu kMenuList[] = {
    {kMainResources, kMainMenu, std::size(kMainMenu)},
    {kPopupMenu, kViewPopupMenu, std::size(kViewPopupMenu)},
};

// Qt::Key_F1 .. Qt::Key_F12 without their 0x01000000 bit.
constexpr std::uint16_t F(int n) { return static_cast<std::uint16_t>(0x002F + n); }
// Qt::Key_Home, Qt::Key_Left and Qt::Key_Right without it.
constexpr std::uint16_t kHome = 0x0010;
// Qt::Key_Left is 0x01000012, too wide for 16 bits. The value 0x0013 between this one and kRight
// is Qt's Up key, which has no entry here.
constexpr std::uint16_t kLeft = 0x0012;
constexpr std::uint16_t kRight = 0x0014;

// The flag tells how the key number is to be read, and it is needed because the numbers overlap:
// F(1) is 0x002F + 1 = 0x0030, which is also the character code of '0'. Function, arrow and Home
// keys therefore take a combination with kAfVirtualKey, letters one with kAfChar.
constexpr std::uint16_t kKey = kAfVirtualKey;
constexpr std::uint16_t kCtrlKey = kAfVirtualKey | kAfCtrl;
constexpr std::uint16_t kShiftKey = kAfVirtualKey | kAfShift;
constexpr std::uint16_t kCtrlChar = kAfChar | kAfCtrl;
constexpr std::uint16_t kAltChar = kAfChar | kAfAlt;
constexpr std::uint16_t kAltKey = kAfVirtualKey | kAfAlt;

// A row holds flags, key and command. Flags and key together identify a row, and no pair occurs
// twice: 'o' stands for the tool bar with Ctrl and for zooming out with Alt, and F(5) creates a
// function alone, adds one with Shift and finds roots with Ctrl. Check a new key against the whole
// list, since the rows are not sorted by key. kCmdExtendedHelp on F1 is the one command here
// without a menu item.
const VantrelAccelEntry kMainKeys[] = {
    {kCtrlKey, F(1), kCmdHelpContents},
    {kKey, F(2), kCmdAbout},
    {kKey, F(3), kCmdExit},
    {kCtrlKey, F(2), kCmdRanges},
    {kCtrlKey, F(3), kCmdColors},
    {kCtrlKey, F(4), kCmdOptions},
    {kKey, F(5), kCmdCreateFunction},
    {kKey, F(6), kCmdCreateFamily},
    {kKey, F(7), kCmdCreateParameter},
    {kShiftKey, F(5), kCmdAddFunction},
    {kShiftKey, F(6), kCmdAddFamily},
    {kShiftKey, F(7), kCmdAddParameter},
    {kCtrlKey, F(5), kCmdRoots},
    {kCtrlKey, F(6), kCmdTurningPoints},
    {kCtrlKey, F(7), kCmdSaddlePoints},
    {kCtrlKey, F(8), kCmdIntegral},
    {kCtrlKey, F(9), kCmdErrors},
    {kCtrlKey, F(10), kCmdExport},
    {kShiftKey, F(10), kCmdPrint},
    {kKey, F(4), kCmdKeysHelp},
    {kCtrlChar, 'm', kCmdMenuBar},
    {kCtrlChar, 't', kCmdTitleBar},
    {kCtrlChar, 'o', kCmdToolBar},
    {kCtrlChar, 's', kCmdStatusBar},
    {kCtrlChar, 'e', kCmdEnableAll},
    {kCtrlChar, 'd', kCmdDisableAll},
    {kAltChar, 'i', kCmdZoomIn},
    {kAltChar, 'o', kCmdZoomOut},
    {kKey, F(8), kCmdCreatePolar},
    {kShiftKey, F(8), kCmdAddPolar},
    {kKey, F(1), kCmdExtendedHelp},
    {kCtrlKey, F(11), kCmdIntersections},
    {kKey, F(9), kCmdTrace},
    {kAltKey, kLeft, kCmdZoomBack},
    {kAltKey, kRight, kCmdZoomForward},
    {kKey, kHome, kCmdZoomReset},
};

// The pop-up menu has no table of its own; apart from full screen and the settings submenu, its
// commands are also in the main menu.
const VantrelAccelTable kAccelTableList[] = {
    {kMainResources, kMainKeys, std::size(kMainKeys)},
};

// Menu items of the main menu and the pop-up menu -> help panel (F1 on a
// highlighted item). The main window's entry in the help table
// (help_tables.cpp) leads here.
const VantrelHelpSubitem kMenuItemHelp[] = {
    {kCmdProgramMenu, kPanelProgramMenu},
    {kCmdAbout, kPanelAbout},
    {kCmdExit, kPanelExit},
    {kCmdWindowMenu, kPanelWindowMenu},
    {kCmdTitleBar, kPanelTitleBar},
    {kCmdMenuBar, kPanelMenuBar},
    {kCmdToolBar, kPanelToolBar},
    {kCmdStatusBar, kPanelStatusBar},
    {kCmdEnableAll, kPanelEnableAll},
    {kCmdDisableAll, kPanelDisableAll},
    {kCmdGraphMenu, kPanelGraphMenu},
    {kCmdRedraw, kPanelRedraw},
    {kCmdZoomIn, kPanelZoomIn},
    {kCmdZoomOut, kPanelZoomOut},
    {kCmdRanges, kPanelRanges},
    {kCmdColors, kPanelColors},
    {kCmdOptions, kPanelOptions},
    {kCmdDataOutputMenu, kPanelDataOutputMenu},
    {kCmdPrint, kPanelPrint},
    {kCmdExport, kPanelExport},
    {kCmdFunctionMenu, kPanelFunctionMenu},
    {kCmdCreateGraphMenu, kPanelCreateGraphMenu},
    {kCmdCreateFunction, kPanelFunction},
    {kCmdCreateFamily, kPanelFamily},
    {kCmdCreateParameter, kPanelParameter},
    {kCmdCreatePolar, kPanelPolar},
    {kCmdAddGraphMenu, kPanelAddGraphMenu},
    {kCmdAddFunction, kPanelFunction},
    {kCmdAddFamily, kPanelFamily},
    {kCmdAddParameter, kPanelParameter},
    {kCmdAddPolar, kPanelPolar},
    {kCmdRoots, kPanelRoots},
    {kCmdTurningPoints, kPanelTurningPoints},
    {kCmdSaddlePoints, kPanelSaddlePoints},
    {kCmdIntegral, kPanelIntegral},
    {kCmdErrors, kPanelErrors},
    {kCmdIntersections, kPanelIntersections},
    {kCmdTrace, kPanelTrace},
    {kCmdZoomBack, kPanelZoomBack},
    {kCmdZoomForward, kPanelZoomForward},
    {kCmdZoomReset, kPanelZoomReset},
    {kCmdHelpMenu, kPanelHelpMenu},
    {kCmdHelpContents, kPanelHelpContents},
    {kCmdHelpIndex, kPanelHelpIndex},
    {kCmdHelpOnHelp, kPanelHelpOnHelpItem},
    {kCmdKeysHelp, kPanelKeysHelpItem},
    {kCmdFullScreen, kPanelFullScreen},
    {kCmdSettingsMenu, kPanelSettingsMenu},
};

// The id in each row is what a window's row in the help table refers to. kNoHelpSubtable is a real
// entry too, so a lookup of that id finds a subtable with no items; its null pointer is paired
// with the count 0 and must not be read. In the item list above, creating and adding a curve of
// the same kind share one panel, while separators and the static kItemCurrentFunction have none.
const VantrelHelpSubtable kHelpSubtableList[] = {
    {kHelpSubtableMenus, kMenuItemHelp, std::size(kMenuItemHelp)},
    {kNoHelpSubtable, nullptr, 0},  // the empty subtable of the windows without one
};

}  // namespace

// The parts are built from the lists, not from the single menus or key arrays, so a further menu
// or table only needs a row in its list.
const Part<VantrelMenu> kMenuLayouts = PartOf(kMenuList);
const Part<VantrelAccelTable> kAccelTables = PartOf(kAccelTableList);
const Part<VantrelHelpSubtable> kHelpSubtables = PartOf(kHelpSubtableList);

}  // namespace vantrel::resources
