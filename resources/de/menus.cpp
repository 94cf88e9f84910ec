// Menus of the German library: the main menu 1000 and the pop-up menu 113
// of the view window, with the ids and structure of the English ones. Key
// labels say Strg and Umschalt; the keys themselves stay.
#include <iterator>

#include "resources/resource_parts.h"

namespace vantrel::resources {

namespace {

// Describes two German menus as flat lists in which the last number of a row is its depth, so
// order and depth together form the tree. Each row holds id, text, item style and depth, and
// kMenuList ties the two lists to their menu ids. Both menus use the same ids for the same
// commands, so one handler can serve either. All separators share the id 65535, the largest 16-bit
// value, and therefore cannot be addressed one by one.
constexpr std::uint16_t kSeparatorId = 65535;
constexpr std::uint16_t kStartsChecked = kMisChecked;
// Set on the five items below "Aktuelle Funktion", which stay grey until code enables them.
constexpr std::uint16_t kStartsDisabled = kMisDisabled;

// A submenu owns the rows after it that are one level deeper, up to the next row at its own level
// or above. 16785 at depth 1 thus holds the four rows from 16786 to 16802, and 16806, again at
// depth 1, ends it. Moving a row can therefore change its parent. Ids do not follow the order:
// 16797 belongs to the add group beside 16803 to 16805.
const VantrelMenuItem kMainMenu[] = {
    {16484, "~Programm", kMisSubmenu, 0},
    {12298, "Ü~ber...\tF2", kMisText, 1},
    {12299, "B~eenden\tF3", kMisText, 1},
    {12303, "~Fenster", kMisSubmenu, 0},
    {16586, "~Titelleiste\tStrg+T", kStartsChecked, 1},
    {16587, "~Menüleiste\tStrg+M", kStartsChecked, 1},
    {16588, "~Werkzeugleiste\tStrg+O", kStartsChecked, 1},
    {16589, "~Statuszeile\tStrg+S", kStartsChecked, 1},
    {kSeparatorId, "", kMisSeparator, 1},
    {16590, "~Alle einschalten\tStrg+E", kMisText, 1},
    {16591, "Alle a~usschalten\tStrg+D", kMisText, 1},
    {16684, "~Graph", kMisSubmenu, 0},
    {16688, "~Neu zeichnen", kMisText, 1},
    {kSeparatorId, "", kMisSeparator, 1},
    {16799, "Ver~größern um 20%\tAlt+I", kMisText, 1},
    {16800, "Ver~kleinern um 20%\tAlt+O", kMisText, 1},
    {kSeparatorId, "", kMisSeparator, 1},
    {16685, "~Bereiche...\tStrg+F2", kMisText, 1},
    {16686, "~Farben...\tStrg+F3", kMisText, 1},
    {16402, "~Optionen...\tStrg+F4", kMisText, 1},
    {kSeparatorId, "", kMisSeparator, 1},
    {16689, "~Datenausgabe", kMisSubmenu, 1},
    {16798, "~Drucken...\tUmschalt+F10", kMisText, 2},
    {16801, "In Datei ~exportieren...\tStrg+F10", kMisText, 2},
    {16784, "F~unktion", kMisSubmenu, 0},
    {16785, "Graph ~erstellen", kMisSubmenu, 1},
    {16786, "~Funktion...\tF5", kMisText, 2},
    {16788, "Funktionen~schar...\tF6", kMisText, 2},
    {16787, "~Parameterfunktion...\tF7", kMisText, 2},
    {16802, "P~olarfunktion...\tF8", kMisText, 2},
    {16806, "Graph ~hinzufügen", kMisSubmenu, 1},
    {16803, "~Funktion...\tUmschalt+F5", kMisText, 2},
    {16804, "Funktionen~schar...\tUmschalt+F6", kMisText, 2},
    {16805, "~Parameterfunktion...\tUmschalt+F7", kMisText, 2},
    {16797, "P~olarfunktion...\tUmschalt+F8", kMisText, 2},
    {kSeparatorId, "", kMisSeparator, 1},
    {2, "Aktuelle Funktion", kMisStatic, 1},
    {16789, "~Nullstellen...\tStrg+F5", kStartsDisabled, 1},
    {16790, "E~xtrempunkte...\tStrg+F6", kStartsDisabled, 1},
    {16791, "~Wendepunkte...\tStrg+F7", kStartsDisabled, 1},
    {16793, "~Integral...\tStrg+F8", kStartsDisabled, 1},
    {16792, "~Fehler...\tStrg+F9", kStartsDisabled, 1},
    {12304, "~Hilfe", kMisSubmenu, 0},
    {12312, "~Inhalt\tStrg+F1", kMisText, 1},
    {12311, "Inde~x", kMisText, 1},
    {12308, "~Hilfe zur Hilfe", kMisText, 1},
    {12310, "~Tastenbelegung\tF4", kMisText, 1},
};

// The two graph submenus are at depth 0 here, one level higher than in kMainMenu, so their items
// are at depth 1. 17296 and 17297 have no counterpart in the main menu.
const VantrelMenuItem kPopupMenu[] = {
    {16785, "Graph ~erstellen", kMisSubmenu, 0},
    {16786, "~Funktion...", kMisText, 1},
    {16788, "Funktionen~schar...", kMisText, 1},
    {16787, "~Parameterfunktion...", kMisText, 1},
    {16802, "P~olarfunktion...", kMisText, 1},
    {16806, "Graph ~hinzufügen", kMisSubmenu, 0},
    {16803, "~Funktion...", kMisText, 1},
    {16804, "Funktionen~schar...", kMisText, 1},
    {16805, "~Parameterfunktion...", kMisText, 1},
    {16797, "P~olarfunktion...", kMisText, 1},
    {16798, "~Drucken", kMisText, 0},
    {kSeparatorId, "", kMisSeparator, 0},
    {16799, "Ver~größern um 20%", kMisText, 0},
    {16800, "Ver~kleinern um 20%", kMisText, 0},
    {kSeparatorId, "", kMisSeparator, 0},
    {17297, "~Vollbild", kMisText, 0},
    {16590, "~Alle einschalten", kMisText, 0},
    {kSeparatorId, "", kMisSeparator, 0},
    {17296, "Ein~stellungen", kMisSubmenu, 0},
    {16685, "~Bereiche", kMisText, 1},
    {16686, "~Farben", kMisText, 1},
    {16402, "~Optionen", kMisText, 1},
    {kSeparatorId, "", kMisSeparator, 0},
    {12299, "~Beenden", kMisText, 0},
};

// A row names its list twice, as pointer and for the count, and both must agree.
const VantrelMenu kMenuList[] = {
    {1000, kMainMenu, std::size(kMainMenu)},
    {113, kPopupMenu, std::size(kPopupMenu)},
};

}  // namespace

const Part<VantrelMenu> kMenus = PartOf(kMenuList);

}  // namespace vantrel::resources
