// Menus over Qt: the menu bar of a frame and popup menus, built from a menu
// resource.
#pragma once
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidgetAction>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/invariant.h"
#include "platform/qt/widget_support.h"
#include "platform/window_system.h"

namespace vantrel::platform::qt {

// Menus: the menu bar of a frame and popup menus share the building and the
// item operations.
class MenuItems {
 public:
  // The constructor only stores the owner. The derived constructor calls Build once its bar or
  // popup exists.
  MenuItems(HWND owner) : owner_(owner) {}
  virtual ~MenuItems() = default;

  // Builds the items of `menu` into `root` (a QMenuBar or a QMenu).
  void Build(const VantrelMenu& menu, QWidget* root) {
    // The stack holds the open menus from the root down, so the entry at index d receives items of
    // depth d. A submenu of depth 0 is pushed to index 1; items of depth 1 then go into it, and
    // the next item of depth 0 cuts the stack back to the root.
    std::vector<QWidget*> stack{root};
    for (std::uint32_t i = 0; i < menu.itemCount; ++i) {
      const VantrelMenuItem& item = menu.items[i];
      VANTREL_ASSERT(!stack.empty());  // the root stays at the bottom
      // A depth beyond the innermost open menu is clamped to that menu: with two entries on the
      // stack, depth 3 becomes 1.
      const std::size_t depth = std::min<std::size_t>(item.depth, stack.size() - 1);
      stack.resize(depth + 1);
      QWidget* parent = stack.back();
      if (item.style & kMisSeparator) {
        // Separators are not registered, so no id leads to them and IdOf gives 0 for them.
        AddAction(parent, new QAction(parent))->setSeparator(true);
        continue;
      }
      if (item.style & kMisSubmenu) {
        auto* submenu = new QMenu(MenuText(item.text), parent);
        Watch(submenu, item.id);
        // A submenu is registered through the action that stands for it in its parent, so enabling
        // by id works on it as on a plain item.
        QAction* action = submenu->menuAction();
        Register(item.id, action, item.text);
        AddAction(parent, action);
        stack.push_back(submenu);
        continue;
      }
      QAction* action = nullptr;
      if (item.style & kMisStatic) {
        // A static item is a boxed label. It gets no triggered connection, so clicking it sends no
        // command. The action takes ownership of the label.
        auto* widgetAction = new QWidgetAction(parent);
        auto* label = new QLabel(QString::fromUtf8(item.text ? item.text : ""));
        label->setFrameShape(QFrame::Box);
        label->setContentsMargins(6, 2, 6, 2);
        widgetAction->setDefaultWidget(label);
        action = widgetAction;
      } else {
        action = new QAction(MenuText(item.text), parent);
        const std::uint16_t id = item.id;
        // The id is captured by value because the lambda runs long after the loop has ended.
        // Chosen is virtual, so an override in a derived class takes effect here.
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
    // Register creates a list only together with its first action, so front() is valid for a known
    // id. Of several items sharing an id, the first one built answers for all.
    return it == actions_.end() ? nullptr : it->second.front();
  }
  void EnableAll(std::uint16_t id, bool enabled) {
    if (auto it = actions_.find(id); it != actions_.end())
      for (QAction* action : it->second) action->setEnabled(enabled);
  }
  void CheckAll(std::uint16_t id, bool checked) {
    if (auto it = actions_.find(id); it != actions_.end())
      for (QAction* action : it->second) {
        // Build makes only initially checked items checkable, so this must be set here before the
        // mark can show. The item stays checkable after being unchecked.
        action->setCheckable(true);
        action->setChecked(checked);
      }
  }
  // Gives the text as it stands in the resource, not the form converted by MenuText; an unknown id
  // gives an empty string.
  std::string Text(std::uint16_t id) const {
    auto it = texts_.find(id);
    return it == texts_.end() ? std::string() : it->second;
  }
  bool SelectItem(std::uint16_t id) {
    if (!Has(id)) return false;
    SendMsg(owner_, WM_MENUSELECT, id, kFromMenu);
    return true;
  }
  // Plays the message sequence of a user's choice without triggering the Qt action. Unknown,
  // disabled and submenu items are refused before anything is sent.
  bool ChooseItem(std::uint16_t id) {
    QAction* action = Find(id);
    if (action == nullptr || !action->isEnabled() || action->menu() != nullptr) return false;
    SendMsg(owner_, WM_MENUSELECT, id, kFromMenu);
    Chosen(id);
    SendMsg(owner_, WM_MENUEND, 0, kFromMenu);
    return true;
  }

 protected:
  // The command is posted, whereas the select and end messages are sent.
  virtual void Chosen(std::uint16_t id) { PostMsg(owner_, WM_COMMAND, id, CMDSRC_MENU); }

  // Hints: highlighting an item tells the owner; closing a menu ends it;
  // F1 on a highlighted item asks for its help.
  void Watch(QMenu* menu, std::uint16_t id) {
    QObject::connect(menu, &QMenu::hovered, menu,
                     [this](QAction* action) { SendMsg(owner_, WM_MENUSELECT, IdOf(action), kFromMenu); });
    // Opening a menu reports the menu's own id, before any item in it is highlighted.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, id] { SendMsg(owner_, WM_MENUSELECT, id, kFromMenu); });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [this] { SendMsg(owner_, WM_MENUEND, 0, kFromMenu); });
    menu->installEventFilter(&helpKeys_);
    // One filter serves all watched menus, so repeated calls store the same pointer.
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
      // Returning false passes the event on to the menu; only an F1 with a highlighted item is
      // consumed.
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
    // emplace keeps the first text when an id occurs again, matching Find, which returns the first
    // action.
    texts_.emplace(id, text ? text : "");
  }

  // The pointers do not own the actions; those belong to their Qt parents and must not be used
  // after these are gone.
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
    // The bar is not owned and may already be destroyed, in which case the QPointer is null.
    if (bar_ != nullptr) bar_->removeEventFilter(&keyboardEnd_);
  }

 private:
  // The bar leaves its keyboard mode (Escape, a click elsewhere): the menu
  // has ended as when a menu closes.
  struct KeyboardEnd : QObject {
    MenuBarMenu* menu = nullptr;
    bool eventFilter(QObject*, QEvent* event) override {
      // Focus lost to a popup means a menu is opening from the bar, so nothing has ended yet; that
      // menu's aboutToHide reports the end.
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
  // The root menu has no Qt parent, so the unique_ptr is its only owner. It is destroyed before
  // the maps and key filter in the base class.
  QtPopupMenu(const VantrelMenu& menu, HWND owner) : ItemMenu<PopupMenu>(owner), root_(new QMenu) {
    Build(menu, root_.get());
    // Build watches only submenus, so the root is watched here, with 0 because it has no id of its
    // own.
    Watch(root_.get(), 0);
  }
  bool Choose(std::uint16_t id) override {
    const bool chosen = ChooseItem(id);
    // A refused item leaves the menu open.
    if (chosen) Close();
    return chosen;
  }
  void Popup(Window& parent, std::int32_t x, std::int32_t y, std::uint16_t initialItem) override {
    auto* widget = dynamic_cast<QWidget*>(&parent);
    // Window coordinates count y upward from the bottom edge, Qt's downward from the top: in a
    // widget 200 high, y = 0 becomes 199 and y = 150 becomes 49. A parent that is no widget has x
    // and y taken as screen coordinates.
    const QPoint global = widget ? widget->mapToGlobal(QPoint(x, widget->height() - 1 - y)) : QPoint(x, y);
    // QMenu keeps itself inside the screen.
    root_->popup(global);
    // popup() returns without waiting for a choice, so the initial item can be highlighted now. An
    // id not in the menu highlights nothing.
    if (QAction* initial = Find(initialItem)) root_->setActiveAction(initial);
  }
  bool IsOpen() const override { return root_->isVisible(); }
  void Close() override { root_->close(); }

 private:
  std::unique_ptr<QMenu> root_;
};

}  // namespace vantrel::platform::qt
