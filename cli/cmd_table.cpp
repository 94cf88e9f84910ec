// vantrel-cli table: the samples of a curve as a table of values: x (or t,
// phi) and the value of each list of the curve (f and its derivatives, the
// members of a family, the points of a parameter or polar curve). A sample
// whose evaluation failed is named by its error, never printed as a number.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

#include "cli/cmd_curves_shared.h"
#include "cli/curve_json.h"
#include "cli/json_output.h"
#include "cli/report_text.h"
#include "common/number_format.h"
#include "curves/curve_factory.h"
#include "curves/failed_samples.h"
#include "curves/sampling.h"

namespace vantrel::cli {
namespace {

struct Cell {
  double value = 0.0;
  std::optional<curves::TFAILEDSAMPLE> failure;  // set when the sample failed
};

// The rows of a curve's table, made one at a time from the value lists, so
// that a table of any size is printed without being held whole.
class TableRows {
 public:
  explicit TableRows(curves::TCURVE& curve) : curve_(curve), columns_(curve.TableColumns()) {
    const std::optional<std::pair<double, double>> period = curve.ParameterRange();
    if (!period) {
      lists_ = curve.Lists();
      count_ = lists_.empty() ? 0 : lists_.front()->GETCOUNT();
      return;
    }
    point_ = curve.GetListHead();
    if (point_ == nullptr) return;
    count_ = point_->GETCOUNT();
    // The parameter as the sampling reached it (a running sum).
    const double step = curves::PeriodStep(period->first, period->second, count_);
    parameter_.reserve(count_);
    double v = period->first;
    for (std::uint32_t i = 0; i < count_; ++i, v += step) parameter_.push_back(v);
  }

  const std::vector<std::string>& Columns() const { return columns_; }
  std::uint32_t Count() const { return count_; }

  // Row i; returns the number of failed samples in it. A failure of a
  // parameter or polar point fails the point; x(t) keeps its value when
  // only y(t) failed.
  std::uint32_t Row(std::uint32_t i, std::vector<Cell>& row) const {
    row.clear();
    std::uint32_t failed = 0;
    if (point_ == nullptr) {
      row.push_back({lists_.front()->XData()[i], std::nullopt});
      for (const curves::TVALUELIST* list : lists_) {
        Cell cell{list->YData()[i], std::nullopt};
        if (list->RCData()[i] != 0) {
          cell.failure = curves::ExplainFailedSample(curve_, *list, i, list->XData()[i]);
          ++failed;
        }
        row.push_back(std::move(cell));
      }
      return failed;
    }
    const double v = parameter_[i];
    row.push_back({v, std::nullopt});
    row.push_back({point_->XData()[i], std::nullopt});
    row.push_back({point_->YData()[i], std::nullopt});
    if (point_->RCData()[i] != 0) {
      curves::TFAILEDSAMPLE failure = curves::ExplainFailedSample(curve_, *point_, i, v);
      if (failure.function != "y") row[1].failure = failure;
      row[2].failure = std::move(failure);
      ++failed;
    }
    return failed;
  }

  // The variable of every row, for the decimals of its column.
  std::vector<double> Variable() const {
    if (point_ != nullptr) return parameter_;
    if (lists_.empty()) return {};
    return std::vector<double>(lists_.front()->XData(), lists_.front()->XData() + count_);
  }

 private:
  curves::TCURVE& curve_;
  std::vector<std::string> columns_;
  std::vector<const curves::TVALUELIST*> lists_;  // function and family curves
  const curves::TVALUELIST* point_ = nullptr;     // parameter and polar curves
  std::vector<double> parameter_;
  std::uint32_t count_ = 0;
};

// --step S: the number of values that gives this spacing from the range's
// minimum; a range that is no whole number of steps ends at the last step
// inside it. Function curves put their last sample on the maximum, the
// others one step short of it. Returns "" or the problem.
std::string ApplyStep(const std::string& text, std::uint16_t kind, settings::TSETTINGS& s) {
  const std::optional<double> step = FiniteNumber(text);
  if (!step || !(*step > 0)) return "--step takes a number greater than zero";
  const curves::TSampledRange range = curves::SampledRange(kind, s.RANGES);
  double& min = range.min;
  double& max = range.max;
  const double steps = std::floor((max - min) / *step + 1e-9);
  const double n = steps + (range.lastOnMaximum ? 1 : 0);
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
  if (cell.failure) return std::string(t.error) + " " + std::to_string(cell.failure->code);
  return FormatAtMost(cell.value, decimals, kColumnWidth, significant);
}

int VariableDecimals(const TableRows& rows) {
  const std::vector<double> variable = rows.Variable();
  return DistinctDecimals(variable.data(), variable.size(), 7, 17);
}

void PrintText(const CurveArgument& curve, const TableRows& rows, const ReportText& t) {
  const std::vector<std::string>& labels = CurveTermLabels(curve.kind);
  for (std::size_t k = 0; k < labels.size() && k < curve.terms.size(); ++k)
    std::cout << labels[k] << curve.terms[k] << "\n";
  const auto padded = [](const std::string& text) { return AlignRight(text, kColumnWidth); };
  const int variableDecimals = VariableDecimals(rows);
  std::string line;
  for (const std::string& column : rows.Columns()) line += (line.empty() ? "" : " ") + padded(column);
  std::cout << line << "\n";
  // Each reason once, in the order met.
  std::vector<std::string> reasons;
  std::uint64_t failed = 0;
  std::vector<Cell> row;
  for (std::uint32_t i = 0; i < rows.Count(); ++i) {
    failed += rows.Row(i, row);
    line.clear();
    for (std::size_t k = 0; k < row.size(); ++k) {
      line += (line.empty() ? "" : " ") +
              padded(k == 0 ? CellText(row[k], t, variableDecimals, 0) : CellText(row[k], t, 7, 1));
      if (row[k].failure && std::find(reasons.begin(), reasons.end(), row[k].failure->explanation) == reasons.end())
        reasons.push_back(row[k].failure->explanation);
    }
    std::cout << line << "\n";
  }
  std::cout << "\n" << failed << " " << t.failedSamples << "\n";
  for (const std::string& reason : reasons) std::cout << reason << "\n";
}

// The rows first, then the failures, each written as it is made.
void PrintTableJson(const CurveArgument& curve, const TableRows& rows, const settings::TSETTINGS& s) {
  JsonStreamWriter out;
  out.Members(CurveHead("table", curve, s));
  out.Member("columns", rows.Columns());
  std::vector<Cell> row;
  out.BeginArray("rows");
  for (std::uint32_t i = 0; i < rows.Count(); ++i) {
    rows.Row(i, row);
    Json values = Json::array();
    for (const Cell& cell : row) values.push_back(cell.failure ? Json(nullptr) : Number(cell.value));
    out.Element(values);
  }
  out.EndArray();
  out.BeginArray("failures");
  for (std::uint32_t i = 0; i < rows.Count(); ++i) {
    if (rows.Row(i, row) == 0) continue;
    for (std::size_t k = 0; k < row.size(); ++k)
      if (row[k].failure)
        out.Element({{"row", i},
                     {"column", rows.Columns()[k]},
                     {"code", row[k].failure->code},
                     {"message", row[k].failure->explanation}});
  }
  out.EndArray();
  out.End();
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
  const TableRows rows(*curve);
  if (json) {
    // A curve that could not be made whole (out of memory) has no result.
    if (run.ExitCode() != kExitOk) return run.ExitCode();
    PrintTableJson(argument, rows, run.Options().settings);
  } else {
    PrintText(argument, rows, ReportTexts(run.Options().appInfo));
  }
  return run.ExitCode();
}

Subcommand MakeTableCommand() {
  Subcommand c;
  c.name = "table";
  c.usage = std::string("table ") + CommonOptionsUsage() + " [--step S | --values N] [--json] " + CurveUsage();
  c.summary =
      "the samples of the curve as a table: x (t, phi) and the values of the curve and of the\n"
      "derivatives --derivatives names; a failed sample shows its error, not a number";
  c.run = [c](const std::vector<std::string>& args) { return RunTable(c, args); };
  return c;
}

const SubcommandRegistration kTable(MakeTableCommand());

}  // namespace
}  // namespace vantrel::cli
