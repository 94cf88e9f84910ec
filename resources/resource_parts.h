// The pieces a language library is made of. Each language folder defines
// every part; module_entry.cpp joins them into the table the library exports.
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

extern const Part<VantrelStringEntry> kStrings;
extern const Part<VantrelDialogTemplate> kDialogs;
extern const Part<VantrelMenu> kMenus;
extern const Part<VantrelAccelTable> kAccelTables;
extern const Part<VantrelHelpTable> kHelpTables;
extern const Part<VantrelHelpSubtable> kHelpSubtables;
extern const Part<VantrelBinaryResource> kBitmaps;
extern const Part<VantrelBinaryResource> kIcons;
extern const Part<VantrelBinaryResource> kPointers;

}  // namespace vantrel::resources
