// Dialog templates of the German library: the layout and ids of the English
// library with German texts.
#include <iterator>

#include "resources/resource_parts.h"

namespace vantrel::resources {

namespace {

// Describes the German dialogs as constant data: an array of controls for each dialog or notebook
// page, gathered with title, size and style in kDialogTable and wrapped as one counted part. A
// control row gives kind, id, text, x, y, width, height and style flags, with y growing from the
// top labels down to the buttons. Ids are unique only within one array, so a number such as 16487
// stands for a different control from dialog to dialog. Plain labels carry ids around 100, while
// values, inputs and commands use ids above 12000. A control must fit the size given in the table:
// the list box here ends at 4 + 198 = 202 of 206 units.
const VantrelControlTemplate kDialog204[] = {
    {kCtlText, 101, " f(x) =", 4, 6, 34, 8, 0},
    {kCtlText, 16486, "x", 40, 6, 162, 8, 0},
    {kCtlListBox, 16484, "", 4, 18, 198, 72, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 4, 96, 46, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 54, 96, 46, 14, 0},
};

// Same ids as kDialog204 for term, list and buttons, but 123 units wider (329 against 206). The
// list scrolls sideways through kCsHScroll, so a line longer than its 321 units can still be read.
const VantrelControlTemplate kDialog205[] = {
    {kCtlText, 101, " f(x)=", 4, 6, 30, 8, 0},
    {kCtlText, 16486, "", 36, 6, 289, 8, 0},
    {kCtlListBox, 16484, "", 4, 18, 321, 72, kCsHScroll},
    {kCtlDefaultPushButton, 12324, "~OK", 4, 96, 46, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 54, 96, 46, 14, 0},
};

// Two term lines, 16486 for x(t) and 16488 for y(t), above the same list 16484. The second line
// pushes the list down by 11 units and the list is 6 units taller, so the buttons move from 96 to
// 113 and the dialog grows by the same 17, from 116 to 133.
const VantrelControlTemplate kDialog206[] = {
    {kCtlText, 101, "x(t) =", 4, 6, 30, 8, 0},
    {kCtlText, 16486, "", 36, 6, 289, 8, 0},
    {kCtlText, 103, "y(t) = ", 4, 17, 30, 8, 0},
    {kCtlText, 16488, "", 36, 17, 289, 8, 0},
    {kCtlListBox, 16484, "", 4, 29, 321, 78, kCsHScroll},
    {kCtlDefaultPushButton, 12324, "~OK", 4, 113, 46, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 54, 113, 46, 14, 0},
};

// The limits are text controls, so they are shown here and cannot be typed: 16487 is the lower
// one, 16489 the upper one. 16490 is a centred line across the full width below them. The zeros
// are only the initial texts. Label 101 is the lower limit's caption here, whereas in kDialog204
// it captions the term.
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

// Three exclusive choices, 16485 to 16487; kCsGroup stands on the first one only, because a second
// flag would split them into separate groups. The code goes into 16488 and the character into
// 16489, which starts with a semicolon; TAB needs no field. Each field is 12 units high against 10
// for its radio button and starts one unit higher, so both share a centre line: 18 + 5 = 17 + 6.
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

// Term dialogs: label, term box, the buttons of the sub-dialogs, then OK,
// Cancel and Help.
const VantrelControlTemplate kDialog200[] = {
    {kCtlText, 102, "Bitte geben Sie den Funktionsterm ein:", 6, 6, 188, 8, 0},
    {kCtlText, 101, "f(x) = ", 6, 24, 40, 8, 0},
    {kCtlComboBox, 16484, "", 48, 22, 146, 12, 0},
    {kCtlPushButton, 16487, "Ab~leitungen...", 6, 44, 90, 14, 0},
    {kCtlPushButton, 16488, "x/y-~Bereich...", 104, 44, 90, 14, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 6, 80, 56, 14, 0},
    {kCtlPushButton, 12325, "~Abbruch", 72, 80, 56, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 138, 80, 56, 14, 0},
};

// Laid out like kDialog200, but the left button is 16485 and leads to the t range, where
// kDialog200 has 16487 for the derivatives. The x/y range keeps 16488 in all four term dialogs.
const VantrelControlTemplate kDialog201[] = {
    {kCtlText, 102, "Bitte geben Sie den Funktionsterm ein:", 6, 6, 188, 8, 0},
    {kCtlText, 101, "f(x,t) = ", 6, 24, 40, 8, 0},
    {kCtlComboBox, 16484, "", 48, 22, 146, 12, 0},
    {kCtlPushButton, 16485, "~t-Bereich...", 6, 44, 90, 14, 0},
    {kCtlPushButton, 16488, "x/y-~Bereich...", 104, 44, 90, 14, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 6, 80, 56, 14, 0},
    {kCtlPushButton, 12325, "~Abbruch", 72, 80, 56, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 138, 80, 56, 14, 0},
};

// Takes two terms, x(t) in 16484 and y(t) in 16486. The t range button is 16489 here and 16485 in
// kDialog201, so code serving both dialogs cannot test for a single id. The extra row moves the
// range buttons from 44 to 60 and the last row from 80 to 95, which is why the height is 115
// instead of 100.
const VantrelControlTemplate kDialog202[] = {
    {kCtlText, 102, "Bitte geben Sie die Funktionsterme ein:", 6, 6, 188, 8, 0},
    {kCtlText, 101, "x(t) = ", 6, 24, 40, 8, 0},
    {kCtlComboBox, 16484, "", 48, 22, 146, 12, 0},
    {kCtlText, 103, "y(t) = ", 6, 40, 40, 8, 0},
    {kCtlComboBox, 16486, "", 48, 38, 146, 12, 0},
    {kCtlPushButton, 16489, "~t-Bereich...", 6, 60, 90, 14, 0},
    {kCtlPushButton, 16488, "x/y-~Bereich...", 104, 60, 90, 14, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 6, 95, 56, 14, 0},
    {kCtlPushButton, 12325, "~Abbruch", 72, 95, 56, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 138, 95, 56, 14, 0},
};

// Matches kDialog201 control for control; only the label of the term and the text of 16485 differ,
// which here leads to the phi range.
const VantrelControlTemplate kDialog228[] = {
    {kCtlText, 102, "Bitte geben Sie den Funktionsterm ein:", 6, 6, 188, 8, 0},
    {kCtlText, 101, "r(phi) = ", 6, 24, 40, 8, 0},
    {kCtlComboBox, 16484, "", 48, 22, 146, 12, 0},
    {kCtlPushButton, 16485, "~phi-Bereich...", 6, 44, 90, 14, 0},
    {kCtlPushButton, 16488, "x/y-~Bereich...", 104, 44, 90, 14, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 6, 80, 56, 14, 0},
    {kCtlPushButton, 12325, "~Abbruch", 72, 80, 56, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 138, 80, 56, 14, 0},
};

// The check boxes 16486, 16487 and 16488 stand for the first, second and third derivative in that
// order, and being check boxes they can be ticked in any combination. The instruction needs
// kCsWordWrap together with its height of 18, since a single line of text takes 8 units elsewhere.
const VantrelControlTemplate kDialog203[] = {
    {kCtlText, 100, "Bitte markieren Sie die zu zeichnenden Ableitungen.", 6, 2, 218, 18, kCsWordWrap},
    {kCtlGroupBox, 101, "Ableitungen", 6, 21, 218, 47, 0},
    {kCtlCheckBox, 16486, "f' (1. Ableitung)", 14, 33, 200, 10, 0},
    {kCtlCheckBox, 16487, "f'' (2. Ableitung)", 14, 44, 200, 10, 0},
    {kCtlCheckBox, 16488, "f''' (3. Ableitung)", 14, 55, 200, 10, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 6, 71, 56, 14, 0},
    {kCtlPushButton, 12325, "~Abbruch", 72, 71, 56, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 138, 71, 56, 14, 0},
};

// Range dialogs. Their pages in the Ranges notebook repeat the fields with
// the same ids, so that one dialog procedure serves both.
const VantrelControlTemplate kDialog208[] = {
    {kCtlGroupBox, 109, "x-Bereich", 6, 4, 110, 54, 0},
    {kCtlText, 103, "Min:", 12, 20, 26, 8, 0},
    {kCtlEntryField, 16491, "0", 40, 18, 68, 12, 0},
    {kCtlText, 102, "Max:", 12, 38, 26, 8, 0},
    {kCtlEntryField, 16492, "0", 40, 36, 68, 12, 0},
    {kCtlGroupBox, 108, "y-Bereich", 124, 4, 110, 54, 0},
    {kCtlText, 101, "Min:", 130, 20, 26, 8, 0},
    {kCtlEntryField, 16489, "0", 158, 18, 68, 12, 0},
    {kCtlText, 100, "Max:", 130, 38, 26, 8, 0},
    {kCtlEntryField, 16490, "0", 158, 36, 68, 12, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 6, 65, 56, 14, 0},
    {kCtlPushButton, 12325, "~Abbruch", 72, 65, 56, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 138, 65, 56, 14, 0},
};

// Minimum, maximum and step width lie in 16487, 16488 and 16489. Rows are 18 units apart, and a
// label starts 2 units below its field so that 8 and 12 units of height share a centre: 10 + 4 = 8
// + 6.
const VantrelControlTemplate kDialog209[] = {
    {kCtlText, 100, "Min t :", 8, 10, 64, 8, 0},
    {kCtlEntryField, 16487, "", 76, 8, 64, 12, 0},
    {kCtlText, 101, "Max t :", 8, 28, 64, 8, 0},
    {kCtlEntryField, 16488, "", 76, 26, 64, 12, 0},
    {kCtlText, 102, "Schrittweite :", 8, 46, 64, 8, 0},
    {kCtlEntryField, 16489, "", 76, 44, 64, 12, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 4, 72, 52, 14, 0},
    {kCtlPushButton, 12325, "~Abbruch", 61, 72, 52, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 118, 72, 52, 14, 0},
};

// The t range without a step width: 16487 and 16488 mean the same as in kDialog209, but 16489 does
// not exist, so a procedure shared with that dialog must not expect it. Size and button positions
// are kept, which leaves the third row empty.
const VantrelControlTemplate kDialog212[] = {
    {kCtlText, 100, "Min t :", 8, 10, 64, 8, 0},
    {kCtlEntryField, 16487, "", 76, 8, 64, 12, 0},
    {kCtlText, 101, "Max t :", 8, 28, 64, 8, 0},
    {kCtlEntryField, 16488, "", 76, 26, 64, 12, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 4, 72, 52, 14, 0},
    {kCtlPushButton, 12325, "~Abbruch", 61, 72, 52, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 118, 72, 52, 14, 0},
};

// The minimum lies in 16488 and the maximum in 16487 here.
const VantrelControlTemplate kDialog229[] = {
    {kCtlText, 100, "Min phi :", 8, 10, 64, 8, 0},
    {kCtlEntryField, 16488, "", 76, 8, 64, 12, 0},
    {kCtlText, 101, "Max phi :", 8, 28, 64, 8, 0},
    {kCtlEntryField, 16487, "", 76, 26, 64, 12, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 4, 72, 52, 14, 0},
    {kCtlPushButton, 12325, "~Abbruch", 61, 72, 52, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 118, 72, 52, 14, 0},
};

// About: the dialog grows the frame around the logo when it opens.
const VantrelControlTemplate kDialog211[] = {
    {kCtlGroupBox, 16487, "", 6, 4, 275, 180, 0},
    {kCtlBitmap, 16484, "#700", 16, 14, 255, 160, 0},
    {kCtlText, 104, "Version:", 8, 192, 50, 8, 0},
    {kCtlText, 16489, "xxx", 60, 192, 120, 8, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 116, 208, 56, 14, 0},
};

// Only the frame of a notebook: the control 16484 starts without pages, and the pages are separate
// templates with the style kDsPage. OK, Cancel and Help sit here once for all pages. The
// notebook's 442 by 150 units leave room around the largest page, 240 by 105.
const VantrelControlTemplate kDialog213[] = {
    {kCtlNotebook, 16484, "", 4, 4, 442, 150, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 4, 160, 56, 14, 0},
    {kCtlPushButton, 12325, "~Abbruch", 70, 160, 56, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 136, 160, 56, 14, 0},
};

// The printer list 16484 holds no entries in the template and has to be filled at run time. 16486
// leads to the job properties and is a plain push button, so Enter still belongs to OK.
const VantrelControlTemplate kDialog230[] = {
    {kCtlText, 101, "Drucker:", 6, 4, 100, 8, 0},
    {kCtlListBox, 16484, "", 6, 14, 188, 44, 0},
    {kCtlPushButton, 16486, "Auftragseigenschaften", 6, 62, 100, 14, 0},
    {kCtlDefaultPushButton, 12324, "~OK", 6, 82, 56, 14, 0},
    {kCtlPushButton, 12325, "~Abbruch", 72, 82, 56, 14, 0},
    {kCtlHelpPushButton, 12304, "~Hilfe", 138, 82, 56, 14, 0},
};

// Notebook pages: no frame, no OK, Cancel or Help of their own.
const VantrelControlTemplate kPage214[] = {
    {kCtlGroupBox, 109, "x-Bereich", 6, 4, 110, 54, 0},
    {kCtlText, 103, "Min:", 12, 20, 26, 8, 0},
    {kCtlEntryField, 16491, "0", 40, 18, 68, 12, 0},
    {kCtlText, 102, "Max:", 12, 38, 26, 8, 0},
    {kCtlEntryField, 16492, "0", 40, 36, 68, 12, 0},
    {kCtlGroupBox, 108, "y-Bereich", 124, 4, 110, 54, 0},
    {kCtlText, 101, "Min:", 130, 20, 26, 8, 0},
    {kCtlEntryField, 16489, "0", 158, 18, 68, 12, 0},
    {kCtlText, 100, "Max:", 130, 38, 26, 8, 0},
    {kCtlEntryField, 16490, "0", 158, 36, 68, 12, 0},
    {kCtlGroupBox, 112, "Werkzeuge", 6, 64, 228, 36, 0},
    {kCtlPushButton, 16494, "~Verhältnis", 14, 78, 80, 14, 0},
    {kCtlPushButton, 16495, "~Minmax", 102, 78, 80, 14, 0},
};

// The six rows equal the first six of kDialog209, in ids as well as positions. A field added or
// renumbered in one has to change in the other too.
const VantrelControlTemplate kPage224[] = {
    {kCtlText, 100, "Min t :", 8, 10, 64, 8, 0},
    {kCtlEntryField, 16487, "", 76, 8, 64, 12, 0},
    {kCtlText, 101, "Max t :", 8, 28, 64, 8, 0},
    {kCtlEntryField, 16488, "", 76, 26, 64, 12, 0},
    {kCtlText, 102, "Schrittweite :", 8, 46, 64, 8, 0},
    {kCtlEntryField, 16489, "", 76, 44, 64, 12, 0},
};

// The counterpart of kDialog212, with the same two fields and no 16489 for a step width.
const VantrelControlTemplate kPage225[] = {
    {kCtlText, 100, "Min t :", 8, 10, 64, 8, 0},
    {kCtlEntryField, 16487, "", 76, 8, 64, 12, 0},
    {kCtlText, 101, "Max t :", 8, 28, 64, 8, 0},
    {kCtlEntryField, 16488, "", 76, 26, 64, 12, 0},
};

// Keeps the swapped ids of kDialog229: the upper field, the minimum, is 16488 and the lower one,
// the maximum, is 16487. Copying the order of kPage225 would exchange the two limits.
const VantrelControlTemplate kPage226[] = {
    {kCtlText, 100, "Min Phi :", 8, 10, 64, 8, 0},
    {kCtlEntryField, 16488, "", 76, 8, 64, 12, 0},
    {kCtlText, 101, "Max Phi :", 8, 28, 64, 8, 0},
    {kCtlEntryField, 16487, "", 76, 26, 64, 12, 0},
};

// 16489 switches the grid and 16490 chooses its line type. The drop-down list has no entries in
// the template, so they must be added when the page is set up.
const VantrelControlTemplate kPage215[] = {
    {kCtlGroupBox, 100, "Gitter", 6, 4, 188, 58, 0},
    {kCtlCheckBox, 16489, "~Gitter", 14, 18, 120, 10, 0},
    {kCtlText, 104, "Linienart:", 14, 40, 60, 8, 0},
    {kCtlDropDownList, 16490, "", 76, 38, 110, 12, 0},
};

// 16485 switches the scale labels and 16487 takes the number of decimal places. The field is only
// 24 units wide, enough for a few digits.
const VantrelControlTemplate kPage216[] = {
    {kCtlGroupBox, 100, "Skalenbeschriftung", 6, 4, 188, 58, 0},
    {kCtlCheckBox, 16485, "~Skalenbeschriftung", 14, 18, 160, 10, 0},
    {kCtlText, 102, "Nachkommastellen:", 14, 40, 84, 8, 0},
    {kCtlEntryField, 16487, "", 100, 38, 24, 12, 0},
};

// The choice among 16486, 16487 and 16488 decides which numbers count: step width uses 16492 for x
// and 16493 for y, a fixed number uses 16497 and 16498, and automatic has no fields. The outer box
// 100 encloses the three inner ones, which stand 3 units apart: 5 + 74 = 79, then 82 + 60 = 142,
// then 145.
const VantrelControlTemplate kPage217[] = {
    {kCtlGroupBox, 100, "Skala", 2, 1, 196, 87, 0},
    {kCtlGroupBox, 101, "Art", 5, 13, 74, 70, 0},
    {kCtlRadioButton, 16486, "~Schrittweite", 8, 26, 68, 10, kCsGroup},
    {kCtlRadioButton, 16487, "An~zahl", 8, 42, 68, 10, 0},
    {kCtlRadioButton, 16488, "A~utomatisch", 8, 58, 68, 10, 0},
    {kCtlGroupBox, 105, "Schrittweite", 82, 13, 60, 70, 0},
    {kCtlText, 106, "X:", 85, 28, 10, 8, 0},
    {kCtlEntryField, 16492, "", 96, 26, 42, 12, 0},
    {kCtlText, 107, "Y:", 85, 48, 10, 8, 0},
    {kCtlEntryField, 16493, "", 96, 46, 42, 12, 0},
    {kCtlGroupBox, 110, "Anzahl", 145, 13, 50, 70, 0},
    {kCtlText, 111, "X:", 148, 28, 10, 8, 0},
    {kCtlEntryField, 16497, "", 160, 26, 30, 12, 0},
    {kCtlText, 112, "Y:", 148, 48, 10, 8, 0},
    {kCtlEntryField, 16498, "", 160, 46, 30, 12, 0},
};

// A single number, the count of values for 2D functions, in the spin button 16484. The template
// sets no limits for it, so the range has to be set at run time.
const VantrelControlTemplate kPage227[] = {
    {kCtlGroupBox, 101, "2D-Funktionen", 6, 4, 188, 40, 0},
    {kCtlText, 102, "Anzahl der Werte:", 14, 22, 80, 8, 0},
    {kCtlSpinButton, 16484, "", 96, 20, 80, 12, 0},
};

// One colour list, 16491, serves four graph elements, so its selection has meaning only together
// with the radio button chosen among 16485 to 16488. Changing the element means showing that
// element's colour.
const VantrelControlTemplate kPage218[] = {
    {kCtlGroupBox, 100, "Graphelemente", 6, 4, 110, 80, 0},
    {kCtlRadioButton, 16485, "Hin~tergrund", 12, 18, 100, 10, kCsGroup},
    {kCtlRadioButton, 16486, "A~chsen", 12, 33, 100, 10, 0},
    {kCtlRadioButton, 16487, "~Skala", 12, 48, 100, 10, 0},
    {kCtlRadioButton, 16488, "Skalen~beschriftung", 12, 63, 100, 10, 0},
    {kCtlText, 106, "Farbe:", 122, 10, 72, 8, 0},
    {kCtlDropDownList, 16491, "", 122, 20, 72, 12, 0},
};

// The curve is picked in 16492 and its colour in 16491, the same id as the colour list of
// kPage218. The hint below is allowed 24 units of height and wraps; it is one text, so a
// translation may break at other words.
const VantrelControlTemplate kPage219[] = {
    {kCtlText, 101, "Kurve Nr.:", 8, 6, 80, 8, 0},
    {kCtlDropDownList, 16492, "", 8, 16, 80, 12, 0},
    {kCtlText, 106, "Farbe:", 104, 6, 88, 8, 0},
    {kCtlDropDownList, 16491, "", 104, 16, 88, 12, 0},
    {kCtlText, 102, "Mehr über die Kurvennummern erfahren Sie mit <Hilfe>!", 8, 44, 184, 24,
     kCsCenter | kCsWordWrap},
};

// Each row names its array twice, as pointer and in std::size. Both must be the same array: a
// mismatch still compiles, but a count too large reads past the end and one too small drops the
// last controls. Pages have an empty title and kDsPage; the dialogs open at the pointer, except
// 211, which is centred on the screen. Rows are not sorted by id (228 comes before 203), so a
// search must not rely on order.
const VantrelDialogTemplate kDialogTable[] = {
    {200, "Graph einer Funktion", 200, 100, kDsAtPointer, kDialog200, std::size(kDialog200)},
    {201, "Graph einer Funktionenschar", 200, 100, kDsAtPointer, kDialog201, std::size(kDialog201)},
    {202, "Graph einer Parameterfunktion", 200, 115, kDsAtPointer, kDialog202, std::size(kDialog202)},
    {228, "Graph einer Polarfunktion", 200, 100, kDsAtPointer, kDialog228, std::size(kDialog228)},
    {203, "Ableitungen", 230, 89, kDsAtPointer, kDialog203, std::size(kDialog203)},
    {208, "x/y-Bereich", 240, 84, kDsAtPointer, kDialog208, std::size(kDialog208)},
    {209, "t-Bereich (Funktionenschar)", 175, 92, kDsAtPointer, kDialog209, std::size(kDialog209)},
    {212, "t-Bereich (Parameterfunktion)", 175, 92, kDsAtPointer, kDialog212, std::size(kDialog212)},
    {229, "Phi-Bereich", 175, 92, kDsAtPointer, kDialog229, std::size(kDialog229)},
    {211, "Über Vantrel", 287, 228, kDsScreenCenter, kDialog211, std::size(kDialog211)},
    {213, "Notizbuch", 450, 180, kDsAtPointer, kDialog213, std::size(kDialog213)},
    {230, "Drucker auswählen", 200, 100, kDsAtPointer, kDialog230, std::size(kDialog230)},
    {214, "", 240, 105, kDsPage, kPage214, std::size(kPage214)},
    {224, "", 200, 90, kDsPage, kPage224, std::size(kPage224)},
    {225, "", 200, 90, kDsPage, kPage225, std::size(kPage225)},
    {226, "", 200, 90, kDsPage, kPage226, std::size(kPage226)},
    {215, "", 200, 90, kDsPage, kPage215, std::size(kPage215)},
    {216, "", 200, 90, kDsPage, kPage216, std::size(kPage216)},
    {217, "", 200, 90, kDsPage, kPage217, std::size(kPage217)},
    {227, "", 200, 90, kDsPage, kPage227, std::size(kPage227)},
    {218, "", 200, 90, kDsPage, kPage218, std::size(kPage218)},
    {219, "", 200, 90, kDsPage, kPage219, std::size(kPage219)},
    {204, "Bitte warten...", 206, 116, kDsAtPointer, kDialog204, std::size(kDialog204)},
    {205, "Bitte warten...", 329, 116, kDsAtPointer, kDialog205, std::size(kDialog205)},
    {206, "Bitte warten...", 329, 133, kDsAtPointer, kDialog206, std::size(kDialog206)},
    {207, "Integral", 206, 95, kDsAtPointer, kDialog207, std::size(kDialog207)},
    {223, "Export in Datei (ASCII)", 166, 106, kDsAtPointer, kDialog223, std::size(kDialog223)},
};

}  // namespace

// PartOf takes the array by reference and reads the number of rows from its type, so a new row is
// counted without further changes. The part only points to the table, which lives as long as the
// library.
const Part<VantrelDialogTemplate> kDialogs = PartOf(kDialogTable);

}  // namespace vantrel::resources
