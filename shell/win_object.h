// The window layer's object for a frame window: its frame and client, the
// toolbar band and status bar it draws in its own client window, the menu
// hints, and the creation of its client view. The main window derives
// from it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"
#include "platform/window_system.h"

namespace vantrel::shell {

using platform::HWND;
using platform::WINMSG;

struct TTOOLBUTTON {
  std::unique_ptr<platform::ButtonWindow> button;
  std::uint16_t command = 0;
  std::uint32_t bitmap = 0;
  std::int32_t x = 0, y = 0, width = 0, height = 0;  // relative to the toolbar band
  std::string toolTip;
};

struct TSTATUSFIELD {
  std::uint16_t number = 0;
  std::int32_t x = 0, y = 0, width = 0, height = 0;  // relative to the client; width 0: to the bar's end
  std::string text;
  std::int32_t color = -1;
  bool overlay = false;
};

struct TMENUHINT {
  std::uint16_t field = 0;
  std::uint16_t item = 0;  // 65535: the default entry
  std::string text;
  std::int32_t color = -1;
};

inline constexpr std::uint16_t kDefaultHint = 65535;

struct VIEWAREARECT {
  std::int32_t x = 0, y = 0, width = 0, height = 0;
};

class TWINOBJECT : public platform::WindowObject {
 public:
  TWINOBJECT();
  ~TWINOBJECT() override;

  // Frame and client; null until the window is created.
  platform::FrameWindow* Frame() const { return frame_.get(); }
  platform::Window* Client() const { return frame_ ? &frame_->Client() : nullptr; }
  bool HasWindow() const { return frame_ != nullptr; }

  // Bars.
  VIEWAREARECT VIEWAREA() const;
  void ADDSTATUSFIELD(std::uint16_t number, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                      bool overlay);
  void ADDTOOLBUTTON(std::uint16_t command, std::uint32_t bitmap, std::int32_t x, std::int32_t y, std::int32_t width,
                     std::int32_t height);
  // The button's tooltip, kept for the button made again when the toolbar
  // comes back.
  void SETTOOLTIP(std::uint16_t command, std::string text);
  void ADDMENUHINT(std::uint16_t field, std::uint16_t item, std::string text, std::int32_t color);
  void SETSTATUSTEXT(std::uint16_t number, std::string_view text, std::int32_t color);
  void ENABLECOMMAND(std::uint16_t command, bool enable);

  const TSTATUSFIELD* StatusField(std::uint16_t number) const;
  const std::vector<TTOOLBUTTON>& ToolButtons() const { return toolButtons_; }
  platform::ButtonWindow* ToolButton(std::uint16_t command) const;
  bool HintMode() const { return hintMode_; }
  std::uint16_t StatusBarHeight() const { return statusBarHeight_; }
  std::uint16_t ToolBarHeight() const { return toolBarHeight_; }

  void WindowProc(WINMSG& message) override;

 protected:
  // Creates the frame with its client (the window layer's creation),
  // then CREATECONTROLS and the client view.
  bool CreateFrame(const platform::FRAMECREATE& create);
  void DestroyFrame();
  virtual void CREATECONTROLS() {}
  // The client view is placed on VIEWAREA whenever the client changes size.
  virtual platform::Window* ClientViewWindow() const { return nullptr; }

  // Button records are kept; the windows are destroyed and made again.
  void DestroyToolButtons();
  void CreateToolButtonWindows();

  // Menu hints.
  void MenuSelect(std::uint16_t item, bool fromToolButton);
  void MenuEnd();

  std::uint16_t statusBarHeight_ = 0;
  std::uint16_t toolBarHeight_ = 0;
  std::uint16_t leftMargin_ = 0;
  std::uint16_t rightMargin_ = 0;
  std::uint8_t textOffset_ = 6;

 private:
  // The bars are painted in the desktop's colours of the moment, asked once
  // per paint.
  void Paint(platform::PresentationSpace& ps);
  void PaintToolBar(platform::PresentationSpace& ps, const platform::DESKTOPCOLORS& colors);
  void PaintStatusBar(platform::PresentationSpace& ps, const platform::DESKTOPCOLORS& colors);
  // A field's inside and text, the text clipped to the inside.
  void PaintField(platform::PresentationSpace& ps, const TSTATUSFIELD& field, const platform::DESKTOPCOLORS& colors);
  // The field's outline (left, bottom, right, top; right and top exclusive).
  platform::RECTL FieldOutline(const TSTATUSFIELD& field) const;
  void Layout();
  std::int32_t ClientWidth() const;
  std::int32_t ClientHeight() const;

  std::unique_ptr<platform::FrameWindow> frame_;
  std::vector<TTOOLBUTTON> toolButtons_;
  std::vector<TSTATUSFIELD> statusFields_;
  std::vector<TMENUHINT> hints_;
  bool hintMode_ = false;
};

// A sunken one-pixel border around a rectangle (right and top exclusive).
void DrawSunkenBorder(platform::PresentationSpace& ps, const platform::RECTL& rect,
                      const platform::DESKTOPCOLORS& colors);

}  // namespace vantrel::shell
