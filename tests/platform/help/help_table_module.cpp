// A module with nothing but a small help table: main window 1000 with its
// menu subtable, two dialogs and a notebook page, and the empty subtable 0.
#include "platform/resource_module_table.h"

namespace {

const VantrelHelpItem kItems[] = {
    {1000, 6000, 6000}, {200, 0, 6100}, {213, 0, 6112}, {214, 0, 6113}, {215, 0, 6114},
};
const VantrelHelpTable kTables[] = {{1000, kItems, 5}};
const VantrelHelpSubitem kMenuItems[] = {{12298, 6002}, {16786, 6020}, {16803, 6020}, {12312, 6029}};
const VantrelHelpSubtable kSubtables[] = {{6000, kMenuItems, 4}, {0, nullptr, 0}};

}  // namespace

extern "C" __attribute__((visibility("default"))) const VantrelResourceTable* VantrelResources() {
  static const VantrelResourceTable table{
      kVantrelResourceAbi, nullptr, 0,       nullptr, 0,       nullptr, 0,       nullptr, 0, kTables, 1,
      kSubtables,          2,       nullptr, 0,       nullptr, 0,       nullptr, 0};
  return &table;
}
