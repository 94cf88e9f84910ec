// Toolbar tooltips from the menu texts of the language library, so that
// they follow the language and name the same keys as the menus.
#include "shell/tool_tips.h"

namespace vantrel::shell {

std::string ToolTipFromMenuText(std::string_view menuText) {
  const std::size_t tab = menuText.find('\t');
  const std::string_view label = menuText.substr(0, tab);
  std::string text;
  for (char c : label)
    if (c != '~') text += c;
  if (tab == std::string_view::npos || tab + 1 >= menuText.size()) return text;
  return text + " (" + std::string(menuText.substr(tab + 1)) + ")";
}

std::string CommandToolTip(platform::HMODULE module, std::uint32_t menuId, std::uint16_t command) {
  const VantrelMenu* menu = platform::FindMenu(module, menuId);
  if (menu == nullptr) return {};
  for (std::uint32_t i = 0; i < menu->itemCount; ++i) {
    const VantrelMenuItem& item = menu->items[i];
    if (item.id == command && item.text != nullptr && (item.style & kMisSeparator) == 0)
      return ToolTipFromMenuText(item.text);
  }
  return {};
}

}  // namespace vantrel::shell
