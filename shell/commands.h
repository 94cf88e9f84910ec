// The command ids of the plotter's menus, accelerators and toolbar, and the
// internal commands its windows exchange.
#pragma once
#include <cstdint>

#include "view/view_commands.h"

namespace vantrel::shell {

// Program.
inline constexpr std::uint16_t kCmdProgramMenu = 16484;
inline constexpr std::uint16_t kCmdAbout = 12298;
inline constexpr std::uint16_t kCmdExit = 12299;
// Window.
inline constexpr std::uint16_t kCmdWindowMenu = 12303;
inline constexpr std::uint16_t kCmdTitleBar = 16586;
inline constexpr std::uint16_t kCmdMenuBar = 16587;
inline constexpr std::uint16_t kCmdToolBar = 16588;
inline constexpr std::uint16_t kCmdStatusBar = 16589;
inline constexpr std::uint16_t kCmdEnableAll = 16590;
inline constexpr std::uint16_t kCmdDisableAll = 16591;
inline constexpr std::uint16_t kCmdFullScreen = 17297;
// Graph.
inline constexpr std::uint16_t kCmdGraphMenu = 16684;
inline constexpr std::uint16_t kCmdRedraw = 16688;
inline constexpr std::uint16_t kCmdZoomIn = view::kCmdZoomIn;
inline constexpr std::uint16_t kCmdZoomOut = view::kCmdZoomOut;
inline constexpr std::uint16_t kCmdRanges = 16685;
inline constexpr std::uint16_t kCmdColors = 16686;
inline constexpr std::uint16_t kCmdOptions = 16402;
inline constexpr std::uint16_t kCmdDataOutputMenu = 16689;
inline constexpr std::uint16_t kCmdPrint = view::kCmdPrint;
inline constexpr std::uint16_t kCmdExport = view::kCmdExport;
inline constexpr std::uint16_t kCmdSettingsMenu = 17296;
// Function.
inline constexpr std::uint16_t kCmdFunctionMenu = 16784;
inline constexpr std::uint16_t kCmdCreateGraphMenu = 16785;
inline constexpr std::uint16_t kCmdCreateFunction = 16786;
inline constexpr std::uint16_t kCmdCreateFamily = 16788;
inline constexpr std::uint16_t kCmdCreateParameter = 16787;
inline constexpr std::uint16_t kCmdCreatePolar = 16802;
inline constexpr std::uint16_t kCmdAddGraphMenu = view::kCmdAddGraphMenu;
inline constexpr std::uint16_t kCmdAddFunction = 16803;
inline constexpr std::uint16_t kCmdAddFamily = 16804;
inline constexpr std::uint16_t kCmdAddParameter = 16805;
inline constexpr std::uint16_t kCmdAddPolar = 16797;
inline constexpr std::uint16_t kCmdRoots = view::kCmdRoots;
inline constexpr std::uint16_t kCmdTurningPoints = view::kCmdTurningPoints;
inline constexpr std::uint16_t kCmdSaddlePoints = view::kCmdSaddlePoints;
inline constexpr std::uint16_t kCmdIntegral = view::kCmdIntegral;
inline constexpr std::uint16_t kCmdErrors = view::kCmdErrors;
// Help.
inline constexpr std::uint16_t kCmdHelpMenu = 12304;
inline constexpr std::uint16_t kCmdHelpContents = 12312;
inline constexpr std::uint16_t kCmdHelpIndex = 12311;
inline constexpr std::uint16_t kCmdHelpOnHelp = 12308;
inline constexpr std::uint16_t kCmdKeysHelp = 12310;
inline constexpr std::uint16_t kCmdExtendedHelp = 12309;
// Internal.
inline constexpr std::uint16_t kCmdApplyPage = 16584;
inline constexpr std::uint16_t kCmdShowCoords = view::kCmdShowCoords;
inline constexpr std::uint16_t kCmdQueryGraph = view::kCmdQueryGraph;
inline constexpr std::uint16_t kCmdRatioRange = view::kCmdRatioRange;
inline constexpr std::uint16_t kCmdMinMaxRange = view::kCmdMinMaxRange;
inline constexpr std::uint16_t kCmdSettingsChanged = 17388;

// Resources of the main window.
inline constexpr std::uint16_t kMainResources = 1000;  // menu, accelerators, icon, help table
inline constexpr std::uint16_t kKeysHelpPanel = 1000;
inline constexpr std::uint16_t kAboutDialog = 211;
inline constexpr int kQtKeyF10 = 0x01000039;  // Qt::Key_F10

}  // namespace vantrel::shell
