// What the EXPORT of every kind shares: the header of a block, the kind's
// own parts of it, and the table of lists over x.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "curves/export_file.h"
#include "curves/export_text.h"
#include "curves/value_list.h"
#include "settings/settings.h"

namespace vantrel::curves {

// The parts of a block that depend on the kind.
struct TKindBlock {
  std::function<void(TExportText&)> termLines;  // comments and term keys
  std::function<void(TExportText&)> rangeKeys;  // after XRANGE and YRANGE
  std::function<void(TExportText&)> table;      // column line and data lines
};

// Runs the export options dialog and appends the block to the file; a
// cancelled dialog or another format appends nothing. False only when the
// file could not be written.
bool WriteExportBlock(const settings::TSETTINGS& settings, std::uint16_t format, TExportFile& file,
                      const TKindBlock& kind);

// Columns and data of the function and family curves: x of the head list,
// then the y of every list at the same sample.
void ExportListTable(TExportText& out, TVALUELIST* head,
                     const std::function<std::string(const TVALUELIST&)>& columnName);

}  // namespace vantrel::curves
