// SetupMessage: every message box of the setup program.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/msgbox.h"

namespace vantrel::setup {

// Loads title and text from setup's string table (the caller has added the
// language offset; kStrNone gives an empty text), appends `appended` to the
// text when it is not empty and shows a modal message box. Returns the
// button pressed (1 OK, 6 Yes, 7 No).
std::uint32_t SetupMessage(platform::HWND owner, std::uint32_t titleId, std::uint32_t textId, std::string_view appended,
                           std::uint32_t style);

}  // namespace vantrel::setup
