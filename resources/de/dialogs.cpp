// Dialog templates of the German library: the layout and ids of the English
// library with German texts.
#include <iterator>

#include "resources/resource_parts.h"

namespace vantrel::resources {

namespace {

const VantrelControlTemplate kDialog204[] = {
    {kCtlText, 101, " f(x) =", 4, 6, 34, 8, 0},
    {kCtlText, 16486, "x", 40, 6, 162, 8, 0},
    {kCtlListBox, 16484, "", 4, 18, 198, 72, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 4, 96, 46, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 54, 96, 46, 14, 0},
};

const VantrelControlTemplate kDialog205[] = {
    {kCtlText, 101, " f(x)=", 4, 6, 30, 8, 0},
    {kCtlText, 16486, "", 36, 6, 289, 8, 0},
    {kCtlListBox, 16484, "", 4, 18, 321, 72, kCsHScroll},
    {kCtlDefaultPushButton, 12324, "~OK", 4, 96, 46, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 54, 96, 46, 14, 0},
};

const VantrelControlTemplate kDialog206[] = {
    {kCtlText, 101, "x(t) =", 4, 6, 30, 8, 0},
    {kCtlText, 16486, "", 36, 6, 289, 8, 0},
    {kCtlText, 103, "y(t) = ", 4, 17, 30, 8, 0},
    {kCtlText, 16488, "", 36, 17, 289, 8, 0},
    {kCtlListBox, 16484, "", 4, 29, 321, 78, kCsHScroll},
    {kCtlDefaultPushButton, 12324, "~OK", 4, 113, 46, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 54, 113, 46, 14, 0},
};

const VantrelControlTemplate kDialog207[] = {
    {kCtlText, 100, " f(x)=", 4, 6, 30, 8, 0},
    {kCtlText, 16486, "", 36, 6, 166, 8, 0},
    {kCtlText, 101, "Integral von x =", 4, 22, 72, 8, 0},
    {kCtlText, 16487, "0", 78, 22, 124, 8, 0},
    {kCtlText, 104, "bis x =", 4, 34, 72, 8, 0},
    {kCtlText, 16489, "0", 78, 34, 124, 8, 0},
    {kCtlText, 16490, "0", 4, 52, 198, 8, kCsCenter},
    {kCtlDefaultPushButton, 12324, "~OK", 4, 75, 46, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 54, 75, 46, 14, 0},
};

const VantrelControlTemplate kDialog223[] = {
    {kCtlGroupBox, 106, "Trennzeichen", 4, 4, 158, 70, 0},
    {kCtlRadioButton, 16485, "ASCII-Code:", 10, 18, 70, 10, kCsGroup},
    {kCtlSpinButton, 16488, "", 84, 17, 50, 12, 0},
    {kCtlRadioButton, 16486, "TAB", 10, 36, 70, 10, 0},
    {kCtlRadioButton, 16487, "Zeichen:", 10, 54, 70, 10, 0},
    {kCtlEntryField, 16489, ";", 84, 53, 30, 12, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 4, 86, 50, 14, 0},
    {kCtlPushButton, 12325, "~Abbruch", 58, 86, 50, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 112, 86, 50, 14, 0},
};

const VantrelDialogTemplate kDialogTable[] = {
    {204, "Bitte warten...", 206, 116, kDsAtPointer, kDialog204, std::size(kDialog204)},
    {205, "Bitte warten...", 329, 116, kDsAtPointer, kDialog205, std::size(kDialog205)},
    {206, "Bitte warten...", 329, 133, kDsAtPointer, kDialog206, std::size(kDialog206)},
    {207, "Integral", 206, 95, kDsAtPointer, kDialog207, std::size(kDialog207)},
    {223, "Export in Datei (ASCII)", 166, 106, kDsAtPointer, kDialog223, std::size(kDialog223)},
};

}  // namespace

const Part<VantrelDialogTemplate> kDialogs = PartOf(kDialogTable);

}  // namespace vantrel::resources
