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

struct PrintRequest {
  std::vector<std::pair<std::string, std::vector<std::string>>> curves;  // kind, terms
  std::string queue;  // empty: the default queue
  ViewSize size;
};

// Returns "" or the usage problem.
std::string ParsePrintArguments(const std::vector<std::string>& args, PrintRequest& request) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const auto need = [&](std::size_t n) { return i + n < args.size(); };
    if (a == "--function" || a == "--family" || a == "--polar" || a == "--param") {
      const std::size_t n = a == "--param" ? 2 : 1;
      if (!need(n)) return a + (n == 2 ? " needs XTERM and YTERM" : " needs a TERM");
      request.curves.push_back({a, {args.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                    args.begin() + static_cast<std::ptrdiff_t>(i + 1 + n)}});
      i += n;
    } else if (a == "--queue") {
      if (!need(1)) return "--queue needs a NAME";
      request.queue = args[++i];
      if (request.queue.empty()) return "--queue needs a NAME";
    } else if (a == "--size") {
      if (!need(1)) return "--size needs WxH";
      if (std::string problem = ParseViewSize(args[++i], request.size); !problem.empty()) return problem;
    } else {
      return a.rfind("-", 0) == 0 ? "unknown option " + a : "unexpected argument '" + a + "'";
    }
  }
  if (request.curves.empty()) return "CURVE is missing";
  return {};
}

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
    std::cerr << "vantrel-cli print: "
              << (wanted.empty() ? "there is no default print queue; name one with --queue"
                                 : "there is no print queue named '" + wanted + "'")
              << "\n";
    return false;
  }
  choice.description = CutText(chosen->comment);
  choice.queueName = CutText(chosen->name);
  choice.driverName = CutText(chosen->driverName);
  choice.jobProperties = spooler.QueryJobProperties(chosen->name);
  return true;
}

int RunPrint(const Subcommand& command, const std::vector<std::string>& args) {
  CurveRun run;
  std::vector<std::string> rest;
  const int started = run.Start(command, args, rest);
  if (started != kExitOk) return started;
  PrintRequest request;
  if (const std::string problem = ParsePrintArguments(rest, request); !problem.empty())
    return UsageError(command, problem);

  view::FixedSizeHost host(request.size.width, request.size.height);
  std::unique_ptr<view::TGRAPHVIEW> graph;
  for (const auto& [kind, terms] : request.curves) {
    std::unique_ptr<curves::TCURVE> curve = run.MakeCurve(kind, terms);
    if (!curve) return kExitReported;  // the curve has shown why
    if (!graph)
      graph = std::make_unique<view::TGRAPHVIEW>(host, "Vantrel", run.Options().settings, std::move(curve));
    else
      graph->ADDCURVE(std::move(curve));
  }
  graph->RESCALE();

  view::PRINTERCHOICE choice;
  if (!ChooseQueue(request.queue, choice)) return kExitReported;
  switch (view::PRINTONQUEUE(*graph, 0, choice)) {
    case view::PrintOutcome::kPrinted: return run.ExitCode();
    case view::PrintOutcome::kNotOpened:
      std::cerr << "vantrel-cli print: the queue '" << choice.queueName << "' did not take the job\n";
      return kExitReported;
    default: return kExitReported;  // the message has been shown
  }
}

Subcommand MakePrint() {
  Subcommand c;
  c.name = "print";
  c.usage = PrintUsage();
  c.run = [c](const std::vector<std::string>& args) { return RunPrint(c, args); };
  return c;
}

const SubcommandRegistration kPrint(MakePrint());

}  // namespace
}  // namespace vantrel::cli
