// vantrel-cli analyze: everything the program finds out about f(x) = TERM
// over the x range in one report: roots, turning points (maximum or minimum
// by the sign of f''), saddle points, the integral and the failed samples
// grouped into x intervals. Each part comes from the same search as its own
// subcommand.
#include <iostream>

#include "cli/failure_intervals.h"
#include "cli/function_run.h"
#include "cli/integral_json.h"
#include "cli/report_text.h"
#include "curves/curve_functions.h"
#include "curves/failed_samples.h"
#include "curves/integral_text.h"
#include "curves/intersections.h"
#include "curves/turning_kinds.h"

namespace vantrel::cli {
namespace {

// The kinds and their derivatives are the window's (curves/turning_kinds.h).
using Kind = curves::TTurningKind;
using Derivatives = curves::TDerivatives;

// The value of "kind" in the JSON report, the same in every language. There is no default label,
// so a compiler can warn when an enumerator is missing from the switch; until it is added, such a
// kind would read "no_second_derivative".
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Maximum: return "maximum";
    case Kind::Minimum: return "minimum";
    case Kind::Undecided: return "undecided";
    case Kind::NoSecondDerivative: break;
  }
  return "no_second_derivative";
}

// The counterpart of KindName for the text report, worded by the ReportText passed in. A new kind
// needs a case in both functions.
const char* KindText(Kind kind, const ReportText& t) {
  switch (kind) {
    case Kind::Maximum: return t.maximum;
    case Kind::Minimum: return t.minimum;
    case Kind::Undecided: return t.undecided;
    case Kind::NoSecondDerivative: break;
  }
  return t.noSecondDerivative;
}

// The result of one run, filled by Analyze and only read by the two printers. An empty optional
// means that the search gave no list at all; an engaged but empty vector means that it ran and
// there are no separate points to show. undecided and vanishes are indexed by the order of the
// derivative, 0 to 2, and kinds[j] belongs to entry j of turning.
struct Analysis {
  std::optional<std::vector<FoundPoint>> roots, turning, saddle;
  std::vector<curves::TSTRETCH> undecided[3];  // of the roots, turning and saddle points
  bool vanishes[3] = {false, false, false};    // f, f', f'' are 0 at every sample
  std::vector<Kind> kinds;                     // of the turning points
  std::optional<curves::TIntegralResult> integral;
  std::vector<FailureInterval> failures;
};

// Runs the searches first, then empties the lists of functions that vanish, and only then
// classifies the turning points. The failed samples are collected last and do not depend on the
// other parts.
Analysis Analyze(curves::TFUNCCURVE& f) {
  Analysis a;
  // Turns a search result into the form the report keeps, and copies the undecided stretches out
  // before the list is released. WithValues gets Handle(0) for all three searches, not the handle
  // of the derivative that was searched.
  const auto points = [&](std::unique_ptr<curves::TPOINTLIST> found,
                          std::vector<curves::TSTRETCH>& undecided) -> std::optional<std::vector<FoundPoint>> {
    if (found == nullptr) return std::nullopt;
    undecided = found->UNDECIDED;
    return WithValues(f.Handle(0), found.get());
  };
  a.roots = points(curves::FindRoots(f), a.undecided[0]);
  a.turning = points(curves::FindDerivativeZeros(f, 1), a.undecided[1]);
  a.saddle = points(curves::FindDerivativeZeros(f, 2), a.undecided[2]);
  const Derivatives derivatives(f);
  // Pointers, so that the loop can clear the lists inside the Analysis itself.
  std::optional<std::vector<FoundPoint>>* found[3] = {&a.roots, &a.turning, &a.saddle};
  for (int order = 0; order <= 2; ++order) {
    // A function that is 0 everywhere has no separate zeros; the search
    // would list every sample.
    if (!*found[order] || derivatives.Of(order) == 0 || f.List(0) == nullptr) continue;
    // Each order is tested at the x positions of f's own samples, List(0), so no list of the
    // derivative is needed.
    a.vanishes[order] = curves::VanishesAtEverySample(derivatives.Of(order), *f.List(0));
    // Clears the vector but leaves the optional engaged. PrintPoints therefore reports "= 0"
    // instead of "not searched", and the JSON shows an empty array instead of null.
    if (a.vanishes[order]) (*found[order])->clear();
  }
  // Must follow the clearing above: when f' vanishes, turning is empty here and kinds stays empty
  // with it, so the two keep the same length.
  if (a.turning)
    for (const FoundPoint& p : *a.turning) a.kinds.push_back(derivatives.KindAt(p.x));
  a.integral = curves::Integral(f);
  for (const curves::TFAILUREBLOCK& block : curves::FailedSamples(f)) {
    for (int order = 0; order <= 3; ++order) {
      const curves::TVALUELIST* list = f.List(order);
      // A block names its list only by text, so the list is found by comparing names over f and
      // its first three derivatives. Orders that were not sampled are skipped.
      if (list == nullptr || list->GETNAME() != block.list) continue;
      for (FailureInterval& run : GroupFailures(block, *list)) a.failures.push_back(std::move(run));
    }
  }
  return a;
}

// Prints one section and ends early in two cases, in this order: no search result, then a function
// that is 0 everywhere. Only after the first test may points be dereferenced. If kinds is given,
// it needs an entry for each point.
void PrintPoints(const std::optional<std::vector<FoundPoint>>& points, const std::vector<curves::TSTRETCH>& undecided,
                 bool vanishes, const char* function, const char* title, const ReportText& t,
                 const std::vector<Kind>* kinds = nullptr) {
  std::cout << "\n";
  if (!points) {
    std::cout << title << ": " << t.notSearched << "\n";
    return;
  }
  if (vanishes) {
    std::cout << title << ": " << function << " = 0 " << t.everywhere << "\n";
    return;
  }
  std::cout << points->size() << " " << title << "\n";
  for (std::size_t j = 0; j < points->size(); ++j) {
    const FoundPoint& p = (*points)[j];
    std::cout << curves::PointLine(static_cast<std::uint32_t>(j + 1), p.x, p.y) << curves::PointMark(p.zero);
    if (kinds != nullptr) std::cout << " " << KindText((*kinds)[j], t);
    std::cout << "\n";
  }
  for (const curves::TSTRETCH& stretch : undecided) std::cout << curves::UndecidedLine(stretch) << "\n";
}

void PrintText(const FunctionRun& run, const Analysis& a) {
  const settings::TSETTINGS& s = run.Run().Options().settings;
  const ReportText& t = ReportTexts(run.Run().Options().appInfo);
  const settings::VIEWRANGE& xy = s.RANGES.XY;
  // The two bounds as text, used for the range line as well as the integral line so that both show
  // the same digits.
  const std::vector<std::string> ends = curves::IntegralBoundTexts(xy.XMin, xy.XMax);
  std::cout << "f(x) = " << run.Terms().front() << "\n"
            << t.xRange << " " << ends[0] << " " << t.to << " " << ends[1] << ", " << s.OPTIONS.VALUES << " "
            << t.values << "\n";
  PrintPoints(a.roots, a.undecided[0], a.vanishes[0], "f(x)", t.roots, t);
  PrintPoints(a.turning, a.undecided[1], a.vanishes[1], "f'(x)", t.turningPoints, t, &a.kinds);
  PrintPoints(a.saddle, a.undecided[2], a.vanishes[2], "f''(x)", t.saddlePoints, t);
  std::cout << "\n"
            << t.integralFrom << " " << ends[0] << " " << t.integralTo << " " << ends[1] << ": "
            << (a.integral ? curves::IntegralValueText(*a.integral) : "-") << "\n";
  std::uint32_t failed = 0;
  // Here run is an interval and hides the FunctionRun parameter. Intervals of 3 and 5 samples
  // print as 8 failed samples.
  for (const FailureInterval& run : a.failures) failed += run.samples;
  std::cout << "\n" << failed << " " << t.failedSamples << "\n";
  for (const FailureInterval& run : a.failures) std::cout << IntervalLine(run) << "\n";
}

// Keeps "not searched" (null) apart from "nothing found" (an empty array) for readers of the JSON.
Json PointsOrNull(const std::optional<std::vector<FoundPoint>>& points) {
  return points ? PointsJson(*points) : Json(nullptr);
}

void PrintJsonReport(const FunctionRun& run, const Analysis& a) {
  Json document = run.Head();
  document["roots"] = PointsOrNull(a.roots);
  document["turning_points"] = PointsOrNull(a.turning);
  if (a.turning)
    for (std::size_t j = 0; j < a.kinds.size(); ++j) document["turning_points"][j]["kind"] = KindName(a.kinds[j]);
  document["saddle_points"] = PointsOrNull(a.saddle);
  document["undecided"] = {{"roots", UndecidedJson(a.undecided[0])},
                           {"turning_points", UndecidedJson(a.undecided[1])},
                           {"saddle_points", UndecidedJson(a.undecided[2])}};
  // The functions that are 0 at every sample: their lists above are empty.
  Json vanishing = Json::array();
  const char* const kNames[] = {"f", "f'", "f''"};
  for (int order = 0; order <= 2; ++order)
    if (a.vanishes[order]) vanishing.push_back(kNames[order]);
  document["zero_everywhere"] = std::move(vanishing);
  AddIntegralJson(document, a.integral);
  Json failures = Json::array();
  for (const FailureInterval& f : a.failures)
    failures.push_back({{"function", f.function},
                        {"from", Number(f.from)},
                        {"to", Number(f.to)},
                        {"to_included", f.toIncluded},
                        {"samples", f.samples},
                        {"code", f.code},
                        {"message", f.explanation}});
  document["failures"] = std::move(failures);
  PrintJson(document);
}

int RunAnalyze(const Subcommand& c, const std::vector<std::string>& args) {
  FunctionRun run(c, {"TERM"});
  // Tests whether there is an exit code, not its value, so a code of 0 ends the run as well.
  if (const auto ended = run.Start(args)) return *ended;
  std::unique_ptr<curves::TFUNCCURVE> curve = run.MakeFunction(run.Terms().front());
  if (curve == nullptr) return kExitReported;
  const Analysis analysis = Analyze(*curve);
  if (run.Json()) {
    PrintJsonReport(run, analysis);
  } else {
    PrintText(run, analysis);
  }
  // Asked for only after the report is out, so that it can reflect the whole run.
  return run.Run().ExitCode();
}

Subcommand MakeAnalyze() {
  Subcommand c;
  c.name = "analyze";
  c.usage = std::string("analyze ") + CommonOptionsUsage() + " [--json] TERM";
  c.summary =
      "one report of f(x) = TERM over the x range: roots, turning points (maximum or minimum),\n"
      "saddle points, the integral and the failed samples grouped into x intervals";
  // The lambda holds a copy of c, because the local c is gone once the function returns. The copy
  // is made here, so name, usage and summary have to be set before this line; its own run is still
  // empty.
  c.run = [c](const std::vector<std::string>& args) { return RunAnalyze(c, args); };
  return c;
}

// Its initializer calls MakeAnalyze during static initialization, so no other code here has to.
const SubcommandRegistration kAnalyze(MakeAnalyze());

}  // namespace
}  // namespace vantrel::cli
