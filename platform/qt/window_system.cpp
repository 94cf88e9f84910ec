// The window system over Qt widgets. Each client or child window keeps a
// backing image: painting renders into it through WM_PAINT when the window
// was invalidated, drawing outside of painting (the drag box, a status
// field) goes into it at once, and the widget shows the image.
#include "platform/window_system.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QSizeGrip>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <QWidgetAction>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/help.h"
#include "platform/message_box_service.h"
#include "platform/qt/painter_presentation_space.h"

namespace vantrel::platform {

namespace {

QString FromText(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "~" marks the mnemonic; a tab separates the key label, which Qt shows in
// the shortcut column without making it a shortcut.
QString MenuText(const char* text) {
  QString result = QString::fromUtf8(text ? text : "");
  result.replace(QLatin1Char('&'), QStringLiteral("&&"));
  result.replace(QLatin1Char('~'), QLatin1Char('&'));
  return result;
}

std::uint16_t ModifierBits(Qt::KeyboardModifiers modifiers) {
  std::uint16_t bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= kAfShift;
  if (modifiers & Qt::ControlModifier) bits |= kAfCtrl;
  if (modifiers & Qt::AltModifier) bits |= kAfAlt;
  return bits;
}

QPixmap PixmapFromPng(std::span<const unsigned char> png, int logicalSize = 0) {
  QPixmap pixmap;
  if (!png.empty()) pixmap.loadFromData(png.data(), static_cast<uint>(png.size()), "PNG");
  // Pictures drawn at twice their size serve screens with two pixels a point.
  if (!pixmap.isNull() && logicalSize > 0 && pixmap.width() >= 2 * logicalSize) pixmap.setDevicePixelRatio(2.0);
  return pixmap;
}

void EnsureQueueWaker();

int QtKeyOf(const VantrelAccelEntry& entry) { return VantrelAccelQtKey(entry); }

// A presentation space over the backing image of a window, drawing outside
// of painting; the window shows the result when the space is released.
struct PainterHolder {
  explicit PainterHolder(QImage& image) : painter(&image) {}
  QPainter painter;
};

class BackingSpace : private PainterHolder, public PainterPresentationSpace {
 public:
  BackingSpace(QImage& image, QWidget* widget, int width, int height)
      : PainterHolder(image), PainterPresentationSpace(painter, width, height), widget_(widget) {}
  ~BackingSpace() override {
    Flush();
    if (widget_) widget_->update();
  }

 private:
  QPointer<QWidget> widget_;
};

// A client or child window.
class HostWidget : public QWidget, public Window {
 public:
  HostWidget(QWidget* parent, HWND owner) : QWidget(parent), owner_(owner) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  HWND Owner() const override { return owner_; }
  RECTL Rect() const override { return {0, 0, width(), height()}; }
  void SetPos(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy) override {
    const int parentHeight = parentWidget() ? parentWidget()->height() : cy;
    setGeometry(x, parentHeight - y - cy, std::max(cx, 0), std::max(cy, 0));
  }
  void Show(bool shown) override { setVisible(shown); }
  void Invalidate() override {
    dirty_ = true;
    update();
  }
  void InvalidateRect(const RECTL&) override { Invalidate(); }
  std::unique_ptr<PresentationSpace> GetPresentationSpace() override {
    if (!Render()) return nullptr;
    return std::make_unique<BackingSpace>(image_, this, width(), height());
  }
  void SetPointer(std::span<const unsigned char> png, std::int32_t hotX, std::int32_t hotY) override {
    const QPixmap pixmap = PixmapFromPng(png);
    if (pixmap.isNull())
      unsetCursor();
    else
      setCursor(QCursor(pixmap, hotX, hotY));
  }
  void SetFocus() override { setFocus(Qt::OtherFocusReason); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!Render()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
  }
  void resizeEvent(QResizeEvent*) override {
    dirty_ = true;
    SendMsg(owner_, WM_SIZE, 0, MakeLong(width(), height()));
  }
  // A drag starts when the pointer moves far enough with button 1 held.
  void mouseMoveEvent(QMouseEvent* event) override {
    if (pressed_ && !dragging_ && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
      dragging_ = true;
      SendMsg(owner_, WM_BEGINDRAG, MakeLong(pressAt_.x(), height() - 1 - pressAt_.y()));
    }
    Mouse(WM_MOUSEMOVE, event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    pressAt_ = event->position().toPoint();
    Mouse(WM_BUTTON1DOWN, event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = false;
    Mouse(WM_BUTTON1UP, event);
    if (dragging_) {
      dragging_ = false;
      Mouse(WM_ENDDRAG, event);
    }
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) Mouse(WM_BUTTON1DBLCLK, event);
  }
  void wheelEvent(QWheelEvent* event) override {
    // Vertical turns only; a touchpad's small steps are summed by the object.
    const int turn = std::clamp(event->angleDelta().y(), -30000, 30000);
    if (turn == 0) {
      event->ignore();
      return;
    }
    const QPoint at = event->position().toPoint();
    SendMsg(owner_, WM_MOUSEWHEEL, MakeLong(at.x(), height() - 1 - at.y()), MakeLong(turn, 0));
  }
  void contextMenuEvent(QContextMenuEvent* event) override {
    const QPoint at = event->pos();
    SendMsg(owner_, WM_CONTEXTMENU, MakeLong(at.x(), height() - 1 - at.y()));
  }
  void keyPressEvent(QKeyEvent* event) override {
    // Keys act through the accelerators only; what the object leaves goes on
    // to the parent and so to the frame.
    if (SendMsg(owner_, WM_CHAR, static_cast<MPARAM>(event->key()), ModifierBits(event->modifiers())) == 0)
      event->ignore();
  }

 private:
  void Mouse(std::uint32_t msg, QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    SendMsg(owner_, msg, MakeLong(at.x(), height() - 1 - at.y()));
  }

  // Brings the backing image up to date; false when the window has no area.
  bool Render() {
    if (width() <= 0 || height() <= 0) return false;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(width() * ratio + 0.5), static_cast<int>(height() * ratio + 0.5));
    if (image_.size() != pixels || image_.devicePixelRatio() != ratio) {
      image_ = QImage(pixels, QImage::Format_RGB32);
      image_.setDevicePixelRatio(ratio);
      dirty_ = true;
    }
    if (dirty_) {
      dirty_ = false;
      image_.fill(Qt::white);
      QPainter painter(&image_);
      PainterPresentationSpace ps(painter, width(), height());
      SendMsg(owner_, WM_PAINT, reinterpret_cast<MPARAM>(static_cast<PresentationSpace*>(&ps)));
      ps.Flush();
    }
    return true;
  }

  HWND owner_;
  QImage image_;
  bool dirty_ = true;
  bool pressed_ = false;
  bool dragging_ = false;
  QPoint pressAt_;
};

// Menus: the menu bar of a frame and popup menus share the building and the
// item operations.
class MenuItems {
 public:
  MenuItems(HWND owner) : owner_(owner) {}
  virtual ~MenuItems() = default;

  // Builds the items of `menu` into `root` (a QMenuBar or a QMenu).
  void Build(const VantrelMenu& menu, QWidget* root) {
    std::vector<QWidget*> stack{root};
    for (std::uint32_t i = 0; i < menu.itemCount; ++i) {
      const VantrelMenuItem& item = menu.items[i];
      const std::size_t depth = std::min<std::size_t>(item.depth, stack.size() - 1);
      stack.resize(depth + 1);
      QWidget* parent = stack.back();
      if (item.style & kMisSeparator) {
        AddAction(parent, new QAction(parent))->setSeparator(true);
        continue;
      }
      if (item.style & kMisSubmenu) {
        auto* submenu = new QMenu(MenuText(item.text), parent);
        Watch(submenu, item.id);
        QAction* action = submenu->menuAction();
        Register(item.id, action, item.text);
        AddAction(parent, action);
        stack.push_back(submenu);
        continue;
      }
      QAction* action = nullptr;
      if (item.style & kMisStatic) {
        auto* widgetAction = new QWidgetAction(parent);
        auto* label = new QLabel(QString::fromUtf8(item.text ? item.text : ""));
        label->setFrameShape(QFrame::Box);
        label->setContentsMargins(6, 2, 6, 2);
        widgetAction->setDefaultWidget(label);
        action = widgetAction;
      } else {
        action = new QAction(MenuText(item.text), parent);
        const std::uint16_t id = item.id;
        QObject::connect(action, &QAction::triggered, action, [this, id] { Chosen(id); });
      }
      if (item.style & kMisChecked) {
        action->setCheckable(true);
        action->setChecked(true);
      }
      if (item.style & kMisDisabled) action->setEnabled(false);
      Register(item.id, action, item.text);
      AddAction(parent, action);
    }
  }

  bool Has(std::uint16_t id) const { return actions_.count(id) != 0; }
  QAction* Find(std::uint16_t id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second.front();
  }
  void EnableAll(std::uint16_t id, bool enabled) {
    if (auto it = actions_.find(id); it != actions_.end())
      for (QAction* action : it->second) action->setEnabled(enabled);
  }
  void CheckAll(std::uint16_t id, bool checked) {
    if (auto it = actions_.find(id); it != actions_.end())
      for (QAction* action : it->second) {
        action->setCheckable(true);
        action->setChecked(checked);
      }
  }
  std::string Text(std::uint16_t id) const {
    auto it = texts_.find(id);
    return it == texts_.end() ? std::string() : it->second;
  }
  bool SelectItem(std::uint16_t id) {
    if (!Has(id)) return false;
    SendMsg(owner_, WM_MENUSELECT, id, kFromMenu);
    return true;
  }
  bool ChooseItem(std::uint16_t id) {
    QAction* action = Find(id);
    if (action == nullptr || !action->isEnabled() || action->menu() != nullptr) return false;
    SendMsg(owner_, WM_MENUSELECT, id, kFromMenu);
    Chosen(id);
    SendMsg(owner_, WM_MENUEND, 0, kFromMenu);
    return true;
  }

 protected:
  virtual void Chosen(std::uint16_t id) { PostMsg(owner_, WM_COMMAND, id, CMDSRC_MENU); }

  // Hints: highlighting an item tells the owner; closing a menu ends it;
  // F1 on a highlighted item asks for its help.
  void Watch(QMenu* menu, std::uint16_t id) {
    QObject::connect(menu, &QMenu::hovered, menu, [this](QAction* action) {
      SendMsg(owner_, WM_MENUSELECT, IdOf(action), kFromMenu);
    });
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, id] { SendMsg(owner_, WM_MENUSELECT, id, kFromMenu); });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [this] { SendMsg(owner_, WM_MENUEND, 0, kFromMenu); });
    menu->installEventFilter(&helpKeys_);
    helpKeys_.items = this;
  }

  std::uint16_t IdOf(const QAction* action) const {
    auto it = ids_.find(action);
    return it == ids_.end() ? 0 : it->second;
  }

  HWND owner_;

 private:
  struct HelpKeys : QObject {
    MenuItems* items = nullptr;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
      auto* menu = qobject_cast<QMenu*>(watched);
      if (menu == nullptr || menu->activeAction() == nullptr) return false;
      SendMsg(items->owner_, WM_HELP, items->IdOf(menu->activeAction()));
      return true;
    }
  };

  static QAction* AddAction(QWidget* parent, QAction* action) {
    parent->addAction(action);
    return action;
  }
  void Register(std::uint16_t id, QAction* action, const char* text) {
    actions_[id].push_back(action);
    ids_[action] = id;
    texts_.emplace(id, text ? text : "");
  }

  std::map<std::uint16_t, std::vector<QAction*>> actions_;
  std::map<const QAction*, std::uint16_t> ids_;
  std::map<std::uint16_t, std::string> texts_;
  HelpKeys helpKeys_;
};

// The Menu operations over the items, for the menu bar and popup menus.
template <typename Interface>
class ItemMenu : public Interface, public MenuItems {
 public:
  explicit ItemMenu(HWND owner) : MenuItems(owner) {}
  bool HasItem(std::uint16_t id) const override { return Has(id); }
  void EnableItem(std::uint16_t id, bool enabled) override { EnableAll(id, enabled); }
  bool IsItemEnabled(std::uint16_t id) const override {
    QAction* action = Find(id);
    return action != nullptr && action->isEnabled();
  }
  void CheckItem(std::uint16_t id, bool checked) override { CheckAll(id, checked); }
  bool IsItemChecked(std::uint16_t id) const override {
    QAction* action = Find(id);
    return action != nullptr && action->isChecked();
  }
  std::string ItemText(std::uint16_t id) const override { return Text(id); }
  bool Select(std::uint16_t id) override { return SelectItem(id); }
  bool Choose(std::uint16_t id) override { return ChooseItem(id); }
};

class MenuBarMenu : public ItemMenu<Menu> {
 public:
  MenuBarMenu(QMenuBar* bar, const VantrelMenu& menu, HWND owner) : ItemMenu<Menu>(owner), bar_(bar) {
    Build(menu, bar);
    // An item of the bar is selected while a menu is open or the bar is
    // worked with the keyboard; the pointer merely passing over the bar
    // selects nothing, so that no hint stays behind when it leaves.
    QObject::connect(bar, &QMenuBar::hovered, bar, [this](QAction* action) {
      if (QApplication::activePopupWidget() == nullptr && !bar_->hasFocus()) return;
      SendMsg(owner_, WM_MENUSELECT, IdOf(action), kFromMenu);
    });
    bar->installEventFilter(&keyboardEnd_);
    keyboardEnd_.menu = this;
  }
  ~MenuBarMenu() override {
    if (bar_ != nullptr) bar_->removeEventFilter(&keyboardEnd_);
  }

 private:
  // The bar leaves its keyboard mode (Escape, a click elsewhere): the menu
  // has ended as when a menu closes.
  struct KeyboardEnd : QObject {
    MenuBarMenu* menu = nullptr;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        SendMsg(menu->owner_, WM_MENUEND, 0, kFromMenu);
      return false;
    }
  };

  QPointer<QMenuBar> bar_;
  KeyboardEnd keyboardEnd_;
};

class QtPopupMenu : public ItemMenu<PopupMenu> {
 public:
  QtPopupMenu(const VantrelMenu& menu, HWND owner) : ItemMenu<PopupMenu>(owner), root_(new QMenu) {
    Build(menu, root_.get());
    Watch(root_.get(), 0);
  }
  bool Choose(std::uint16_t id) override {
    const bool chosen = ChooseItem(id);
    if (chosen) Close();
    return chosen;
  }
  void Popup(Window& parent, std::int32_t x, std::int32_t y, std::uint16_t initialItem) override {
    auto* widget = dynamic_cast<QWidget*>(&parent);
    const QPoint global = widget ? widget->mapToGlobal(QPoint(x, widget->height() - 1 - y)) : QPoint(x, y);
    // QMenu keeps itself inside the screen.
    root_->popup(global);
    if (QAction* initial = Find(initialItem)) root_->setActiveAction(initial);
  }
  bool IsOpen() const override { return root_->isVisible(); }
  void Close() override { root_->close(); }

 private:
  std::unique_ptr<QMenu> root_;
};

// The top-level frame: menu bar above the client window; its close button
// asks the owner (WM_CLOSE) instead of closing.
class QtFrame : public QWidget, public FrameWindow {
 public:
  QtFrame(HWND owner, const FRAMECREATE& create) : owner_(owner), create_(create) {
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
    resize(1024, 720);
  }

  Window& Client() override { return *client_; }

  void SetTitleBar(bool shown) override {
    if (shown == HasTitleBar()) return;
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
    layout_->setMenuBar(nullptr);
    menu_.reset();
    delete bar_;
    bar_ = nullptr;
  }
  Menu* MenuBar() override { return menu_.get(); }

  bool LoadAccelerators(HMODULE module, std::uint16_t id) override {
    const VantrelAccelTable* table = FindAccelTable(module, id);
    if (table == nullptr) return false;
    shortcuts_.clear();
    accels_.assign(table->entries, table->entries + table->entryCount);
    for (const VantrelAccelEntry& entry : accels_) {
      int combined = QtKeyOf(entry);
      if (entry.flags & kAfShift) combined |= Qt::SHIFT;
      if (entry.flags & kAfCtrl) combined |= Qt::CTRL;
      if (entry.flags & kAfAlt) combined |= Qt::ALT;
      auto* shortcut = new QShortcut(QKeySequence(combined), this);
      shortcut->setContext(Qt::WindowShortcut);
      const std::uint16_t command = entry.command;
      QObject::connect(shortcut, &QShortcut::activated, this, [this, command] { Deliver(command); });
      shortcuts_.emplace_back(shortcut);
    }
    return true;
  }

  bool TranslateAccel(int qtKey, std::uint16_t modifiers) override {
    if (qtKey >= 'a' && qtKey <= 'z') qtKey = qtKey - 'a' + 'A';
    const std::uint16_t wanted = modifiers & (kAfShift | kAfCtrl | kAfAlt);
    for (const VantrelAccelEntry& entry : accels_) {
      if (QtKeyOf(entry) == qtKey && (entry.flags & (kAfShift | kAfCtrl | kAfAlt)) == wanted) {
        Deliver(entry.command);
        return true;
      }
    }
    return false;
  }

  FRAMEPOS QueryPos() const override {
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    return {normal.x(), normal.y(), normal.width(), normal.height(), isMaximized()};
  }
  void SetPos(const FRAMEPOS& pos) override {
    if (pos.cx > 0 && pos.cy > 0) setGeometry(pos.x, pos.y, pos.cx, pos.cy);
    if (pos.maximized) setWindowState(windowState() | Qt::WindowMaximized);
  }
  void Maximize() override {
    if (isVisible())
      showMaximized();
    else
      setWindowState(windowState() | Qt::WindowMaximized);
  }
  bool IsMaximized() const override { return isMaximized(); }
  void Show() override {
    show();
    raise();
    activateWindow();
  }
  bool IsVisible() const override { return isVisible(); }
  void Destroy() override {
    destroyed_ = true;
    hide();
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (destroyed_) return;
    event->ignore();
    SendMsg(owner_, WM_CLOSE);
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    grip_->move(width() - grip_->sizeHint().width(), height() - grip_->sizeHint().height());
    grip_->raise();
  }

 private:
  // A key whose command is a disabled item of the menu bar does nothing.
  void Deliver(std::uint16_t command) {
    if (menu_ && menu_->HasItem(command) && !menu_->IsItemEnabled(command)) return;
    PostMsg(owner_, WM_COMMAND, command, CMDSRC_ACCELERATOR);
  }

  HWND owner_;
  FRAMECREATE create_;
  QVBoxLayout* layout_ = nullptr;
  HostWidget* client_ = nullptr;
  QSizeGrip* grip_ = nullptr;
  QMenuBar* bar_ = nullptr;
  std::unique_ptr<MenuBarMenu> menu_;
  std::vector<VantrelAccelEntry> accels_;
  std::vector<std::unique_ptr<QShortcut>> shortcuts_;
  bool destroyed_ = false;
};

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
    QObject::connect(this, &QToolButton::clicked, this, [this] { PostMsg(owner_, WM_COMMAND, id_, CMDSRC_PUSHBUTTON); });
  }
  std::uint16_t Id() const override { return id_; }
  void SetPos(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy) override {
    const int parentHeight = parentWidget() ? parentWidget()->height() : cy;
    setGeometry(x, parentHeight - y - cy, cx, cy);
  }
  void Show(bool shown) override { setVisible(shown); }
  void Enable(bool enabled) override { setEnabled(enabled); }
  bool IsEnabled() const override { return isEnabled(); }
  void SetToolTip(const std::string& text) override { setToolTip(FromText(text)); }
  std::string ToolTip() const override { return toolTip().toStdString(); }
  void Click() override {
    if (!isEnabled()) return;
    emit pressed();
    emit released();
    emit clicked();
  }

 private:
  HWND owner_;
  std::uint16_t id_;
};

class QtTimer : public Timer {
 public:
  QtTimer(std::int32_t milliseconds, std::function<void()> fired) : fired_(std::move(fired)) {
    timer_.setSingleShot(false);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { fired_(); });
    timer_.start(std::max(milliseconds, 0));
  }
  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
  std::function<void()> fired_;
};

void RunPosted() {
  if (!DispatchPostedMessages() && qApp) qApp->quit();
}

void EnsureQueueWaker() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  SetQueueWaker([] {
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(app, &RunPosted, Qt::QueuedConnection);
  });
}

}  // namespace

std::unique_ptr<FrameWindow> CreateFrameWindow(HWND owner, const FRAMECREATE& create) {
  EnsureQueueWaker();
  return std::make_unique<QtFrame>(owner, create);
}

std::unique_ptr<Window> CreateChildWindow(Window& parent, HWND owner) {
  auto* parentWidget = dynamic_cast<QWidget*>(&parent);
  return std::make_unique<HostWidget>(parentWidget, owner);
}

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

WindowSystem::WindowSystem(int& argc, char** argv) {
  if (QCoreApplication::instance() == nullptr) {
    new QApplication(argc, argv);
    ownsApplication_ = true;
  }
  EnsureQueueWaker();
}

WindowSystem::~WindowSystem() {
  // The services may hold widgets (the help window); they go first, while
  // the application can still take them down cleanly.
  SetHelpViewerService(nullptr);
  SetDialogService(nullptr);
  SetFileDialogService(nullptr);
  SetMessageBoxService(nullptr);
  if (!ownsApplication_) return;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  std::vector<QPointer<QWidget>> left;
  for (QWidget* widget : QApplication::topLevelWidgets()) left.emplace_back(widget);
  for (const QPointer<QWidget>& widget : left) delete widget.data();
  delete QCoreApplication::instance();
}

void RunMessageLoop() {
  EnsureQueueWaker();
  if (!DispatchPostedMessages()) return;
  QApplication::exec();
}

void ProcessEvents() {
  EnsureQueueWaker();
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::processEvents();
    DispatchPostedMessages();
  }
}

}  // namespace vantrel::platform
