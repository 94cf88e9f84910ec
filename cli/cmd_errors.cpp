// vantrel-cli errors: the error list of a curve of any kind. Prints the
// dialog's title ("2 errors"), then its lines; with --json every failed
// sample with its position at full precision.
#include <iostream>

#include "cli/cmd_curves_shared.h"
#include "cli/curve_json.h"
#include "cli/json_output.h"
#include "curves/failed_samples.h"

namespace vantrel::cli {
namespace {

// Reports the failed samples of one curve by two routes that share the set-up. The options are
// bound to the run's command line first, Start then parses it, and only afterwards are the curve
// argument read and the curve built. With --json the samples come straight from FailedSamples;
// otherwise SHOWERRORS runs and the dialog it leaves in the run is printed. Both routes take their
// exit code from the run.
int RunErrors(const Subcommand& c, const std::vector<std::string>& args) {
  CurveRun run(c);
  CurveOptions curveOptions(run.Line());
  bool json = false;
  run.Line().AddJson(json);
  if (const auto ended = run.Start(args)) return *ended;
  CurveArgument argument;
  if (const std::string problem = curveOptions.Curve(run.Line().App(), argument); !problem.empty())
    return run.Line().UsageProblem(problem);
  std::unique_ptr<curves::TCURVE> curve = run.MakeCurve(argument);
  if (curve == nullptr) return kExitReported;
  if (json) {
    Json document = CurveHead(c.name, argument, run.Options().settings);
    Json errors = Json::array();
    // Counts across all blocks: blocks of 2 and 3 samples are numbered 1 to 5.
    std::uint32_t number = 0;
    for (const curves::TFAILUREBLOCK& block : curves::FailedSamples(*curve)) {
      for (const curves::TFAILEDSAMPLE& sample : block.samples) {
        Json entry{{"number", ++number}, {"function", sample.function}};
        if (block.t) entry["t"] = Number(*block.t);
        // The key is the sample's own variable name, so it can differ between entries.
        entry[sample.variable] = Number(sample.at);
        entry["code"] = sample.code;
        entry["message"] = sample.explanation;
        errors.push_back(std::move(entry));
      }
    }
    document["errors"] = std::move(errors);
    PrintJson(document);
    return run.ExitCode();
  }
  curve->SHOWERRORS();
  if (!run.Dialogs().empty()) {
    const auto& shown = run.Dialogs().back();
    std::cout << shown.title << "\n";
    for (const std::string& line : CurveRun::ListLines(shown)) std::cout << line << "\n";
  }
  return run.ExitCode();
}

Subcommand MakeErrors() {
  Subcommand c;
  c.name = "errors";
  c.usage = std::string("errors ") + kCommonOptionsUsage + " [--json] " + CurveUsage();
  c.summary = "lists the samples whose evaluation failed, with the reason";
  // Captures a copy, because the local c is gone when the command runs.
  c.run = [c](const std::vector<std::string>& args) { return RunErrors(c, args); };
  return c;
}

const SubcommandRegistration kErrors(MakeErrors());

}  // namespace
}  // namespace vantrel::cli
