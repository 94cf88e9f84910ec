// A program whose only windows are modal dialogs and message boxes, such as
// the setup program: the window system, the Qt services for dialogs and
// message boxes, and posted messages (also those of worker threads) run
// from the event loop of whatever dialog is open.
#pragma once
#include <cstdint>
#include <memory>

namespace vantrel::platform {

class DialogProgram {
 public:
  virtual ~DialogProgram() = default;
  // Message-box buttons follow the language (1 German, else English).
  virtual void SetLanguage(std::int32_t language) = 0;
  // The program's window icon (PNG data); ignored when it cannot be read.
  virtual void SetIcon(const unsigned char* png, std::uint32_t size) = 0;
};

// Starts the window system; null when there is no display to show dialogs on.
std::unique_ptr<DialogProgram> StartDialogProgram(int& argc, char** argv);

}  // namespace vantrel::platform
