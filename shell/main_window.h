// The main window: the frame with title bar, menu bar, toolbar and status
// bar, the client view in between, the command handlers and closing.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/help.h"
#include "settings/app_info.h"
#include "settings/settings.h"
#include "shell/view_window.h"
#include "shell/win_object.h"

namespace vantrel::shell {

class TMAINWINDOW : public TWINOBJECT {
 public:
  // The application record and settings are the application object's and
  // outlive the window.
  TMAINWINDOW(settings::APPINFO& appInfo, settings::TSETTINGS& settings);
  ~TMAINWINDOW() override;

  // Creates the window: frame, help instance, controls, client view, flags,
  // restored positions, shown; posts the start-up logo request.
  bool SETUPWINDOW();
  void APPLYWINDOWFLAGS();
  void UPDATETOGGLECHECKS();
  void FORCERELAYOUT();
  bool CANCLOSE();
  // Registers the status texts of the command table as menu hints.
  void REGISTERMENUHINTS();

  TVIEWWINDOW* ViewWindow() const { return view_.get(); }
  view::TLOGOVIEW* View() const { return view_ ? view_->View() : nullptr; }
  platform::HelpInstance* Help() const { return help_.get(); }
  bool Closed() const { return closed_; }
  settings::APPINFO& AppInfo() const { return appInfo_; }
  settings::TSETTINGS& Settings() const { return settings_; }
  // The language library.
  platform::HMODULE Library() const;

  // Makes `next` the client view (a new logo view when there is none), with
  // its window on the view area. The old view must be destroyed first.
  void CREATECLIENTVIEW(std::unique_ptr<TVIEWWINDOW> next = nullptr);
  // Destroys the client view (its window and object).
  void DestroyClientView();

  void WindowProc(WINMSG& message) override;
  platform::MRESULT DefaultProc(const WINMSG& message) override;

 protected:
  void CREATECONTROLS() override;
  platform::Window* ClientViewWindow() const override { return view_ ? view_->Window() : nullptr; }

 public:
  // Handlers of the command table (main_window_commands.cpp), which marks
  // the message handled before it calls one.
  void About(WINMSG& message);
  void Exit(WINMSG& message);
  void Close(WINMSG& message);
  void ToggleTitleBar(WINMSG& message);
  void ToggleMenuBar(WINMSG& message);
  void ToggleToolBar(WINMSG& message);
  void ToggleStatusBar(WINMSG& message);
  void EnableAll(WINMSG& message);
  void DisableAll(WINMSG& message);
  void FullScreen(WINMSG& message);
  void Redraw(WINMSG& message);
  void Zoom(WINMSG& message);
  void ZoomHistory(WINMSG& message);
  void Trace(WINMSG& message);
  void Intersections(WINMSG& message);
  void Notebook(WINMSG& message);
  void Print(WINMSG& message);
  void Export(WINMSG& message);
  void FunctionCommand(WINMSG& message);
  void Analysis(WINMSG& message);
  void HelpCommand(WINMSG& message);
  void HelpForMenuItem(WINMSG& message);
  void ShowCoords(WINMSG& message);
  void SettingsChanged(WINMSG& message);

  // "WinFrame" in the user profile: on closing, and when the program is
  // asked to end from outside.
  void StoreFramePosition();

 private:
  void PostToggles(bool shown);
  void RestorePositions();
  void CreateHelpInstance();
  // The toolbar buttons of the command table, in their order on the bar.
  void AddToolButtons();

  settings::APPINFO& appInfo_;
  settings::TSETTINGS& settings_;
  std::unique_ptr<TVIEWWINDOW> view_;
  std::unique_ptr<platform::HelpInstance> help_;
  std::uint16_t savedLeftMargin_ = 0;
  std::uint16_t savedRightMargin_ = 0;
  bool closed_ = false;
};

}  // namespace vantrel::shell
