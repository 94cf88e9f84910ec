// A module whose table has a layout version the loader does not know.
#include "platform/resource_module_table.h"

// Exports a resource table whose layout number is one above kVantrelResourceAbi and whose other
// fields are all null or zero, so there is nothing behind the number for a loader to use.
extern "C" __attribute__((visibility("default"))) const VantrelResourceTable* VantrelResources() {
  // Static storage keeps the table alive after the return, so the caller may hold the pointer for
  // as long as the module stays loaded.
  static const VantrelResourceTable table{kVantrelResourceAbi + 1,
                                          nullptr,
                                          0,
                                          nullptr,
                                          0,
                                          nullptr,
                                          0,
                                          nullptr,
                                          0,
                                          nullptr,
                                          0,
                                          nullptr,
                                          0,
                                          nullptr,
                                          0,
                                          nullptr,
                                          0,
                                          nullptr,
                                          0};
  return &table;
}
