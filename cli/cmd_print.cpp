// vantrel-cli print: prints a graph view of the given size holding the curves
// on a print queue, the way the window's print command does, without the
// printer choice dialog: the queue named with --queue, else the default one.
#include <iostream>

#include "cli/cmd_curves_shared.h"
#include "cli/drawing_graph.h"
#include "cli/drawing_subcommands.h"
#include "common/bounded_text.h"
#include "curves/curve_environment.h"
#include "platform/spooler.h"
#include "view/printing.h"

namespace vantrel::cli {
namespace {

// Fills `choice` with the queue to print on, as the dialog's OK would. False
// after saying why there is none.
bool ChooseQueue(const std::string& wanted, view::PRINTERCHOICE& choice) {
  platform::Spooler& spooler = platform::CurrentSpooler();
  // The same messages as the printer choice dialog.
  const auto message = [](std::uint32_t textId) {
    platform::ShowMessageBox(0, settings::App().info.LIBRARYHANDLE, 0, ids::kStrError, textId, nullptr, nullptr, 0,
                             platform::kMbIconCritical | platform::kMbOk);
  };
  if (spooler.QueryQueueCount() == 0) {
    message(ids::kStrNoPrinters);
    return false;
  }
  std::vector<platform::PRINTQUEUEINFO> queues;
  if (!spooler.EnumQueues(queues) || queues.empty()) {
    message(ids::kStrQueryPrintersFailed);
    return false;
  }
  const platform::PRINTQUEUEINFO* chosen = nullptr;
  for (const platform::PRINTQUEUEINFO& queue : queues)
    if (wanted.empty() ? queue.isDefault : queue.name == wanted) chosen = &queue;
  if (chosen == nullptr) {
    ReportError("vantrel-cli print: " + (wanted.empty()
                                             ? std::string("there is no default print queue; name one with --queue")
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
  std::string queue;
  run.Line().App().add_option("--queue", queue, "the print queue (default: the default queue)")->type_name("NAME");
  const ViewSizeOption sizeOption(run.Line());
  if (const auto ended = run.Start(args)) return *ended;
  std::vector<CurveArgument> curves;
  ViewSize size;
  std::string problem = curveOptions.Curves(run.Line().App(), curves);
  if (problem.empty() && run.Line().Given("--queue") && queue.empty()) problem = "--queue needs a NAME";
  if (problem.empty()) problem = sizeOption.Read(run.Line(), size);
  if (!problem.empty()) return run.Line().UsageProblem(problem);

  DrawingGraph drawing(size);
  if (!drawing.Build(run, curves)) return kExitReported;  // the curve has shown why

  view::PRINTERCHOICE choice;
  if (!ChooseQueue(queue, choice)) return kExitReported;
  switch (view::PRINTONQUEUE(drawing.View(), 0, choice)) {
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
