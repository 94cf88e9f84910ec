// What the subcommands on functions f(x) = TERM share (roots, turning,
// saddle, integral, analyze, intersect): the common options, the TERM
// arguments, --json, and the points of a search with their function values.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cmd_curves_shared.h"
#include "cli/json_output.h"
#include "curves/func_curve.h"
#include "curves/function_analysis.h"
#include "curves/point_list.h"

namespace vantrel::cli {

class FunctionRun {
 public:
  // `termNames` names the TERM arguments the subcommand takes ("TERM" or
  // "TERM1 TERM2").
  FunctionRun(const Subcommand& command, std::vector<std::string> termNames);

  CurveRun& Run() { return run_; }
  const CurveRun& Run() const { return run_; }
  CommandLine& Line() { return run_.Line(); }
  // None: go on; otherwise the exit code to end with.
  std::optional<int> Start(const std::vector<std::string>& args);

  const std::vector<std::string>& Terms() const { return terms_; }
  bool Json() const { return json_; }
  // The function curve of a term; null after the program's message.
  std::unique_ptr<curves::TFUNCCURVE> MakeFunction(const std::string& term);

  // The term(s), the x range and the number of values, as every JSON
  // document of these subcommands starts.
  cli::Json Head() const;

 private:
  CurveRun run_;
  std::vector<std::string> termNames_;
  std::vector<std::string> terms_;
  bool json_ = false;
};

// A point of a search with f(x), evaluated as the result list shows it;
// `valid` is false when f could not be evaluated there.
struct FoundPoint {
  double x = 0.0;
  double y = 0.0;
  bool valid = true;
  curves::TZERO zero;  // what the search proved of the point
};
std::vector<FoundPoint> WithValues(engine::THandle f, const curves::TPOINTLIST* points);
// [{"x": ..., "y": ..., "enclosure": [lo, hi], "proven": ..., "found_as": ...}, ...]
cli::Json PointsJson(const std::vector<FoundPoint>& points);
// Stretches of a search (undecided, or where the function is 0 throughout):
// [[from, to], ...].
cli::Json UndecidedJson(const std::vector<curves::TSTRETCH>& stretches);

}  // namespace vantrel::cli
