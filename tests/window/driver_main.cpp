// vantrel-window-driver: the plotter itself (the same start-up as the
// program's main) with a driver that acts on its window from inside.
//   --help-then-exit F4|Ctrl+F1 LOG
//   --random SEED SECONDS ACTIONS LOG
// Exit status: the program's, else the driver's verdict (tests/window/driver.h).
#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "shell/graph_app.h"
#include "tests/window/help_then_exit.h"
#include "tests/window/random_run.h"

namespace {

using namespace vantrel::window_test;

std::unique_ptr<Driver> driver;

// Runs when the program's Qt application has been made.
void StartDriver() { driver->Start(); }

bool ParseKey(const std::string& text, int& key, Qt::KeyboardModifiers& modifiers) {
  if (text == "F4") {
    key = Qt::Key_F4;
    modifiers = Qt::NoModifier;
    return true;
  }
  if (text == "Ctrl+F1") {
    key = Qt::Key_F1;
    modifiers = Qt::ControlModifier;
    return true;
  }
  return false;
}

int Usage() {
  std::cerr << "usage: vantrel-window-driver --help-then-exit F4|Ctrl+F1 LOG\n"
               "       vantrel-window-driver --random SEED SECONDS ACTIONS LOG\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--help-then-exit") == 0) {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    if (!ParseKey(argv[2], key, modifiers)) return Usage();
    driver = std::make_unique<HelpThenExit>(argv[3], key, modifiers);
  } else if (argc == 6 && std::strcmp(argv[1], "--random") == 0) {
    RandomRunLimits limits;
    limits.seed = std::strtoull(argv[2], nullptr, 10);
    limits.seconds = std::strtod(argv[3], nullptr);
    limits.actions = std::atoi(argv[4]);
    driver = std::make_unique<RandomRun>(argv[5], limits);
  } else {
    return Usage();
  }
  qAddPreRoutine(StartDriver);
  int programArgc = 1;
  char* programArgv[] = {argv[0], nullptr};
  const int status = vantrel::shell::RunProgram(programArgc, programArgv);
  const int outcome = status != 0 ? status : driver->Outcome();
  driver.reset();
  return outcome;
}
