// The application object: start-up (user profile, language library,
// settings), the main window and its message loop, and the shutdown that
// saves the settings.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "settings/app_context.h"
#include "settings/app_info.h"
#include "settings/settings.h"
#include "shell/main_window.h"

namespace vantrel::shell {

class TGRAPHAPP : public settings::TAPPLICATIONBASE {
 public:
  // The start-up sequence; the library handle tells whether it succeeded.
  explicit TGRAPHAPP(std::string name);
  ~TGRAPHAPP() override;  // DONE
  TGRAPHAPP(const TGRAPHAPP&) = delete;
  TGRAPHAPP& operator=(const TGRAPHAPP&) = delete;

  void DONE();
  void INITMAINWINDOW();
  // Creates the main window and runs the message loop until it closes.
  void RUN();
  void WINDOWCREATED();
  void STARTERROR(std::uint32_t code);
  void LOADSETTINGS();
  void SAVESETTINGS();
  bool LOADRESOURCES();
  bool FREERESOURCES();
  bool READUSERPROFILE();

  // Asked to end from outside (a signal, the session's end): saves the
  // settings and the frame position at once, then ends the program as Exit
  // does, without its question.
  void ENDREQUESTED();

  // Start-up and main window without the message loop (tests run the loop
  // themselves); false when RUN would have stopped with an error.
  bool StartWindow();

  const std::string& Name() const { return name_; }
  TMAINWINDOW* MainWindow() const { return mainWindow_.get(); }
  settings::TSETTINGS& Settings() { return settings_; }
  settings::APPINFO& AppInfo() { return appInfo_; }

 private:
  std::string name_;
  std::unique_ptr<TMAINWINDOW> mainWindow_;
  settings::TSETTINGS settings_;
  settings::APPINFO appInfo_;
  // Installs both for the code below the shell while the object lives.
  settings::TAppScope scope_{appInfo_, settings_};
  bool done_ = false;
};

// The program: window system, services, the application object, its run.
int RunProgram(int argc, char** argv);

}  // namespace vantrel::shell
