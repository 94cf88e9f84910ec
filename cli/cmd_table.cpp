// vantrel-cli table: the samples of a curve as a table of values: x (or t,
// phi) and the value of each list of the curve (f and its derivatives, the
// members of a family, the points of a parameter or polar curve). A sample
// whose evaluation failed is named by its error, never printed as a number.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

#include "cli/cmd_curves_shared.h"
#include "cli/curve_json.h"
#include "cli/json_output.h"
#include "cli/report_text.h"
#include "common/number_format.h"
#include "curves/failed_samples.h"
#include "curves/sampling.h"

namespace vantrel::cli {
namespace {

struct Cell {
  double value = 0.0;
  const curves::TFAILEDSAMPLE* failure = nullptr;  // set when the sample failed
};

struct Table {
  std::vector<std::string> columns;  // the first is the variable
  std::vector<std::vector<Cell>> rows;
  std::vector<curves::TFAILUREBLOCK> failures;  // the cells point into these
};

// The explanation of each failed sample of a list by its index.
std::map<std::uint32_t, const curves::TFAILEDSAMPLE*> FailuresOf(const std::vector<curves::TFAILUREBLOCK>& blocks,
                                                                 const std::string& list) {
  std::map<std::uint32_t, const curves::TFAILEDSAMPLE*> byIndex;
  for (const curves::TFAILUREBLOCK& block : blocks)
    if (block.list == list)
      for (const curves::TFAILEDSAMPLE& sample : block.samples) byIndex[sample.index] = &sample;
  return byIndex;
}

// Function and family curves: x of the head list, then every list's y.
void ListColumns(curves::TCURVE& curve, bool family, Table& table) {
  table.columns.push_back("x");
  std::vector<const curves::TVALUELIST*> lists = curve.Lists();
  std::vector<std::map<std::uint32_t, const curves::TFAILEDSAMPLE*>> failed;
  for (const curves::TVALUELIST* list : lists) {
    table.columns.push_back(family ? list->GETNAME() + "(x,t = " + FormatShortest(list->GETT()) + ")"
                                   : list->GETNAME() + "(x)");
    failed.push_back(FailuresOf(table.failures, list->GETNAME()));
  }
  if (lists.empty()) return;
  for (std::uint32_t i = 0; i < lists.front()->GETCOUNT(); ++i) {
    std::vector<Cell> row{{lists.front()->XData()[i], nullptr}};
    for (std::size_t k = 0; k < lists.size(); ++k) {
      const auto found = failed[k].find(i);
      row.push_back({lists[k]->YData()[i], found == failed[k].end() ? nullptr : found->second});
    }
    table.rows.push_back(std::move(row));
  }
}

// Parameter and polar curves: the parameter as the sampling reached it (a
// running sum), x and y of the point. A failure fails the point; x(t) keeps
// its value when only y(t) failed.
void PointColumns(curves::TCURVE& curve, const std::string& variable, double min, double max, Table& table) {
  table.columns = {variable, variable == "t" ? "x(t)" : "x", variable == "t" ? "y(t)" : "y"};
  const curves::TVALUELIST* list = curve.GetListHead();
  if (list == nullptr) return;
  std::map<std::uint32_t, const curves::TFAILEDSAMPLE*> failed;
  for (const curves::TFAILUREBLOCK& block : table.failures)
    for (const curves::TFAILEDSAMPLE& sample : block.samples) failed[sample.index] = &sample;
  const double step = curves::PeriodStep(min, max, list->GETCOUNT());
  double v = min;
  for (std::uint32_t i = 0; i < list->GETCOUNT(); ++i, v += step) {
    const auto found = failed.find(i);
    const curves::TFAILEDSAMPLE* failure = found == failed.end() ? nullptr : found->second;
    const bool onlyY = failure != nullptr && failure->function == "y";
    table.rows.push_back({{v, nullptr}, {list->XData()[i], onlyY ? nullptr : failure}, {list->YData()[i], failure}});
  }
}

Table MakeTable(curves::TCURVE& curve, std::uint16_t kind, const settings::TSETTINGS& s) {
  Table table;
  table.failures = curves::FailedSamples(curve);
  if (kind == curves::kKindFunction || kind == curves::kKindFamily) {
    ListColumns(curve, kind == curves::kKindFamily, table);
  } else if (kind == curves::kKindParameter) {
    PointColumns(curve, "t", s.RANGES.PARAM.TMIN, s.RANGES.PARAM.TMAX, table);
  } else {
    PointColumns(curve, "phi", s.RANGES.POLAR.PHIMIN, s.RANGES.POLAR.PHIMAX, table);
  }
  return table;
}

// --step S: the number of values that gives this spacing from the range's
// minimum; a range that is no whole number of steps ends at the last step
// inside it. Function curves put their last sample on the maximum, the
// others one step short of it. Returns "" or the problem.
std::string ApplyStep(const std::string& text, std::uint16_t kind, settings::TSETTINGS& s) {
  const std::optional<double> step = ParseDouble(text);
  if (!step || !std::isfinite(*step) || !(*step > 0)) return "--step takes a number greater than zero";
  const bool lastOnMaximum = kind == curves::kKindFunction || kind == curves::kKindFamily;
  const bool param = kind == curves::kKindParameter, polar = kind == curves::kKindPolar;
  double& min = param ? s.RANGES.PARAM.TMIN : polar ? s.RANGES.POLAR.PHIMIN : s.RANGES.XY.XMin;
  double& max = param ? s.RANGES.PARAM.TMAX : polar ? s.RANGES.POLAR.PHIMAX : s.RANGES.XY.XMax;
  const double steps = std::floor((max - min) / *step + 1e-9);
  const double n = steps + (lastOnMaximum ? 1 : 0);
  if (!(n >= settings::TOPTIONS::kMinValues && n <= settings::TOPTIONS::kMaxValues))
    return "--step " + text + " gives " + FormatShortest(n) + " values; the number of values must be from " +
           std::to_string(settings::TOPTIONS::kMinValues) + " to " + std::to_string(settings::TOPTIONS::kMaxValues);
  s.OPTIONS.VALUES = static_cast<std::uint32_t>(n);
  max = min + steps * *step;
  return {};
}

// A column is 15 characters wide. The variable's column shows as many
// decimals as its rows need to differ; a value shows its digits in
// scientific notation where seven decimals would lose them all or fixed
// point is too wide (exp(700)).
constexpr int kColumnWidth = 15;

std::string CellText(const Cell& cell, const ReportText& t, int decimals, int significant) {
  if (cell.failure != nullptr) return std::string(t.error) + " " + std::to_string(cell.failure->code);
  return FormatAtMost(cell.value, decimals, kColumnWidth, significant);
}

int VariableDecimals(const Table& table) {
  std::vector<double> variable;
  variable.reserve(table.rows.size());
  for (const auto& row : table.rows)
    if (!row.empty() && row[0].failure == nullptr) variable.push_back(row[0].value);
  return DistinctDecimals(variable.data(), variable.size(), 7, 17);
}

// What stands in front of the (first) term in the head of the table.
const char* TermLabel(std::uint16_t kind) {
  switch (kind) {
    case curves::kKindFunction: return "f(x) = ";
    case curves::kKindFamily: return "f(x,t) = ";
    case curves::kKindParameter: return "x(t) = ";
    default: return "r(phi) = ";
  }
}

void PrintText(const CurveArgument& curve, const Table& table, const ReportText& t) {
  std::cout << TermLabel(curve.kind) << curve.terms[0] << "\n";
  if (curve.kind == curves::kKindParameter) std::cout << "y(t) = " << curve.terms[1] << "\n";
  const auto padded = [](const std::string& text) { return AlignRight(text, kColumnWidth); };
  const int variableDecimals = VariableDecimals(table);
  std::string line;
  for (const std::string& column : table.columns) line += (line.empty() ? "" : " ") + padded(column);
  std::cout << line << "\n";
  for (const auto& row : table.rows) {
    line.clear();
    for (std::size_t k = 0; k < row.size(); ++k)
      line += (line.empty() ? "" : " ") +
              padded(k == 0 ? CellText(row[k], t, variableDecimals, 0) : CellText(row[k], t, 7, 1));
    std::cout << line << "\n";
  }
  // Each reason once, in the order met.
  std::vector<std::string> reasons;
  std::uint32_t failed = 0;
  for (const curves::TFAILUREBLOCK& block : table.failures) {
    for (const curves::TFAILEDSAMPLE& sample : block.samples) {
      ++failed;
      if (std::find(reasons.begin(), reasons.end(), sample.explanation) == reasons.end())
        reasons.push_back(sample.explanation);
    }
  }
  std::cout << "\n" << failed << " " << t.failedSamples << "\n";
  for (const std::string& reason : reasons) std::cout << reason << "\n";
}

void PrintTableJson(const CurveArgument& curve, const Table& table, const settings::TSETTINGS& s) {
  Json document = CurveHead("table", curve, s);
  document["columns"] = table.columns;
  Json rows = Json::array();
  Json failures = Json::array();
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    Json row = Json::array();
    for (std::size_t k = 0; k < table.rows[i].size(); ++k) {
      const Cell& cell = table.rows[i][k];
      row.push_back(cell.failure == nullptr ? Number(cell.value) : Json(nullptr));
      if (cell.failure != nullptr)
        failures.push_back({{"row", i},
                            {"column", table.columns[k]},
                            {"code", cell.failure->code},
                            {"message", cell.failure->explanation}});
    }
    rows.push_back(std::move(row));
  }
  document["rows"] = std::move(rows);
  document["failures"] = std::move(failures);
  PrintJson(document);
}

int RunTable(const Subcommand& c, const std::vector<std::string>& args) {
  CurveRun run(c);
  CurveOptions curveOptions(run.Line());
  bool json = false;
  std::string step;
  run.Line().AddJson(json);
  run.Line()
      .App()
      .add_option("--step", step, "spacing of the rows (instead of --values)")
      ->type_name("S")
      ->excludes("--values");
  if (const auto ended = run.Start(args)) return *ended;
  CurveArgument argument;
  std::string problem = curveOptions.Curve(run.Line().App(), argument);
  if (problem.empty() && run.Line().Given("--step")) problem = ApplyStep(step, argument.kind, run.Options().settings);
  if (!problem.empty()) return run.Line().UsageProblem(problem);
  std::unique_ptr<curves::TCURVE> curve = run.MakeCurve(argument);
  if (curve == nullptr) return kExitReported;
  const Table table = MakeTable(*curve, argument.kind, run.Options().settings);
  if (json) {
    PrintTableJson(argument, table, run.Options().settings);
  } else {
    PrintText(argument, table, ReportTexts(run.Options().appInfo));
  }
  return run.ExitCode();
}

Subcommand MakeTableCommand() {
  Subcommand c;
  c.name = "table";
  c.usage = std::string("table ") + kCommonOptionsUsage + " [--step S | --values N] [--json] " + CurveUsage();
  c.summary =
      "the samples of the curve as a table: x (t, phi) and the values of the curve and of the\n"
      "derivatives --derivatives names; a failed sample shows its error, not a number";
  c.run = [c](const std::vector<std::string>& args) { return RunTable(c, args); };
  return c;
}

const SubcommandRegistration kTable(MakeTableCommand());

}  // namespace
}  // namespace vantrel::cli
