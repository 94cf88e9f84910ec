// Help table of the main window: window -> subtable and extended-help panel.
// The panels are in the help file of each language under the same numbers;
// the subtable of the menu items is beside the menus (menus.cpp).
#include <iterator>

#include "ids/commands.h"
#include "ids/dialogs.h"
#include "ids/help.h"
#include "resources/resource_parts.h"

namespace vantrel::resources {

namespace {

using namespace ids;

// Ties each window, dialog or notebook page to the help panel shown for it. A row holds the
// window's id, the id of a subtable for its single items, and the panel for the window as a whole.
// The main window alone names a real subtable; the other rows carry kNoHelpSubtable, so their one
// panel is all the help this table gives them. The rows are gathered into one table, which leaves
// the file as a part. A new dialog needs its row here and a panel under the same number in each
// language's help file.
const VantrelHelpItem kWindows[] = {
    {kMainResources, kHelpSubtableMenus, kPanelMainWindow},  // menu items through the subtable
    {kDlgFunction, kNoHelpSubtable, kPanelFunctionDialog},
    {kDlgFamily, kNoHelpSubtable, kPanelFamilyDialog},
    {kDlgParameter, kNoHelpSubtable, kPanelParameterDialog},
    {kDlgPolar, kNoHelpSubtable, kPanelPolarDialog},
    {kDlgDerivations, kNoHelpSubtable, kPanelDerivationsDialog},
    {kDlgFamilyRange, kNoHelpSubtable, kPanelFamilyRangeDialog},
    {kDlgPointResult, kNoHelpSubtable, kPanelPointResultDialog},
    {kDlgIntegral, kNoHelpSubtable, kPanelIntegralDialog},
    {kDlgXYRange, kNoHelpSubtable, kPanelXYRangeDialog},
    {kDlgErrors, kNoHelpSubtable, kPanelErrorsDialog},
    {kDlgParamErrors, kNoHelpSubtable, kPanelParamErrorsDialog},
    {kDlgParameterRange, kNoHelpSubtable, kPanelParameterRangeDialog},
    {kDlgPhiRange, kNoHelpSubtable, kPanelPhiRangeDialog},
    {kDlgNotebook, kNoHelpSubtable, kPanelNotebook},
    {kPageXYRange, kNoHelpSubtable, kPanelXYRangePage},
    {kPageFamilyRange, kNoHelpSubtable, kPanelFamilyRangePage},
    {kPageParameterRange, kNoHelpSubtable, kPanelParameterRangePage},
    {kPagePhiRange, kNoHelpSubtable, kPanelPhiRangePage},
    {kPageGrid, kNoHelpSubtable, kPanelGridPage},
    {kPageScaleText, kNoHelpSubtable, kPanelScaleTextPage},
    {kPageScale, kNoHelpSubtable, kPanelScalePage},
    {kPageQuantity, kNoHelpSubtable, kPanelQuantityPage},
    {kPagePrinting, kNoHelpSubtable, kPanelPrintingPage},
    {kPagePartColors, kNoHelpSubtable, kPanelPartColorsPage},
    {kPageCurveColors, kNoHelpSubtable, kPanelCurveColorsPage},
    {kDlgExportOptions, kNoHelpSubtable, kPanelExportOptions},
    {kDlgChoosePrinter, kNoHelpSubtable, kPanelChoosePrinter},
    {kDlgChooseCurve, kNoHelpSubtable, kPanelChooseCurveDialog},
    {kDlgChooseTwoCurves, kNoHelpSubtable, kPanelChooseTwoCurvesDialog},
    {kDlgIntersections, kNoHelpSubtable, kPanelIntersectionsDialog},
};

// std::size takes the row count from the array itself, so a window added above is counted without
// a second edit here.
const VantrelHelpTable kHelpTableList[] = {
    {kHelpTableMain, kWindows, std::size(kWindows)},
};

}  // namespace

// A const at namespace scope is visible only in its own file unless an earlier declaration makes
// it extern, so this name relies on one.
const Part<VantrelHelpTable> kHelpTables = PartOf(kHelpTableList);

}  // namespace vantrel::resources
