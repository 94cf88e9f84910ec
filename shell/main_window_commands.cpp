// The main window's command table: one row per command or message with its
// handler, status text and toolbar button, and what is made from it (the
// dispatch, the menu hints, the toolbar).
#include <algorithm>
#include <array>
#include <vector>

#include "ids/commands.h"
#include "ids/messages.h"
#include "ids/pictures.h"
#include "ids/strings.h"
#include "platform/resource_module.h"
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
    {kDefaultHint, nullptr, ids::kStrHintDefault},
    {ids::kCmdProgramMenu, nullptr, ids::kStrHintProgramMenu},
    {ids::kCmdAbout, &TMAINWINDOW::About, ids::kStrHintAbout},
    {ids::kCmdExit, &TMAINWINDOW::Exit, ids::kStrHintExit, ids::kExitBitmap, 10},
    {ids::kCmdWindowMenu, nullptr, ids::kStrHintWindowMenu},
    {ids::kCmdTitleBar, &TMAINWINDOW::ToggleTitleBar, ids::kStrHintTitleBar},
    {ids::kCmdMenuBar, &TMAINWINDOW::ToggleMenuBar, ids::kStrHintMenuBar},
    {ids::kCmdToolBar, &TMAINWINDOW::ToggleToolBar, ids::kStrHintToolBar},
    {ids::kCmdStatusBar, &TMAINWINDOW::ToggleStatusBar, ids::kStrHintStatusBar},
    {ids::kCmdEnableAll, &TMAINWINDOW::EnableAll, ids::kStrHintEnableAll},
    {ids::kCmdDisableAll, &TMAINWINDOW::DisableAll, ids::kStrHintDisableAll},
    {ids::kCmdGraphMenu, nullptr, ids::kStrHintGraphMenu},
    {ids::kCmdRedraw, &TMAINWINDOW::Redraw, ids::kStrHintRedraw},
    {ids::kCmdZoomIn, &TMAINWINDOW::Zoom, ids::kStrHintZoomIn, ids::kZoomInBitmap, 310},
    {ids::kCmdZoomOut, &TMAINWINDOW::Zoom, ids::kStrHintZoomOut, ids::kZoomOutBitmap, 280},
    {ids::kCmdZoomBack, &TMAINWINDOW::ZoomHistory, ids::kStrHintZoomBack, ids::kZoomBackBitmap, 460},
    {ids::kCmdZoomForward, &TMAINWINDOW::ZoomHistory, ids::kStrHintZoomForward, ids::kZoomForwardBitmap, 490},
    {ids::kCmdZoomReset, &TMAINWINDOW::ZoomHistory, ids::kStrHintZoomReset, ids::kZoomResetBitmap, 520},
    {ids::kCmdTrace, &TMAINWINDOW::Trace, ids::kStrHintTrace, ids::kTraceBitmap, 560},
    {ids::kCmdRanges, &TMAINWINDOW::Notebook, ids::kStrHintRanges, ids::kRangesBitmap, 180},
    {ids::kCmdColors, &TMAINWINDOW::Notebook, ids::kStrHintColors, ids::kColorsBitmap, 210},
    {ids::kCmdOptions, &TMAINWINDOW::Notebook, ids::kStrHintOptions, ids::kOptionsBitmap, 240},
    {ids::kCmdDataOutputMenu, nullptr, ids::kStrHintDataOutputMenu},
    {ids::kCmdExport, &TMAINWINDOW::Export, ids::kStrHintExport, ids::kExportBitmap, 350},
    {ids::kCmdPrint, &TMAINWINDOW::Print, ids::kStrHintPrint, ids::kPrintBitmap, 380},
    {ids::kCmdFunctionMenu, nullptr, ids::kStrHintFunctionMenu},
    {ids::kCmdCreateGraphMenu, nullptr, ids::kStrHintCreateGraphMenu},
    {ids::kCmdCreateFunction, &TMAINWINDOW::FunctionCommand, ids::kStrHintCreateFunction, ids::kFunctionBitmap, 50},
    {ids::kCmdCreateFamily, &TMAINWINDOW::FunctionCommand, ids::kStrHintCreateFamily, ids::kFunctionFamilyBitmap, 80},
    {ids::kCmdCreateParameter, &TMAINWINDOW::FunctionCommand, ids::kStrHintCreateParameter,
     ids::kParameterFunctionBitmap, 110},
    {ids::kCmdCreatePolar, &TMAINWINDOW::FunctionCommand, ids::kStrHintCreatePolar, ids::kPolarFunctionBitmap, 140},
    {ids::kCmdAddGraphMenu, nullptr, ids::kStrHintAddGraphMenu},
    {ids::kCmdAddFunction, &TMAINWINDOW::FunctionCommand, ids::kStrHintAddFunction},
    {ids::kCmdAddFamily, &TMAINWINDOW::FunctionCommand, ids::kStrHintAddFamily},
    {ids::kCmdAddParameter, &TMAINWINDOW::FunctionCommand, ids::kStrHintAddParameter},
    {ids::kCmdAddPolar, &TMAINWINDOW::FunctionCommand, ids::kStrHintAddPolar},
    {ids::kCmdRoots, &TMAINWINDOW::Analysis, ids::kStrHintRoots},
    {ids::kCmdTurningPoints, &TMAINWINDOW::Analysis, ids::kStrHintTurningPoints},
    {ids::kCmdSaddlePoints, &TMAINWINDOW::Analysis, ids::kStrHintSaddlePoints},
    {ids::kCmdIntegral, &TMAINWINDOW::Analysis, ids::kStrHintIntegral},
    {ids::kCmdErrors, &TMAINWINDOW::Analysis, ids::kStrHintErrors},
    {ids::kCmdIntersections, &TMAINWINDOW::Intersections, ids::kStrHintIntersections, ids::kIntersectionsBitmap, 590},
    {ids::kCmdHelpMenu, nullptr, ids::kStrHintHelpMenu},
    {ids::kCmdHelpContents, &TMAINWINDOW::HelpCommand, ids::kStrHintHelpContents, ids::kHelpContentsBitmap, 420},
    {ids::kCmdHelpIndex, &TMAINWINDOW::HelpCommand, ids::kStrHintHelpIndex},
    {ids::kCmdHelpOnHelp, &TMAINWINDOW::HelpCommand, ids::kStrHintHelpOnHelp},
    {ids::kCmdKeysHelp, &TMAINWINDOW::HelpCommand, ids::kStrHintKeysHelp},
    {ids::kCmdFullScreen, &TMAINWINDOW::FullScreen, ids::kStrHintFullScreen},
    {ids::kCmdSettingsMenu, nullptr, ids::kStrHintSettingsMenu},
    {ids::kCmdExtendedHelp, &TMAINWINDOW::HelpCommand, 0},
    // Messages.
    {platform::WM_CLOSE, &TMAINWINDOW::Close, 0},
    {platform::WM_HELP, &TMAINWINDOW::HelpForMenuItem, 0},
    {ids::kCmdShowCoords, &TMAINWINDOW::ShowCoords, 0},
    {ids::kCmdSettingsChanged, &TMAINWINDOW::SettingsChanged, 0},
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
    SETTOOLTIP(command, CommandToolTip(Library(), ids::kMainResources, command));
  }
}

}  // namespace vantrel::shell
