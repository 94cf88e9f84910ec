// The About dialog (211): version text and logo; as the start-up logo it
// closes itself after the logo display time.
#pragma once
#include <cstdint>

#include "platform/msgbox.h"

namespace vantrel::shell {

// Shows the dialog modally. A time of -1 leaves it open until the user
// closes it; any other positive time closes it after that many
// milliseconds as if OK were pressed.
void ShowAboutDialog(platform::HWND owner, platform::HMODULE library, std::int16_t displayTime);

}  // namespace vantrel::shell
