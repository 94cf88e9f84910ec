// The main window's creation, frame controls, command handlers and closing.
#include "shell/main_window.h"

#include <sstream>

#include "common/number_format.h"
#include "curves/func_curve.h"
#include "curves/intersections_dialog.h"
#include "ids/commands.h"
#include "ids/help.h"
#include "ids/strings.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "settings/app_info.h"
#include "settings/key_file.h"
#include "settings/settings.h"
#include "shell/about_dialog.h"
#include "shell/curve_choice.h"
#include "shell/function_commands.h"
#include "shell/graph_export.h"
#include "shell/settings_notebook.h"
#include "view/graph_view.h"
#include "view/printing.h"

namespace vantrel::shell {

namespace {

using platform::MPARAM;

constexpr std::uint16_t kStatusBarHeight = 35;
constexpr std::uint16_t kToolBarHeight = 30;
constexpr const char* kCreditText = "Vantrel for Linux";
constexpr const char* kFramePositionKey = "WinFrame";

// "WinFrame": "x y width height maximized", decimal.
std::string FormatFramePosition(const platform::FRAMEPOS& pos) {
  std::ostringstream out;
  out << pos.x << ' ' << pos.y << ' ' << pos.cx << ' ' << pos.cy << ' ' << (pos.maximized ? 1 : 0);
  return out.str();
}

// Returns nothing unless all five numbers can be read and lie within the limits, both ends
// included. "40 30 800 600 1" gives an 800 by 600 frame at 40, 30 that is maximized; "40 30 99 600
// 0" is rejected for its width. Any non-zero last number counts as maximized.
std::optional<platform::FRAMEPOS> ParseFramePosition(const std::string& text) {
  std::istringstream in(text);
  platform::FRAMEPOS pos;
  int maximized = 0;
  if (!(in >> pos.x >> pos.y >> pos.cx >> pos.cy >> maximized)) return std::nullopt;
  // A position from a damaged profile must not make the window unusable.
  if (pos.cx < 100 || pos.cy < 100 || pos.cx > 20000 || pos.cy > 20000) return std::nullopt;
  if (pos.x < -20000 || pos.x > 20000 || pos.y < -20000 || pos.y > 20000) return std::nullopt;
  pos.maximized = maximized != 0;
  return pos;
}

}  // namespace

TMAINWINDOW::TMAINWINDOW(settings::APPINFO& appInfo, settings::TSETTINGS& settings)
    : appInfo_(appInfo), settings_(settings) {}

// Also covers a window that never went through Close; after Close, help_ and view_ are already
// empty. The association is dropped before the help instance dies, so that the platform keeps no
// pointer to a dead object.
TMAINWINDOW::~TMAINWINDOW() {
  if (platform::CurrentHelpInstance() == help_.get()) platform::AssociateHelpInstance(nullptr);
  DestroyClientView();
  help_.reset();
}

void TMAINWINDOW::CREATECONTROLS() {
  statusBarHeight_ = kStatusBarHeight;
  ADDSTATUSFIELD(1, 10, 3, 0, 27, true);
  // Fields 2 and 3 hold two coordinates of up to ten characters each.
  ADDSTATUSFIELD(2, 10, 3, 170, 27, false);
  // Each field from here on starts 5 past the end of the one before: 10 + 170 + 5 = 185, 185 + 170
  // + 5 = 360, 360 + 410 + 5 = 775. A changed width moves the fields after it.
  ADDSTATUSFIELD(3, 185, 3, 170, 27, false);
  ADDSTATUSFIELD(4, 360, 3, 410, 27, false);
  ADDSTATUSFIELD(5, 775, 3, 0, 27, false);
  SETSTATUSTEXT(5, kCreditText, -1);
  toolBarHeight_ = kToolBarHeight;
  AddToolButtons();
}

// Help is optional: on failure the user sees the return code and the file name, help_ stays null
// and the start goes on. The help handlers test help_ for that reason, and HELPINSTANCE becomes 1
// only on success.
void TMAINWINDOW::CreateHelpInstance() {
  platform::HelpInit init;
  init.module = Library();
  init.helpTableId = ids::kMainResources;
  init.title = platform::LoadResourceString(Library(), ids::kStrHelpTitle);
  init.fileName = appInfo_.HELPFILENAME;
  init.workingPath = appInfo_.WORKINGPATH;
  std::unique_ptr<platform::HelpInstance> instance;
  const std::uint32_t rc = platform::HelpInstance::Create(init, instance);
  if (rc != platform::kNoError) {
    platform::TSTRINGLIST titleArgs;
    titleArgs.ADDSTRING(std::to_string(rc));
    platform::TSTRINGLIST textArgs;
    textArgs.ADDSTRING(init.fileName);
    platform::ShowMessageBox(0, Library(), 0, ids::kStrHelpErrorTitle, ids::kStrHelpFileError, &titleArgs, &textArgs, 0,
                             platform::kMbIconCritical);
    return;
  }
  help_ = std::move(instance);
  help_->SetKeysPanel(ids::kKeysHelpPanel);
  platform::AssociateHelpInstance(help_.get());
  appInfo_.HELPINSTANCE = 1;
}

// The steps build on each other: the frame must exist before its client can hold the view, and the
// position is restored before Show so that the window appears in its place. Only a failed frame
// makes this return false, which StartWindow reports as start error 1.
bool TMAINWINDOW::SETUPWINDOW() {
  platform::FRAMECREATE create;
  create.title = platform::LoadResourceString(Library(), ids::kStrCreator);
  create.module = Library();
  create.resourceId = ids::kMainResources;
  create.menu = create.icon = create.accelerators = true;
  if (!CreateFrame(create)) return false;
  CreateHelpInstance();
  CREATECLIENTVIEW();
  APPLYWINDOWFLAGS();
  RestorePositions();
  FORCERELAYOUT();
  Frame()->Show();
  // Posted, so the box opens from the message loop and not in the middle of the set-up. The 1
  // marks the start-up call for About, and the second parameter carries the display time.
  platform::PostMsg(Handle(), ids::kCmdAbout, 1,
                    static_cast<MPARAM>(static_cast<std::int32_t>(appInfo_.LOGODISPLAYTIME)));
  return true;
}

// Shows the given window as the client view, or a logo view when next is null. The member is set
// first, so a failed creation still leaves view_ set; StartWindow then finds that it has no window
// and reports start error 2.
void TMAINWINDOW::CREATECLIENTVIEW(std::unique_ptr<TVIEWWINDOW> next) {
  if (next) {
    view_ = std::move(next);
  } else {
    view_ = std::make_unique<TVIEWWINDOW>(*this);
    view_->SetView(std::make_unique<view::TLOGOVIEW>(*view_, "", settings_));
  }
  if (Client() && view_->CreateWindow(*Client())) {
    const VIEWAREARECT area = VIEWAREA();
    view_->Window()->SetPos(area.x, area.y, area.width, area.height);
    view_->Window()->Show(true);
    // The new window may be shown with commands of its own state.
    if (view_->View()) view_->View()->UPDATECOMMANDS();
  }
  appInfo_.VIEWWINDOW = view_->Handle();
}

void TMAINWINDOW::DestroyClientView() {
  view_.reset();
  appInfo_.VIEWWINDOW = 0;
}

// Hides parts by way of their toggle commands. The parts are built shown, so a stored false is
// first set to true, and the posted toggle turns it back to false as it hides the part. With
// TOOLBAR stored as false, the flag is true until ToggleToolBar runs from the message queue.
void TMAINWINDOW::APPLYWINDOWFLAGS() {
  settings::TWINDOWFLAGS& flags = settings_.WINDOWS;
  const std::pair<bool*, std::uint16_t> order[] = {{&flags.MENUBAR, ids::kCmdMenuBar},
                                                   {&flags.TITLEBAR, ids::kCmdTitleBar},
                                                   {&flags.STATUSBAR, ids::kCmdStatusBar},
                                                   {&flags.TOOLBAR, ids::kCmdToolBar}};
  for (const auto& [flag, command] : order) {
    if (*flag) continue;
    *flag = true;
    platform::PostCommand(Handle(), command);
  }
}

// Touches only the entries of hidden parts, which fits a menu whose items start out checked.
// Without a menu bar only the view's commands are updated.
void TMAINWINDOW::UPDATETOGGLECHECKS() {
  const settings::TWINDOWFLAGS& flags = settings_.WINDOWS;
  if (platform::Menu* menu = Frame() ? Frame()->MenuBar() : nullptr) {
    const std::pair<bool, std::uint16_t> order[] = {{flags.TITLEBAR, ids::kCmdTitleBar},
                                                    {flags.TOOLBAR, ids::kCmdToolBar},
                                                    {flags.STATUSBAR, ids::kCmdStatusBar},
                                                    {flags.MENUBAR, ids::kCmdMenuBar}};
    for (const auto& [shown, command] : order)
      if (!shown) menu->CheckItem(command, false);
  }
  if (View()) View()->UPDATECOMMANDS();
}

void TMAINWINDOW::FORCERELAYOUT() {
  if (!Frame()) return;
  // The frame lays out its controls itself; the client places bars and view
  // again and repaints.
  platform::SendMsg(Handle(), platform::WM_SIZE);
  if (Client()) Client()->Invalidate();
}

bool TMAINWINDOW::CANCLOSE() {
  return platform::ShowMessageBox(0, Library(), Handle(), ids::kStrExitTitle, ids::kStrExitQuestion, nullptr, nullptr,
                                  0, platform::kMbYesNo | platform::kMbIconQuestion | platform::kMbMovable) ==
         platform::kMbidYes;
}

// Does nothing without a frame or a profile. Close and the application's ENDREQUESTED both call
// it, and it must run while the frame still exists to be asked for its position.
void TMAINWINDOW::StoreFramePosition() {
  if (!Frame()) return;
  if (auto profile = platform::OpenUserProfile())
    profile->WriteString(settings::kUserApplication, kFramePositionKey, FormatFramePosition(Frame()->QueryPos()));
}

void TMAINWINDOW::RestorePositions() {
  auto profile = platform::OpenUserProfile();
  if (!profile) return;
  const std::optional<std::string> stored = profile->QueryData(settings::kUserApplication, kFramePositionKey);
  if (!stored) return;
  if (std::optional<platform::FRAMEPOS> pos = ParseFramePosition(*stored)) Frame()->SetPos(*pos);
}

platform::HMODULE TMAINWINDOW::Library() const { return appInfo_.LIBRARYHANDLE; }

platform::MRESULT TMAINWINDOW::DefaultProc(const WINMSG&) { return 0; }

// --- handlers ---------------------------------------------------------------

void TMAINWINDOW::About(WINMSG& message) {
  const bool startUp = message.mp1 == 1;
  // Cutting mp2 back to 32 bits first undoes the widening in SETUPWINDOW and keeps the sign.
  // Outside start-up the time is -1; at start-up a time of 0 means that no box is shown.
  const std::int16_t time = startUp ? static_cast<std::int16_t>(static_cast<std::int32_t>(message.mp2)) : -1;
  if (startUp && time == 0) return;
  ShowAboutDialog(Handle(), Library(), time);
}

void TMAINWINDOW::Exit(WINMSG& message) { platform::SendMsg(message.window, platform::WM_CLOSE); }

// The position is read while the frame exists and before the question, so it is stored even when
// the answer is No. After a Yes the help goes first, then the view, then the frame that holds it,
// and the quit message ends the loop that RUN started.
void TMAINWINDOW::Close(WINMSG&) {
  StoreFramePosition();
  if (!CANCLOSE()) return;
  if (platform::CurrentHelpInstance() == help_.get()) platform::AssociateHelpInstance(nullptr);
  help_.reset();
  appInfo_.HELPINSTANCE = 0;
  DestroyClientView();
  DestroyFrame();
  closed_ = true;
  platform::PostQuitMessage();
}

void TMAINWINDOW::ToggleTitleBar(WINMSG&) {
  bool& flag = settings_.WINDOWS.TITLEBAR;
  if (!Frame()) return;
  Frame()->SetTitleBar(!flag);
  flag = !flag;
  if (platform::Menu* menu = Frame()->MenuBar()) menu->CheckItem(ids::kCmdTitleBar, flag);
  FORCERELAYOUT();
}

void TMAINWINDOW::ToggleMenuBar(WINMSG&) {
  bool& flag = settings_.WINDOWS.MENUBAR;
  if (!Frame()) return;
  if (flag) {
    Frame()->DestroyMenuBar();
    flag = false;
  } else {
    Frame()->CreateMenuBar(Library(), ids::kMainResources);
    // The flag has to be true before the checks are updated, or the new menu would uncheck its own
    // entry. The rebuilt menu knows nothing of toggles made while it was gone, hence the update.
    flag = true;
    UPDATETOGGLECHECKS();
  }
  FORCERELAYOUT();
}

void TMAINWINDOW::ToggleToolBar(WINMSG&) {
  bool& flag = settings_.WINDOWS.TOOLBAR;
  if (flag) {
    toolBarHeight_ = 0;
    // The margins drop to 0 with the bar, so their values are saved for the branch that shows it
    // again.
    savedLeftMargin_ = leftMargin_;
    savedRightMargin_ = rightMargin_;
    leftMargin_ = rightMargin_ = 0;
    DestroyToolButtons();
    flag = false;
  } else {
    toolBarHeight_ = kToolBarHeight;
    leftMargin_ = savedLeftMargin_;
    rightMargin_ = savedRightMargin_;
    CreateToolButtonWindows();
    flag = true;
    // New buttons start enabled; give them the state of the view's commands.
    if (View()) View()->UPDATECOMMANDS();
  }
  if (Frame() && Frame()->MenuBar()) Frame()->MenuBar()->CheckItem(ids::kCmdToolBar, flag);
  FORCERELAYOUT();
}

void TMAINWINDOW::ToggleStatusBar(WINMSG&) {
  bool& flag = settings_.WINDOWS.STATUSBAR;
  statusBarHeight_ = flag ? 0 : kStatusBarHeight;
  flag = !flag;
  if (Frame() && Frame()->MenuBar()) Frame()->MenuBar()->CheckItem(ids::kCmdStatusBar, flag);
  FORCERELAYOUT();
}

// Posts a toggle only for parts whose state differs from the wanted one, since a toggle would
// reverse a part that is already right. With only the menu bar hidden, PostToggles(true) posts one
// command and PostToggles(false) three.
void TMAINWINDOW::PostToggles(bool shown) {
  const settings::TWINDOWFLAGS& flags = settings_.WINDOWS;
  const std::pair<bool, std::uint16_t> order[] = {{flags.TITLEBAR, ids::kCmdTitleBar},
                                                  {flags.MENUBAR, ids::kCmdMenuBar},
                                                  {flags.TOOLBAR, ids::kCmdToolBar},
                                                  {flags.STATUSBAR, ids::kCmdStatusBar}};
  for (const auto& [flag, command] : order)
    if (flag != shown) platform::PostCommand(Handle(), command);
}

void TMAINWINDOW::EnableAll(WINMSG&) { PostToggles(true); }

void TMAINWINDOW::DisableAll(WINMSG&) { PostToggles(false); }

void TMAINWINDOW::FullScreen(WINMSG&) {
  if (Frame()) Frame()->Maximize();
  platform::PostCommand(Handle(), ids::kCmdDisableAll);
}

void TMAINWINDOW::Redraw(WINMSG&) {
  if (view_ && view_->Window()) view_->Window()->Invalidate();
}

void TMAINWINDOW::Zoom(WINMSG& message) {
  // The cast gives null for the logo view and for no view at all, and the command is then ignored.
  // The other graph commands below rely on the same test.
  auto* graph = dynamic_cast<view::TGRAPHVIEW*>(View());
  if (!graph) return;
  if (message.Command() == ids::kCmdZoomIn) graph->ZOOMIN();
  else graph->ZOOMOUT();
}

void TMAINWINDOW::ZoomHistory(WINMSG& message) {
  auto* graph = dynamic_cast<view::TGRAPHVIEW*>(View());
  if (!graph) return;
  switch (message.Command()) {
    case ids::kCmdZoomBack: graph->ZOOMBACK(); break;
    case ids::kCmdZoomForward: graph->ZOOMFORWARD(); break;
    default: graph->ZOOMRESET(); break;
  }
}

void TMAINWINDOW::Trace(WINMSG&) {
  if (auto* graph = dynamic_cast<view::TGRAPHVIEW*>(View())) graph->SETTRACE(!graph->Tracing());
}

void TMAINWINDOW::Intersections(WINMSG&) {
  auto* graph = dynamic_cast<view::TGRAPHVIEW*>(View());
  if (!graph) return;
  const auto [f, g] = ChooseTwoFunctions(*graph);
  if (f && g) curves::SHOWINTERSECTIONS(*f, *g);
}

void TMAINWINDOW::Notebook(WINMSG& message) { RunSettingsNotebook(message.Command()); }

void TMAINWINDOW::Print(WINMSG&) { view::PRINTGRAPH(View(), Handle()); }

void TMAINWINDOW::Export(WINMSG&) {
  auto* graph = dynamic_cast<view::TGRAPHVIEW*>(View());
  if (!graph) return;
  if (curves::TCURVE* curve = ChooseCurve(*graph, false)) ExportGraph(*graph, Handle(), appInfo_, *curve);
}

void TMAINWINDOW::FunctionCommand(WINMSG& message) { RunFunctionCommand(*this, message.Command()); }

void TMAINWINDOW::Analysis(WINMSG& message) {
  auto* graph = dynamic_cast<view::TGRAPHVIEW*>(View());
  if (!graph || !graph->HeadCurve()) return;
  // With several curves the user picks one; with one nothing is asked.
  const bool errors = message.Command() == ids::kCmdErrors;
  // Errors can be listed for any TCURVE. The other commands need a TFUNCCURVE, so the cast below
  // turns away a curve of another kind.
  curves::TCURVE* curve = ChooseCurve(*graph, !errors);
  if (!curve) return;
  if (errors) {
    curve->SHOWERRORS();
    return;
  }
  auto* function = dynamic_cast<curves::TFUNCCURVE*>(curve);
  if (!function) return;
  switch (message.Command()) {
    case ids::kCmdRoots: function->SHOWROOTS(); break;
    case ids::kCmdTurningPoints: function->SHOWTURNINGPOINTS(); break;
    case ids::kCmdSaddlePoints: function->SHOWSADDLEPOINTS(); break;
    case ids::kCmdIntegral: function->SHOWINTEGRAL(); break;
    default: break;
  }
}

void TMAINWINDOW::HelpCommand(WINMSG& message) {
  if (!help_) return;
  switch (message.Command()) {
    case ids::kCmdHelpContents: help_->ShowContents(); break;
    case ids::kCmdHelpIndex: help_->ShowIndex(); break;
    case ids::kCmdHelpOnHelp: help_->ShowHelpOnHelp(); break;
    case ids::kCmdKeysHelp: help_->ShowKeysHelp(); break;
    case ids::kCmdExtendedHelp: help_->ShowExtendedHelp(); break;
    default: break;
  }
}

void TMAINWINDOW::HelpForMenuItem(WINMSG& message) {
  if (help_) help_->ShowMenuItemHelp(static_cast<std::uint16_t>(message.mp1));
}

void TMAINWINDOW::ShowCoords(WINMSG& message) {
  message.result = 0;
  if (!settings_.WINDOWS.STATUSBAR || !View()) return;
  // The parameter carries an address, so the sender must keep the record alive until this handler
  // has read it.
  const auto* points = reinterpret_cast<const view::SHOWCOORDSDATA*>(message.mp2);
  if (!points) return;
  SETSTATUSTEXT(2, view::CoordsText(points->x1, points->y1, points->xPixel, points->yPixel), -1);
  SETSTATUSTEXT(3, view::CoordsText(points->x2, points->y2, points->xPixel, points->yPixel), -1);
}

// A graph is rescaled before the repaint is asked for; a logo view only gets the repaint.
void TMAINWINDOW::SettingsChanged(WINMSG& message) {
  message.result = 0;
  if (auto* graph = dynamic_cast<view::TGRAPHVIEW*>(View())) graph->RESCALE();
  platform::PostCommand(Handle(), ids::kCmdRedraw);
}

}  // namespace vantrel::shell
