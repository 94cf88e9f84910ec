// What the EXPORT of every kind shares: the header of a block and the table
// of lists over x; the kinds add their comments, terms, ranges and columns.
#include "curves/curve_export.h"

#include <functional>
#include <vector>

#include "common/number_format.h"
#include "curves/curve.h"
#include "curves/curve_environment.h"
#include "curves/export_file.h"
#include "curves/export_options_dialog.h"
#include "curves/export_text.h"
#include "ids/strings.h"

namespace vantrel::curves {

bool WriteExportBlock(const settings::TSETTINGS& settings, std::uint16_t format, TExportFile& file,
                      const TKindBlock& kind) {
  // Writing nothing still counts as success here; only a failed Flush returns false, which makes
  // the caller give up the whole export.
  if (format != kExportPlainText) return true;
  if (!RunExportOptionsDialog()) return true;
  // Built after the dialog has closed, so that it takes the separator as the dialog left it.
  TExportText out(settings::App().info.EXPORTSEPARATOR, &file);
  out.Marker();
  out.Key("CREATOR", LibraryString(ids::kStrCreator));
  out.DateAndTime(ReadExportClock());
  out.Key("TYPE", "2DCURVE");
  kind.termLines(out);
  const settings::VIEWRANGE& xy = settings.RANGES.XY;
  out.Key("XRANGE", TExportText::Range(xy.XMin, xy.XMax));
  out.Key("YRANGE", TExportText::Range(xy.YMin, xy.YMax));
  // The one optional part: termLines and table are called unchecked, and an empty std::function
  // there would throw.
  if (kind.rangeKeys) kind.rangeKeys(out);
  out.Key("VALUECOUNT", FormatFixed(settings.OPTIONS.VALUES, 0));
  out.Key("SEPARATOR", std::string(1, out.GetSeparator()));
  out.Marker();
  kind.table(out);
  if (!out.Flush()) return false;
  // Ends the block only once its text has reached the file.
  file.EndBlock();
  return true;
}

// The head list sets the number of rows, so the other lists must hold samples at the same indexes.
// A null head still gets the column line, with " x" alone.
void ExportListTable(TExportText& out, TVALUELIST* head,
                     const std::function<std::string(const TVALUELIST&)>& columnName) {
  std::vector<std::string> names{" x"};
  std::vector<TVALUELIST*> lists;
  for (TVALUELIST* l = head; l != nullptr; l = l->GETNEXTLIST()) {
    l->SETINDEX(0);
    names.push_back(columnName(*l));
    lists.push_back(l);
  }
  out.Columns(names);
  if (head == nullptr) return;
  std::vector<double> row(lists.size() + 1);
  for (std::uint32_t i = 0; i < head->GETCOUNT(); ++i) {
    head->GETXAT(i, row[0]);
    for (std::size_t k = 0; k < lists.size(); ++k) {
      // Cleared first, so that a read that stores nothing leaves 0 and not the value of the
      // previous row. With two lists a row is x, y1, y2.
      row[k + 1] = 0.0;
      lists[k]->GETYAT(i, row[k + 1]);
      // Keeps each cursor, set to 0 above, in step with i.
      lists[k]->NEXT();
    }
    out.DataLine(row.data(), row.size());
  }
}

}  // namespace vantrel::curves
