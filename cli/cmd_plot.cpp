// vantrel-cli plot: paints a graph view of the given size holding the curves
// into a PNG, SVG or PDF file, as the window would show it.
#include <iostream>
#include <optional>

#include "cli/cmd_curves_shared.h"
#include "cli/drawing_graph.h"
#include "cli/drawing_subcommands.h"
#include "common/number_format.h"
#include "platform/presentation_space_picture.h"
#include "view/paper_colors.h"

namespace vantrel::cli {
namespace {

// One step applied to the view before painting, in the order given.
struct ViewStep {
  // Only Center uses x and y; the zoom steps leave them at 0.
  enum class Kind { ZoomIn, ZoomOut, Center } kind;
  double x = 0.0;
  double y = 0.0;
};

struct PlotRequest {
  std::vector<CurveArgument> curves;
  std::string output;
  ViewSize size;
  // Raw option values, kept per option, so the order between zooms and centres is lost here;
  // ReadSteps restores it in steps.
  std::vector<std::string> zooms, centers;
  std::vector<ViewStep> steps;
  bool paper = false;
};

// The zoom and centre steps in the order given. Returns "" or the problem.
std::string ReadSteps(const CLI::App& app, PlotRequest& request) {
  // Both count values already used up. parse_order() names --center once for each of its two
  // numbers: at an even count the pair is read, at an odd one the entry is just skipped. So
  // "--center 1 2 --zoom in --center 3 4" yields Center(1,2), ZoomIn, Center(3,4).
  std::size_t zoom = 0, center = 0;
  for (const CLI::Option* option : app.parse_order()) {
    if (option->get_name() == "--zoom") {
      const std::string& how = request.zooms[zoom++];
      if (how != "in" && how != "out") return "--zoom wants in or out, not '" + how + "'";
      request.steps.push_back({how == "in" ? ViewStep::Kind::ZoomIn : ViewStep::Kind::ZoomOut});
    } else if (option->get_name() == "--center" && center % 2 == 0) {
      const std::string& xText = request.centers[center];
      const std::string& yText = request.centers[center + 1];
      const auto x = FiniteNumber(xText);
      const auto y = FiniteNumber(yText);
      if (!x || !y) return "--center wants two finite numbers, not '" + xText + "' '" + yText + "'";
      request.steps.push_back({ViewStep::Kind::Center, *x, *y});
      ++center;
    } else if (option->get_name() == "--center") {
      ++center;
    }
  }
  return {};
}

int RunPlot(const Subcommand& command, const std::vector<std::string>& args) {
  CurveRun run(command);
  CurveOptions curveOptions(run.Line());
  PlotRequest request;
  CLI::App& app = run.Line().App();
  app.add_option("-o,--output", request.output, "the picture: .png, .svg or .pdf")->type_name("FILE");
  const ViewSizeOption sizeOption(run.Line());
  run.Line().AddValues("--zoom", request.zooms, 1, "in|out", "zoom in or out (repeatable)");
  run.Line().AddValues("--center", request.centers, 2, "X Y", "centre the view at the world point X Y (repeatable)");
  app.add_flag("--paper", request.paper,
               "white paper as printing has it: no background, black for what is in its colour or white");
  // Has to follow the last option declaration, since it parses the line and fills request.
  if (const auto ended = run.Start(args)) return *ended;
  // The checks form a chain in which the first problem found is the one reported. All of them run
  // before a curve is built or a file touched.
  std::string problem = curveOptions.Curves(app, request.curves);
  if (problem.empty()) problem = ReadSteps(app, request);
  if (problem.empty()) problem = sizeOption.Read(run.Line(), request.size);
  if (problem.empty() && request.output.empty()) problem = "-o FILE is missing";
  // The format lookup further down is dereferenced without a test and relies on this check.
  if (problem.empty() && !platform::PictureFormatOfPath(request.output))
    problem = "FILE must end in .png, .svg or .pdf";
  if (!problem.empty()) return run.Line().UsageProblem(problem);

  // A reference, because the loop compares against the range as it stands after each step; a copy
  // would keep the starting range.
  settings::TSETTINGS& settings = run.Options().settings;
  DrawingGraph drawing(request.size);
  if (!drawing.Build(run, request.curves)) return kExitReported;  // the curve has shown why
  view::TGRAPHVIEW& graph = drawing.View();
  for (const ViewStep& step : request.steps) {
    switch (step.kind) {
      case ViewStep::Kind::ZoomIn: graph.ZOOMIN(); break;
      case ViewStep::Kind::ZoomOut: graph.ZOOMOUT(); break;
      case ViewStep::Kind::Center: graph.CENTERAT({step.x, step.y}); break;
    }
    // A step counts as done only if the view and the settings agree on the range afterwards.
    // Otherwise the run ends before a picture is created, so no partly applied sequence is
    // painted.
    if (graph.GETRANGE() != settings.RANGES.XY) {
      ReportError("vantrel-cli plot: the range cannot be changed that far");
      return kExitReported;
    }
  }

  // Filled by whichever fails, creating the picture or saving it; both cases fall through to the
  // one report at the end.
  std::string message;
  auto picture = platform::CreatePictureSpace(*platform::PictureFormatOfPath(request.output), request.output,
                                              request.size.width, request.size.height, message);
  if (picture) {
    if (request.paper) {
      // The paper look comes from settings derived for this one call, which is why PAINTGRAPH is
      // called directly with the window's rectangle instead of PAINT.
      graph.PAINTGRAPH(picture->Space(), graph.Host().WindowRect(), view::PaperSettings(settings));
      picture->Space().Flush();
    } else {
      graph.PAINT(picture->Space());
    }
    // Even a saved picture ends with the reported exit code if a message box was shown earlier.
    if (picture->Save(message)) return run.ExitCode();
  }
  ReportError("vantrel-cli plot: " + message);
  return kExitReported;
}

Subcommand MakePlot() {
  Subcommand c;
  c.name = "plot";
  c.usage = PlotUsage();
  c.summary = PlotSummary();
  c.run = [c](const std::vector<std::string>& args) { return RunPlot(c, args); };
  return c;
}

const SubcommandRegistration kPlot(MakePlot());

}  // namespace
}  // namespace vantrel::cli
