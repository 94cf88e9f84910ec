// The one function a language library exports: its table of resources.
#include "resources/resource_parts.h"

namespace vantrel::resources {
namespace {

VantrelResourceTable MakeTable() {
  VantrelResourceTable table{};
  table.abiVersion = kVantrelResourceAbi;
  table.strings = kStrings.data;
  table.stringCount = kStrings.count;
  table.dialogs = kDialogs.data;
  table.dialogCount = kDialogs.count;
  table.menus = kMenus.data;
  table.menuCount = kMenus.count;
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
  static const VantrelResourceTable table = vantrel::resources::MakeTable();
  return &table;
}
