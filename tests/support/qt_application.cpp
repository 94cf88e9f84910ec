/*
 * Builds the application from static arguments, because Qt keeps referring to argc and argv
 * afterwards.
 */
#include "tests/support/qt_application.h"

namespace vantrel::testing {

QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "vantrel_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace vantrel::testing
