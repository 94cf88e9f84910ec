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
using ids::kCmdProgramMenu;
using ids::kCmdAbout;
using ids::kCmdExit;
// Window.
using ids::kCmdWindowMenu;
using ids::kCmdTitleBar;
using ids::kCmdMenuBar;
using ids::kCmdToolBar;
using ids::kCmdStatusBar;
using ids::kCmdEnableAll;
using ids::kCmdDisableAll;
using ids::kCmdFullScreen;
// Graph.
using ids::kCmdGraphMenu;
using ids::kCmdRedraw;
using ids::kCmdZoomIn;
using ids::kCmdZoomOut;
using ids::kCmdRanges;
using ids::kCmdColors;
using ids::kCmdOptions;
using ids::kCmdDataOutputMenu;
using ids::kCmdPrint;
using ids::kCmdExport;
using ids::kCmdSettingsMenu;
// Function.
using ids::kCmdFunctionMenu;
using ids::kCmdCreateGraphMenu;
using ids::kCmdCreateFunction;
using ids::kCmdCreateFamily;
using ids::kCmdCreateParameter;
using ids::kCmdCreatePolar;
using ids::kCmdAddGraphMenu;
using ids::kCmdAddFunction;
using ids::kCmdAddFamily;
using ids::kCmdAddParameter;
using ids::kCmdAddPolar;
using ids::kCmdRoots;
using ids::kCmdTurningPoints;
using ids::kCmdSaddlePoints;
using ids::kCmdIntegral;
using ids::kCmdErrors;
// Help.
using ids::kCmdHelpMenu;
using ids::kCmdHelpContents;
using ids::kCmdHelpIndex;
using ids::kCmdHelpOnHelp;
using ids::kCmdKeysHelp;
using ids::kCmdExtendedHelp;
// Internal.
using ids::kCmdApplyPage;
using ids::kCmdShowCoords;
using ids::kCmdQueryGraph;
using ids::kCmdRatioRange;
using ids::kCmdMinMaxRange;
using ids::kCmdSettingsChanged;

// Resources of the main window.
using ids::kMainResources;  // menu, accelerators, icon, help table
using ids::kKeysHelpPanel;
inline constexpr std::uint16_t kAboutDialog = ids::kDlgAbout;
inline constexpr int kQtKeyF10 = 0x01000039;  // Qt::Key_F10

}  // namespace vantrel::shell
