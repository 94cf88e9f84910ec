// Ids of the help tables and of the panels of the help files
// (resources/<lang>/HLPVntl*.HLP: each panel is <section id="panel-N">). One line per panel
// in VANTREL_PANEL_IDS, which makes both the constant and its entry in
// kAllPanels.
#pragma once
#include <cstdint>

#include "ids/commands.h"
#include "ids/id_list.h"

namespace vantrel::ids {

// The main window's help table, and the subtable of its menu items.
inline constexpr std::uint16_t kHelpTableMain = kMainResources;
inline constexpr std::uint16_t kHelpSubtableMenus = 6000;
inline constexpr std::uint16_t kNoHelpSubtable = 0;  // a window without item help

// clang-format off
#define VANTREL_PANEL_IDS(X) \
  /* The main window's extended help. */ \
  X(kPanelMainWindow, 6000) \
  /* Panels of menu items. */ \
  X(kPanelProgramMenu, 6001) \
  X(kPanelAbout, 6002) \
  X(kPanelExit, 6003) \
  X(kPanelWindowMenu, 6004) \
  X(kPanelTitleBar, 6005) \
  X(kPanelMenuBar, 6006) \
  X(kPanelToolBar, 6007) \
  X(kPanelStatusBar, 6008) \
  X(kPanelEnableAll, 6009) \
  X(kPanelDisableAll, 6010) \
  X(kPanelGraphMenu, 6011) \
  X(kPanelRedraw, 6012) \
  X(kPanelRanges, 6014) \
  X(kPanelColors, 6015) \
  X(kPanelOptions, 6016) \
  X(kPanelDataOutputMenu, 6017) \
  X(kPanelFunctionMenu, 6018) \
  X(kPanelCreateGraphMenu, 6019) \
  X(kPanelFunction, 6020)  /* create or add */ \
  X(kPanelFamily, 6021)  /* create or add */ \
  X(kPanelParameter, 6022)  /* create or add */ \
  X(kPanelRoots, 6023) \
  X(kPanelTurningPoints, 6024) \
  X(kPanelSaddlePoints, 6025) \
  X(kPanelIntegral, 6026) \
  X(kPanelErrors, 6027) \
  X(kPanelHelpMenu, 6028) \
  X(kPanelHelpContents, 6029) \
  X(kPanelHelpIndex, 6030) \
  X(kPanelHelpOnHelpItem, 6031) \
  X(kPanelKeysHelpItem, 6032) \
  X(kPanelFullScreen, 6033) \
  X(kPanelSettingsMenu, 6034) \
  X(kPanelZoomIn, 6035) \
  X(kPanelZoomOut, 6036) \
  X(kPanelExport, 6037) \
  X(kPanelPrint, 6038) \
  X(kPanelPolar, 6039)  /* create or add */ \
  X(kPanelAddGraphMenu, 6040) \
  X(kPanelIntersections, 6041) \
  X(kPanelTrace, 6042) \
  X(kPanelZoomBack, 6043) \
  X(kPanelZoomForward, 6044) \
  X(kPanelZoomReset, 6045) \
  /* Extended-help panels of the dialogs and pages. */ \
  X(kPanelFunctionDialog, 6100) \
  X(kPanelFamilyDialog, 6101) \
  X(kPanelParameterDialog, 6102) \
  X(kPanelDerivationsDialog, 6103) \
  X(kPanelFamilyRangeDialog, 6104) \
  X(kPanelPointResultDialog, 6105) \
  X(kPanelIntegralDialog, 6106) \
  X(kPanelXYRangeDialog, 6108) \
  X(kPanelErrorsDialog, 6109) \
  X(kPanelParamErrorsDialog, 6110) \
  X(kPanelParameterRangeDialog, 6111) \
  X(kPanelNotebook, 6112) \
  X(kPanelXYRangePage, 6113) \
  X(kPanelGridPage, 6114) \
  X(kPanelScaleTextPage, 6115) \
  X(kPanelScalePage, 6116) \
  X(kPanelPartColorsPage, 6117) \
  X(kPanelCurveColorsPage, 6118) \
  X(kPanelExportOptions, 6122) \
  X(kPanelPolarDialog, 6123) \
  X(kPanelPhiRangeDialog, 6124) \
  X(kPanelFamilyRangePage, 6125) \
  X(kPanelParameterRangePage, 6126) \
  X(kPanelPhiRangePage, 6127) \
  X(kPanelQuantityPage, 6128) \
  X(kPanelChoosePrinter, 6130) \
  X(kPanelPrintingPage, 6131) \
  X(kPanelChooseCurveDialog, 6134) \
  X(kPanelChooseTwoCurvesDialog, 6135) \
  X(kPanelIntersectionsDialog, 6136) \
  /* Panels the program names itself. */ \
  X(kKeysHelpPanel, 1000)  /* the keys help the main window answers */ \
  X(kHelpOnHelpPanel, 6900)  /* our own "how to use the help" */
// clang-format on

VANTREL_PANEL_IDS(VANTREL_ID_CONSTANT)

// Every panel the program and the libraries name; the help files hold each
// of them (and pages reached only by links).
inline constexpr std::uint16_t kAllPanels[] = {VANTREL_PANEL_IDS(VANTREL_ID_ENTRY)};

}  // namespace vantrel::ids
