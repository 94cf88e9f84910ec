// The main window's command table: one row per command or message with its
// handler, status text and toolbar button, and what is made from it (the
// dispatch, the menu hints, the toolbar).
#include <algorithm>
#include <array>
#include <vector>

#include "platform/resource_module.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "shell/tool_tips.h"

namespace vantrel::shell {

namespace {

using Handler = void (TMAINWINDOW::*)(WINMSG&);

struct CommandRow {
  std::uint32_t id;          // command id; a message id for the rows after the commands
  Handler handler;           // null: a menu or the default text, which only has a hint
  std::uint16_t hint;        // string id of the status text; 0 for none
  std::uint32_t bitmap = 0;  // toolbar bitmap; 0 for no button
  std::int32_t toolX = 0;    // the button's place on the toolbar
};

// Hints are registered in this order.
constexpr CommandRow kCommands[] = {
    {kDefaultHint, nullptr, 7},
    {kCmdProgramMenu, nullptr, 8},
    {kCmdAbout, &TMAINWINDOW::About, 9},
    {kCmdExit, &TMAINWINDOW::Exit, 10, 702, 10},
    {kCmdWindowMenu, nullptr, 11},
    {kCmdTitleBar, &TMAINWINDOW::ToggleTitleBar, 12},
    {kCmdMenuBar, &TMAINWINDOW::ToggleMenuBar, 13},
    {kCmdToolBar, &TMAINWINDOW::ToggleToolBar, 14},
    {kCmdStatusBar, &TMAINWINDOW::ToggleStatusBar, 15},
    {kCmdEnableAll, &TMAINWINDOW::EnableAll, 119},
    {kCmdDisableAll, &TMAINWINDOW::DisableAll, 120},
    {kCmdGraphMenu, nullptr, 16},
    {kCmdRedraw, &TMAINWINDOW::Redraw, 17},
    {kCmdZoomIn, &TMAINWINDOW::Zoom, 123, 711, 310},
    {kCmdZoomOut, &TMAINWINDOW::Zoom, 124, 712, 280},
    {kCmdRanges, &TMAINWINDOW::Notebook, 19, 708, 180},
    {kCmdColors, &TMAINWINDOW::Notebook, 20, 709, 210},
    {kCmdOptions, &TMAINWINDOW::Notebook, 21, 710, 240},
    {kCmdDataOutputMenu, nullptr, 129},
    {kCmdExport, &TMAINWINDOW::Export, 22, 704, 350},
    {kCmdPrint, &TMAINWINDOW::Print, 125, 714, 380},
    {kCmdFunctionMenu, nullptr, 23},
    {kCmdCreateGraphMenu, nullptr, 24},
    {kCmdCreateFunction, &TMAINWINDOW::FunctionCommand, 25, 705, 50},
    {kCmdCreateFamily, &TMAINWINDOW::FunctionCommand, 26, 706, 80},
    {kCmdCreateParameter, &TMAINWINDOW::FunctionCommand, 27, 707, 110},
    {kCmdCreatePolar, &TMAINWINDOW::FunctionCommand, 137, 713, 140},
    {kCmdAddGraphMenu, nullptr, 133},
    {kCmdAddFunction, &TMAINWINDOW::FunctionCommand, 134},
    {kCmdAddFamily, &TMAINWINDOW::FunctionCommand, 135},
    {kCmdAddParameter, &TMAINWINDOW::FunctionCommand, 136},
    {kCmdAddPolar, &TMAINWINDOW::FunctionCommand, 138},
    {kCmdRoots, &TMAINWINDOW::Analysis, 28},
    {kCmdTurningPoints, &TMAINWINDOW::Analysis, 29},
    {kCmdSaddlePoints, &TMAINWINDOW::Analysis, 30},
    {kCmdIntegral, &TMAINWINDOW::Analysis, 31},
    {kCmdErrors, &TMAINWINDOW::Analysis, 32},
    {kCmdHelpMenu, nullptr, 33},
    {kCmdHelpContents, &TMAINWINDOW::HelpCommand, 34, 703, 420},
    {kCmdHelpIndex, &TMAINWINDOW::HelpCommand, 35},
    {kCmdHelpOnHelp, &TMAINWINDOW::HelpCommand, 36},
    {kCmdKeysHelp, &TMAINWINDOW::HelpCommand, 37},
    {kCmdFullScreen, &TMAINWINDOW::FullScreen, 121},
    {kCmdSettingsMenu, nullptr, 122},
    {kCmdExtendedHelp, &TMAINWINDOW::HelpCommand, 0},
    // Messages.
    {platform::WM_CLOSE, &TMAINWINDOW::Close, 0},
    {platform::WM_HELP, &TMAINWINDOW::HelpForMenuItem, 0},
    {kCmdShowCoords, &TMAINWINDOW::ShowCoords, 0},
    {kCmdSettingsChanged, &TMAINWINDOW::SettingsChanged, 0},
};

constexpr bool IdsUnique() {
  for (const CommandRow& a : kCommands)
    for (const CommandRow& b : kCommands)
      if (&a != &b && a.id == b.id) return false;
  return true;
}
static_assert(IdsUnique(), "a command has one row");

const CommandRow* RowWithHandler(std::uint32_t id) {
  for (const CommandRow& row : kCommands)
    if (row.id == id && row.handler != nullptr) return &row;
  return nullptr;
}

// A WM_COMMAND by its command id first, then any message by its id.
const CommandRow* HandlerFor(const WINMSG& message) {
  if (message.msg == platform::WM_COMMAND)
    if (const CommandRow* row = RowWithHandler(message.Command())) return row;
  return RowWithHandler(message.msg);
}

}  // namespace

void TMAINWINDOW::WindowProc(WINMSG& message) {
  if (const CommandRow* row = HandlerFor(message)) {
    message.handled = true;
    (this->*(row->handler))(message);
    return;
  }
  TWINOBJECT::WindowProc(message);
}

void TMAINWINDOW::REGISTERMENUHINTS() {
  for (const CommandRow& row : kCommands)
    if (row.hint != 0)
      ADDMENUHINT(1, static_cast<std::uint16_t>(row.id), platform::LoadResourceString(Library(), row.hint), -1);
}

void TMAINWINDOW::AddToolButtons() {
  std::vector<const CommandRow*> buttons;
  for (const CommandRow& row : kCommands)
    if (row.bitmap != 0) buttons.push_back(&row);
  std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->toolX < b->toolX; });
  for (const CommandRow* row : buttons) {
    const auto command = static_cast<std::uint16_t>(row->id);
    ADDTOOLBUTTON(command, row->bitmap, row->toolX, 3, 28, 24);
    SETTOOLTIP(command, CommandToolTip(Library(), kMainResources, command));
  }
}

}  // namespace vantrel::shell
