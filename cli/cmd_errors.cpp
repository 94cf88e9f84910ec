// vantrel-cli errors: the error list of a curve of any kind. Prints the
// dialog's title ("2 errors"), then its lines.
#include <iostream>

#include "cli/cmd_curves_shared.h"

namespace vantrel::cli {
namespace {

Subcommand MakeErrors() {
  Subcommand c;
  c.name = "errors";
  c.usage = std::string("errors ") + kCommonOptionsUsage + " " + kCurveUsage +
            "\n  lists the samples whose evaluation failed, with the reason";
  c.run = [c](const std::vector<std::string>& args) {
    CurveRun run;
    std::vector<std::string> rest;
    const int started = run.Start(c, args, rest);
    if (started != kExitOk) return started;
    std::string kind;
    std::vector<std::string> terms, unused;
    const std::string problem = ParseCurveArgument(rest, kind, terms, unused);
    if (!problem.empty()) return UsageError(c, problem);
    if (!unused.empty()) return UsageError(c, "unexpected argument " + unused.front());
    std::unique_ptr<curves::TCURVE> curve = run.MakeCurve(kind, terms);
    if (curve == nullptr) return kExitReported;
    curve->SHOWERRORS();
    if (!run.Dialogs().empty()) {
      const auto& shown = run.Dialogs().back();
      std::cout << shown.title << "\n";
      for (const std::string& line : CurveRun::ListLines(shown)) std::cout << line << "\n";
    }
    return run.ExitCode();
  };
  return c;
}

const SubcommandRegistration kErrors(MakeErrors());

}  // namespace
}  // namespace vantrel::cli
