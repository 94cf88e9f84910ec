// vantrel-cli print: prints a graph view of the given size holding the curves
// on a print queue, the way the window's print command does, without the
// printer choice dialog: the queue named with --queue, else the default one.
#include <iostream>

#include "cli/cmd_curves_shared.h"
#include "cli/drawing_subcommands.h"
#include "common/bounded_text.h"
#include "curves/curve_environment.h"
#include "platform/spooler.h"
#include "view/graph_view.h"
#include "view/printing.h"
#include "view/view_host.h"

namespace vantrel::cli {
namespace {

// Fills `choice` with the queue to print on, as the dialog's OK would. False
// after saying why there is none.
bool ChooseQueue(const std::string& wanted, view::PRINTERCHOICE& choice) {
  platform::Spooler& spooler = platform::CurrentSpooler();
  // The same messages as the printer choice dialog.
  const auto message = [](std::uint32_t textId) {
    platform::ShowMessageBox(0, curves::AppInfo().LIBRARYHANDLE, 0, view::kStrError, textId, nullptr, nullptr, 0,
                             platform::kMbIconCritical | platform::kMbOk);
  };
  if (spooler.QueryQueueCount() == 0) {
    message(view::kStrNoPrinters);
    return false;
  }
  std::vector<platform::PRINTQUEUEINFO> queues;
  if (!spooler.EnumQueues(queues) || queues.empty()) {
    message(view::kStrQueryPrintersFailed);
    return false;
  }
  const platform::PRINTQUEUEINFO* chosen = nullptr;
  for (const platform::PRINTQUEUEINFO& queue : queues)
    if (wanted.empty() ? queue.isDefault : queue.name == wanted) chosen = &queue;
  if (chosen == nullptr) {
    ReportError("vantrel-cli print: " + (wanted.empty() ? std::string("there is no default print queue; name one with --queue")
                                                        : "there is no print queue named '" + wanted + "'"));
    return false;
  }
  choice.description = CutText(chosen->comment);
  choice.queueName = CutText(chosen->name);
  choice.driverName = CutText(chosen->driverName);
  choice.jobProperties = spooler.QueryJobProperties(chosen->name);
  return true;
}

int RunPrint(const Subcommand& command, const std::vector<std::string>& args) {
  CurveRun run(command);
  CurveOptions curveOptions(run.Line());
  std::string queue, sizeText;
  run.Line().App().add_option("--queue", queue, "the print queue (default: the default queue)")->type_name("NAME");
  run.Line().App().add_option("--size", sizeText, "size of the view in pixels (default 600x450)")->type_name("WxH");
  if (const auto ended = run.Start(args)) return *ended;
  std::vector<CurveArgument> curves;
  ViewSize size;
  std::string problem = curveOptions.Curves(run.Line().App(), curves);
  if (problem.empty() && run.Line().Given("--queue") && queue.empty()) problem = "--queue needs a NAME";
  if (problem.empty() && run.Line().Given("--size")) problem = ParseViewSize(sizeText, size);
  if (!problem.empty()) return run.Line().UsageProblem(problem);

  view::FixedSizeHost host(size.width, size.height);
  std::unique_ptr<view::TGRAPHVIEW> graph;
  for (const auto& [kind, terms] : curves) {
    std::unique_ptr<curves::TCURVE> curve = run.MakeCurve({kind, terms});
    if (!curve) return kExitReported;  // the curve has shown why
    if (!graph)
      graph = std::make_unique<view::TGRAPHVIEW>(host, "Vantrel", run.Options().settings, std::move(curve));
    else
      graph->ADDCURVE(std::move(curve));
  }
  graph->RESCALE();

  view::PRINTERCHOICE choice;
  if (!ChooseQueue(queue, choice)) return kExitReported;
  switch (view::PRINTONQUEUE(*graph, 0, choice)) {
    case view::PrintOutcome::kPrinted: return run.ExitCode();
    case view::PrintOutcome::kNotOpened:
      ReportError("vantrel-cli print: the queue '" + choice.queueName + "' did not take the job");
      return kExitReported;
    default: return kExitReported;  // the message has been shown
  }
}

Subcommand MakePrint() {
  Subcommand c;
  c.name = "print";
  c.usage = PrintUsage();
  c.summary = PrintSummary();
  c.run = [c](const std::vector<std::string>& args) { return RunPrint(c, args); };
  return c;
}

const SubcommandRegistration kPrint(MakePrint());

}  // namespace
}  // namespace vantrel::cli
