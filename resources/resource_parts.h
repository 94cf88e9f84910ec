// The pieces a language library is made of. The layouts of dialogs and
// menus, the accelerators, help tables and pictures are shared (shared/);
// each language folder supplies only its texts (LanguageTexts), keyed by the
// ids of ids/. module_entry.cpp joins them into the table the library exports.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/resource_module_table.h"

namespace vantrel::resources {

template <typename Entry>
struct Part {
  const Entry* data;
  std::uint32_t count;
};

template <typename Entry, std::size_t N>
constexpr Part<Entry> PartOf(const Entry (&entries)[N]) {
  return {entries, static_cast<std::uint32_t>(N)};
}

template <typename Entry>
constexpr Part<Entry> NoPart() {
  return {nullptr, 0};
}

// A text in a layout left to the language: its text table supplies it.
inline constexpr const char* kLanguageText = nullptr;

// The text of a dialog's title (control ids::kDialogTitle) or of one of its
// controls. Dialog kEveryDialog gives a control's text in every dialog that
// has no text of its own for it (OK, Cancel, Help).
inline constexpr std::uint16_t kEveryDialog = 0;
struct DialogText {
  std::uint16_t dialog;
  std::uint16_t control;
  const char* text;
};

// The text of a menu item (a key label follows a tab).
struct MenuText {
  std::uint16_t menu;
  std::uint16_t item;
  const char* text;
};

// All a language supplies.
struct LanguageTexts {
  Part<VantrelStringEntry> strings;
  Part<DialogText> dialogs;
  Part<MenuText> menus;
};

// Each language folder defines this.
extern const LanguageTexts kLanguageTexts;

// The shared parts.
extern const Part<VantrelDialogTemplate> kDialogLayouts;
extern const Part<VantrelMenu> kMenuLayouts;
extern const Part<VantrelAccelTable> kAccelTables;
extern const Part<VantrelHelpTable> kHelpTables;
extern const Part<VantrelHelpSubtable> kHelpSubtables;
extern const Part<VantrelBinaryResource> kBitmaps;
extern const Part<VantrelBinaryResource> kIcons;
extern const Part<VantrelBinaryResource> kPointers;

}  // namespace vantrel::resources
