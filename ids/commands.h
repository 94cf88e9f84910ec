// Command ids: the items of the main menu and of the view's pop-up menu,
// the accelerators and the toolbar buttons send them. The menus themselves
// and the main window's other resources are numbered here too.
#pragma once
#include <cstdint>

#include "ids/id_list.h"

namespace vantrel::ids {

// The main window's menu, accelerator table, icon and help table.
inline constexpr std::uint16_t kMainResources = 1000;
// The views' pop-up menu.
inline constexpr std::uint16_t kPopupMenu = 113;
// Menu items that are no commands.
inline constexpr std::uint16_t kItemCurrentFunction = 2;  // the static label "Current function"
inline constexpr std::uint16_t kItemSeparator = 65535;

// What a command needs to be enabled. The views switch every command that
// needs more than nothing on and off by it, in the main window and in their
// pop-up menu.
enum class Needs : std::uint8_t {
  kNothing,       // always enabled as far as the views are concerned
  kGraphView,     // a graph view, even an empty one
  kCurve,         // a graph view with a curve
  kFunction,      // a graph view with an ordinary function among its curves
  kTwoFunctions,  // ... with two of them
  kZoomBack,      // a graph view that can go back in its zoom history
  kZoomForward,   // ... forward
};

// One line per command: X(name, number, what it needs).
// clang-format off
#define VANTREL_COMMAND_IDS(X) \
  /* Program. */ \
  X(kCmdProgramMenu, 16484, kNothing) \
  X(kCmdAbout, 12298, kNothing) \
  X(kCmdExit, 12299, kNothing) \
  /* Window. */ \
  X(kCmdWindowMenu, 12303, kNothing) \
  X(kCmdTitleBar, 16586, kNothing) \
  X(kCmdMenuBar, 16587, kNothing) \
  X(kCmdToolBar, 16588, kNothing) \
  X(kCmdStatusBar, 16589, kNothing) \
  X(kCmdEnableAll, 16590, kNothing) \
  X(kCmdDisableAll, 16591, kNothing) \
  X(kCmdFullScreen, 17297, kNothing) \
  /* Graph. */ \
  X(kCmdGraphMenu, 16684, kNothing) \
  X(kCmdRedraw, 16688, kNothing) \
  X(kCmdZoomIn, 16799, kGraphView) \
  X(kCmdZoomOut, 16800, kGraphView) \
  X(kCmdZoomBack, 16809, kZoomBack) \
  X(kCmdZoomForward, 16810, kZoomForward) \
  X(kCmdZoomReset, 16811, kCurve) \
  X(kCmdRanges, 16685, kNothing) \
  X(kCmdColors, 16686, kNothing) \
  X(kCmdOptions, 16402, kNothing) \
  X(kCmdDataOutputMenu, 16689, kNothing) \
  X(kCmdPrint, 16798, kGraphView) \
  X(kCmdExport, 16801, kCurve) \
  X(kCmdSettingsMenu, 17296, kNothing) \
  /* Function. */ \
  X(kCmdFunctionMenu, 16784, kNothing) \
  X(kCmdCreateGraphMenu, 16785, kNothing) \
  X(kCmdCreateFunction, 16786, kNothing) \
  X(kCmdCreateFamily, 16788, kNothing) \
  X(kCmdCreateParameter, 16787, kNothing) \
  X(kCmdCreatePolar, 16802, kNothing) \
  X(kCmdAddGraphMenu, 16806, kGraphView) \
  X(kCmdAddFunction, 16803, kNothing) \
  X(kCmdAddFamily, 16804, kNothing) \
  X(kCmdAddParameter, 16805, kNothing) \
  X(kCmdAddPolar, 16797, kNothing) \
  X(kCmdRoots, 16789, kFunction) \
  X(kCmdTurningPoints, 16790, kFunction) \
  X(kCmdSaddlePoints, 16791, kFunction) \
  X(kCmdErrors, 16792, kCurve) \
  X(kCmdIntegral, 16793, kFunction) \
  X(kCmdIntersections, 16807, kTwoFunctions) \
  X(kCmdTrace, 16808, kFunction) \
  /* Help. */ \
  X(kCmdHelpMenu, 12304, kNothing) \
  X(kCmdHelpContents, 12312, kNothing) \
  X(kCmdHelpIndex, 12311, kNothing) \
  X(kCmdHelpOnHelp, 12308, kNothing) \
  X(kCmdKeysHelp, 12310, kNothing) \
  X(kCmdExtendedHelp, 12309, kNothing)
// clang-format on

VANTREL_COMMAND_IDS(VANTREL_ID_CONSTANT)

struct CommandId {
  std::uint16_t id;
  Needs needs;
};

// Every command of the menus, accelerators and toolbar.
inline constexpr CommandId kAllCommands[] = {
#define VANTREL_COMMAND_ENTRY(name, number, needs) {name, Needs::needs},
    VANTREL_COMMAND_IDS(VANTREL_COMMAND_ENTRY)
#undef VANTREL_COMMAND_ENTRY
};

}  // namespace vantrel::ids
