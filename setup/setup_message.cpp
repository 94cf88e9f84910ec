#include "setup/setup_message.h"

#include <string>

#include "setup/setup_resources.h"

namespace vantrel::setup {

std::uint32_t SetupMessage(platform::HWND owner, std::uint32_t titleId, std::uint32_t textId, std::string_view appended,
                           std::uint32_t style) {
  platform::TMSGSTRING title;
  title.LOADSTRING(0, SetupModule(), titleId);
  title.REPLACE(nullptr);
  platform::TMSGSTRING text;
  text.LOADSTRING(0, SetupModule(), textId);
  text.REPLACE(nullptr);
  // Appended after the line breaks are made, and not cut: a long folder
  // name must not push the end of a question out of the box.
  const std::string shown = text.GETSTRING() + std::string(appended);
  return platform::ShowMessageText(owner == 0 ? platform::kDesktopWindow : owner, title.GETSTRING(), shown, 0, style);
}

}  // namespace vantrel::setup
