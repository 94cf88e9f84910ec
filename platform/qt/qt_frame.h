// The top-level frame window over Qt.
#pragma once
#include <QCloseEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>
#include <QSizeGrip>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/qt/host_widget.h"
#include "platform/qt/menu_items.h"
#include "platform/qt/widget_support.h"
#include "platform/window_system.h"

namespace vantrel::platform::qt {

// The top-level frame: menu bar above the client window; its close button
// asks the owner (WM_CLOSE) instead of closing.
class QtFrame : public QWidget, public FrameWindow {
 public:
  // The grip is created after the client, so it lies above it, and stays hidden while the frame
  // has a title bar. A missing icon, or one that does not decode, leaves the window icon unset.
  QtFrame(HWND owner, const FRAMECREATE& create) : owner_(owner) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    client_ = new HostWidget(this, owner);
    layout_->addWidget(client_);
    grip_ = new QSizeGrip(this);
    grip_->setVisible(false);
    setWindowTitle(FromText(create.title));
    if (create.icon) {
      if (const VantrelBinaryResource* icon = FindIcon(create.module, create.resourceId)) {
        const QPixmap pixmap = PixmapFromPng({icon->data, icon->size});
        if (!pixmap.isNull()) setWindowIcon(QIcon(pixmap));
      }
    }
    if (create.menu) CreateMenuBar(create.module, create.resourceId);
    if (create.accelerators) LoadAccelerators(create.module, create.resourceId);
    // Only the size is taken, not the position. An available area of 1000 x 700 gives 950 x 630.
    resize(FittedToScreen(QRect(0, 0, 1024, 720)).size());
  }

  Window& Client() override { return *client_; }

  void SetTitleBar(bool shown) override {
    if (shown == HasTitleBar()) return;
    // Changing a window flag hides the widget, so visibility and geometry are noted first and put
    // back afterwards.
    const bool visible = isVisible();
    const QRect geometry = this->geometry();
    setWindowFlag(Qt::FramelessWindowHint, !shown);
    // An undecorated frame keeps a grip to be sized with.
    grip_->setVisible(!shown);
    setGeometry(geometry);
    if (visible) show();
  }
  bool HasTitleBar() const override { return !(windowFlags() & Qt::FramelessWindowHint); }
  void SetTitle(const std::string& title) override { setWindowTitle(FromText(title)); }
  std::string Title() const override { return windowTitle().toStdString(); }

  // The old bar goes before the lookup, so an unknown id leaves the frame without a menu bar.
  bool CreateMenuBar(HMODULE module, std::uint16_t id) override {
    DestroyMenuBar();
    const VantrelMenu* resource = FindMenu(module, id);
    if (resource == nullptr) return false;
    bar_ = new QMenuBar(this);
    menu_ = std::make_unique<MenuBarMenu>(bar_, *resource, owner_);
    layout_->setMenuBar(bar_);
    return true;
  }
  void DestroyMenuBar() override {
    if (bar_ == nullptr) return;
    // The layout lets go of the bar first, then menu_, which was built over the bar, goes while
    // the bar still exists.
    layout_->setMenuBar(nullptr);
    menu_.reset();
    delete bar_;
    bar_ = nullptr;
  }
  Menu* MenuBar() override { return menu_.get(); }

  bool LoadAccelerators(HMODULE module, std::uint16_t id) override {
    const VantrelAccelTable* table = FindAccelTable(module, id);
    if (table == nullptr) return false;
    // Reached only when the new table exists; a failed load keeps the old keys. Old shortcuts must
    // go, since Qt does not activate a key that two of them claim.
    shortcuts_.clear();
    accels_.assign(table->entries, table->entries + table->entryCount);
    for (const VantrelAccelEntry& entry : accels_) {
      int combined = VantrelAccelQtKey(entry);
      if (entry.flags & kAfShift) combined |= Qt::SHIFT;
      if (entry.flags & kAfCtrl) combined |= Qt::CTRL;
      if (entry.flags & kAfAlt) combined |= Qt::ALT;
      auto* shortcut = new QShortcut(QKeySequence(combined), this);
      shortcut->setContext(Qt::WindowShortcut);
      // Copied for the lambda, because `entry` refers into accels_, which a later load refills.
      const std::uint16_t command = entry.command;
      QObject::connect(shortcut, &QShortcut::activated, this, [this, command] { Deliver(command); });
      shortcuts_.emplace_back(shortcut);
    }
    return true;
  }

  // Looks a key up in the same table without going through QShortcut. The first match wins, and
  // the result is true even when Deliver drops the command of a disabled item.
  bool TranslateAccel(int qtKey, std::uint16_t modifiers) override {
    // Letters are compared in upper case: 'q' (113) becomes 113 - 97 + 65 = 81, 'Q'.
    if (qtKey >= 'a' && qtKey <= 'z') qtKey = qtKey - 'a' + 'A';
    // The modifiers must match exactly, so Ctrl+Shift+S does not trigger an entry for Ctrl+S.
    const std::uint16_t wanted = modifiers & (kAfShift | kAfCtrl | kAfAlt);
    for (const VantrelAccelEntry& entry : accels_) {
      if (VantrelAccelQtKey(entry) == qtKey && (entry.flags & (kAfShift | kAfCtrl | kAfAlt)) == wanted) {
        Deliver(entry.command);
        return true;
      }
    }
    return false;
  }

  FRAMEPOS QueryPos() const override {
    // While maximized, the geometry to return to is reported, not the screen-filling one.
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    return {normal.x(), normal.y(), normal.width(), normal.height(), isMaximized()};
  }
  void SetPos(const FRAMEPOS& pos) override {
    // A position stored at another scale or on a larger screen still fits.
    if (pos.cx > 0 && pos.cy > 0) setGeometry(FittedToScreen(QRect(pos.x, pos.y, pos.cx, pos.cy)));
    // Set after the geometry, so that the stored rectangle is what the frame returns to when
    // restored.
    if (pos.maximized) setWindowState(windowState() | Qt::WindowMaximized);
  }
  void Maximize() override {
    // showMaximized would also show a hidden frame; there only the state is set, to take effect on
    // Show.
    if (isVisible()) showMaximized();
    else setWindowState(windowState() | Qt::WindowMaximized);
  }
  bool IsMaximized() const override { return isMaximized(); }
  void Show() override {
    show();
    raise();
    activateWindow();
  }
  bool IsVisible() const override { return isVisible(); }
  // Hides the frame without deleting it; from then on closeEvent no longer asks the owner.
  void Destroy() override {
    destroyed_ = true;
    hide();
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (destroyed_) return;
    // Ignoring the event keeps the window open.
    event->ignore();
    SendMsg(owner_, WM_CLOSE);
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // The grip is outside the layout, so it is moved to the lower right corner by hand.
    grip_->move(width() - grip_->sizeHint().width(), height() - grip_->sizeHint().height());
    grip_->raise();
  }

 private:
  // A key whose command is a disabled item of the menu bar does nothing.
  void Deliver(std::uint16_t command) {
    // Commands without a menu item, or without any menu bar, still go through.
    if (menu_ && menu_->HasItem(command) && !menu_->IsItemEnabled(command)) return;
    PostMsg(owner_, WM_COMMAND, command, CMDSRC_ACCELERATOR);
  }

  HWND owner_;
  QVBoxLayout* layout_ = nullptr;
  HostWidget* client_ = nullptr;
  QSizeGrip* grip_ = nullptr;
  QMenuBar* bar_ = nullptr;
  std::unique_ptr<MenuBarMenu> menu_;
  std::vector<VantrelAccelEntry> accels_;
  // The frame is also their Qt parent, but these members are destroyed before the QWidget base
  // deletes its children, so none is deleted twice.
  std::vector<std::unique_ptr<QShortcut>> shortcuts_;
  bool destroyed_ = false;
};

}  // namespace vantrel::platform::qt
