// Ids of the help tables and of the panels of the help files
// (resources/help: each panel is <section id="panel-N">).
#pragma once
#include <cstdint>

#include "ids/commands.h"

namespace vantrel::ids {

// The main window's help table, and the subtable of its menu items.
inline constexpr std::uint16_t kHelpTableMain = kMainResources;
inline constexpr std::uint16_t kHelpSubtableMenus = 6000;
inline constexpr std::uint16_t kNoHelpSubtable = 0;  // a window without item help

// The main window's extended help.
inline constexpr std::uint16_t kPanelMainWindow = 6000;

// Panels of menu items.
inline constexpr std::uint16_t kPanelProgramMenu = 6001;
inline constexpr std::uint16_t kPanelAbout = 6002;
inline constexpr std::uint16_t kPanelExit = 6003;
inline constexpr std::uint16_t kPanelWindowMenu = 6004;
inline constexpr std::uint16_t kPanelTitleBar = 6005;
inline constexpr std::uint16_t kPanelMenuBar = 6006;
inline constexpr std::uint16_t kPanelToolBar = 6007;
inline constexpr std::uint16_t kPanelStatusBar = 6008;
inline constexpr std::uint16_t kPanelEnableAll = 6009;
inline constexpr std::uint16_t kPanelDisableAll = 6010;
inline constexpr std::uint16_t kPanelGraphMenu = 6011;
inline constexpr std::uint16_t kPanelRedraw = 6012;
inline constexpr std::uint16_t kPanelRanges = 6014;
inline constexpr std::uint16_t kPanelColors = 6015;
inline constexpr std::uint16_t kPanelOptions = 6016;
inline constexpr std::uint16_t kPanelDataOutputMenu = 6017;
inline constexpr std::uint16_t kPanelFunctionMenu = 6018;
inline constexpr std::uint16_t kPanelCreateGraphMenu = 6019;
inline constexpr std::uint16_t kPanelFunction = 6020;   // create or add
inline constexpr std::uint16_t kPanelFamily = 6021;     // create or add
inline constexpr std::uint16_t kPanelParameter = 6022;  // create or add
inline constexpr std::uint16_t kPanelRoots = 6023;
inline constexpr std::uint16_t kPanelTurningPoints = 6024;
inline constexpr std::uint16_t kPanelSaddlePoints = 6025;
inline constexpr std::uint16_t kPanelIntegral = 6026;
inline constexpr std::uint16_t kPanelErrors = 6027;
inline constexpr std::uint16_t kPanelHelpMenu = 6028;
inline constexpr std::uint16_t kPanelHelpContents = 6029;
inline constexpr std::uint16_t kPanelHelpIndex = 6030;
inline constexpr std::uint16_t kPanelHelpOnHelpItem = 6031;
inline constexpr std::uint16_t kPanelKeysHelpItem = 6032;
inline constexpr std::uint16_t kPanelFullScreen = 6033;
inline constexpr std::uint16_t kPanelSettingsMenu = 6034;
inline constexpr std::uint16_t kPanelZoomIn = 6035;
inline constexpr std::uint16_t kPanelZoomOut = 6036;
inline constexpr std::uint16_t kPanelExport = 6037;
inline constexpr std::uint16_t kPanelPrint = 6038;
inline constexpr std::uint16_t kPanelPolar = 6039;  // create or add
inline constexpr std::uint16_t kPanelAddGraphMenu = 6040;
inline constexpr std::uint16_t kPanelIntersections = 6041;
inline constexpr std::uint16_t kPanelTrace = 6042;
inline constexpr std::uint16_t kPanelZoomBack = 6043;
inline constexpr std::uint16_t kPanelZoomForward = 6044;
inline constexpr std::uint16_t kPanelZoomReset = 6045;

// Extended-help panels of the dialogs and pages.
inline constexpr std::uint16_t kPanelFunctionDialog = 6100;
inline constexpr std::uint16_t kPanelFamilyDialog = 6101;
inline constexpr std::uint16_t kPanelParameterDialog = 6102;
inline constexpr std::uint16_t kPanelDerivationsDialog = 6103;
inline constexpr std::uint16_t kPanelFamilyRangeDialog = 6104;
inline constexpr std::uint16_t kPanelPointResultDialog = 6105;
inline constexpr std::uint16_t kPanelIntegralDialog = 6106;
inline constexpr std::uint16_t kPanelXYRangeDialog = 6108;
inline constexpr std::uint16_t kPanelErrorsDialog = 6109;
inline constexpr std::uint16_t kPanelParamErrorsDialog = 6110;
inline constexpr std::uint16_t kPanelParameterRangeDialog = 6111;
inline constexpr std::uint16_t kPanelNotebook = 6112;
inline constexpr std::uint16_t kPanelXYRangePage = 6113;
inline constexpr std::uint16_t kPanelGridPage = 6114;
inline constexpr std::uint16_t kPanelScaleTextPage = 6115;
inline constexpr std::uint16_t kPanelScalePage = 6116;
inline constexpr std::uint16_t kPanelPartColorsPage = 6117;
inline constexpr std::uint16_t kPanelCurveColorsPage = 6118;
inline constexpr std::uint16_t kPanelExportOptions = 6122;
inline constexpr std::uint16_t kPanelPolarDialog = 6123;
inline constexpr std::uint16_t kPanelPhiRangeDialog = 6124;
inline constexpr std::uint16_t kPanelFamilyRangePage = 6125;
inline constexpr std::uint16_t kPanelParameterRangePage = 6126;
inline constexpr std::uint16_t kPanelPhiRangePage = 6127;
inline constexpr std::uint16_t kPanelQuantityPage = 6128;
inline constexpr std::uint16_t kPanelChoosePrinter = 6130;
inline constexpr std::uint16_t kPanelPrintingPage = 6131;
inline constexpr std::uint16_t kPanelChooseCurveDialog = 6134;
inline constexpr std::uint16_t kPanelChooseTwoCurvesDialog = 6135;
inline constexpr std::uint16_t kPanelIntersectionsDialog = 6136;

// Panels the program names itself.
inline constexpr std::uint16_t kKeysHelpPanel = 1000;    // the keys help the main window answers
inline constexpr std::uint16_t kHelpOnHelpPanel = 6900;  // our own "how to use the help"

}  // namespace vantrel::ids
