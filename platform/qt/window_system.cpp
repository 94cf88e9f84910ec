// The window system over Qt widgets: the factories of its windows, tool
// buttons and timers, and the message loop (frames, child windows and menus
// have files of their own).
#include "platform/window_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <csignal>
#include <vector>

#include "platform/busy_pointer.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/help.h"
#include "platform/message_box_service.h"
#include "platform/qt/host_widget.h"
#include "platform/qt/menu_items.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/widget_support.h"

namespace vantrel::platform {

namespace qt {

namespace {

// Runs on the event loop after a wake. When DispatchPostedMessages returns false the application
// quits, which ends the exec in RunMessageLoop.
void RunPosted() {
  if (!DispatchPostedMessages() && qApp) qApp->quit();
}

}  // namespace

// Installs the waker once per process, however many callers ask. The waker looks up the
// application at each call, so it may be installed before one exists; a wake without an
// application does nothing. The queued connection makes RunPosted run later from the event loop,
// not inside the call that woke it.
void EnsureQueueWaker() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  SetQueueWaker([] {
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(app, &RunPosted, Qt::QueuedConnection);
  });
}

}  // namespace qt

using namespace qt;

namespace {

// Turns Qt's button signals into messages to the owner: press and release are sent at once, the
// command is posted. Qt emits released before clicked, so the owner has seen WM_MENUEND before it
// handles WM_COMMAND. Sliding the pointer off a pressed button also releases it, which gives
// WM_MENUEND without a command.
class QtButton : public QToolButton, public ButtonWindow {
 public:
  QtButton(QWidget* parent, HWND owner, std::uint16_t id, std::span<const unsigned char> png,
           std::span<const unsigned char> png2x)
      : QToolButton(parent), owner_(owner), id_(id) {
    // Both sizes, so that a screen with two pixels a point gets a sharp picture.
    QIcon icon;
    icon.addPixmap(PixmapFromPng(png, 20));
    if (!png2x.empty()) icon.addPixmap(PixmapFromPng(png2x, 20));
    setIcon(icon);
    setIconSize(QSize(20, 20));
    setAutoRaise(false);
    // A button clicked with the pointer leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
    QObject::connect(this, &QToolButton::pressed, this,
                     [this] { SendMsg(owner_, WM_MENUSELECT, id_, kFromToolButton); });
    QObject::connect(this, &QToolButton::released, this, [this] { SendMsg(owner_, WM_MENUEND, 0, kFromToolButton); });
    QObject::connect(this, &QToolButton::clicked, this,
                     [this] { PostMsg(owner_, WM_COMMAND, id_, CMDSRC_PUSHBUTTON); });
  }
  std::uint16_t Id() const override { return id_; }
  void SetPos(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy) override {
    // The given y counts upwards from the parent's bottom edge, Qt's downwards from the top. In a
    // parent 100 high, y 10 and cy 20 give the Qt top 100 - 10 - 20 = 70. The height is read only
    // here, so a resized parent needs a new SetPos to keep the button at the same distance from
    // the bottom.
    const int parentHeight = parentWidget() ? parentWidget()->height() : cy;
    setGeometry(x, parentHeight - y - cy, cx, cy);
  }
  void Show(bool shown) override { setVisible(shown); }
  void Enable(bool enabled) override { setEnabled(enabled); }
  bool IsEnabled() const override { return isEnabled(); }
  void SetToolTip(const std::string& text) override { setToolTip(FromText(text)); }
  std::string ToolTip() const override { return toolTip().toStdString(); }
  void Click() override {
    // Emitting the signals by hand skips Qt's own check for a disabled button, so it is made here.
    // The owner then gets the same three messages as from a pointer click.
    if (!isEnabled()) return;
    emit pressed();
    emit released();
    emit clicked();
  }

 private:
  HWND owner_;
  std::uint16_t id_;
};

// Repeats until Stop or destruction. The connection captures this, so the object must stay at one
// address, which StartTimer ensures by making it on the heap.
class QtTimer : public Timer {
 public:
  QtTimer(std::int32_t milliseconds, std::function<void()> fired) : fired_(std::move(fired)) {
    timer_.setSingleShot(false);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { fired_(); });
    // A negative interval becomes 0, with which Qt fires each time the event loop has handled its
    // waiting events.
    timer_.start(std::max(milliseconds, 0));
  }
  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
  std::function<void()> fired_;
};

}  // namespace

std::unique_ptr<FrameWindow> CreateFrameWindow(HWND owner, const FRAMECREATE& create) {
  EnsureQueueWaker();
  return std::make_unique<QtFrame>(owner, create);
}

std::unique_ptr<Window> CreateChildWindow(Window& parent, HWND owner) {
  // Window is no QWidget itself, so this casts across to the widget side of the concrete object.
  // If there is none, the result is null and is passed on as the parent.
  auto* parentWidget = dynamic_cast<QWidget*>(&parent);
  return std::make_unique<HostWidget>(parentWidget, owner);
}

// The button reports to the parent's owner. The parent widget also deletes its children in Qt, so
// the returned pointer must be released before the parent is destroyed.
std::unique_ptr<ButtonWindow> CreateBitmapButton(Window& parent, std::uint16_t id, std::span<const unsigned char> png,
                                                 std::span<const unsigned char> png2x) {
  auto* parentWidget = dynamic_cast<QWidget*>(&parent);
  return std::make_unique<QtButton>(parentWidget, parent.Owner(), id, png, png2x);
}

std::unique_ptr<PopupMenu> LoadPopupMenu(HMODULE module, std::uint16_t id, HWND owner) {
  const VantrelMenu* menu = FindMenu(module, id);
  if (menu == nullptr) return nullptr;
  return std::make_unique<QtPopupMenu>(*menu, owner);
}

std::unique_ptr<Timer> StartTimer(std::int32_t milliseconds, std::function<void()> fired) {
  return std::make_unique<QtTimer>(milliseconds, std::move(fired));
}

void Alarm() { QApplication::beep(); }

DESKTOPCOLORS QueryDesktopColors() {
  DESKTOPCOLORS colors;
  // A palette needs a GUI application; without one the colours keep the defaults of DESKTOPCOLORS.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return colors;
  const QPalette palette = QGuiApplication::palette();
  const auto code = [&palette](QPalette::ColorRole role) {
    // The mask drops the alpha byte: 0xFF102030 becomes 0x102030. The Active group keeps the
    // colours the same whether or not a window has the focus.
    return RgbColor(palette.color(QPalette::Active, role).rgb() & 0xFFFFFFu);
  };
  colors.buttonFace = code(QPalette::Button);
  colors.buttonText = code(QPalette::ButtonText);
  colors.light = code(QPalette::Light);
  colors.shadow = code(QPalette::Dark);
  return colors;
}

void SetClipboardText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return;
  const QString value = QString::fromStdString(text);
  clipboard->setText(value, QClipboard::Clipboard);
  // On X11 the selection is what the middle mouse button pastes; platforms without one skip this.
  if (clipboard->supportsSelection()) clipboard->setText(value, QClipboard::Selection);
}

// Uses an application that already exists and leaves it to its owner. One made here keeps
// referring to argc and argv, so both must outlive it.
WindowSystem::WindowSystem(int& argc, char** argv) {
  if (QCoreApplication::instance() == nullptr) {
    new QApplication(argc, argv);
    ownsApplication_ = true;
  }
  EnsureQueueWaker();
  // Qt keeps override cursors on a stack, so each call with true needs one with false before the
  // normal pointer returns.
  SetBusyPointerHandler([](bool busy) {
    if (busy) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else QGuiApplication::restoreOverrideCursor();
  });
}

WindowSystem::~WindowSystem() {
  // The services may hold widgets (the help window); they go first, while
  // the application can still take them down cleanly.
  SetBusyPointerHandler(nullptr);
  SetHelpViewerService(nullptr);
  SetDialogService(nullptr);
  SetFileDialogService(nullptr);
  SetMessageBoxService(nullptr);
  if (!ownsApplication_) return;
  // Widgets given to deleteLater wait for an event loop that no longer runs, so their deletion is
  // carried out here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Deleting one top-level widget can delete another that it owns, such as a dialog. The QPointer
  // then turns null, and deleting null does nothing.
  std::vector<QPointer<QWidget>> left;
  for (QWidget* widget : QApplication::topLevelWidgets()) left.emplace_back(widget);
  for (const QPointer<QWidget>& widget : left) delete widget.data();
  delete QCoreApplication::instance();
}

namespace {

// The signal handler may only write: one byte into a pipe whose other end
// the event loop watches.
int endPipe[2] = {-1, -1};
std::function<void()> endRequested;

// The pipe does not block, so a full one just drops the byte; those already in it are enough to
// wake the loop.
void SignalArrived(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(endPipe[1], &byte, 1);
}

void EndRequested() {
  // OnEndRequest may have been given an empty function; the signals stay caught and a request then
  // does nothing.
  if (endRequested) endRequested();
}

// Sets up the watch once per application. The signal handlers come last, after the pipe and its
// notifier, so a signal finds the pipe open. If the pipe cannot be made, the signals keep their
// former actions.
void WatchEndRequests() {
  static QSocketNotifier* notifier = nullptr;
  if (notifier != nullptr || qApp == nullptr) return;
  if (::pipe2(endPipe, O_NONBLOCK | O_CLOEXEC) != 0) return;
  notifier = new QSocketNotifier(endPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, [] {
    char bytes[16];
    // Empties the pipe until read fails for lack of data, so several signals that came close
    // together give one request.
    while (::read(endPipe[0], bytes, sizeof bytes) > 0) {
    }
    EndRequested();
  });
  // The notifier is a child of the application and dies with it; clearing the pointer lets a later
  // application be watched.
  QObject::connect(qApp, &QObject::destroyed, [] { notifier = nullptr; });
  QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, [](QSessionManager&) { EndRequested(); });
  struct sigaction action {};
  action.sa_handler = &SignalArrived;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

}  // namespace

void OnEndRequest(std::function<void()> ended) {
  endRequested = std::move(ended);
  if (endRequested) WatchEndRequests();
}

// Asked to quit while the posted messages ran before the loop (the start-up
// logo runs a dialog of its own there): the loop must not start then, as
// exec forgets an exit that came before it.
bool quitRequested = false;

// The exit ends the loops that are running, nested ones included; the flag covers a loop that has
// yet to start.
void QuitAllLoops() {
  quitRequested = true;
  QCoreApplication::exit(0);
}

void RunMessageLoop() {
  EnsureQueueWaker();
  // Cleared before the dispatch, so that only a quit from this run keeps the loop from starting.
  quitRequested = false;
  if (!DispatchPostedMessages() || quitRequested) return;
  QApplication::exec();
}

void ProcessEvents() {
  EnsureQueueWaker();
  // Events can post messages and messages can cause events, so the two take turns. The fixed
  // number of rounds lets the call return even if each keeps producing the other.
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::processEvents();
    DispatchPostedMessages();
  }
}

}  // namespace vantrel::platform
