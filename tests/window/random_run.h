// A randomised run of the real window: keys of the accelerator table and
// others, clicks, double-clicks, drags, wheel steps, window sizes, texts
// typed into whatever dialog is open and answers to message boxes, drawn
// from one seed; after the time or the number of actions it closes what is
// open and leaves with Exit. The same seed gives the same actions.
#pragma once
#include <QPointer>
#include <QString>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/window/driver.h"

class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace vantrel::window_test {

struct RandomRunLimits {
  std::uint64_t seed = 1;
  double seconds = 60;
  int actions = 5000;
};

class RandomRun : public Driver {
 public:
  RandomRun(const std::string& logPath, const RandomRunLimits& limits);
  // 0 once the program ended through the run's own Exit.
  int Outcome() const override { return ending_ ? 0 : kEndedEarly; }

 protected:
  void Step() override;

 private:
  std::uint32_t Pick(std::uint32_t count) { return static_cast<std::uint32_t>(random_() % count); }
  QPoint PointIn(const QWidget& widget);
  void Act(const std::string& what);

  void MainWindowAction(QWidget* frame);
  void PopupAction(QWidget* popup);
  void AnswerBox(QMessageBox* box);
  void FileDialogAction(QFileDialog* dialog);
  void DialogAction(QWidget* dialog);
  void HelpWindowAction(QWidget* help);

  void AcceleratorKey(QWidget* frame);
  void OtherKey(QWidget* target);
  void Click(QWidget* window, Qt::MouseButton button);
  void DoubleClick(QWidget* view);
  void Drag(QWidget* view);
  void Wheel(QWidget* view);
  void Resize(QWidget* frame);
  void TypeText(QWidget* dialog);

  // Ending: closes popups, dialogs and boxes, then Exit and Yes.
  void EndStep();

  RandomRunLimits limits_;
  std::mt19937_64 random_;
  int actions_ = 0;
  bool ending_ = false;
  int endSteps_ = 0;
  QPointer<QWidget> lastModal_;
  int modalAttempts_ = 0;
};

}  // namespace vantrel::window_test
