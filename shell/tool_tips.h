// The tooltip of a toolbar button: its command's menu text without the
// mnemonic, with the key the menu shows ("Function... (F5)").
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/resource_module.h"

namespace vantrel::shell {

// "~Function...\tF5" gives "Function... (F5)"; a text without a key label
// gives the text alone.
std::string ToolTipFromMenuText(std::string_view menuText);

// The tooltip for a command from the first item with its id in menu
// `menuId` of `module`; empty when the menu has no such item.
std::string CommandToolTip(platform::HMODULE module, std::uint32_t menuId, std::uint16_t command);

}  // namespace vantrel::shell
