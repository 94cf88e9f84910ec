// vantrel-cli plot: paints a graph view of the given size holding the curves
// into a PNG, SVG or PDF file, as the window would show it.
#include <iostream>
#include <optional>

#include "cli/cmd_curves_shared.h"
#include "cli/drawing_subcommands.h"
#include "common/number_format.h"
#include "platform/presentation_space_picture.h"
#include "view/graph_view.h"
#include "view/view_host.h"

namespace vantrel::cli {
namespace {

struct CurveArgument {
  std::string kind;
  std::vector<std::string> terms;
};

// One step applied to the view before painting, in the order given.
struct ViewStep {
  enum class Kind { ZoomIn, ZoomOut, Center } kind;
  double x = 0.0;
  double y = 0.0;
};

struct PlotRequest {
  std::vector<CurveArgument> curves;
  std::string output;
  std::int32_t width = 600;
  std::int32_t height = 450;
  std::vector<ViewStep> steps;
};

// Returns "" or the usage problem.
std::string ParsePlotArguments(const std::vector<std::string>& args, PlotRequest& request) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const auto need = [&](std::size_t n) { return i + n < args.size(); };
    if (a == "--function" || a == "--family" || a == "--polar" || a == "--param") {
      const std::size_t n = a == "--param" ? 2 : 1;
      if (!need(n)) return a + (n == 2 ? " needs XTERM and YTERM" : " needs a TERM");
      CurveArgument argument{a, {}};
      for (std::size_t k = 1; k <= n; ++k) argument.terms.push_back(args[i + k]);
      request.curves.push_back(std::move(argument));
      i += n;
    } else if (a == "-o" || a == "--output") {
      if (!need(1)) return a + " needs a FILE";
      request.output = args[++i];
    } else if (a == "--size") {
      if (!need(1)) return "--size needs WxH";
      ViewSize size;
      if (std::string problem = ParseViewSize(args[++i], size); !problem.empty()) return problem;
      request.width = size.width;
      request.height = size.height;
    } else if (a == "--zoom") {
      if (!need(1)) return "--zoom needs in or out";
      const std::string& how = args[++i];
      if (how != "in" && how != "out") return "--zoom wants in or out, not '" + how + "'";
      request.steps.push_back({how == "in" ? ViewStep::Kind::ZoomIn : ViewStep::Kind::ZoomOut});
    } else if (a == "--center") {
      if (!need(2)) return "--center needs X and Y";
      const auto x = ParseDouble(args[i + 1]);
      const auto y = ParseDouble(args[i + 2]);
      if (!x || !y) return "--center wants two numbers, not '" + args[i + 1] + "' '" + args[i + 2] + "'";
      request.steps.push_back({ViewStep::Kind::Center, *x, *y});
      i += 2;
    } else {
      return a.rfind("-", 0) == 0 ? "unknown option " + a : "unexpected argument '" + a + "'";
    }
  }
  if (request.curves.empty()) return "CURVE is missing";
  if (request.output.empty()) return "-o FILE is missing";
  if (!platform::PictureFormatOfPath(request.output)) return "FILE must end in .png, .svg or .pdf";
  return {};
}

int RunPlot(const Subcommand& command, const std::vector<std::string>& args) {
  CurveRun run;
  std::vector<std::string> rest;
  const int started = run.Start(command, args, rest);
  if (started != kExitOk) return started;
  PlotRequest request;
  if (const std::string problem = ParsePlotArguments(rest, request); !problem.empty())
    return UsageError(command, problem);

  settings::TSETTINGS& settings = run.Options().settings;
  view::FixedSizeHost host(request.width, request.height);
  std::unique_ptr<view::TGRAPHVIEW> graph;
  for (const CurveArgument& argument : request.curves) {
    std::unique_ptr<curves::TCURVE> curve = run.MakeCurve(argument.kind, argument.terms);
    if (!curve) return kExitReported;  // the curve has shown why
    if (!graph)
      graph = std::make_unique<view::TGRAPHVIEW>(host, "Vantrel", settings, std::move(curve));
    else
      graph->ADDCURVE(std::move(curve));
  }
  graph->RESCALE();
  for (const ViewStep& step : request.steps) {
    switch (step.kind) {
      case ViewStep::Kind::ZoomIn: graph->ZOOMIN(); break;
      case ViewStep::Kind::ZoomOut: graph->ZOOMOUT(); break;
      case ViewStep::Kind::Center: graph->CENTERAT({step.x, step.y}); break;
    }
    if (graph->GETRANGE() != settings.RANGES.XY) {
      std::cerr << "vantrel-cli plot: the range cannot be changed that far\n";
      return kExitReported;
    }
  }

  std::string message;
  auto picture = platform::CreatePictureSpace(*platform::PictureFormatOfPath(request.output), request.output,
                                              request.width, request.height, message);
  if (picture) {
    graph->PAINT(picture->Space());
    if (picture->Save(message)) return run.ExitCode();
  }
  std::cerr << "vantrel-cli plot: " << message << "\n";
  return kExitReported;
}

Subcommand MakePlot() {
  Subcommand c;
  c.name = "plot";
  c.usage = PlotUsage();
  c.run = [c](const std::vector<std::string>& args) { return RunPlot(c, args); };
  return c;
}

const SubcommandRegistration kPlot(MakePlot());

}  // namespace
}  // namespace vantrel::cli
