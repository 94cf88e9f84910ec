// vantrel-cli roots | turning | saddle: the point searches of a function
// curve. Prints the result dialog's title ("3 roots"), then its lines; with
// --json the points with full precision.
#include <iostream>

#include "cli/function_run.h"

namespace vantrel::cli {
namespace {

using Search = std::unique_ptr<curves::TPOINTLIST> (*)(curves::TFUNCCURVE&);

// Holds two routes to the same kind of result. For text, show runs the program's own command and
// its recorded dialog is printed; for JSON, search returns the point list itself, without a
// dialog's rounded text. A new subcommand must pass a matching pair, or the two outputs would
// disagree.
int RunSearch(const Subcommand& command, const std::vector<std::string>& args, void (curves::TFUNCCURVE::*show)(),
              Search search) {
  FunctionRun run(command, {"TERM"});
  if (const auto ended = run.Start(args)) return *ended;
  std::unique_ptr<curves::TFUNCCURVE> curve = run.MakeFunction(run.Terms().front());
  if (curve == nullptr) return kExitReported;
  if (run.Json()) {
    const std::unique_ptr<curves::TPOINTLIST> points = search(*curve);
    // Without a list nothing goes to stdout, not even an empty document; the exit code then tells
    // whether a message was shown.
    if (points != nullptr) {
      Json document = run.Head();
      document["points"] = PointsJson(WithValues(curve->Handle(0), points.get()));
      document["undecided"] = UndecidedJson(points->UNDECIDED);
      document["zero_on"] = UndecidedJson(points->VANISHING);
      PrintJson(document);
    }
    return run.Run().ExitCode();
  }
  ((*curve).*show)();
  // The command may end without a dialog, and back() needs at least one. If several ran, the last
  // one holds the printed result.
  if (!run.Run().Dialogs().empty()) {
    const auto& shown = run.Run().Dialogs().back();
    std::cout << shown.title << "\n";
    for (const std::string& line : CurveRun::ListLines(shown)) std::cout << line << "\n";
  }
  return run.Run().ExitCode();
}

// Both show and search are plain pointers, so the lambda can keep copies of them for as long as
// the subcommand exists.
Subcommand MakeSearch(const char* name, const char* what, void (curves::TFUNCCURVE::*show)(), Search search) {
  Subcommand c;
  c.name = name;
  c.usage = std::string(name) + " " + CommonOptionsUsage() + " [--json] TERM";
  c.summary = std::string(what) + " of f(x) = TERM over the x range; exit 1 when the program reported an error";
  c.run = [c, show, search](const std::vector<std::string>& args) { return RunSearch(c, args, show, search); };
  return c;
}

const SubcommandRegistration kRoots(MakeSearch("roots", "roots", &curves::TFUNCCURVE::SHOWROOTS,
                                               [](curves::TFUNCCURVE& f) { return curves::FindRoots(f); }));
const SubcommandRegistration kTurning(MakeSearch("turning", "turning points (zeros of f')",
                                                 &curves::TFUNCCURVE::SHOWTURNINGPOINTS, [](curves::TFUNCCURVE& f) {
                                                   // The number is the order of the derivative whose
                                                   // zeros are sought: for x*x*x-3*x, order 1 means
                                                   // 3x²-3 with zeros at -1 and 1.
                                                   return curves::FindDerivativeZeros(f, 1);
                                                 }));
const SubcommandRegistration kSaddle(MakeSearch("saddle", "saddle points (zeros of f'')",
                                                &curves::TFUNCCURVE::SHOWSADDLEPOINTS, [](curves::TFUNCCURVE& f) {
                                                  // Order 2 on the same example means 6x, with its
                                                  // zero at 0.
                                                  return curves::FindDerivativeZeros(f, 2);
                                                }));

}  // namespace
}  // namespace vantrel::cli
