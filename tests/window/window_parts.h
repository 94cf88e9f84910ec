// What the drivers of the real program find in it: the main frame, its
// graph view, the help window, and the modal dialog or message box on top.
#pragma once
#include <QString>

class QMessageBox;
class QWidget;

namespace vantrel::window_test {

// Null until the main window exists (and again once it is gone).
QWidget* MainFrame();
// The client view window of the main window (logo or graph view).
QWidget* ViewWidget();
// A visible top-level window that is neither the main frame nor a dialog:
// the help window once it was opened.
QWidget* HelpWindow();
// The title of the program's quit question, in its language.
QString QuitTitle();
bool IsQuitQuestion(const QMessageBox& box);

// Brings a window to the front as a click on it would.
void Activate(QWidget* window);

}  // namespace vantrel::window_test
