// Window objects and their messages. Every window of the program is a
// WindowObject with a handle (HWND); messages reach it by handle, either at
// once (SendMsg) or through the thread's queue (PostMsg, order kept). A
// class answers messages through a dispatch table keyed by message id and,
// for WM_COMMAND, by command id; a message id that equals a command id
// reaches the same handler. Qt-free: the window system behind the handles
// lives in platform/qt.
#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/msgbox.h"

namespace vantrel::platform {

using MPARAM = std::uintptr_t;
using MRESULT = std::uintptr_t;

// Platform message ids. Command ids (menus, accelerators, buttons and the
// program's own internal commands) are 16-bit numbers above these.
inline constexpr std::uint32_t WM_SIZE = 0x0007;     // mp2: new width, height (packed by MakeLong)
inline constexpr std::uint32_t WM_COMMAND = 0x0020;  // mp1: command id; mp2: source (CMDSRC_*)
inline constexpr std::uint32_t WM_HELP = 0x0022;     // mp1: window or item id
inline constexpr std::uint32_t WM_PAINT = 0x0023;
inline constexpr std::uint32_t WM_TIMER = 0x0024;  // mp1: timer id
inline constexpr std::uint32_t WM_CLOSE = 0x0029;
inline constexpr std::uint32_t WM_QUIT = 0x002A;
inline constexpr std::uint32_t WM_MENUSELECT = 0x0034;  // mp1: item id
inline constexpr std::uint32_t WM_MENUEND = 0x0035;
inline constexpr std::uint32_t WM_MOUSEMOVE = 0x0070;  // mp1: x, y (window coordinates, y up, MakeLong)
inline constexpr std::uint32_t WM_BUTTON1DOWN = 0x0071;
inline constexpr std::uint32_t WM_BUTTON1UP = 0x0072;
inline constexpr std::uint32_t WM_BUTTON1DBLCLK = 0x0073;
inline constexpr std::uint32_t WM_CONTEXTMENU = 0x0093;  // mp1: x, y of the pointer
inline constexpr std::uint32_t WM_MOUSEWHEEL = 0x0422;   // mp1: x, y; mp2: turn (LowWord, 120 a step)
inline constexpr std::uint32_t WM_BEGINDRAG = 0x0420;    // button 1 held and moved far enough; mp1: where it went down
inline constexpr std::uint32_t WM_ENDDRAG = 0x0421;      // button 1 released after a drag start; mp1: x, y
inline constexpr std::uint32_t WM_XBUTTONDOWN = 0x0423;  // mp1: x, y; mp2: kXButtonBack or kXButtonForward
inline constexpr std::uint32_t WM_CHAR = 0x007A;         // mp1: Qt key; mp2: modifier bits (kAf*)
// The side buttons of a mouse (buttons 8 and 9), as WM_XBUTTONDOWN's mp2.
inline constexpr std::uint32_t kXButtonBack = 1;
inline constexpr std::uint32_t kXButtonForward = 2;

// Sources of a WM_COMMAND (mp2).
inline constexpr MPARAM CMDSRC_PUSHBUTTON = 1;
inline constexpr MPARAM CMDSRC_MENU = 2;
inline constexpr MPARAM CMDSRC_ACCELERATOR = 3;
inline constexpr MPARAM CMDSRC_OTHER = 0;

// Two 16-bit values in one parameter (low first), signed on the way out.
constexpr MPARAM MakeLong(std::int32_t low, std::int32_t high) {
  return static_cast<MPARAM>((static_cast<std::uint32_t>(low) & 0xFFFFu) |
                             ((static_cast<std::uint32_t>(high) & 0xFFFFu) << 16));
}
constexpr std::int16_t LowWord(MPARAM value) { return static_cast<std::int16_t>(value & 0xFFFFu); }
constexpr std::int16_t HighWord(MPARAM value) { return static_cast<std::int16_t>((value >> 16) & 0xFFFFu); }

// The message record a handler receives.
struct WINMSG {
  HWND window = 0;
  std::uint32_t msg = 0;
  MPARAM mp1 = 0;
  MPARAM mp2 = 0;
  bool handled = false;
  MRESULT result = 0;
  // The command id of a WM_COMMAND, else 0.
  std::uint16_t Command() const { return msg == WM_COMMAND ? static_cast<std::uint16_t>(mp1 & 0xFFFFu) : 0; }
};

class WindowObject;

// A class's handlers: message id or command id -> member operation.
template <typename Class>
class DispatchTable {
 public:
  using Handler = void (Class::*)(WINMSG&);
  DispatchTable(std::initializer_list<std::pair<const std::uint32_t, Handler>> entries) : handlers_(entries) {}
  // Runs the handler for the message (a WM_COMMAND first by its command id,
  // then by WM_COMMAND itself); false when the table has none.
  bool Dispatch(Class& object, WINMSG& message) const {
    if (message.msg == WM_COMMAND) {
      if (auto it = handlers_.find(message.Command()); it != handlers_.end()) {
        (object.*(it->second))(message);
        return true;
      }
    }
    if (auto it = handlers_.find(message.msg); it != handlers_.end()) {
      (object.*(it->second))(message);
      return true;
    }
    return false;
  }

 private:
  std::unordered_map<std::uint32_t, Handler> handlers_;
};

// The base of every window object. A derived class answers messages in
// WindowProc (usually through its DispatchTable, then the base's); what is
// left unhandled goes to DefaultProc.
class WindowObject {
 public:
  WindowObject();
  virtual ~WindowObject();  // forgets its handle; queued messages for it are dropped
  WindowObject(const WindowObject&) = delete;
  WindowObject& operator=(const WindowObject&) = delete;

  HWND Handle() const { return handle_; }

  // Handles `message`; sets handled and result.
  virtual void WindowProc(WINMSG& message) = 0;
  // What happens to unhandled messages: nothing, result 0. Window-system
  // objects override it (WM_CLOSE closes the frame, for example).
  virtual MRESULT DefaultProc(const WINMSG& message);

 private:
  HWND handle_;
};

// The object behind a handle, or null.
WindowObject* WindowFromHandle(HWND window);

// Runs the message at once and returns its result; 0 for an unknown handle.
MRESULT SendMsg(HWND window, std::uint32_t msg, MPARAM mp1 = 0, MPARAM mp2 = 0);
// Queues the message; false for an unknown handle. Posted messages run in
// the order they were posted, each after everything that runs now.
bool PostMsg(HWND window, std::uint32_t msg, MPARAM mp1 = 0, MPARAM mp2 = 0);
// A command sent or posted as WM_COMMAND.
inline MRESULT SendCommand(HWND window, std::uint16_t command, MPARAM mp2 = CMDSRC_OTHER) {
  return SendMsg(window, WM_COMMAND, command, mp2);
}
inline bool PostCommand(HWND window, std::uint16_t command, MPARAM mp2 = CMDSRC_OTHER) {
  return PostMsg(window, WM_COMMAND, command, mp2);
}

// Runs the queued messages in order, including those they post, until the
// queue is empty or the quit message was posted (PostQuitMessage). Returns
// false once quit was posted.
bool DispatchPostedMessages();
// The queued messages, oldest first, without running them (tests).
struct POSTEDMSG {
  HWND window;
  std::uint32_t msg;
  MPARAM mp1;
  MPARAM mp2;
};
std::vector<POSTEDMSG> PeekPostedMessages();
// Drops every queued message (tests between cases).
void ClearMessageQueue();
// Posts the quit message: the message loop (RunMessageLoop) ends.
void PostQuitMessage();
bool QuitPosted();
void ResetQuit();

// The window system is told when the queue gets its first message, so that
// it can run DispatchPostedMessages from its event loop. Without a waker the
// queue waits for an explicit DispatchPostedMessages.
void SetQueueWaker(std::function<void()> waker);

}  // namespace vantrel::platform
