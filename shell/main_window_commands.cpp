// The main window's command table: one row per command or message with its
// handler and toolbar button, and what is made from it (the dispatch and the
// toolbar). The menu hints come from the catalogue.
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

// Two readers share this table: WindowProc finds the handler by id, and AddToolButtons takes
// bitmap and toolX. Several commands may name the same handler, as zooming in and out do; the
// handler receives only the message, so that is where it must tell them apart.
struct CommandRow {
  std::uint32_t id;  // command id; a message id for the rows after the commands
  Handler handler;
  std::uint32_t bitmap = 0;  // toolbar bitmap; 0 for no button
  // Read only when bitmap is not 0. It also fixes the order in which the buttons are added, so
  // rows can stand anywhere in the table.
  std::int32_t toolX = 0;    // the button's place on the toolbar
};

// A submenu has no row: choosing it only opens it.
constexpr CommandRow kCommands[] = {
    {ids::kCmdAbout, &TMAINWINDOW::About},
    {ids::kCmdExit, &TMAINWINDOW::Exit, ids::kExitBitmap, 10},
    {ids::kCmdTitleBar, &TMAINWINDOW::ToggleTitleBar},
    {ids::kCmdMenuBar, &TMAINWINDOW::ToggleMenuBar},
    {ids::kCmdToolBar, &TMAINWINDOW::ToggleToolBar},
    {ids::kCmdStatusBar, &TMAINWINDOW::ToggleStatusBar},
    {ids::kCmdEnableAll, &TMAINWINDOW::EnableAll},
    {ids::kCmdDisableAll, &TMAINWINDOW::DisableAll},
    {ids::kCmdRedraw, &TMAINWINDOW::Redraw},
    {ids::kCmdZoomIn, &TMAINWINDOW::Zoom, ids::kZoomInBitmap, 310},
    {ids::kCmdZoomOut, &TMAINWINDOW::Zoom, ids::kZoomOutBitmap, 280},
    {ids::kCmdZoomBack, &TMAINWINDOW::ZoomHistory, ids::kZoomBackBitmap, 460},
    {ids::kCmdZoomForward, &TMAINWINDOW::ZoomHistory, ids::kZoomForwardBitmap, 490},
    {ids::kCmdZoomReset, &TMAINWINDOW::ZoomHistory, ids::kZoomResetBitmap, 520},
    {ids::kCmdTrace, &TMAINWINDOW::Trace, ids::kTraceBitmap, 560},
    {ids::kCmdRanges, &TMAINWINDOW::Notebook, ids::kRangesBitmap, 180},
    {ids::kCmdColors, &TMAINWINDOW::Notebook, ids::kColorsBitmap, 210},
    {ids::kCmdOptions, &TMAINWINDOW::Notebook, ids::kOptionsBitmap, 240},
    {ids::kCmdExport, &TMAINWINDOW::Export, ids::kExportBitmap, 350},
    {ids::kCmdPrint, &TMAINWINDOW::Print, ids::kPrintBitmap, 380},
    {ids::kCmdCreateFunction, &TMAINWINDOW::FunctionCommand, ids::kFunctionBitmap, 50},
    {ids::kCmdCreateFamily, &TMAINWINDOW::FunctionCommand, ids::kFunctionFamilyBitmap, 80},
    {ids::kCmdCreateParameter, &TMAINWINDOW::FunctionCommand, ids::kParameterFunctionBitmap, 110},
    {ids::kCmdCreatePolar, &TMAINWINDOW::FunctionCommand, ids::kPolarFunctionBitmap, 140},
    {ids::kCmdAddFunction, &TMAINWINDOW::FunctionCommand},
    {ids::kCmdAddFamily, &TMAINWINDOW::FunctionCommand},
    {ids::kCmdAddParameter, &TMAINWINDOW::FunctionCommand},
    {ids::kCmdAddPolar, &TMAINWINDOW::FunctionCommand},
    {ids::kCmdRoots, &TMAINWINDOW::Analysis},
    {ids::kCmdTurningPoints, &TMAINWINDOW::Analysis},
    {ids::kCmdSaddlePoints, &TMAINWINDOW::Analysis},
    {ids::kCmdIntegral, &TMAINWINDOW::Analysis},
    {ids::kCmdErrors, &TMAINWINDOW::Analysis},
    {ids::kCmdIntersections, &TMAINWINDOW::Intersections, ids::kIntersectionsBitmap, 590},
    {ids::kCmdHelpContents, &TMAINWINDOW::HelpCommand, ids::kHelpContentsBitmap, 420},
    {ids::kCmdHelpIndex, &TMAINWINDOW::HelpCommand},
    {ids::kCmdHelpOnHelp, &TMAINWINDOW::HelpCommand},
    {ids::kCmdKeysHelp, &TMAINWINDOW::HelpCommand},
    {ids::kCmdFullScreen, &TMAINWINDOW::FullScreen},
    {ids::kCmdExtendedHelp, &TMAINWINDOW::HelpCommand},
    // Messages.
    {platform::WM_CLOSE, &TMAINWINDOW::Close},
    {platform::WM_HELP, &TMAINWINDOW::HelpForMenuItem},
    {ids::kCmdShowCoords, &TMAINWINDOW::ShowCoords},
    {ids::kCmdSettingsChanged, &TMAINWINDOW::SettingsChanged},
};

// Compares rows by address first, so that a row does not clash with itself. Command and message
// ids share one column and are checked together. RowWithHandler stops at the first match, so
// without this check a second row with the same id would silently be dead.
constexpr bool IdsUnique() {
  for (const CommandRow& a : kCommands)
    for (const CommandRow& b : kCommands)
      if (&a != &b && a.id == b.id) return false;
  return true;
}
static_assert(IdsUnique(), "a command has one row");

// The result points into the constant table and stays valid for the whole run; null means that no
// row has the id.
const CommandRow* RowWithHandler(std::uint32_t id) {
  for (const CommandRow& row : kCommands)
    if (row.id == id) return &row;
  return nullptr;
}

// A WM_COMMAND by its command id first, then any message by its id.
const CommandRow* HandlerFor(const WINMSG& message) {
  // A command without a row does not end the search here: it falls through to the lookup by
  // message number, and when that finds nothing either, the base class gets the message.
  if (message.msg == platform::WM_COMMAND)
    if (const CommandRow* row = RowWithHandler(message.Command())) return row;
  return RowWithHandler(message.msg);
}

}  // namespace

void TMAINWINDOW::WindowProc(WINMSG& message) {
  if (const CommandRow* row = HandlerFor(message)) {
    // Set before the call, so that a handler can still clear the flag; setting it afterwards would
    // overwrite what the handler decided.
    message.handled = true;
    (this->*(row->handler))(message);
    // The base WindowProc is skipped for a message that has a row. A handler that also needs the
    // inherited treatment has to ask for it itself.
    return;
  }
  TWINOBJECT::WindowProc(message);
}

// Walks ids::kAllCommands and not the table above, so a new row here brings no hint with it: the
// command needs its entry in that list too. The text under kDefaultHint is registered on its own,
// as it belongs to no command.
void TMAINWINDOW::REGISTERMENUHINTS() {
  ADDMENUHINT(1, kDefaultHint, platform::LoadResourceString(Library(), ids::kStrHintDefault), -1);
  for (const ids::CommandId& command : ids::kAllCommands)
    ADDMENUHINT(1, command.id, platform::LoadResourceString(Library(), command.hint), -1);
}

void TMAINWINDOW::AddToolButtons() {
  std::vector<const CommandRow*> buttons;
  for (const CommandRow& row : kCommands)
    if (row.bitmap != 0) buttons.push_back(&row);
  // Puts the buttons in order of place, not of table row: zooming in (310) is listed before
  // zooming out (280) but is added after it. Only pointers are sorted; the constant rows stay
  // where they are.
  std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->toolX < b->toolX; });
  for (const CommandRow* row : buttons) {
    // The id column has 32 bits because messages share it, while a button takes 16. The id of a
    // row with a bitmap must therefore fit in 16 bits, or the cast would cut it to another
    // command.
    const auto command = static_cast<std::uint16_t>(row->id);
    ADDTOOLBUTTON(command, row->bitmap, row->toolX, 3, 28, 24);
    SETTOOLTIP(command, CommandToolTip(Library(), ids::kMainResources, command));
  }
}

}  // namespace vantrel::shell
