// Start-up and shutdown of the plotter.
#include "shell/graph_app.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <new>

#include "ids/strings.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/help.h"
#include "platform/message_box_service.h"
#include "platform/process_start.h"
#include "platform/resource_module.h"
#include "platform/window_system.h"
#include "resources/languages.h"
#include "settings/key_file.h"
#include "settings/resources_loading.h"
#include "settings/style_table.h"

namespace vantrel::shell {

namespace {
constexpr std::uint32_t kStartErrorTitle = ids::kStrError;
constexpr std::uint32_t kStartErrorText = ids::kStrMainWindowError;

// Qt message boxes whose buttons speak the language of the profile, once
// it has been read.
class LanguageMessageBoxService : public platform::MessageBoxService {
 public:
  std::uint32_t Show(const platform::MessageBoxRequest& box) override {
    const std::int32_t language = settings::App().info.LANGUAGE;
    return platform::MakeQtMessageBoxService(language)->Show(box);
  }
};
}  // namespace

TGRAPHAPP::TGRAPHAPP(std::string name) : name_(std::move(name)) {
  settings::GApplication = this;
  appInfo_.LIBRARYHANDLE = 0;
  appInfo_.DERIVATIONSET = 0;
  settings_.INIT();
  if (!READUSERPROFILE()) return;
  if (!LOADRESOURCES()) return;
  LOADSETTINGS();
  appInfo_.HELPFILENAME = lang::LanguageOf(appInfo_.LANGUAGE).helpFile;
  appInfo_.EXPORTSEPARATOR = ';';
  settings::FillStyleNames(settings::LoadStyleTableNames(appInfo_.LIBRARYHANDLE));
}

TGRAPHAPP::~TGRAPHAPP() { DONE(); }

void TGRAPHAPP::DONE() {
  if (done_) return;
  done_ = true;
  mainWindow_.reset();
  SAVESETTINGS();
  if (appInfo_.LIBRARYHANDLE != 0) FREERESOURCES();
  settings::GApplication = nullptr;
}

bool TGRAPHAPP::READUSERPROFILE() { return settings::ReadUserProfile(appInfo_); }
bool TGRAPHAPP::LOADRESOURCES() { return settings::LOADRESOURCES(appInfo_); }
void TGRAPHAPP::LOADSETTINGS() { settings::LoadSettings(settings_, appInfo_); }
void TGRAPHAPP::SAVESETTINGS() { settings::SaveSettings(settings_, appInfo_); }
// Hands the handle back; the library's code and tables stay mapped until the
// process ends (it is opened so), so a text taken from it earlier stays valid.
bool TGRAPHAPP::FREERESOURCES() {
  platform::FreeResourceModule(appInfo_.LIBRARYHANDLE);
  appInfo_.LIBRARYHANDLE = 0;
  return true;
}

void TGRAPHAPP::INITMAINWINDOW() { mainWindow_ = std::make_unique<TMAINWINDOW>(appInfo_, settings_); }

void TGRAPHAPP::WINDOWCREATED() {
  appInfo_.FRAMEWINDOW = mainWindow_->Handle();
  appInfo_.CLIENTWINDOW = mainWindow_->Handle();
}

void TGRAPHAPP::STARTERROR(std::uint32_t code) {
  platform::TSTRINGLIST args;
  args.ADDSTRING(std::to_string(code));
  platform::ShowMessageBox(0, appInfo_.LIBRARYHANDLE, 0, kStartErrorTitle, kStartErrorText, nullptr, &args, 0,
                           platform::kMbIconCritical);
}

bool TGRAPHAPP::StartWindow() {
  INITMAINWINDOW();
  if (!mainWindow_) {
    STARTERROR(1);
    return false;
  }
  TMAINWINDOW* main = mainWindow_.get();
  // The window's handle is known before it is created, so that the curves
  // and dialogs built while it starts find their owner.
  WINDOWCREATED();
  if (!main->SETUPWINDOW()) {
    STARTERROR(1);
    return false;
  }
  main->REGISTERMENUHINTS();
  if (main->ViewWindow() && !main->ViewWindow()->Window()) {
    STARTERROR(2);
    return false;
  }
  return true;
}

void TGRAPHAPP::ENDREQUESTED() {
  // Saved first: whatever comes after, nothing of the session is lost.
  if (mainWindow_) mainWindow_->StoreFramePosition();
  SAVESETTINGS();
  platform::QuitAllLoops();
}

void TGRAPHAPP::RUN() {
  if (!StartWindow()) return;
  platform::RunMessageLoop();
}

int RunProgram(int argc, char** argv) {
  // Outlives the application object, and ends before any static does.
  platform::WindowSystem windowSystem(argc, argv);
  platform::SetMessageBoxService(std::make_unique<LanguageMessageBoxService>());
  platform::SetDialogService(platform::MakeQtDialogService());
  platform::SetFileDialogService(platform::MakeQtFileDialogService());
  platform::SetHelpViewerService(platform::MakeQtHelpViewerService());
  platform::IgnoreFileSizeSignal();
  platform::HMODULE library = 0;
  // Asked to end while starting (a message box of the start-up is open), the
  // program ends after the start-up instead of running; once running, as
  // Exit would end it.
  bool endRequested = false;
  TGRAPHAPP* running = nullptr;
  platform::OnEndRequest([&endRequested, &running] {
    endRequested = true;
    if (running) running->ENDREQUESTED();
    else platform::QuitAllLoops();
  });
  struct EndRequestsOff {
    ~EndRequestsOff() { platform::OnEndRequest({}); }
  } endRequestsOff;
  try {
    // Ending here saves the settings on the way out (the destructor's DONE).
    TGRAPHAPP app("Vantrel");
    running = &app;
    library = app.AppInfo().LIBRARYHANDLE;
    if (library != 0 && !endRequested) app.RUN();
    running = nullptr;
    app.DONE();
  } catch (const std::bad_alloc&) {
    // The box needs memory too; without it the message goes to stderr.
    bool shown = false;
    try {
      if (library != 0) {
        platform::ShowMessageBox(0, library, 0, ids::kStrCalculateTitle, ids::kStrOutOfMemory, nullptr, nullptr, 0,
                                 platform::kMbOk | platform::kMbIconCritical);
        shown = true;
      }
    } catch (const std::bad_alloc&) {
    }
    if (!shown) std::fputs("Vantrel: There is not enough memory left to safe data.\n", stderr);
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "Vantrel: " << error.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace vantrel::shell
