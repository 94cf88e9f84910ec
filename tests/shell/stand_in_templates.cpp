/*
 * Describes dialogs and notebook pages as constant tables and hands them out as one array. A
 * control row gives type, id, text, x, y, width, height and style. The rows of one dialog form an
 * array, which ENTRY joins with its length to the dialog's id, title, size and style. Control ids
 * are reused between templates: 16487 is a push button in 200 and a check box in 203, so an id
 * means something only together with its dialog. The tables have static storage, so pointers to
 * them stay valid for the whole run.
 */
#include "stand_in_templates.h"

#include <iterator>

namespace vantrel::shell::testing {
namespace {

// The y argument places the row; the x positions and sizes are fixed. The row ends at x = 150,
// inside the narrowest dialog that uses it, 175 wide. y plus the height of 14 must stay within the
// dialog: 80 gives 94 of 100.
#define BUTTONS(y)                                                    \
  {kCtlDefaultPushButton, 12324, "~OK", 4, y, 46, 14, kCsGroup},      \
      {kCtlPushButton, 12325, "~Cancel", 54, y, 46, 14, 0},           \
  {                                                                   \
    kCtlHelpPushButton, 12304, "~Help", 104, y, 46, 14, 0             \
  }

const VantrelControlTemplate k200[] = {
    {kCtlText, 102, "Please enter the function term:", 6, 6, 188, 8, 0},
    {kCtlText, 101, "f(x) = ", 6, 22, 36, 8, 0},
    {kCtlComboBox, 16484, "", 44, 20, 150, 12, 0},
    {kCtlPushButton, 16487, "~Derivations...", 6, 44, 90, 14, 0},
    {kCtlPushButton, 16488, "x/y ~range...", 104, 44, 90, 14, 0},
    BUTTONS(80),
};
const VantrelControlTemplate k201[] = {
    {kCtlText, 102, "Please enter the function term:", 6, 6, 188, 8, 0},
    {kCtlText, 101, "f(x,t) = ", 6, 22, 36, 8, 0},
    {kCtlComboBox, 16484, "", 44, 20, 150, 12, 0},
    {kCtlPushButton, 16485, "~t-Range...", 6, 44, 90, 14, 0},
    {kCtlPushButton, 16488, "x/y ~range...", 104, 44, 90, 14, 0},
    BUTTONS(80),
};
// The second term pushes the range buttons from 44 to 60 and the OK row from 80 to 95, and the
// dialog is 15 units taller to match. The t-range button is 16489 here but 16485 in 201.
const VantrelControlTemplate k202[] = {
    {kCtlText, 102, "Please enter the function terms:", 6, 6, 188, 8, 0},
    {kCtlText, 101, "x(t) = ", 6, 22, 36, 8, 0},
    {kCtlComboBox, 16484, "", 44, 20, 150, 12, 0},
    {kCtlText, 103, "y(t) = ", 6, 40, 36, 8, 0},
    {kCtlComboBox, 16486, "", 44, 38, 150, 12, 0},
    {kCtlPushButton, 16489, "~t-range...", 6, 60, 90, 14, 0},
    {kCtlPushButton, 16488, "x/y ~range...", 104, 60, 90, 14, 0},
    BUTTONS(95),
};
const VantrelControlTemplate k228[] = {
    {kCtlText, 102, "Please enter the function term:", 6, 6, 188, 8, 0},
    {kCtlText, 101, "r(phi) = ", 6, 22, 36, 8, 0},
    {kCtlComboBox, 16484, "", 44, 20, 150, 12, 0},
    {kCtlPushButton, 16485, "~phi-Range...", 6, 44, 90, 14, 0},
    {kCtlPushButton, 16488, "x/y ~range...", 104, 44, 90, 14, 0},
    BUTTONS(80),
};
const VantrelControlTemplate k203[] = {
    {kCtlText, 100, "Please mark the derivations to be rendered.", 6, 4, 218, 16, kCsWordWrap},
    {kCtlGroupBox, 101, "Derivations", 4, 20, 222, 46, 0},
    {kCtlCheckBox, 16486, "f' (1st derivation)", 10, 30, 100, 10, 0},
    {kCtlCheckBox, 16487, "f'' (2nd derivation)", 10, 41, 100, 10, 0},
    {kCtlCheckBox, 16488, "f''' (3rd derivation)", 10, 52, 100, 10, 0},
    BUTTONS(71),
};
// Shared by dialog 208 and page 214, which pass their own caption for the first box. The ids do
// not follow the screen: x comes first with 16491 and 16492, then y with 16489 and 16490.
#define XY_FIELDS(xText)                                   \
  {kCtlGroupBox, 109, xText, 4, 4, 112, 50, 0},            \
      {kCtlText, 103, "Min:", 10, 18, 24, 8, 0},           \
      {kCtlEntryField, 16491, "0", 36, 16, 72, 12, 0},     \
      {kCtlText, 102, "Max:", 10, 34, 24, 8, 0},           \
      {kCtlEntryField, 16492, "0", 36, 32, 72, 12, 0},     \
      {kCtlGroupBox, 108, "y-range", 122, 4, 112, 50, 0},  \
      {kCtlText, 101, "Min:", 128, 18, 24, 8, 0},          \
      {kCtlEntryField, 16489, "0", 154, 16, 72, 12, 0},    \
      {kCtlText, 100, "Max:", 128, 34, 24, 8, 0},          \
  {                                                        \
    kCtlEntryField, 16490, "0", 154, 32, 72, 12, 0         \
  }
const VantrelControlTemplate k208[] = {XY_FIELDS("x-range"), BUTTONS(64)};
// A page has no OK row, since the notebook around it brings one. The tools box takes that space
// instead and ends at 92 of 105.
const VantrelControlTemplate k214[] = {
    XY_FIELDS("x-Range"),
    {kCtlGroupBox, 112, "Tools", 4, 60, 230, 32, 0},
    {kCtlPushButton, 16494, "~Ratio", 10, 72, 60, 14, 0},
    {kCtlPushButton, 16495, "~Minmax", 76, 72, 60, 14, 0},
};
// 16487 is the minimum and 16488 the maximum; the phi templates have them the other way round.
#define T_FIELDS                                          \
  {kCtlText, 100, "Min t :", 6, 8, 60, 8, 0},             \
      {kCtlEntryField, 16487, "0", 70, 6, 70, 12, 0},     \
      {kCtlText, 101, "Max t :", 6, 26, 60, 8, 0},        \
  {                                                       \
    kCtlEntryField, 16488, "0", 70, 24, 70, 12, 0         \
  }
const VantrelControlTemplate k209[] = {
    T_FIELDS,
    {kCtlText, 102, "Step width :", 6, 44, 60, 8, 0},
    {kCtlEntryField, 16489, "0", 70, 42, 70, 12, 0},
    BUTTONS(72),
};
const VantrelControlTemplate k224[] = {
    T_FIELDS,
    {kCtlText, 102, "Step width :", 6, 44, 60, 8, 0},
    {kCtlEntryField, 16489, "0", 70, 42, 70, 12, 0},
};
const VantrelControlTemplate k212[] = {T_FIELDS, BUTTONS(72)};
const VantrelControlTemplate k225[] = {T_FIELDS};
// T_FIELDS would not do here even with other labels: 16488 is the minimum and 16487 the maximum.
const VantrelControlTemplate k229[] = {
    {kCtlText, 100, "Min phi :", 6, 8, 60, 8, 0}, {kCtlEntryField, 16488, "0", 70, 6, 70, 12, 0},
    {kCtlText, 101, "Max phi :", 6, 26, 60, 8, 0}, {kCtlEntryField, 16487, "0", 70, 24, 70, 12, 0},
    BUTTONS(72),
};
const VantrelControlTemplate k226[] = {
    {kCtlText, 100, "Min Phi :", 6, 8, 60, 8, 0}, {kCtlEntryField, 16488, "0", 70, 6, 70, 12, 0},
    {kCtlText, 101, "Max Phi :", 6, 26, 60, 8, 0}, {kCtlEntryField, 16487, "0", 70, 24, 70, 12, 0},
};
// The control spans 442 by 150, which leaves room for the largest page, 240 by 105, and the single
// OK row below it serves the pages.
const VantrelControlTemplate k213[] = {
    {kCtlNotebook, 16484, "", 4, 4, 442, 150, 0},
    BUTTONS(160),
};
const VantrelControlTemplate k215[] = {
    {kCtlGroupBox, 100, "Grid", 4, 4, 192, 60, 0},
    {kCtlCheckBox, 16489, "~Grid", 10, 16, 80, 10, 0},
    {kCtlText, 104, "Line type:", 10, 34, 60, 8, 0},
    {kCtlDropDownList, 16490, "", 72, 32, 110, 12, 0},
};
const VantrelControlTemplate k216[] = {
    {kCtlGroupBox, 100, "Scale text", 4, 4, 192, 50, 0},
    {kCtlCheckBox, 16485, "~Scale caption", 10, 16, 100, 10, 0},
    {kCtlText, 102, "Digits:", 10, 34, 40, 8, 0},
    {kCtlEntryField, 16487, "", 52, 32, 20, 12, 0},
};
// kCsGroup marks the first radio button and then the box after the last one, so the three scale
// types form one group.
const VantrelControlTemplate k217[] = {
    {kCtlGroupBox, 100, "Scale", 2, 2, 196, 86, 0},
    {kCtlGroupBox, 101, "Type", 6, 12, 72, 70, 0},
    {kCtlRadioButton, 16486, "~Step width", 10, 24, 66, 10, kCsGroup},
    {kCtlRadioButton, 16487, "~Quantity", 10, 40, 66, 10, 0},
    {kCtlRadioButton, 16488, "~Auto", 10, 56, 66, 10, 0},
    {kCtlGroupBox, 105, "Step width", 82, 12, 112, 34, kCsGroup},
    {kCtlText, 106, "X:", 86, 26, 10, 8, 0},
    {kCtlEntryField, 16492, "", 98, 24, 36, 12, 0},
    {kCtlText, 107, "Y:", 140, 26, 10, 8, 0},
    {kCtlEntryField, 16493, "", 152, 24, 36, 12, 0},
    {kCtlGroupBox, 110, "Quantity", 82, 48, 112, 34, 0},
    {kCtlText, 111, "X:", 86, 62, 10, 8, 0},
    {kCtlEntryField, 16497, "", 98, 60, 28, 12, 0},
    {kCtlText, 112, "Y:", 140, 62, 10, 8, 0},
    {kCtlEntryField, 16498, "", 152, 60, 28, 12, 0},
};
// The row has no place for the limits of the spin button, so they have to be set at run time.
const VantrelControlTemplate k227[] = {
    {kCtlGroupBox, 101, "2D-Functions", 4, 4, 192, 40, 0},
    {kCtlText, 102, "Quantity:", 10, 20, 50, 8, 0},
    {kCtlSpinButton, 16484, "", 62, 18, 70, 12, 0},
};
// 16491 is the colour list here and in 219, so a search by id must stay within one page.
const VantrelControlTemplate k218[] = {
    {kCtlGroupBox, 100, "Graph parts", 4, 4, 90, 80, 0},
    {kCtlRadioButton, 16485, "~Background", 10, 16, 80, 10, kCsGroup},
    {kCtlRadioButton, 16486, "~Axis", 10, 32, 80, 10, 0},
    {kCtlRadioButton, 16487, "~Scale", 10, 48, 80, 10, 0},
    {kCtlRadioButton, 16488, "~Scale text", 10, 64, 80, 10, 0},
    {kCtlText, 106, "Color:", 104, 16, 60, 8, kCsGroup},
    {kCtlDropDownList, 16491, "", 104, 28, 90, 12, 0},
};
const VantrelControlTemplate k219[] = {
    {kCtlText, 101, "Curve No.:", 6, 6, 60, 8, 0},
    {kCtlDropDownList, 16492, "", 6, 16, 60, 12, 0},
    {kCtlText, 106, "Color:", 80, 6, 60, 8, 0},
    {kCtlDropDownList, 16491, "", 80, 16, 110, 12, 0},
    {kCtlText, 102, "Please press <Help> for more information about curve numbers!", 6, 48, 188, 24,
     kCsCenter | kCsWordWrap},
};

// Needs the array itself, not a pointer, because std::size takes the length from its type. A row
// added to an array is therefore counted without a further edit.
#define ENTRY(id, title, cx, cy, style, controls) {id, title, cx, cy, style, controls, std::size(controls)}
// Entries with kDsAtPointer have a title, while those with kDsPage leave it empty. The order is
// not numeric, 228 follows 202, so finding an id takes a scan and not a binary search.
const VantrelDialogTemplate kTemplates[] = {
    ENTRY(200, "Function graph", 200, 100, kDsAtPointer, k200),
    ENTRY(201, "Function family graph", 200, 100, kDsAtPointer, k201),
    ENTRY(202, "Parameter function graph", 200, 115, kDsAtPointer, k202),
    ENTRY(228, "Polar function graph", 200, 100, kDsAtPointer, k228),
    ENTRY(203, "Derivations", 230, 89, kDsAtPointer, k203),
    ENTRY(208, "x/y range", 240, 84, kDsAtPointer, k208),
    ENTRY(209, "t - range (function family)", 175, 92, kDsAtPointer, k209),
    ENTRY(212, "t - range (parameter function)", 175, 92, kDsAtPointer, k212),
    ENTRY(229, "Phi - range", 175, 92, kDsAtPointer, k229),
    ENTRY(213, "Notebook", 450, 180, kDsAtPointer, k213),
    ENTRY(214, "", 240, 105, kDsPage, k214),
    ENTRY(224, "", 200, 90, kDsPage, k224),
    ENTRY(225, "", 200, 90, kDsPage, k225),
    ENTRY(226, "", 200, 90, kDsPage, k226),
    ENTRY(215, "", 200, 90, kDsPage, k215),
    ENTRY(216, "", 200, 90, kDsPage, k216),
    ENTRY(217, "", 200, 90, kDsPage, k217),
    ENTRY(227, "", 200, 90, kDsPage, k227),
    ENTRY(218, "", 200, 90, kDsPage, k218),
    ENTRY(219, "", 200, 90, kDsPage, k219),
};

}  // namespace

// count is overwritten with the number of templates, 20 here, not of controls. The caller gets a
// view of the table and must not free it.
const VantrelDialogTemplate* StandInTemplates(std::size_t& count) {
  count = std::size(kTemplates);
  return kTemplates;
}

}  // namespace vantrel::shell::testing
