// vantrel-cli integral: the integral of a function curve over the x range,
// printed as the dialog shows it: lower bound, upper bound, value (or why
// there is none); with --json the same numbers at full precision. An
// integral that does not exist is reported: the reason also goes to stderr
// and the exit status is 1.
#include <iostream>
#include <vector>

#include "cli/function_run.h"
#include "cli/integral_json.h"
#include "cli/report_text.h"
#include "curves/integral_text.h"

namespace vantrel::cli {
namespace {

int RunIntegral(const Subcommand& c, const std::vector<std::string>& args) {
  FunctionRun run(c, {"TERM"});
  if (const auto ended = run.Start(args)) return *ended;
  std::unique_ptr<curves::TFUNCCURVE> curve = run.MakeFunction(run.Terms().front());
  if (curve == nullptr) return kExitReported;
  const std::optional<curves::TIntegralResult> integral = curves::Integral(*curve);
  if (!integral) return run.Run().ExitCode();
  const settings::VIEWRANGE& xy = run.Run().Options().settings.RANGES.XY;
  const std::vector<std::string> bounds = curves::IntegralBoundTexts(xy.XMin, xy.XMax);
  const std::string& lower = bounds[0];
  const std::string& upper = bounds[1];
  const std::string value = curves::IntegralValueText(*integral);
  if (run.Json()) {
    Json document = run.Head();
    AddIntegralJson(document, integral);
    PrintJson(document);
  } else {
    std::cout << lower << " " << upper << " " << value << "\n";
  }
  if (integral->Exists()) return run.Run().ExitCode();
  const ReportText& t = ReportTexts(run.Run().Options().appInfo);
  ReportError(std::string(t.integralFrom) + " " + lower + " " + t.integralTo + " " + upper + ": " + value);
  return kExitReported;
}

Subcommand MakeIntegral() {
  Subcommand c;
  c.name = "integral";
  c.usage = std::string("integral ") + CommonOptionsUsage() + " [--json] TERM";
  c.summary =
      "prints 'LOWER UPPER VALUE' of the integral of f(x) = TERM over the x range,\n"
      "or 'LOWER UPPER' and why it does not exist (exit status 1)";
  c.run = [c](const std::vector<std::string>& args) { return RunIntegral(c, args); };
  return c;
}

const SubcommandRegistration kIntegral(MakeIntegral());

}  // namespace
}  // namespace vantrel::cli
