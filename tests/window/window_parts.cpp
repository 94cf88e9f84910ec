// Finding the program's windows from inside it.
#include "tests/window/window_parts.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QWidget>

#include "platform/resource_module.h"
#include "settings/app_info.h"
#include "shell/graph_app.h"
#include "shell/main_window.h"
#include "shell/view_window.h"

namespace vantrel::window_test {

namespace {

constexpr std::uint32_t kQuitTitle = 38;

// Null while there is no application object or it is of another class, as well as before the main
// window is there; the finders below pass that null on.
shell::TMAINWINDOW* MainWindowObject() {
  auto* app = dynamic_cast<shell::TGRAPHAPP*>(settings::GApplication);
  return app != nullptr ? app->MainWindow() : nullptr;
}

}  // namespace

QWidget* MainFrame() {
  shell::TMAINWINDOW* main = MainWindowObject();
  return main != nullptr ? dynamic_cast<QWidget*>(main->Frame()) : nullptr;
}

QWidget* ViewWidget() {
  shell::TMAINWINDOW* main = MainWindowObject();
  if (main == nullptr || main->ViewWindow() == nullptr) return nullptr;
  return dynamic_cast<QWidget*>(main->ViewWindow()->Window());
}

QWidget* HelpWindow() {
  QWidget* frame = MainFrame();
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // The frame is itself a visible top-level window and has to be ruled out by pointer. The type
    // test then drops menus, popups and tooltips, which are top-level as well.
    if (widget == frame || !widget->isVisible() || qobject_cast<QDialog*>(widget) != nullptr) continue;
    if (widget->windowType() == Qt::Window) return widget;
  }
  return nullptr;
}

QString QuitTitle() {
  shell::TMAINWINDOW* main = MainWindowObject();
  if (main == nullptr) return {};
  return QString::fromStdString(platform::LoadResourceString(main->AppInfo().LIBRARYHANDLE, kQuitTitle));
}

// A Yes button alone could belong to another question, so the title has to match too.
bool IsQuitQuestion(const QMessageBox& box) {
  return box.button(QMessageBox::Yes) != nullptr && box.windowTitle() == QuitTitle();
}

void Activate(QWidget* window) {
  if (window == nullptr) return;
  window->raise();
  window->activateWindow();
  // activateWindow only asks the window system for the focus; this call sets Qt's own active
  // window at once.
  QApplication::setActiveWindow(window);
}

}  // namespace vantrel::window_test
