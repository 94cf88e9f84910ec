// The dialog templates of the language libraries: kind, id, geometry in
// dialog units (origin top left) and style of every control. Texts marked
// kLanguageText come from each language's text table; the others (fields
// filled at run time, picture references) are the same in every language.
#include <iterator>

#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/pictures.h"
#include "resources/resource_parts.h"

namespace vantrel::resources {

namespace {

using namespace ids;

// Turns the logo's bitmap id into the text of a picture control at compile time. kAboutDialog
// takes its text member where other controls have a caption, so no language has to supply it. It
// stands at namespace scope so that it lives as long as the template that refers to it.
constexpr PictureText kAboutLogoReference{kAboutLogoBitmap, ""};

// Term dialogs: label, term box, the buttons of the sub-dialogs, then OK,
// Cancel and Help.
const VantrelControlTemplate kFunctionDialog[] = {
    {kCtlText, kLblTermPrompt, kLanguageText, 6, 6, 188, 8, 0},
    {kCtlText, kLblTerm, kLanguageText, 6, 24, 40, 8, 0},
    {kCtlComboBox, kCtlTermBox, "", 48, 22, 146, 12, 0},
    {kCtlPushButton, kCtlDerivationsButton, kLanguageText, 6, 44, 90, 14, 0},
    {kCtlPushButton, kCtlXYRangeButton, kLanguageText, 104, 44, 90, 14, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 6, 80, 56, 14, 0},
    {kCtlPushButton, kDidCancel, kLanguageText, 72, 80, 56, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 138, 80, 56, 14, 0},
};

// Differs from kFunctionDialog in one control: the button at 6, 44 opens the range of t instead of
// the derivations. Control ids repeat from dialog to dialog, so a text or a control is identified
// only by dialog id and control id together.
const VantrelControlTemplate kFamilyDialog[] = {
    {kCtlText, kLblTermPrompt, kLanguageText, 6, 6, 188, 8, 0},
    {kCtlText, kLblTerm, kLanguageText, 6, 24, 40, 8, 0},
    {kCtlComboBox, kCtlTermBox, "", 48, 22, 146, 12, 0},
    {kCtlPushButton, kCtlTRangeButton, kLanguageText, 6, 44, 90, 14, 0},
    {kCtlPushButton, kCtlXYRangeButton, kLanguageText, 104, 44, 90, 14, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 6, 80, 56, 14, 0},
    {kCtlPushButton, kDidCancel, kLanguageText, 72, 80, 56, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 138, 80, 56, 14, 0},
};

// The second term needs a row of its own, kCtlTermBoxY at y 38, which is 16 below the first. The
// sub-dialog buttons therefore move from y 44 to 60, and the dialog is 115 high instead of 100.
// Another row would have to push down everything below it in the same way.
const VantrelControlTemplate kParameterDialog[] = {
    {kCtlText, kLblTermPrompt, kLanguageText, 6, 6, 188, 8, 0},
    {kCtlText, kLblTerm, kLanguageText, 6, 24, 40, 8, 0},
    {kCtlComboBox, kCtlTermBox, "", 48, 22, 146, 12, 0},
    {kCtlText, kLblTermY, kLanguageText, 6, 40, 40, 8, 0},
    {kCtlComboBox, kCtlTermBoxY, "", 48, 38, 146, 12, 0},
    {kCtlPushButton, kCtlParameterRangeButton, kLanguageText, 6, 60, 90, 14, 0},
    {kCtlPushButton, kCtlXYRangeButton, kLanguageText, 104, 60, 90, 14, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 6, 95, 56, 14, 0},
    {kCtlPushButton, kDidCancel, kLanguageText, 72, 95, 56, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 138, 95, 56, 14, 0},
};

// Has the same controls at the same places as kFamilyDialog. It is still an array of its own, and
// because texts are keyed by dialog id, a language can label the same ids differently in the two
// dialogs.
const VantrelControlTemplate kPolarDialog[] = {
    {kCtlText, kLblTermPrompt, kLanguageText, 6, 6, 188, 8, 0},
    {kCtlText, kLblTerm, kLanguageText, 6, 24, 40, 8, 0},
    {kCtlComboBox, kCtlTermBox, "", 48, 22, 146, 12, 0},
    {kCtlPushButton, kCtlTRangeButton, kLanguageText, 6, 44, 90, 14, 0},
    {kCtlPushButton, kCtlXYRangeButton, kLanguageText, 104, 44, 90, 14, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 6, 80, 56, 14, 0},
    {kCtlPushButton, kDidCancel, kLanguageText, 72, 80, 56, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 138, 80, 56, 14, 0},
};

// The check boxes are 10 high and stand 11 apart, at y 33, 44 and 55. The last ends at 65, inside
// the group box, which ends at 21 + 47 = 68, and the buttons follow at 71. The prompt is 18 high,
// room for two lines of 8, and needs kCsWordWrap to use the second.
const VantrelControlTemplate kDerivationsDialog[] = {
    {kCtlText, kLblDerivationsPrompt, kLanguageText, 6, 2, 218, 18, kCsWordWrap},
    {kCtlGroupBox, kLblDerivationsGroup, kLanguageText, 6, 21, 218, 47, 0},
    {kCtlCheckBox, kCtlFirstDerivative, kLanguageText, 14, 33, 200, 10, 0},
    {kCtlCheckBox, kCtlSecondDerivative, kLanguageText, 14, 44, 200, 10, 0},
    {kCtlCheckBox, kCtlThirdDerivative, kLanguageText, 14, 55, 200, 10, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 6, 71, 56, 14, 0},
    {kCtlPushButton, kDidCancel, kLanguageText, 72, 71, 56, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 138, 71, 56, 14, 0},
};

// Range dialogs. Their pages in the Ranges notebook repeat the fields with
// the same ids, so that one dialog procedure serves both.
const VantrelControlTemplate kXYRangeDialog[] = {
    {kCtlGroupBox, kLblXRangeGroup, kLanguageText, 6, 4, 110, 54, 0},
    {kCtlText, kLblXMin, kLanguageText, 12, 20, 26, 8, 0},
    {kCtlEntryField, kCtlXMin, "0", 40, 18, 68, 12, 0},
    {kCtlText, kLblXMax, kLanguageText, 12, 38, 26, 8, 0},
    {kCtlEntryField, kCtlXMax, "0", 40, 36, 68, 12, 0},
    {kCtlGroupBox, kLblYRangeGroup, kLanguageText, 124, 4, 110, 54, 0},
    {kCtlText, kLblYMin, kLanguageText, 130, 20, 26, 8, 0},
    {kCtlEntryField, kCtlYMin, "0", 158, 18, 68, 12, 0},
    {kCtlText, kLblYMax, kLanguageText, 130, 38, 26, 8, 0},
    {kCtlEntryField, kCtlYMax, "0", 158, 36, 68, 12, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 6, 65, 56, 14, 0},
    {kCtlPushButton, kDidCancel, kLanguageText, 72, 65, 56, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 138, 65, 56, 14, 0},
};

// Labels are 8 high and fields 12, so a label starts 2 lower than its field to be centred on it:
// field at y 8, label at 10. The rows are 18 apart. The first six controls stand again in
// kFamilyRangePage with the same ids and places, so change both together.
const VantrelControlTemplate kFamilyRangeDialog[] = {
    {kCtlText, kLblRangeMin, kLanguageText, 8, 10, 64, 8, 0},
    {kCtlEntryField, kCtlTMin, "", 76, 8, 64, 12, 0},
    {kCtlText, kLblRangeMax, kLanguageText, 8, 28, 64, 8, 0},
    {kCtlEntryField, kCtlTMax, "", 76, 26, 64, 12, 0},
    {kCtlText, kLblRangeStep, kLanguageText, 8, 46, 64, 8, 0},
    {kCtlEntryField, kCtlTStep, "", 76, 44, 64, 12, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 4, 72, 52, 14, 0},
    {kCtlPushButton, kDidCancel, kLanguageText, 61, 72, 52, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 118, 72, 52, 14, 0},
};

// Like kFamilyRangeDialog without the step. Size and buttons are unchanged, which leaves the place
// of the step row, y 44 to 56, empty. It also uses kCtlTMin and kCtlTMax, but code shared with the
// family dialog must not expect kCtlTStep to exist here.
const VantrelControlTemplate kParameterRangeDialog[] = {
    {kCtlText, kLblRangeMin, kLanguageText, 8, 10, 64, 8, 0},
    {kCtlEntryField, kCtlTMin, "", 76, 8, 64, 12, 0},
    {kCtlText, kLblRangeMax, kLanguageText, 8, 28, 64, 8, 0},
    {kCtlEntryField, kCtlTMax, "", 76, 26, 64, 12, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 4, 72, 52, 14, 0},
    {kCtlPushButton, kDidCancel, kLanguageText, 61, 72, 52, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 118, 72, 52, 14, 0},
};

// Same geometry as kParameterRangeDialog, but the fields have ids of their own, kCtlPhiMin and
// kCtlPhiMax, so code that reads kCtlTMin finds nothing here. The labels keep the common ids
// kLblRangeMin and kLblRangeMax and get their wording by dialog id.
const VantrelControlTemplate kPhiRangeDialog[] = {
    {kCtlText, kLblRangeMin, kLanguageText, 8, 10, 64, 8, 0},
    {kCtlEntryField, kCtlPhiMin, "", 76, 8, 64, 12, 0},
    {kCtlText, kLblRangeMax, kLanguageText, 8, 28, 64, 8, 0},
    {kCtlEntryField, kCtlPhiMax, "", 76, 26, 64, 12, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 4, 72, 52, 14, 0},
    {kCtlPushButton, kDidCancel, kLanguageText, 61, 72, 52, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 118, 72, 52, 14, 0},
};

// About: the dialog grows the frame around the logo when it opens.
const VantrelControlTemplate kAboutDialog[] = {
    {kCtlGroupBox, kCtlLogoFrame, "", 6, 4, 275, 180, 0},
    {kCtlBitmap, kCtlLogo, kAboutLogoReference.text, 16, 14, 255, 160, 0},
    {kCtlText, kLblVersion, kLanguageText, 8, 192, 50, 8, 0},
    {kCtlText, kCtlVersionText, "xxx", 60, 192, 120, 8, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 116, 208, 56, 14, 0},
};

// The notebook control covers 442 by 150 units and ends at y 154, just above the buttons at 160.
// The pages are templates of their own; the largest, kPageXYRange, is 240 by 105. A larger page
// must still leave room for the notebook's tabs. OK, Cancel and Help stand here once for all
// pages.
const VantrelControlTemplate kNotebookDialog[] = {
    {kCtlNotebook, kCtlSettingsNotebook, "", 4, 4, 442, 150, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 4, 160, 56, 14, 0},
    {kCtlPushButton, kDidCancel, kLanguageText, 70, 160, 56, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 136, 160, 56, 14, 0},
};

// The list of queues starts empty and is filled at run time. It ends at 14 + 44 = 58, the button
// for the job properties follows at 62 and the closing row at 82, ending at 96 in a dialog 100
// high. A taller list needs a taller dialog.
const VantrelControlTemplate kChoosePrinterDialog[] = {
    {kCtlText, kLblPrinter, kLanguageText, 6, 4, 100, 8, 0},
    {kCtlListBox, kCtlPrinterQueues, "", 6, 14, 188, 44, 0},
    {kCtlPushButton, kCtlJobProperties, kLanguageText, 6, 62, 100, 14, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 6, 82, 56, 14, 0},
    {kCtlPushButton, kDidCancel, kLanguageText, 72, 82, 56, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 138, 82, 56, 14, 0},
};

// Notebook pages: no frame, no OK, Cancel or Help of their own.
const VantrelControlTemplate kXYRangePage[] = {
    {kCtlGroupBox, kLblXRangeGroup, kLanguageText, 6, 4, 110, 54, 0},
    {kCtlText, kLblXMin, kLanguageText, 12, 20, 26, 8, 0},
    {kCtlEntryField, kCtlXMin, "0", 40, 18, 68, 12, 0},
    {kCtlText, kLblXMax, kLanguageText, 12, 38, 26, 8, 0},
    {kCtlEntryField, kCtlXMax, "0", 40, 36, 68, 12, 0},
    {kCtlGroupBox, kLblYRangeGroup, kLanguageText, 124, 4, 110, 54, 0},
    {kCtlText, kLblYMin, kLanguageText, 130, 20, 26, 8, 0},
    {kCtlEntryField, kCtlYMin, "0", 158, 18, 68, 12, 0},
    {kCtlText, kLblYMax, kLanguageText, 130, 38, 26, 8, 0},
    {kCtlEntryField, kCtlYMax, "0", 158, 36, 68, 12, 0},
    {kCtlGroupBox, kLblToolsGroup, kLanguageText, 6, 64, 228, 36, 0},
    {kCtlPushButton, kCtlRatio, kLanguageText, 14, 78, 80, 14, 0},
    {kCtlPushButton, kCtlMinmax, kLanguageText, 102, 78, 80, 14, 0},
};

// The six controls of kFamilyRangeDialog above its buttons, with the same ids and coordinates. A
// field added to only one of the two would be missing when the shared dialog procedure runs for
// the other.
const VantrelControlTemplate kFamilyRangePage[] = {
    {kCtlText, kLblRangeMin, kLanguageText, 8, 10, 64, 8, 0},  {kCtlEntryField, kCtlTMin, "", 76, 8, 64, 12, 0},
    {kCtlText, kLblRangeMax, kLanguageText, 8, 28, 64, 8, 0},  {kCtlEntryField, kCtlTMax, "", 76, 26, 64, 12, 0},
    {kCtlText, kLblRangeStep, kLanguageText, 8, 46, 64, 8, 0}, {kCtlEntryField, kCtlTStep, "", 76, 44, 64, 12, 0},
};

// Repeats the first four controls of kParameterRangeDialog. Its ids also occur in
// kFamilyRangePage, so a field such as kCtlTMin has to be looked up within its own page, not
// across the whole notebook.
const VantrelControlTemplate kParameterRangePage[] = {
    {kCtlText, kLblRangeMin, kLanguageText, 8, 10, 64, 8, 0},
    {kCtlEntryField, kCtlTMin, "", 76, 8, 64, 12, 0},
    {kCtlText, kLblRangeMax, kLanguageText, 8, 28, 64, 8, 0},
    {kCtlEntryField, kCtlTMax, "", 76, 26, 64, 12, 0},
};

// The page form of kPhiRangeDialog, with the same kCtlPhiMin and kCtlPhiMax. Because these ids
// differ from those of the t ranges, a procedure can tell a phi field from a t field by the id
// alone.
const VantrelControlTemplate kPhiRangePage[] = {
    {kCtlText, kLblRangeMin, kLanguageText, 8, 10, 64, 8, 0},
    {kCtlEntryField, kCtlPhiMin, "", 76, 8, 64, 12, 0},
    {kCtlText, kLblRangeMax, kLanguageText, 8, 28, 64, 8, 0},
    {kCtlEntryField, kCtlPhiMax, "", 76, 26, 64, 12, 0},
};

// The drop-down list is 12 high like an entry field. That is the closed row only; the layout
// reserves no space for the opened list. Its right edge, 76 + 110 = 186, stays inside the group
// box, which ends at 194.
const VantrelControlTemplate kGridPage[] = {
    {kCtlGroupBox, kLblGridGroup, kLanguageText, 6, 4, 188, 58, 0},
    {kCtlCheckBox, kCtlGridShown, kLanguageText, 14, 18, 120, 10, 0},
    {kCtlText, kLblLineType, kLanguageText, 14, 40, 60, 8, 0},
    {kCtlDropDownList, kCtlGridLineType, "", 76, 38, 110, 12, 0},
};

// The legend check box stands at y 70, below the group box that ends at 62, because it does not
// belong to the scale text. The field for the digits is only 24 wide, enough for a short number.
const VantrelControlTemplate kScaleTextPage[] = {
    {kCtlGroupBox, kLblScaleTextGroup, kLanguageText, 6, 4, 188, 58, 0},
    {kCtlCheckBox, kCtlCaptionShown, kLanguageText, 14, 18, 160, 10, 0},
    {kCtlText, kLblDigits, kLanguageText, 14, 40, 84, 8, 0},
    {kCtlEntryField, kCtlDigits, "", 100, 38, 24, 12, 0},
    {kCtlCheckBox, kCtlLegendShown, kLanguageText, 14, 70, 180, 10, 0},
};

// Three inner boxes stand side by side in the outer one, 3 units apart: x 5 to 79, 82 to 142 and
// 145 to 195. The outer box ends at 198 on a page 200 wide, so widening one means narrowing
// another. The radio buttons choose between the step fields and the quantity fields; the automatic
// mode has none. Only the first radio button has kCsGroup, so the other two must directly follow
// it to stay in its group.
const VantrelControlTemplate kScalePage[] = {
    {kCtlGroupBox, kLblScaleGroup, kLanguageText, 2, 1, 196, 87, 0},
    {kCtlGroupBox, kLblScaleTypeGroup, kLanguageText, 5, 13, 74, 70, 0},
    {kCtlRadioButton, kCtlModeStep, kLanguageText, 8, 26, 68, 10, kCsGroup},
    {kCtlRadioButton, kCtlModeQuantity, kLanguageText, 8, 42, 68, 10, 0},
    {kCtlRadioButton, kCtlModeAuto, kLanguageText, 8, 58, 68, 10, 0},
    {kCtlGroupBox, kLblStepGroup, kLanguageText, 82, 13, 60, 70, 0},
    {kCtlText, kLblStepX, kLanguageText, 85, 28, 10, 8, 0},
    {kCtlEntryField, kCtlStepX, "", 96, 26, 42, 12, 0},
    {kCtlText, kLblStepY, kLanguageText, 85, 48, 10, 8, 0},
    {kCtlEntryField, kCtlStepY, "", 96, 46, 42, 12, 0},
    {kCtlGroupBox, kLblQuantityGroup, kLanguageText, 145, 13, 50, 70, 0},
    {kCtlText, kLblQuantityX, kLanguageText, 148, 28, 10, 8, 0},
    {kCtlEntryField, kCtlQuantityX, "", 160, 26, 30, 12, 0},
    {kCtlText, kLblQuantityY, kLanguageText, 148, 48, 10, 8, 0},
    {kCtlEntryField, kCtlQuantityY, "", 160, 46, 30, 12, 0},
};

// A template entry holds only kind, id, text, geometry and style, so the limits and the start
// value of the spin button cannot be set here. They have to be given to the control when the page
// is opened.
const VantrelControlTemplate kQuantityPage[] = {
    {kCtlGroupBox, kLblValuesGroup, kLanguageText, 6, 4, 188, 40, 0},
    {kCtlText, kLblValues, kLanguageText, 14, 22, 80, 8, 0},
    {kCtlSpinButton, kCtlValues, "", 96, 20, 80, 12, 0},
};

// Uses the same group box as kQuantityPage, 188 by 40. The check box is 172 wide and ends at x
// 186, which leaves 8 units to the box's edge; a longer text in some language has to fit into that
// width.
const VantrelControlTemplate kPrintingPage[] = {
    {kCtlGroupBox, kLblPrintingGroup, kLanguageText, 6, 4, 188, 40, 0},
    {kCtlCheckBox, kCtlPrintScreenColors, kLanguageText, 14, 18, 172, 10, 0},
};

// One colour list serves all four parts: the selected radio button decides which part the list
// shows and changes. A fifth button would fit neither at the present spacing of 15 nor without a
// taller box: it would end at 88, and the box ends at 84. It would also have to follow the others,
// since only the first has kCsGroup.
const VantrelControlTemplate kPartColorsPage[] = {
    {kCtlGroupBox, kLblPartsGroup, kLanguageText, 6, 4, 110, 80, 0},
    {kCtlRadioButton, kCtlPartBackground, kLanguageText, 12, 18, 100, 10, kCsGroup},
    {kCtlRadioButton, kCtlPartAxis, kLanguageText, 12, 33, 100, 10, 0},
    {kCtlRadioButton, kCtlPartScale, kLanguageText, 12, 48, 100, 10, 0},
    {kCtlRadioButton, kCtlPartScaleText, kLanguageText, 12, 63, 100, 10, 0},
    {kCtlText, kLblColor, kLanguageText, 122, 10, 72, 8, 0},
    {kCtlDropDownList, kCtlColorList, "", 122, 20, 72, 12, 0},
};

// The curve is chosen in one list and its colour in the other. kCtlColorList has the same id as on
// kPartColorsPage, so the page must be known before the id means anything. The help text is 24
// high, three lines of 8, and wraps within 184 units.
const VantrelControlTemplate kCurveColorsPage[] = {
    {kCtlText, kLblCurveNumber, kLanguageText, 8, 6, 80, 8, 0},
    {kCtlDropDownList, kCtlCurveList, "", 8, 16, 80, 12, 0},
    {kCtlText, kLblColor, kLanguageText, 104, 6, 88, 8, 0},
    {kCtlDropDownList, kCtlColorList, "", 104, 16, 88, 12, 0},
    {kCtlText, kLblCurveHelp, kLanguageText, 8, 44, 184, 24, kCsCenter | kCsWordWrap},
};

// Shows results only, so it has OK and Help but no Cancel. The ids kCtlTerm and kCtlResultList are
// used by the error dialogs as well, which lets the same code fill the term and the list there.
// The "x" only holds the place of the term.
const VantrelControlTemplate kPointResultDialog[] = {
    {kCtlText, kLblResultTerm, kLanguageText, 4, 6, 34, 8, 0},
    {kCtlText, kCtlTerm, "x", 40, 6, 162, 8, 0},
    // Wide enough for a turning point's line with its kind.
    {kCtlListBox, kCtlResultList, "", 4, 18, 278, 72, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 4, 96, 46, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 54, 96, 46, 14, 0},
};

// A term can be longer than the 248 units of the list, so kCsHScroll lets it be scrolled sideways
// instead of being cut off. Cancel is offered because a choice is made here, unlike in the result
// dialogs.
const VantrelControlTemplate kChooseCurveDialog[] = {
    {kCtlText, kLblChooseCurve, kLanguageText, 6, 6, 208, 8, 0},
    {kCtlListBox, kCtlChosenCurve, "", 6, 16, 248, 66, kCsHScroll},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 6, 88, 56, 14, 0},
    {kCtlPushButton, kDidCancel, kLanguageText, 72, 88, 56, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 138, 88, 56, 14, 0},
};

// Drop-down lists keep the two choices in a dialog 70 high, while the single open list of
// kChooseCurveDialog needs 108. Nothing in the layout stops the user from choosing the same curve
// twice; whoever reads the two lists has to deal with that.
const VantrelControlTemplate kChooseTwoCurvesDialog[] = {
    {kCtlText, kLblFirstCurve, kLanguageText, 6, 8, 40, 8, 0},
    {kCtlDropDownList, kCtlFirstCurve, "", 48, 6, 206, 12, 0},
    {kCtlText, kLblSecondCurve, kLanguageText, 6, 26, 40, 8, 0},
    {kCtlDropDownList, kCtlSecondCurve, "", 48, 24, 206, 12, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 6, 50, 56, 14, 0},
    {kCtlPushButton, kDidCancel, kLanguageText, 72, 50, 56, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 138, 50, 56, 14, 0},
};

const VantrelControlTemplate kIntersectionsDialog[] = {
    {kCtlText, kLblIntersectF, kLanguageText, 4, 6, 34, 8, 0},
    {kCtlText, kCtlIntersectF, "", 40, 6, 242, 8, 0},
    {kCtlText, kLblIntersectG, kLanguageText, 4, 16, 34, 8, 0},
    {kCtlText, kCtlIntersectG, "", 40, 16, 242, 8, 0},
    {kCtlListBox, kCtlResultList, "", 4, 28, 278, 72, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 4, 106, 46, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 54, 106, 46, 14, 0},
};

// Wider than the other result dialogs because error messages are long, and kCsHScroll covers those
// that still do not fit. The term and the list share a right edge, 36 + 289 = 4 + 321 = 325, which
// leaves 4 units in a dialog 329 wide.
const VantrelControlTemplate kErrorsDialog[] = {
    {kCtlText, kLblResultTerm, kLanguageText, 4, 6, 30, 8, 0},
    {kCtlText, kCtlTerm, "", 36, 6, 289, 8, 0},
    {kCtlListBox, kCtlResultList, "", 4, 18, 321, 72, kCsHScroll},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 4, 96, 46, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 54, 96, 46, 14, 0},
};

// The error list for curves with two terms. The second term line moves the list down by 11, from y
// 18 to 29, and the list itself is 6 higher, 78 instead of 72. Together that is 17, the amount by
// which this dialog, 133 high, exceeds kErrorsDialog with 116.
const VantrelControlTemplate kParamErrorsDialog[] = {
    {kCtlText, kLblResultTerm, kLanguageText, 4, 6, 30, 8, 0},
    {kCtlText, kCtlTerm, "", 36, 6, 289, 8, 0},
    {kCtlText, kLblResultTermY, kLanguageText, 4, 17, 30, 8, 0},
    {kCtlText, kCtlTermY, "", 36, 17, 289, 8, 0},
    {kCtlListBox, kCtlResultList, "", 4, 29, 321, 78, kCsHScroll},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 4, 113, 46, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 54, 113, 46, 14, 0},
};

// The only layout here whose default button is not kDidOk. Enter has to start the computation
// while a bound is being typed; with OK as the default it would close the dialog instead. OK is
// therefore a plain push button, and as nothing is to be taken back there is no Cancel.
const VantrelControlTemplate kIntegralDialog[] = {
    {kCtlText, kLblIntegralTerm, kLanguageText, 4, 6, 30, 8, 0},
    {kCtlText, kCtlTerm, "", 36, 6, 246, 8, 0},
    {kCtlText, kLblIntegralFrom, kLanguageText, 4, 22, 72, 8, 0},
    // The bounds can be typed; Enter computes again over them.
    {kCtlEntryField, kCtlLowerBound, "0", 78, 20, 120, 12, 0},
    {kCtlText, kLblIntegralTo, kLanguageText, 4, 36, 72, 8, 0},
    {kCtlEntryField, kCtlUpperBound, "0", 78, 34, 120, 12, 0},
    // Wide enough for the reason when the integral does not exist.
    {kCtlText, kCtlIntegralValue, "0", 4, 54, 278, 8, kCsCenter},
    {kCtlDefaultPushButton, kCtlIntegralCompute, kLanguageText, 4, 75, 56, 14, 0},
    {kCtlPushButton, kDidOk, kLanguageText, 66, 75, 46, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 118, 75, 46, 14, 0},
};

// The fields stand beside the radio button they belong to: the spin button for a character code,
// the entry field for a typed character, preset to ";". The tab needs no field. The 12 high fields
// start 1 above the 10 high radio buttons, so that both are centred on one line. Only the first
// radio button has kCsGroup.
const VantrelControlTemplate kExportOptionsDialog[] = {
    {kCtlGroupBox, kLblSeparatorGroup, kLanguageText, 4, 4, 158, 70, 0},
    {kCtlRadioButton, kCtlSepAsciiCode, kLanguageText, 10, 18, 70, 10, kCsGroup},
    {kCtlSpinButton, kCtlSepCodeSpin, "", 84, 17, 50, 12, 0},
    {kCtlRadioButton, kCtlSepTab, kLanguageText, 10, 36, 70, 10, 0},
    {kCtlRadioButton, kCtlSepCharacter, kLanguageText, 10, 54, 70, 10, 0},
    {kCtlEntryField, kCtlSepCharField, ";", 84, 53, 30, 12, 0},
    {kCtlDefaultPushButton, kDidOk, kLanguageText, 4, 86, 50, 14, 0},
    {kCtlPushButton, kDidCancel, kLanguageText, 58, 86, 50, 14, 0},
    {kCtlHelpPushButton, kDidHelp, kLanguageText, 112, 86, 50, 14, 0},
};

// Each row gives id, title, width, height, placement, control array and its length. A row names
// its array twice; if the two names differ, the count is wrong and a reader may run past the end
// of the shorter array. std::size keeps the count right when controls are added. Pages use kDsPage
// and leave the title to no language, since they have no frame to show it. An array without a row
// here is in no library.
const VantrelDialogTemplate kDialogLayoutList[] = {
    {kDlgFunction, kLanguageText, 200, 100, kDsAtPointer, kFunctionDialog, std::size(kFunctionDialog)},
    {kDlgFamily, kLanguageText, 200, 100, kDsAtPointer, kFamilyDialog, std::size(kFamilyDialog)},
    {kDlgParameter, kLanguageText, 200, 115, kDsAtPointer, kParameterDialog, std::size(kParameterDialog)},
    {kDlgPolar, kLanguageText, 200, 100, kDsAtPointer, kPolarDialog, std::size(kPolarDialog)},
    {kDlgDerivations, kLanguageText, 230, 89, kDsAtPointer, kDerivationsDialog, std::size(kDerivationsDialog)},
    {kDlgXYRange, kLanguageText, 240, 84, kDsAtPointer, kXYRangeDialog, std::size(kXYRangeDialog)},
    {kDlgFamilyRange, kLanguageText, 175, 92, kDsAtPointer, kFamilyRangeDialog, std::size(kFamilyRangeDialog)},
    {kDlgParameterRange, kLanguageText, 175, 92, kDsAtPointer, kParameterRangeDialog, std::size(kParameterRangeDialog)},
    {kDlgPhiRange, kLanguageText, 175, 92, kDsAtPointer, kPhiRangeDialog, std::size(kPhiRangeDialog)},
    {kDlgAbout, kLanguageText, 287, 228, kDsScreenCenter, kAboutDialog, std::size(kAboutDialog)},
    {kDlgNotebook, kLanguageText, 450, 180, kDsAtPointer, kNotebookDialog, std::size(kNotebookDialog)},
    {kDlgChoosePrinter, kLanguageText, 200, 100, kDsAtPointer, kChoosePrinterDialog, std::size(kChoosePrinterDialog)},
    {kPageXYRange, "", 240, 105, kDsPage, kXYRangePage, std::size(kXYRangePage)},
    {kPageFamilyRange, "", 200, 90, kDsPage, kFamilyRangePage, std::size(kFamilyRangePage)},
    {kPageParameterRange, "", 200, 90, kDsPage, kParameterRangePage, std::size(kParameterRangePage)},
    {kPagePhiRange, "", 200, 90, kDsPage, kPhiRangePage, std::size(kPhiRangePage)},
    {kPageGrid, "", 200, 90, kDsPage, kGridPage, std::size(kGridPage)},
    {kPageScaleText, "", 200, 90, kDsPage, kScaleTextPage, std::size(kScaleTextPage)},
    {kPageScale, "", 200, 90, kDsPage, kScalePage, std::size(kScalePage)},
    {kPageQuantity, "", 200, 90, kDsPage, kQuantityPage, std::size(kQuantityPage)},
    {kPagePrinting, "", 200, 90, kDsPage, kPrintingPage, std::size(kPrintingPage)},
    {kPagePartColors, "", 200, 90, kDsPage, kPartColorsPage, std::size(kPartColorsPage)},
    {kPageCurveColors, "", 200, 90, kDsPage, kCurveColorsPage, std::size(kCurveColorsPage)},
    {kDlgPointResult, kLanguageText, 286, 116, kDsAtPointer, kPointResultDialog, std::size(kPointResultDialog)},
    {kDlgChooseCurve, kLanguageText, 260, 108, kDsAtPointer, kChooseCurveDialog, std::size(kChooseCurveDialog)},
    {kDlgChooseTwoCurves, kLanguageText, 260, 70, kDsAtPointer, kChooseTwoCurvesDialog,
     std::size(kChooseTwoCurvesDialog)},
    {kDlgIntersections, kLanguageText, 286, 126, kDsAtPointer, kIntersectionsDialog, std::size(kIntersectionsDialog)},
    {kDlgErrors, kLanguageText, 329, 116, kDsAtPointer, kErrorsDialog, std::size(kErrorsDialog)},
    {kDlgParamErrors, kLanguageText, 329, 133, kDsAtPointer, kParamErrorsDialog, std::size(kParamErrorsDialog)},
    {kDlgIntegral, kLanguageText, 286, 95, kDsAtPointer, kIntegralDialog, std::size(kIntegralDialog)},
    {kDlgExportOptions, kLanguageText, 166, 106, kDsAtPointer, kExportOptionsDialog, std::size(kExportOptionsDialog)},
};

}  // namespace

// PartOf takes the length from the array's type, so a new row above is counted without another
// change, here 31 templates. The extern declaration in resource_parts.h makes this const object
// visible to other files, while the arrays stay private to this one. The templates are const and
// still hold null for the languages' texts; JoinTexts puts the texts into copies.
const Part<VantrelDialogTemplate> kDialogLayouts = PartOf(kDialogLayoutList);

}  // namespace vantrel::resources
