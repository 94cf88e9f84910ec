// The one QApplication of a test program that shows real widgets offscreen.
#pragma once
#include <QApplication>

namespace vantrel::testing {

// Made on first use and never destroyed: it must outlive every widget and
// static of the tests.
QApplication& TestApplication();

}  // namespace vantrel::testing
