// vantrel-cli intersect: where f(x) = TERM1 and g(x) = TERM2 meet on the x
// range: the roots of TERM1-(TERM2) found by the roots search (touching
// points included, the same tolerance), each checked against both
// functions.
#include <cmath>
#include <iostream>

#include "cli/function_run.h"
#include "cli/report_text.h"
#include "common/number_format.h"
#include "curves/zero_search.h"

namespace vantrel::cli {
namespace {

struct Intersection {
  double x = 0.0;
  double f = 0.0;
  double g = 0.0;
  curves::TZERO zero;  // what the search proved of it
};

// A root c of f - g is an intersection when both functions are defined at
// c, and they agree there up to rounding or their difference changes sign
// within the search's tolerance around c (a steep crossing).
std::optional<Intersection> Checked(engine::THandle f, engine::THandle g, double c) {
  const std::optional<double> fc = ValueAt(f, c);
  const std::optional<double> gc = ValueAt(g, c);
  if (!fc || !gc || !std::isfinite(*fc) || !std::isfinite(*gc)) return std::nullopt;
  const double scale = std::max({1.0, std::fabs(*fc), std::fabs(*gc)});
  if (std::fabs(*fc - *gc) <= 1e-9 * scale) return Intersection{c, *fc, *gc};
  const auto difference = [&](double x) -> std::optional<double> {
    const std::optional<double> a = ValueAt(f, x);
    const std::optional<double> b = ValueAt(g, x);
    if (!a || !b) return std::nullopt;
    return *a - *b;
  };
  const std::optional<double> left = difference(c - curves::ZEROTOLERANCE);
  const std::optional<double> right = difference(c + curves::ZEROTOLERANCE);
  if (left && right && std::signbit(*left) != std::signbit(*right)) return Intersection{c, *fc, *gc};
  return std::nullopt;
}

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
  std::unique_ptr<curves::TFUNCCURVE> difference = run.MakeFunction("(" + first + ")-(" + second + ")");
  if (difference == nullptr) return kExitReported;
  if (difference->List(0) != nullptr && VanishesAtEverySample(difference->Handle(0), *difference->List(0))) {
    ReportError("vantrel-cli intersect: f(x) = " + first + " and g(x) = " + second +
                " agree at every sample of the x range; they have no separate points of intersection");
    return kExitReported;
  }

  const std::unique_ptr<curves::TPOINTLIST> roots = curves::FindRoots(*difference);
  std::vector<Intersection> found;
  if (roots != nullptr) {
    for (const curves::TZERO& zero : roots->ZEROS()) {
      if (auto point = Checked(f->Handle(0), g->Handle(0), zero.x)) {
        point->zero = zero;
        found.push_back(*point);
      }
    }
  }
  const std::vector<curves::TSTRETCH> undecided = roots != nullptr ? roots->UNDECIDED : std::vector<curves::TSTRETCH>{};

  if (run.Json()) {
    Json document = run.Head();
    Json points = Json::array();
    for (const Intersection& p : found) {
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
    for (std::size_t j = 0; j < found.size(); ++j)
      std::cout << curves::PointLine(static_cast<std::uint32_t>(j + 1), found[j].x, found[j].f)
                << curves::PointMark(found[j].zero) << "\n";
    for (const curves::TSTRETCH& stretch : undecided) std::cout << curves::UndecidedLine(stretch) << "\n";
  }
  return run.Run().ExitCode();
}

Subcommand MakeIntersect() {
  Subcommand c;
  c.name = "intersect";
  c.usage = std::string("intersect ") + kCommonOptionsUsage + " [--json] TERM1 TERM2";
  c.summary =
      "the points where f(x) = TERM1 and g(x) = TERM2 meet on the x range: the roots of\n"
      "TERM1-(TERM2) (touching points included), each checked against both functions";
  c.run = [c](const std::vector<std::string>& args) { return RunIntersect(c, args); };
  return c;
}

const SubcommandRegistration kIntersect(MakeIntersect());

}  // namespace
}  // namespace vantrel::cli
