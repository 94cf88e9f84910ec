// vantrel-cli errors: the error list of a curve of any kind. Prints the
// dialog's title ("2 errors"), then its lines; with --json every failed
// sample with its position at full precision.
#include <iostream>
#include <optional>

#include "cli/cmd_curves_shared.h"
#include "cli/curve_json.h"
#include "cli/json_output.h"
#include "curves/failed_samples.h"

namespace vantrel::cli {
namespace {

// Each failed sample as an element of "errors", as it comes.
class JsonErrors : public curves::TFAILUREVISITOR {
 public:
  explicit JsonErrors(JsonStreamWriter& out) : out_(out) {}
  void Block(const curves::TFAILUREBLOCK& block, const std::vector<double>&) override { t_ = block.t; }
  void Sample(const curves::TFAILEDSAMPLE& sample) override {
    Json entry{{"number", ++number_}, {"function", sample.function}};
    if (t_) entry["t"] = Number(*t_);
    entry[sample.variable] = Number(sample.at);
    entry["code"] = sample.code;
    entry["message"] = sample.explanation;
    out_.Element(entry);
  }

 private:
  JsonStreamWriter& out_;
  std::optional<double> t_;
  std::uint64_t number_ = 0;
};

// The lines of the error list, as the window's list shows them.
class TextErrors : public curves::TFAILUREVISITOR {
 public:
  void Block(const curves::TFAILUREBLOCK& block, const std::vector<double>& places) override {
    for (const std::string& line : curves::ErrorListHeading(block)) std::cout << line << "\n";
    decimals_ = curves::ErrorListDecimals(places);
  }
  void Sample(const curves::TFAILEDSAMPLE& sample) override {
    for (const std::string& line : curves::ErrorListLines(++number_, sample, decimals_)) std::cout << line << "\n";
  }

 private:
  int decimals_ = 6;
  std::uint64_t number_ = 0;
};

int RunErrors(const Subcommand& c, const std::vector<std::string>& args) {
  CurveRun run(c);
  CurveOptions curveOptions(run.Line());
  bool json = false;
  run.Line().AddJson(json);
  if (const auto ended = run.Start(args)) return *ended;
  CurveArgument argument;
  if (const std::string problem = curveOptions.Curve(run.Line().App(), argument); !problem.empty())
    return run.Line().UsageProblem(problem);
  std::unique_ptr<curves::TCURVE> curve = run.MakeCurve(argument);
  if (curve == nullptr) return kExitReported;
  if (json) {
    // A curve that could not be made whole (out of memory) has no result.
    if (run.ExitCode() != kExitOk) return run.ExitCode();
    JsonStreamWriter out;
    out.Members(CurveHead(c.name, argument, run.Options().settings));
    out.BeginArray("errors");
    JsonErrors errors(out);
    curves::VisitFailedSamples(*curve, errors);
    out.EndArray();
    out.End();
    return run.ExitCode();
  }
  // The title counts them all first; the lines follow as they are made.
  TextErrors counter;
  const std::uint64_t failed = curves::VisitFailedSamples(*curve, counter, 0);
  std::cout << curves::ErrorListTitle(failed) << "\n";
  TextErrors lines;
  curves::VisitFailedSamples(*curve, lines);
  return run.ExitCode();
}
Subcommand MakeErrors() {
  Subcommand c;
  c.name = "errors";
  c.usage = std::string("errors ") + CommonOptionsUsage() + " [--json] " + CurveUsage();
  c.summary = "lists the samples whose evaluation failed, with the reason";
  c.run = [c](const std::vector<std::string>& args) { return RunErrors(c, args); };
  return c;
}

const SubcommandRegistration kErrors(MakeErrors());

}  // namespace
}  // namespace vantrel::cli
