// The command ids of the plotter's menus, accelerators and toolbar, and the
// internal commands its windows exchange (numbers in ids/).
#pragma once
#include <cstdint>

#include "ids/commands.h"
#include "ids/dialogs.h"
#include "ids/help.h"
#include "ids/messages.h"
#include "view/view_commands.h"

namespace vantrel::shell {

// Program.
using ids::kCmdAbout;
using ids::kCmdExit;
using ids::kCmdProgramMenu;
// Window.
using ids::kCmdDisableAll;
using ids::kCmdEnableAll;
using ids::kCmdFullScreen;
using ids::kCmdMenuBar;
using ids::kCmdStatusBar;
using ids::kCmdTitleBar;
using ids::kCmdToolBar;
using ids::kCmdWindowMenu;
// Graph.
using ids::kCmdColors;
using ids::kCmdDataOutputMenu;
using ids::kCmdExport;
using ids::kCmdGraphMenu;
using ids::kCmdOptions;
using ids::kCmdPrint;
using ids::kCmdRanges;
using ids::kCmdRedraw;
using ids::kCmdSettingsMenu;
using ids::kCmdTrace;
using ids::kCmdZoomBack;
using ids::kCmdZoomForward;
using ids::kCmdZoomIn;
using ids::kCmdZoomOut;
using ids::kCmdZoomReset;
// Function.
using ids::kCmdAddFamily;
using ids::kCmdAddFunction;
using ids::kCmdAddGraphMenu;
using ids::kCmdAddParameter;
using ids::kCmdAddPolar;
using ids::kCmdCreateFamily;
using ids::kCmdCreateFunction;
using ids::kCmdCreateGraphMenu;
using ids::kCmdCreateParameter;
using ids::kCmdCreatePolar;
using ids::kCmdErrors;
using ids::kCmdFunctionMenu;
using ids::kCmdIntegral;
using ids::kCmdIntersections;
using ids::kCmdRoots;
using ids::kCmdSaddlePoints;
using ids::kCmdTurningPoints;
// Help.
using ids::kCmdExtendedHelp;
using ids::kCmdHelpContents;
using ids::kCmdHelpIndex;
using ids::kCmdHelpMenu;
using ids::kCmdHelpOnHelp;
using ids::kCmdKeysHelp;
// Internal.
using ids::kCmdApplyPage;
using ids::kCmdMinMaxRange;
using ids::kCmdQueryGraph;
using ids::kCmdRatioRange;
using ids::kCmdSettingsChanged;
using ids::kCmdShowCoords;

// Resources of the main window.
using ids::kKeysHelpPanel;
using ids::kMainResources;  // menu, accelerators, icon, help table
inline constexpr std::uint16_t kAboutDialog = ids::kDlgAbout;
inline constexpr int kQtKeyF10 = 0x01000039;  // Qt::Key_F10

}  // namespace vantrel::shell
