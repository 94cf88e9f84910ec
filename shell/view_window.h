// The window of a view: a child of the main window's client that shows the
// logo view or the graph view, hands it painting and the mouse, opens the
// popup menu on mouse button 2 and answers the view commands (QUERYGRAPH,
// RATIORANGE, MINMAXRANGE) for the dialogs.
#pragma once
#include <memory>

#include "platform/window.h"
#include "platform/window_system.h"
#include "view/logo_view.h"
#include "view/view_host.h"

namespace vantrel::shell {

class TMAINWINDOW;

class TVIEWWINDOW : public platform::WindowObject, public view::ViewHost {
 public:
  // Loads the popup menu; the view object comes with SetView, the window
  // with CreateWindow.
  explicit TVIEWWINDOW(TMAINWINDOW& main);
  ~TVIEWWINDOW() override;

  void SetView(std::unique_ptr<view::TLOGOVIEW> view);
  view::TLOGOVIEW* View() const { return view_.get(); }
  // The window, a child of `parent`; false when it could not be made.
  bool CreateWindow(platform::Window& parent);
  platform::Window* Window() const { return window_.get(); }
  platform::PopupMenu* Popup() const { return popup_.get(); }

  void WindowProc(platform::WINMSG& message) override;

  // ViewHost.
  platform::RECTL WindowRect() const override;
  void Invalidate() override;
  std::unique_ptr<platform::PresentationSpace> GetPresentationSpace() override;
  void Alarm() override;
  void SetPointer(std::uint32_t pointerId) override;
  void EnableCommand(std::uint16_t id, bool enabled) override;
  void SetStatusText(std::uint32_t field, const std::string& text) override;
  void ShowCoords(const view::SHOWCOORDSDATA& points) override;
  void CheckMainCommand(std::uint16_t id, bool checked) override;
  void TakeFocus() override;
  void CopyText(const std::string& text) override;

 private:
  TMAINWINDOW& main_;
  std::unique_ptr<platform::PopupMenu> popup_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<view::TLOGOVIEW> view_;
  std::uint32_t pointer_ = 0;
};

}  // namespace vantrel::shell
