// The one function a language library exports: its table of resources, the
// shared layouts filled with the language's texts, made once.
#include "resources/joined_texts.h"

namespace vantrel::resources {
namespace {

// Gathers pointers and counts of the joined dialogs and menus, the language's strings and the
// shared parts into one table. Nothing is copied, so the joined tables must outlive the result and
// must not change afterwards; VantrelResources ensures this by keeping both as statics.
VantrelResourceTable MakeTable(const JoinedTables& joined) {
  VantrelResourceTable table{};
  table.abiVersion = kVantrelResourceAbi;
  table.strings = kLanguageTexts.strings.data;
  table.stringCount = kLanguageTexts.strings.count;
  table.dialogs = joined.dialogs.data();
  table.dialogCount = static_cast<std::uint32_t>(joined.dialogs.size());
  table.menus = joined.menus.data();
  table.menuCount = static_cast<std::uint32_t>(joined.menus.size());
  table.accelTables = kAccelTables.data;
  table.accelTableCount = kAccelTables.count;
  table.helpTables = kHelpTables.data;
  table.helpTableCount = kHelpTables.count;
  table.helpSubtables = kHelpSubtables.data;
  table.helpSubtableCount = kHelpSubtables.count;
  table.bitmaps = kBitmaps.data;
  table.bitmapCount = kBitmaps.count;
  table.icons = kIcons.data;
  table.iconCount = kIcons.count;
  table.pointers = kPointers.data;
  table.pointerCount = kPointers.count;
  return table;
}

}  // namespace
}  // namespace vantrel::resources

extern "C" __attribute__((visibility("default"))) const VantrelResourceTable* VantrelResources() {
  using namespace vantrel::resources;
  // Built on the first call, even when several threads arrive at once, and reused later. It has to
  // precede the table, which points into it. The caller gets a borrowed pointer and must not free
  // it.
  static const JoinedTables joined = JoinTexts(kLanguageTexts);
  static const VantrelResourceTable table = MakeTable(joined);
  return &table;
}
