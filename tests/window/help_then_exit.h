// Opens the help window with one key, then leaves the program with F3 and
// Yes: the way to a crash at exit that help once caused.
#pragma once
#include <Qt>

#include "tests/window/driver.h"

namespace vantrel::window_test {

class HelpThenExit : public Driver {
 public:
  HelpThenExit(const std::string& logPath, int key, Qt::KeyboardModifiers modifiers);
  int Outcome() const override { return helpShown_ ? 0 : kHelpNeverShown; }

 protected:
  void Step() override;

 private:
  int key_;
  Qt::KeyboardModifiers modifiers_;
  int stage_ = 0;
  int waited_ = 0;
  bool helpShown_ = false;
};

}  // namespace vantrel::window_test
