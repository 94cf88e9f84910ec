// vantrel-cli integral: the integral of a function curve over the x range,
// printed as the dialog shows it: lower bound, upper bound, value; with
// --json the same numbers at full precision.
#include <iostream>

#include "cli/function_run.h"
#include "curves/curve_strings.h"

namespace vantrel::cli {
namespace {

int RunIntegral(const Subcommand& c, const std::vector<std::string>& args) {
  FunctionRun run(c, {"TERM"});
  if (const auto ended = run.Start(args)) return *ended;
  std::unique_ptr<curves::TFUNCCURVE> curve = run.MakeFunction(run.Terms().front());
  if (curve == nullptr) return kExitReported;
  if (run.Json()) {
    if (const std::optional<double> integral = curves::Integral(*curve)) {
      Json document = run.Head();
      document["integral"] = Number(*integral);
      PrintJson(document);
    }
    return run.Run().ExitCode();
  }
  curve->SHOWINTEGRAL();
  if (!run.Run().Dialogs().empty()) {
    const auto& shown = run.Run().Dialogs().back();
    std::cout << CurveRun::FieldText(shown, curves::kCtlLowerBound) << " "
              << CurveRun::FieldText(shown, curves::kCtlUpperBound) << " "
              << CurveRun::FieldText(shown, curves::kCtlIntegralValue) << "\n";
  }
  return run.Run().ExitCode();
}

Subcommand MakeIntegral() {
  Subcommand c;
  c.name = "integral";
  c.usage = std::string("integral ") + kCommonOptionsUsage + " [--json] TERM";
  c.summary = "prints 'LOWER UPPER VALUE' of the integral of f(x) = TERM over the x range";
  c.run = [c](const std::vector<std::string>& args) { return RunIntegral(c, args); };
  return c;
}

const SubcommandRegistration kIntegral(MakeIntegral());

}  // namespace
}  // namespace vantrel::cli
