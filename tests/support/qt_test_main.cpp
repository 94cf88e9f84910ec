// The main of a test program whose tests all run real widgets offscreen.
#include <gtest/gtest.h>

#include "tests/support/qt_application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  vantrel::testing::TestApplication();
  return RUN_ALL_TESTS();
}
