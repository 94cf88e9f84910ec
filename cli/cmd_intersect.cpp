// vantrel-cli intersect: where f(x) = TERM1 and g(x) = TERM2 meet on the x
// range, found by the search the window's Intersections command uses
// (curves/intersections.h).
#include <cmath>
#include <iostream>

#include "cli/function_run.h"
#include "cli/report_text.h"
#include "common/number_format.h"
#include "curves/function_analysis.h"
#include "curves/intersections.h"

namespace vantrel::cli {
namespace {

// Reduces the task to one function: the meeting points of f and g are the roots of their
// difference. Three curves are built over the same options, and f and g stay alive because the
// search uses their handles too.
int RunIntersect(const Subcommand& c, const std::vector<std::string>& args) {
  FunctionRun run(c, {"TERM1", "TERM2"});
  if (const auto ended = run.Start(args)) return *ended;
  const std::string& first = run.Terms()[0];
  const std::string& second = run.Terms()[1];
  // Each term on its own first, so that a mistake is reported where it is.
  std::unique_ptr<curves::TFUNCCURVE> f = run.MakeFunction(first);
  if (f == nullptr) return kExitReported;
  std::unique_ptr<curves::TFUNCCURVE> g = run.MakeFunction(second);
  if (g == nullptr) return kExitReported;
  // The second term has to be subtracted as a whole: for x and x-1 the difference is x-(x-1) = 1,
  // while x-x-1 would give -1.
  std::unique_ptr<curves::TFUNCCURVE> difference = run.MakeFunction(curves::DifferenceTerm(first, second));
  if (difference == nullptr) return kExitReported;
  // If the difference is zero at every sample, each sample would count as a root, so this case
  // ends with a message before the search.
  if (difference->List(0) != nullptr && curves::VanishesAtEverySample(difference->Handle(0), *difference->List(0))) {
    ReportError("vantrel-cli intersect: f(x) = " + first + " and g(x) = " + second +
                " agree at every sample of the x range; they have no separate points of intersection");
    return kExitReported;
  }

  // Receives the stretches where the search reached no decision; they are printed apart from the
  // points and not counted among them.
  std::vector<curves::TSTRETCH> undecided;
  const std::vector<curves::TIntersection> found =
      curves::FindIntersections(*difference, f->Handle(0), g->Handle(0), &undecided);

  if (run.Json()) {
    Json document = run.Head();
    Json points = Json::array();
    for (const curves::TIntersection& p : found) {
      // PointsJson takes a list, so each point goes in alone and element 0 comes back out, ready
      // to get its "g" value as an extra member.
      std::vector<FoundPoint> one{{p.x, p.f, true, p.zero}};
      Json point = PointsJson(one)[0];
      point["g"] = Number(p.g);
      points.push_back(std::move(point));
    }
    document["points"] = std::move(points);
    document["undecided"] = UndecidedJson(undecided);
    PrintJson(document);
  } else {
    const ReportText& t = ReportTexts(run.Run().Options().appInfo);
    std::cout << "f(x) = " << first << "\ng(x) = " << second << "\n" << found.size() << " " << t.intersections << "\n";
    // Numbering starts at 1, while the index starts at 0.
    for (std::size_t j = 0; j < found.size(); ++j)
      std::cout << curves::PointLine(static_cast<std::uint32_t>(j + 1), found[j].x, found[j].f)
                << curves::PointMark(found[j].zero) << "\n";
    for (const curves::TSTRETCH& stretch : undecided) std::cout << curves::UndecidedLine(stretch) << "\n";
  }
  // Finding no point is no failure: the count reads 0, and only a message box shown on the way
  // makes the exit code differ from success.
  return run.Run().ExitCode();
}

Subcommand MakeIntersect() {
  Subcommand c;
  c.name = "intersect";
  c.usage = std::string("intersect ") + CommonOptionsUsage() + " [--json] TERM1 TERM2";
  c.summary =
      "the points where f(x) = TERM1 and g(x) = TERM2 meet on the x range: the roots of\n"
      "TERM1-(TERM2) (touching points included), each checked against both functions";
  c.run = [c](const std::vector<std::string>& args) { return RunIntersect(c, args); };
  return c;
}

const SubcommandRegistration kIntersect(MakeIntersect());

}  // namespace
}  // namespace vantrel::cli
