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

// One line per item of the menus: X(name, number, what it needs, the string
// of its status-bar hint, that string's number). The hints are strings of
// the language libraries like those of ids/strings.h.
// clang-format off
#define VANTREL_COMMAND_IDS(X) \
  /* Program. */ \
  X(kCmdProgramMenu, 16484, kNothing, kStrHintProgramMenu, 8) \
  X(kCmdAbout, 12298, kNothing, kStrHintAbout, 9) \
  X(kCmdExit, 12299, kNothing, kStrHintExit, 10) \
  /* Window. */ \
  X(kCmdWindowMenu, 12303, kNothing, kStrHintWindowMenu, 11) \
  X(kCmdTitleBar, 16586, kNothing, kStrHintTitleBar, 12) \
  X(kCmdMenuBar, 16587, kNothing, kStrHintMenuBar, 13) \
  X(kCmdToolBar, 16588, kNothing, kStrHintToolBar, 14) \
  X(kCmdStatusBar, 16589, kNothing, kStrHintStatusBar, 15) \
  X(kCmdEnableAll, 16590, kNothing, kStrHintEnableAll, 119) \
  X(kCmdDisableAll, 16591, kNothing, kStrHintDisableAll, 120) \
  X(kCmdFullScreen, 17297, kNothing, kStrHintFullScreen, 121) \
  /* Graph. */ \
  X(kCmdGraphMenu, 16684, kNothing, kStrHintGraphMenu, 16) \
  X(kCmdRedraw, 16688, kNothing, kStrHintRedraw, 17) \
  X(kCmdZoomIn, 16799, kGraphView, kStrHintZoomIn, 123) \
  X(kCmdZoomOut, 16800, kGraphView, kStrHintZoomOut, 124) \
  X(kCmdZoomBack, 16809, kZoomBack, kStrHintZoomBack, 202) \
  X(kCmdZoomForward, 16810, kZoomForward, kStrHintZoomForward, 203) \
  X(kCmdZoomReset, 16811, kCurve, kStrHintZoomReset, 204) \
  X(kCmdRanges, 16685, kNothing, kStrHintRanges, 19) \
  X(kCmdColors, 16686, kNothing, kStrHintColors, 20) \
  X(kCmdOptions, 16402, kNothing, kStrHintOptions, 21) \
  X(kCmdDataOutputMenu, 16689, kNothing, kStrHintDataOutputMenu, 129) \
  X(kCmdPrint, 16798, kGraphView, kStrHintPrint, 125) \
  X(kCmdExport, 16801, kCurve, kStrHintExport, 22) \
  X(kCmdSettingsMenu, 17296, kNothing, kStrHintSettingsMenu, 122) \
  /* Function. */ \
  X(kCmdFunctionMenu, 16784, kNothing, kStrHintFunctionMenu, 23) \
  X(kCmdCreateGraphMenu, 16785, kNothing, kStrHintCreateGraphMenu, 24) \
  X(kCmdCreateFunction, 16786, kNothing, kStrHintCreateFunction, 25) \
  X(kCmdCreateFamily, 16788, kNothing, kStrHintCreateFamily, 26) \
  X(kCmdCreateParameter, 16787, kNothing, kStrHintCreateParameter, 27) \
  X(kCmdCreatePolar, 16802, kNothing, kStrHintCreatePolar, 137) \
  X(kCmdAddGraphMenu, 16806, kGraphView, kStrHintAddGraphMenu, 133) \
  X(kCmdAddFunction, 16803, kNothing, kStrHintAddFunction, 134) \
  X(kCmdAddFamily, 16804, kNothing, kStrHintAddFamily, 135) \
  X(kCmdAddParameter, 16805, kNothing, kStrHintAddParameter, 136) \
  X(kCmdAddPolar, 16797, kNothing, kStrHintAddPolar, 138) \
  X(kCmdRoots, 16789, kFunction, kStrHintRoots, 28) \
  X(kCmdTurningPoints, 16790, kFunction, kStrHintTurningPoints, 29) \
  X(kCmdSaddlePoints, 16791, kFunction, kStrHintSaddlePoints, 30) \
  X(kCmdErrors, 16792, kCurve, kStrHintErrors, 32) \
  X(kCmdIntegral, 16793, kFunction, kStrHintIntegral, 31) \
  X(kCmdIntersections, 16807, kTwoFunctions, kStrHintIntersections, 200) \
  X(kCmdTrace, 16808, kFunction, kStrHintTrace, 201) \
  /* Help. */ \
  X(kCmdHelpMenu, 12304, kNothing, kStrHintHelpMenu, 33) \
  X(kCmdHelpContents, 12312, kNothing, kStrHintHelpContents, 34) \
  X(kCmdHelpIndex, 12311, kNothing, kStrHintHelpIndex, 35) \
  X(kCmdHelpOnHelp, 12308, kNothing, kStrHintHelpOnHelp, 36) \
  X(kCmdKeysHelp, 12310, kNothing, kStrHintKeysHelp, 37)
// clang-format on

VANTREL_COMMAND_IDS(VANTREL_ID_CONSTANT)
#define VANTREL_COMMAND_HINT(name, number, needs, hint, hintNumber) inline constexpr std::uint16_t hint = hintNumber;
VANTREL_COMMAND_IDS(VANTREL_COMMAND_HINT)
#undef VANTREL_COMMAND_HINT

// F1: the help of the main window itself, which is no menu item and has no
// hint.
inline constexpr std::uint16_t kCmdExtendedHelp = 12309;

struct CommandId {
  std::uint16_t id;
  Needs needs;
  std::uint16_t hint;
};

// Every item of the menus; the accelerators and the toolbar send these and
// kCmdExtendedHelp.
inline constexpr CommandId kAllCommands[] = {
#define VANTREL_COMMAND_ENTRY(name, number, needs, hint, hintNumber) {name, Needs::needs, hint},
    VANTREL_COMMAND_IDS(VANTREL_COMMAND_ENTRY)
#undef VANTREL_COMMAND_ENTRY
};

}  // namespace vantrel::ids
