// The view window: messages of the window system to the view object.
#include "shell/view_window.h"

#include "ids/commands.h"
#include "ids/messages.h"
#include "platform/presentation_space.h"
#include "resources/artwork/artwork.h"
#include "settings/app_info.h"
#include "shell/main_window.h"

namespace vantrel::shell {

namespace {
constexpr int kQtKeyF10 = 0x01000039;  // Qt::Key_F10
}  // namespace

using platform::WINMSG;

// Keeps a reference to the main window, which must therefore outlive this object.
TVIEWWINDOW::TVIEWWINDOW(TMAINWINDOW& main) : main_(main) {
  popup_ = platform::LoadPopupMenu(main_.Library(), ids::kPopupMenu, main_.Handle());
}

TVIEWWINDOW::~TVIEWWINDOW() {
  // The view goes first: its curves may still ask the window for things.
  view_.reset();
  window_.reset();
}

// A view that was set before is destroyed here. A null view is allowed: WindowProc then leaves its
// messages unhandled.
void TVIEWWINDOW::SetView(std::unique_ptr<view::TLOGOVIEW> view) { view_ = std::move(view); }

bool TVIEWWINDOW::CreateWindow(platform::Window& parent) {
  window_ = platform::CreateChildWindow(parent, Handle());
  if (!window_) return false;
  // SetPointer may have been called before there was a window; the pointer it remembered is
  // applied now.
  if (pointer_ != 0) SetPointer(pointer_);
  return true;
}

// Translates each message into a call on the view. For most mouse messages the view's own answer
// decides whether the message counts as handled.
void TVIEWWINDOW::WindowProc(WINMSG& message) {
  if (!view_) return;
  // Meaningful for the mouse messages only. In other messages mp1 holds something else, such as
  // the presentation space for painting or the key for WM_CHAR.
  const platform::POINTL at{platform::LowWord(message.mp1), platform::HighWord(message.mp1)};
  switch (message.msg) {
    case platform::WM_PAINT:
      view_->PAINT(*reinterpret_cast<platform::PresentationSpace*>(message.mp1));
      message.handled = true;
      return;
    case platform::WM_MOUSEMOVE: message.handled = view_->MOUSEMOVE(at); return;
    case platform::WM_BUTTON1DOWN:
      // A click brings the keyboard to the graph. The message stays unhandled, and the view is not
      // told of it.
      if (window_) window_->SetFocus();
      return;
    case platform::WM_BUTTON1UP: message.handled = view_->BUTTON1UP(at); return;
    case platform::WM_XBUTTONDOWN:
      // The mouse's back and forward buttons go through the history as the
      // menu commands do.
      platform::PostCommand(main_.Handle(),
                            message.mp2 == platform::kXButtonBack ? ids::kCmdZoomBack : ids::kCmdZoomForward);
      message.handled = true;
      return;
    case platform::WM_BEGINDRAG: message.handled = view_->BEGINDRAG(at); return;
    case platform::WM_ENDDRAG: message.handled = view_->ENDDRAG(at); return;
    case platform::WM_BUTTON1DBLCLK: message.handled = view_->BUTTON1DBLCLK(at); return;
    case platform::WM_MOUSEWHEEL: message.handled = view_->MOUSEWHEEL(at, platform::LowWord(message.mp2)); return;
    case platform::WM_CONTEXTMENU:
      // Before the window or the menu exists nothing opens, yet the message still counts as
      // handled.
      if (popup_ && window_) popup_->Popup(*window_, at.x, at.y, ids::kCmdCreateGraphMenu);
      message.handled = true;
      message.result = 0;
      return;
    case platform::WM_CHAR: {
      // F10 with any modifier goes to the main window's accelerators, so
      // that print and export can be reached from the graph.
      const int key = static_cast<int>(message.mp1);
      // The view has first claim on a key, so an F10 that it uses does not reach the accelerators.
      if (view_->KEYDOWN(key, static_cast<std::uint16_t>(message.mp2))) {
        message.result = 1;
        message.handled = true;
        return;
      }
      if (key == kQtKeyF10 && main_.Frame()) {
        // Handled even when no accelerator matches; the result of 0 tells that apart from a match.
        // Keys other than F10 that the view refuses stay unhandled.
        message.result = main_.Frame()->TranslateAccel(key, static_cast<std::uint16_t>(message.mp2)) ? 1 : 0;
        message.handled = true;
      }
      return;
    }
    case platform::WM_COMMAND:
      // The parameter of a command is passed on as a pointer, so the view can fill a caller's
      // record, as RATIORANGE and MINMAXRANGE do with a VIEWRANGE. The view's answer travels back
      // in the result.
      message.result = view_->COMMAND(message.Command(), reinterpret_cast<void*>(message.mp2));
      message.handled = true;
      return;
    default: return;
  }
}

platform::RECTL TVIEWWINDOW::WindowRect() const { return window_ ? window_->Rect() : platform::RECTL{}; }

void TVIEWWINDOW::Invalidate() {
  if (window_) window_->Invalidate();
}

// Null without a window, so callers must test it before drawing.
std::unique_ptr<platform::PresentationSpace> TVIEWWINDOW::GetPresentationSpace() {
  return window_ ? window_->GetPresentationSpace() : nullptr;
}

void TVIEWWINDOW::Alarm() { platform::Alarm(); }

void TVIEWWINDOW::SetPointer(std::uint32_t pointerId) {
  // Remembered even without a window, for CreateWindow to apply.
  pointer_ = pointerId;
  if (!window_) return;
  // This pointer has its own hot spot; the others act at the corner 0, 0 of their picture.
  if (pointerId == ids::kGraphPointer)
    window_->SetPointer(artwork::ArtworkPng(pointerId), artwork::kGraphPointerHotX, artwork::kGraphPointerHotY);
  else window_->SetPointer(artwork::ArtworkPng(pointerId), 0, 0);
}

// Keeps the popup menu in step with the main window's menu and toolbar.
void TVIEWWINDOW::EnableCommand(std::uint16_t id, bool enabled) {
  if (popup_) popup_->EnableItem(id, enabled);
  main_.ENABLECOMMAND(id, enabled);
}

void TVIEWWINDOW::SetStatusText(std::uint32_t field, const std::string& text) {
  main_.SETSTATUSTEXT(static_cast<std::uint16_t>(field), text, -1);
}

void TVIEWWINDOW::CheckMainCommand(std::uint16_t id, bool checked) {
  // Frame and menu bar are tested because a view can call this while either is absent.
  if (main_.Frame() && main_.Frame()->MenuBar()) main_.Frame()->MenuBar()->CheckItem(id, checked);
}

void TVIEWWINDOW::TakeFocus() {
  if (window_) window_->SetFocus();
}

void TVIEWWINDOW::CopyText(const std::string& text) { platform::SetClipboardText(text); }

void TVIEWWINDOW::ShowCoords(const view::SHOWCOORDSDATA& points) {
  // Sent and not posted: the receiver gets the address of the caller's data, which need not
  // outlive this call.
  platform::SendCommand(main_.Handle(), ids::kCmdShowCoords, reinterpret_cast<platform::MPARAM>(&points));
}

}  // namespace vantrel::shell
