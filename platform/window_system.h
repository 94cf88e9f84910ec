// The windows behind the window objects: a top-level frame with its frame
// controls (title bar, menu bar, icon, accelerators), client and child
// windows that hand painting, sizing, the mouse and keys to their window
// object as messages, bitmap push buttons, popup menus, timers and the
// alarm. Qt-free; platform/qt builds them. Coordinates inside a window are
// device units with y up and the origin in the lower-left corner.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/presentation_space.h"
#include "platform/resource_module.h"
#include "platform/window.h"

namespace vantrel::platform {

// WM_PAINT: mp1 is the PresentationSpace* to draw into (the whole window).
// WM_SIZE: mp2 = MakeLong(width, height).
// WM_MOUSEMOVE, WM_BUTTON1*, WM_CONTEXTMENU: mp1 = MakeLong(x, y).
// WM_MOUSEWHEEL: mp1 = MakeLong(x, y); LowWord(mp2) = the vertical turn in
// eighths of a degree, positive away from the user (120 = one step).
// WM_CHAR: mp1 = Qt key code, mp2 = kAf* modifier bits of the accelerators.
// WM_MENUSELECT: mp1 = item id, mp2 = kFromMenu or kFromToolButton.
// WM_MENUEND: mp2 = kFromMenu or kFromToolButton.
// WM_HELP: mp1 = id of the highlighted menu item (F1 in a menu).
inline constexpr MPARAM kFromMenu = 0;
inline constexpr MPARAM kFromToolButton = 1;

// Position and size of a frame on the screen (x, y of the top-left corner).
struct FRAMEPOS {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  bool maximized = false;
  friend bool operator==(const FRAMEPOS&, const FRAMEPOS&) = default;
};

// A client or child window: a rectangle on the screen that belongs to a
// window object.
class Window {
 public:
  virtual ~Window() = default;
  // The window object that receives this window's messages.
  virtual HWND Owner() const = 0;
  virtual RECTL Rect() const = 0;  // (0, 0, width, height)
  // Moves and sizes the window inside its parent; x, y of the lower-left
  // corner in the parent's coordinates.
  virtual void SetPos(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy) = 0;
  virtual void Show(bool shown) = 0;
  virtual void Invalidate() = 0;
  // Drawing outside of painting (the drag box); null when the window cannot
  // be drawn into now.
  virtual std::unique_ptr<PresentationSpace> GetPresentationSpace() = 0;
  // A pointer of the program's own pictures (PNG data and hot spot from the
  // top-left); empty data restores the normal arrow.
  virtual void SetPointer(std::span<const unsigned char> png, std::int32_t hotX, std::int32_t hotY) = 0;
  virtual void SetFocus() = 0;
};

// A push button showing a bitmap; clicked, it posts WM_COMMAND (id,
// CMDSRC_PUSHBUTTON) to the parent's owner; pressing and releasing mouse
// button 1 send it WM_MENUSELECT (id, kFromToolButton) and WM_MENUEND.
class ButtonWindow {
 public:
  virtual ~ButtonWindow() = default;
  virtual std::uint16_t Id() const = 0;
  virtual void SetPos(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy) = 0;
  virtual void Show(bool shown) = 0;
  virtual void Enable(bool enabled) = 0;
  virtual bool IsEnabled() const = 0;
  // The text shown while the pointer rests on the button.
  virtual void SetToolTip(const std::string& text) = 0;
  virtual std::string ToolTip() const = 0;
  // What a click with mouse button 1 does (tests and scripts).
  virtual void Click() = 0;
};

// A menu built from a menu resource: the menu bar of a frame or a popup menu.
class Menu {
 public:
  virtual ~Menu() = default;
  virtual bool HasItem(std::uint16_t id) const = 0;
  virtual void EnableItem(std::uint16_t id, bool enabled) = 0;
  virtual bool IsItemEnabled(std::uint16_t id) const = 0;
  virtual void CheckItem(std::uint16_t id, bool checked) = 0;
  virtual bool IsItemChecked(std::uint16_t id) const = 0;
  // The item text as the resource gives it ("~" and the key label included).
  virtual std::string ItemText(std::uint16_t id) const = 0;
  // Highlights an item as the mouse or the keyboard would (WM_MENUSELECT to
  // the owner); false for an unknown id. Tests and scripts.
  virtual bool Select(std::uint16_t id) = 0;
  // Chooses an enabled item: WM_COMMAND (id, CMDSRC_MENU) is posted to the
  // owner, then the menu closes (WM_MENUEND). False for a disabled,
  // unknown or submenu item.
  virtual bool Choose(std::uint16_t id) = 0;
};

class PopupMenu : public Menu {
 public:
  // Opens the menu at (x, y) of `parent` (y up), kept inside the screen,
  // with `initialItem` highlighted. Returns at once; the choice arrives as
  // a posted command.
  virtual void Popup(Window& parent, std::int32_t x, std::int32_t y, std::uint16_t initialItem) = 0;
  virtual bool IsOpen() const = 0;
  virtual void Close() = 0;
};

struct FRAMECREATE {
  std::string title;
  HMODULE module = kOwnResources;  // menu, icon and accelerators
  std::uint16_t resourceId = 0;
  bool menu = false;
  bool icon = false;
  bool accelerators = false;
};

// A top-level frame whose client window belongs to `owner`. The frame's
// controls can be destroyed and created again at any time.
class FrameWindow {
 public:
  virtual ~FrameWindow() = default;
  virtual Window& Client() = 0;

  // Title bar: the window decoration. Without it the frame is undecorated
  // but can still be sized.
  virtual void SetTitleBar(bool shown) = 0;
  virtual bool HasTitleBar() const = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual std::string Title() const = 0;
  // Menu bar from a menu resource; null while there is none.
  virtual bool CreateMenuBar(HMODULE module, std::uint16_t id) = 0;
  virtual void DestroyMenuBar() = 0;
  virtual Menu* MenuBar() = 0;

  // Accelerators: keys that post commands to the client's owner. A key whose
  // command is a disabled item of the menu bar does nothing.
  virtual bool LoadAccelerators(HMODULE module, std::uint16_t id) = 0;
  // What a key does in the frame (tests, and keys that child windows pass
  // on); true when an accelerator took it.
  virtual bool TranslateAccel(int qtKey, std::uint16_t modifiers) = 0;

  virtual FRAMEPOS QueryPos() const = 0;
  virtual void SetPos(const FRAMEPOS& pos) = 0;
  virtual void Maximize() = 0;
  virtual bool IsMaximized() const = 0;
  virtual void Show() = 0;
  virtual bool IsVisible() const = 0;
  // Lets the frame go: the window disappears at once.
  virtual void Destroy() = 0;
};

// Creation. Each needs the Qt application (WindowSystem); the
// windows live until their object is destroyed.
std::unique_ptr<FrameWindow> CreateFrameWindow(HWND owner, const FRAMECREATE& create);
// A child window of `parent` whose messages go to `owner`.
std::unique_ptr<Window> CreateChildWindow(Window& parent, HWND owner);
// `png2x`, when given, is the same picture at twice the size.
std::unique_ptr<ButtonWindow> CreateBitmapButton(Window& parent, std::uint16_t id, std::span<const unsigned char> png,
                                                 std::span<const unsigned char> png2x = {});
// A popup menu from a menu resource whose commands go to `owner`; null
// when the module lacks it.
std::unique_ptr<PopupMenu> LoadPopupMenu(HMODULE module, std::uint16_t id, HWND owner);

// One-shot and repeating timers on the window thread.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual void Stop() = 0;
};
std::unique_ptr<Timer> StartTimer(std::int32_t milliseconds, std::function<void()> fired);

// The error alarm: the desktop's beep.
void Alarm();

// The desktop's colours for the parts of a window that are not the graph
// (bars, their borders and texts), as colour codes for a presentation
// space. They follow the desktop palette of the moment, so a dark theme
// gives dark bars; without an application they are the light defaults.
struct DESKTOPCOLORS {
  std::int32_t buttonFace = kColorLightGray;
  std::int32_t buttonText = kColorBlack;
  std::int32_t light = kColorWhite;      // the lit edge of a sunken border
  std::int32_t shadow = kColorDarkGray;  // its shaded edge
};
DESKTOPCOLORS QueryDesktopColors();

// Puts a text on the desktop's clipboard (and its selection, where there is
// one), for pasting into other programs.
void SetClipboardText(const std::string& text);

// The Qt application of the program, for as long as this object lives (a
// local of main). At its end the services the platform keeps go back to
// their defaults (so the help window goes), every window still left is
// destroyed, and then the application: all of it before the statics of the
// program and of Qt are destroyed at exit. An application that was there
// before is left alone.
class WindowSystem {
 public:
  WindowSystem(int& argc, char** argv);
  ~WindowSystem();
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

 private:
  bool ownsApplication_ = false;
};

// What the program does when it is asked to end from outside: SIGTERM,
// SIGHUP or SIGINT (logout, shutdown, kill, Ctrl+C) or the end of the
// desktop session. `ended` runs on the window thread, from the event loop
// (inside a modal dialog's loop too); an empty function removes it.
void OnEndRequest(std::function<void()> ended);
// Leaves every running event loop, modal ones included: a dialog open at
// the time returns as cancelled, and RunMessageLoop returns.
void QuitAllLoops();

// The message loop: posted messages run from the event loop; RunMessageLoop
// returns when the quit message was posted. Tests process events themselves.
void RunMessageLoop();
// Runs pending window events and posted messages once (tests).
void ProcessEvents();

}  // namespace vantrel::platform
