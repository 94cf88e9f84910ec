// Menus of the English library: the main menu 1000 and the pop-up menu 113
// of the view window. A key label follows a tab; the pop-up shows none.
#include <iterator>

#include "resources/resource_parts.h"

namespace vantrel::resources {

namespace {

// Describes the two English menus as flat lists of id, text, item style and depth, from which the
// tree follows by reading the rows in order. kMenuList gives each list its menu id and length, and
// PartOf wraps the result. Commands found in both menus have the same id but may differ in depth
// and wording.
constexpr std::uint16_t kSeparatorId = 65535;
// A starting state only: the four window parts are ticked when the menu is created, and later
// changes have to be made on the live menu.
constexpr std::uint16_t kStartsChecked = kMisChecked;
constexpr std::uint16_t kStartsDisabled = kMisDisabled;

// Depth rises by one below a submenu and may fall by more: 16801 at depth 2 is followed by 16784
// at depth 0, which closes the data output and the graph menu together. The letter after ~ must be
// unique among items shown together, so "T~oolbar" takes the o because "~Titlebar" has the T. The
// part after the tab is mere text and binds no key; a changed accelerator needs its label changed
// by hand.
const VantrelMenuItem kMainMenu[] = {
    {16484, "~Program", kMisSubmenu, 0},
    {12298, "~About...\tF2", kMisText, 1},
    {12299, "~Exit\tF3", kMisText, 1},
    {12303, "~Window", kMisSubmenu, 0},
    {16586, "~Titlebar\tCntl+T", kStartsChecked, 1},
    {16587, "~Menubar\tCntl+M", kStartsChecked, 1},
    {16588, "T~oolbar\tCntl+O", kStartsChecked, 1},
    {16589, "~Statebar\tCntl+S", kStartsChecked, 1},
    {kSeparatorId, "", kMisSeparator, 1},
    {16590, "~Enable all\tCntl+E", kMisText, 1},
    {16591, "~Disable all\tCntl+D", kMisText, 1},
    {16684, "~Graph", kMisSubmenu, 0},
    {16688, "Redra~w now", kMisText, 1},
    {kSeparatorId, "", kMisSeparator, 1},
    {16799, "Zoom ~in 20%\tAlt+I", kMisText, 1},
    {16800, "Zoom o~ut 20%\tAlt+O", kMisText, 1},
    {kSeparatorId, "", kMisSeparator, 1},
    {16685, "~Ranges...\tCntl+F2", kMisText, 1},
    {16686, "~Colors...\tCntl+F3", kMisText, 1},
    {16402, "~Options...\tCntl+F4", kMisText, 1},
    {kSeparatorId, "", kMisSeparator, 1},
    {16689, "~Data output", kMisSubmenu, 1},
    {16798, "~Print...\tShift+F10", kMisText, 2},
    {16801, "~Export to file...\tCntl+F10", kMisText, 2},
    {16784, "~Function", kMisSubmenu, 0},
    {16785, "~Create graph", kMisSubmenu, 1},
    {16786, "~Function...\tF5", kMisText, 2},
    {16788, "Function f~amily...\tF6", kMisText, 2},
    {16787, "~Parameter function...\tF7", kMisText, 2},
    {16802, "P~olar function...\tF8", kMisText, 2},
    {16806, "~Add graph", kMisSubmenu, 1},
    {16803, "~Function...\tShift+F5", kMisText, 2},
    {16804, "Function f~amily...\tShift+F6", kMisText, 2},
    {16805, "~Parameter function...\tShift+F7", kMisText, 2},
    {16797, "P~olar function...\tShift+F8", kMisText, 2},
    {kSeparatorId, "", kMisSeparator, 1},
    {2, "Current function", kMisStatic, 1},
    {16789, "~Roots...\tCntl+F5", kStartsDisabled, 1},
    {16790, "~Turning points...\tCntl+F6", kStartsDisabled, 1},
    {16791, "~Seddle points...\tCntl+F7", kStartsDisabled, 1},
    {16793, "~Integral...\tCntl+F8", kStartsDisabled, 1},
    {16792, "~Errors...\tCntl+F9", kStartsDisabled, 1},
    {12304, "~Help", kMisSubmenu, 0},
    {12312, "~Contents\tCntl+F1", kMisText, 1},
    {12311, "Inde~x", kMisText, 1},
    {12308, "~Help on help", kMisText, 1},
    {12310, "Hot~keys\tF4", kMisText, 1},
};

// 16590 reads "Ac~tivate all" here and "~Enable all" in the main menu; with the latter text its
// letter would clash with "~Exit" at the same depth. The separator after 16402 has depth 0 and so
// ends the settings submenu.
const VantrelMenuItem kPopupMenu[] = {
    {16785, "~Create graph", kMisSubmenu, 0},
    {16786, "~Function...", kMisText, 1},
    {16788, "Function f~amily...", kMisText, 1},
    {16787, "~Parameter function...", kMisText, 1},
    {16802, "P~olar function...", kMisText, 1},
    {16806, "~Add graph", kMisSubmenu, 0},
    {16803, "~Function...", kMisText, 1},
    {16804, "Function f~amily...", kMisText, 1},
    {16805, "~Parameter function...", kMisText, 1},
    {16797, "P~olar function...", kMisText, 1},
    {16798, "~Print", kMisText, 0},
    {kSeparatorId, "", kMisSeparator, 0},
    {16799, "Zoom ~in 20%", kMisText, 0},
    {16800, "Zoom o~ut 20%", kMisText, 0},
    {kSeparatorId, "", kMisSeparator, 0},
    {17297, "~Full screen", kMisText, 0},
    {16590, "Ac~tivate all", kMisText, 0},
    {kSeparatorId, "", kMisSeparator, 0},
    {17296, "~Settings", kMisSubmenu, 0},
    {16685, "~Ranges", kMisText, 1},
    {16686, "~Colors", kMisText, 1},
    {16402, "~Options", kMisText, 1},
    {kSeparatorId, "", kMisSeparator, 0},
    {12299, "~Exit", kMisText, 0},
};

// The ids 1000 and 113 are what tells the menus apart; the order of the rows carries no meaning in
// this table.
const VantrelMenu kMenuList[] = {
    {1000, kMainMenu, std::size(kMainMenu)},
    {113, kPopupMenu, std::size(kPopupMenu)},
};

}  // namespace

const Part<VantrelMenu> kMenus = PartOf(kMenuList);

}  // namespace vantrel::resources
