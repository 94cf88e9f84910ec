// vantrel-cli integral: the integral of a function curve over the x range,
// printed as the dialog shows it: lower bound, upper bound, value.
#include <iostream>

#include "cli/cmd_curves_shared.h"
#include "curves/curve_strings.h"
#include "curves/func_curve.h"

namespace vantrel::cli {
namespace {

Subcommand MakeIntegral() {
  Subcommand c;
  c.name = "integral";
  c.usage = std::string("integral ") + kCommonOptionsUsage +
            " TERM\n  prints 'LOWER UPPER VALUE' of the integral of f(x) = TERM over the x range";
  c.run = [c](const std::vector<std::string>& args) {
    CurveRun run;
    std::vector<std::string> rest;
    const int started = run.Start(c, args, rest);
    if (started != kExitOk) return started;
    std::vector<std::string> terms;
    for (const std::string& a : rest) {
      if (a.size() > 2 && a.compare(0, 2, "--") == 0) return UsageError(c, "unknown option " + a);
      terms.push_back(a);
    }
    if (terms.size() != 1) return UsageError(c, terms.empty() ? "TERM is missing" : "only one TERM is allowed");
    std::unique_ptr<curves::TCURVE> curve = run.MakeCurve("--function", terms);
    if (curve == nullptr) return kExitReported;
    static_cast<curves::TFUNCCURVE&>(*curve).SHOWINTEGRAL();
    if (!run.Dialogs().empty()) {
      const auto& shown = run.Dialogs().back();
      std::cout << CurveRun::FieldText(shown, curves::kCtlLowerBound) << " "
                << CurveRun::FieldText(shown, curves::kCtlUpperBound) << " "
                << CurveRun::FieldText(shown, curves::kCtlIntegralValue) << "\n";
    }
    return run.ExitCode();
  };
  return c;
}

const SubcommandRegistration kIntegral(MakeIntegral());

}  // namespace
}  // namespace vantrel::cli
