// EXPORT of the four kinds: the header every block shares, the kind's own
// comments, terms, ranges and columns, and one data line per sample.
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "common/number_format.h"
#include "curves/curve_environment.h"
#include "curves/curve_strings.h"
#include "curves/export_file.h"
#include "curves/export_options_dialog.h"
#include "curves/export_text.h"
#include "curves/family_curve.h"
#include "curves/func_curve.h"
#include "curves/param_curve.h"
#include "curves/polar_curve.h"

namespace vantrel::curves {
namespace {

struct TKindBlock {
  std::function<void(TExportText&)> termLines;  // comments and term keys
  std::function<void(TExportText&)> rangeKeys;  // after XRANGE and YRANGE
  std::function<void(TExportText&)> table;      // column line and data lines
};

bool WriteBlock(const settings::TSETTINGS& settings, std::uint16_t format, TExportFile& file, const TKindBlock& kind) {
  if (format != kExportPlainText) return true;
  if (!RunExportOptionsDialog()) return true;
  TExportText out(settings::App().info.EXPORTSEPARATOR, &file);
  out.Marker();
  out.Key("CREATOR", LibraryString(kStrCreator));
  out.DateAndTime(ReadExportClock());
  out.Key("TYPE", "2DCURVE");
  kind.termLines(out);
  const settings::VIEWRANGE& xy = settings.RANGES.XY;
  out.Key("XRANGE", TExportText::Range(xy.XMin, xy.XMax));
  out.Key("YRANGE", TExportText::Range(xy.YMin, xy.YMax));
  if (kind.rangeKeys) kind.rangeKeys(out);
  out.Key("VALUECOUNT", FormatFixed(settings.OPTIONS.VALUES, 0));
  out.Key("SEPARATOR", std::string(1, out.GetSeparator()));
  out.Marker();
  kind.table(out);
  if (!out.Flush()) return false;
  file.EndBlock();
  return true;
}

// Columns and data of the function and family curves: x of the head list,
// then the y of every list at the same sample.
void ListTable(TExportText& out, TVALUELIST* head, const std::function<std::string(const TVALUELIST&)>& columnName) {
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
      row[k + 1] = 0.0;
      lists[k]->GETYAT(i, row[k + 1]);
      lists[k]->NEXT();
    }
    out.DataLine(row.data(), row.size());
  }
}

}  // namespace

bool TFUNCCURVE::EXPORT(std::uint16_t format, TExportFile& file) {
  TKindBlock kind;
  kind.termLines = [&](TExportText& out) {
    out.Comment(" f: x |---> f(x)");
    out.Comment(" f(x) = " + TERM);
    out.Key("TERM", TERM);
  };
  kind.table = [&](TExportText& out) {
    ListTable(out, GetListHead(), [](const TVALUELIST& l) { return l.GETNAME() + "(x)"; });
  };
  return WriteBlock(Settings(), format, file, kind);
}

bool TFAMILYCURVE::EXPORT(std::uint16_t format, TExportFile& file) {
  const settings::TFAMILYRANGE& family = Settings().RANGES.FAMILY;
  TKindBlock kind;
  kind.termLines = [&](TExportText& out) {
    out.Comment(" f: x |---> f(x,t)");
    out.Comment(" f(x,t) = " + TERM);
    out.Key("TERM", TERM);
  };
  kind.rangeKeys = [&](TExportText& out) {
    out.Key("FAMILYTRANGE", TExportText::Range(family.TMIN, family.TMAX));
    out.Key("FAMILYTSTEPWIDTH", TExportText::Real(family.TSTEP));
  };
  kind.table = [&](TExportText& out) {
    ListTable(out, GetListHead(),
              [](const TVALUELIST& l) { return l.GETNAME() + "(x,t = " + TExportText::Real(l.GETT()) + ")"; });
  };
  return WriteBlock(Settings(), format, file, kind);
}

bool TPARAMCURVE::EXPORT(std::uint16_t format, TExportFile& file) {
  const settings::TPARAMRANGE& range = Settings().RANGES.PARAM;
  TKindBlock kind;
  kind.termLines = [&](TExportText& out) {
    out.Comment(" x: t |---> x(t)");
    out.Comment(" x(t) = " + TERMX);
    out.Comment(" y: t |---> y(t)");
    out.Comment(" y(t) = " + TERMY);
    out.Key("TERMX", TERMX);
    out.Key("TERMY", TERMY);
  };
  kind.rangeKeys = [&](TExportText& out) { out.Key("PARAMTRANGE", TExportText::Range(range.TMIN, range.TMAX)); };
  kind.table = [&](TExportText& out) {
    out.Columns({" t", "x(t)", "y(t)"});
    TVALUELIST* list = GetListHead();
    if (list == nullptr) return;
    list->SETINDEX(0);
    const double n = Settings().OPTIONS.VALUES;
    for (std::uint32_t i = 1; i <= list->GETCOUNT(); ++i) {
      const double row[3] = {range.TMIN + (range.TMAX - range.TMIN) * (i - 1) / n, list->GETX(), list->GETY()};
      out.DataLine(row, 3);
      list->NEXT();
    }
  };
  return WriteBlock(Settings(), format, file, kind);
}

bool TPOLARCURVE::EXPORT(std::uint16_t format, TExportFile& file) {
  const settings::TPOLARRANGE& range = Settings().RANGES.POLAR;
  TKindBlock kind;
  kind.termLines = [&](TExportText& out) {
    out.Comment(" r: phi |---> r(phi)");
    out.Comment(" r(phi) = " + TERM);
    out.Key("TERM", TERM);
  };
  kind.rangeKeys = [&](TExportText& out) { out.Key("PHIRANGE", TExportText::Range(range.PHIMIN, range.PHIMAX)); };
  kind.table = [&](TExportText& out) {
    out.Columns({" phi", "r(phi)", "x", "y"});
    TVALUELIST* list = GetListHead();
    if (list == nullptr) return;
    list->SETINDEX(0);
    for (std::uint32_t i = 0; i < list->GETCOUNT(); ++i) {
      const double x = list->GETX();
      const double y = list->GETY();
      // The angle of the stored point as arctan(y/x), not the sampled phi.
      const double phi = y == 0 ? 0.0 : (x == 0 ? std::numbers::pi / 2 : std::atan(y / x));
      const double row[4] = {phi, std::sqrt(x * x + y * y), x, y};
      out.DataLine(row, 4);
      list->NEXT();
    }
  };
  return WriteBlock(Settings(), format, file, kind);
}

}  // namespace vantrel::curves
