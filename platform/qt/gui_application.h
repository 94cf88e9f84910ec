// Qt needs a GUI application for fonts and printers. A program without one
// (the command line tool) gets an offscreen application that lives until the
// program ends.
#pragma once

namespace vantrel::platform {

void EnsureGuiApplication();

}  // namespace vantrel::platform
