// Command ids: the items of the main menu and of the view's pop-up menu,
// the accelerators and the toolbar buttons send them. The menus themselves
// and the main window's other resources are numbered here too.
#pragma once
#include <cstdint>

namespace vantrel::ids {

// The main window's menu, accelerator table, icon and help table.
inline constexpr std::uint16_t kMainResources = 1000;
// The views' pop-up menu.
inline constexpr std::uint16_t kPopupMenu = 113;
// Menu items that are no commands.
inline constexpr std::uint16_t kItemCurrentFunction = 2;  // the static label "Current function"
inline constexpr std::uint16_t kItemSeparator = 65535;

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
inline constexpr std::uint16_t kCmdZoomIn = 16799;
inline constexpr std::uint16_t kCmdZoomOut = 16800;
inline constexpr std::uint16_t kCmdZoomBack = 16809;
inline constexpr std::uint16_t kCmdZoomForward = 16810;
inline constexpr std::uint16_t kCmdZoomReset = 16811;
inline constexpr std::uint16_t kCmdRanges = 16685;
inline constexpr std::uint16_t kCmdColors = 16686;
inline constexpr std::uint16_t kCmdOptions = 16402;
inline constexpr std::uint16_t kCmdDataOutputMenu = 16689;
inline constexpr std::uint16_t kCmdPrint = 16798;
inline constexpr std::uint16_t kCmdExport = 16801;
inline constexpr std::uint16_t kCmdSettingsMenu = 17296;
// Function.
inline constexpr std::uint16_t kCmdFunctionMenu = 16784;
inline constexpr std::uint16_t kCmdCreateGraphMenu = 16785;
inline constexpr std::uint16_t kCmdCreateFunction = 16786;
inline constexpr std::uint16_t kCmdCreateFamily = 16788;
inline constexpr std::uint16_t kCmdCreateParameter = 16787;
inline constexpr std::uint16_t kCmdCreatePolar = 16802;
inline constexpr std::uint16_t kCmdAddGraphMenu = 16806;
inline constexpr std::uint16_t kCmdAddFunction = 16803;
inline constexpr std::uint16_t kCmdAddFamily = 16804;
inline constexpr std::uint16_t kCmdAddParameter = 16805;
inline constexpr std::uint16_t kCmdAddPolar = 16797;
inline constexpr std::uint16_t kCmdRoots = 16789;
inline constexpr std::uint16_t kCmdTurningPoints = 16790;
inline constexpr std::uint16_t kCmdSaddlePoints = 16791;
inline constexpr std::uint16_t kCmdErrors = 16792;
inline constexpr std::uint16_t kCmdIntegral = 16793;
inline constexpr std::uint16_t kCmdIntersections = 16807;
inline constexpr std::uint16_t kCmdTrace = 16808;
// Help.
inline constexpr std::uint16_t kCmdHelpMenu = 12304;
inline constexpr std::uint16_t kCmdHelpContents = 12312;
inline constexpr std::uint16_t kCmdHelpIndex = 12311;
inline constexpr std::uint16_t kCmdHelpOnHelp = 12308;
inline constexpr std::uint16_t kCmdKeysHelp = 12310;
inline constexpr std::uint16_t kCmdExtendedHelp = 12309;

}  // namespace vantrel::ids
