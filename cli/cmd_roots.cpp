// vantrel-cli roots | turning | saddle: the point searches of a function
// curve. Prints the result dialog's title ("3 roots"), then its lines.
#include <iostream>

#include "cli/cmd_curves_shared.h"
#include "curves/func_curve.h"

namespace vantrel::cli {
namespace {

int RunSearch(const Subcommand& command, const std::vector<std::string>& args,
              void (curves::TFUNCCURVE::*search)()) {
  CurveRun run;
  std::vector<std::string> rest;
  const int started = run.Start(command, args, rest);
  if (started != kExitOk) return started;
  std::vector<std::string> terms;
  for (const std::string& a : rest) {
    if (a.size() > 2 && a.compare(0, 2, "--") == 0) return UsageError(command, "unknown option " + a);
    terms.push_back(a);
  }
  if (terms.size() != 1) return UsageError(command, terms.empty() ? "TERM is missing" : "only one TERM is allowed");

  std::unique_ptr<curves::TCURVE> curve = run.MakeCurve("--function", terms);
  if (curve == nullptr) return kExitReported;
  (static_cast<curves::TFUNCCURVE&>(*curve).*search)();
  if (!run.Dialogs().empty()) {
    const auto& shown = run.Dialogs().back();
    std::cout << shown.title << "\n";
    for (const std::string& line : CurveRun::ListLines(shown)) std::cout << line << "\n";
  }
  return run.ExitCode();
}

Subcommand Search(const char* name, const char* what, void (curves::TFUNCCURVE::*search)()) {
  Subcommand c;
  c.name = name;
  c.usage = std::string(name) + " " + kCommonOptionsUsage + " TERM\n  " + what +
            " of f(x) = TERM over the x range; exit 1 when the program reported an error";
  c.run = [c, search](const std::vector<std::string>& args) mutable { return RunSearch(c, args, search); };
  return c;
}

const SubcommandRegistration kRoots(Search("roots", "roots", &curves::TFUNCCURVE::SHOWROOTS));
const SubcommandRegistration kTurning(Search("turning", "turning points", &curves::TFUNCCURVE::SHOWTURNINGPOINTS));
const SubcommandRegistration kSaddle(Search("saddle", "saddle points", &curves::TFUNCCURVE::SHOWSADDLEPOINTS));

}  // namespace
}  // namespace vantrel::cli
