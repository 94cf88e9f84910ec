// Shared parts of the subcommands on functions.
#include "cli/function_run.h"

#include <cmath>

#include "curves/intersections.h"

namespace vantrel::cli {

// Until Start() has run, terms_ is empty and json_ is false, so Terms(), Json() and Head() are of
// use only after it.
FunctionRun::FunctionRun(const Subcommand& command, std::vector<std::string> termNames)
    : run_(command), termNames_(std::move(termNames)) {
  std::string names;
  for (const std::string& name : termNames_) names += (names.empty() ? "" : " ") + name;
  Line().AddTerms(terms_, names, termNames_.size() == 1 ? "the term of f(x)" : "the terms of f(x) and g(x)");
  Line().AddJson(json_);
}

std::optional<int> FunctionRun::Start(const std::vector<std::string>& args) {
  // An exit code from the common part is passed on before the terms are counted, so a run that has
  // already ended gets no second message about them.
  if (const auto ended = run_.Start(args)) return ended;
  // The number of terms given is also the index of the first missing name: with TERM1 and TERM2
  // expected and one given, this says "TERM2 is missing".
  if (terms_.size() < termNames_.size()) return Line().UsageProblem(termNames_[terms_.size()] + " is missing");
  if (terms_.size() > termNames_.size())
    return Line().UsageProblem(termNames_.size() == 1
                                   ? "only one TERM is allowed"
                                   : "only " + std::to_string(termNames_.size()) + " TERMs are allowed");
  return std::nullopt;
}

// The cast relies on kKindFunction being the kind asked for, which makes the curve a TFUNCCURVE.
// release() hands over ownership, and a null curve stays null through the cast.
std::unique_ptr<curves::TFUNCCURVE> FunctionRun::MakeFunction(const std::string& term) {
  std::unique_ptr<curves::TCURVE> curve = run_.MakeCurve({curves::kKindFunction, {term}});
  return std::unique_ptr<curves::TFUNCCURVE>(static_cast<curves::TFUNCCURVE*>(curve.release()));
}

cli::Json FunctionRun::Head() const {
  const settings::TSETTINGS& s = run_.Options().settings;
  cli::Json head{{"command", run_.Line().Command().name}};
  // A single term is written as a string under "term", several as an array under "terms", so a
  // reader of the document has to look for either key.
  if (terms_.size() == 1) {
    head["term"] = terms_.front();
  } else {
    head["terms"] = terms_;
  }
  head["x_range"] = {Number(s.RANGES.XY.XMin), Number(s.RANGES.XY.XMax)};
  head["values"] = s.OPTIONS.VALUES;
  return head;
}

// A point where f has no value stays in the result with y 0.0 and valid false, so y means nothing
// until valid is checked. A null list gives an empty result.
std::vector<FoundPoint> WithValues(engine::THandle f, const curves::TPOINTLIST* points) {
  std::vector<FoundPoint> result;
  if (points == nullptr) return result;
  for (const curves::TZERO& zero : points->ZEROS()) {
    const std::optional<double> y = curves::ValueAt(f, zero.x);
    result.push_back({zero.x, y.value_or(0.0), y.has_value(), zero});
  }
  return result;
}

namespace {

const char* KindName(curves::TZeroKind kind) {
  switch (kind) {
    case curves::TZeroKind::Exact: return "exact_zero";
    case curves::TZeroKind::Touching: return "touching";
    case curves::TZeroKind::Kink: return "kink";
    // Crossing leaves the switch for the return below, which also answers for a value outside the
    // enumeration.
    case curves::TZeroKind::Crossing: break;
  }
  return "sign_change";
}

}  // namespace

// A null y has two causes: the point is not valid, or its value is not finite and Number() made it
// null.
cli::Json PointsJson(const std::vector<FoundPoint>& points) {
  cli::Json list = cli::Json::array();
  for (const FoundPoint& p : points)
    list.push_back({{"x", Number(p.x)},
                    {"y", p.valid ? Number(p.y) : cli::Json(nullptr)},
                    {"enclosure", {Number(p.zero.lo), Number(p.zero.hi)}},
                    {"proven", p.zero.proven},
                    {"found_as", KindName(p.zero.kind)}});
  return list;
}

cli::Json UndecidedJson(const std::vector<curves::TSTRETCH>& stretches) {
  cli::Json list = cli::Json::array();
  for (const curves::TSTRETCH& s : stretches) list.push_back({Number(s.from), Number(s.to)});
  return list;
}

}  // namespace vantrel::cli
