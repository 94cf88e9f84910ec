// vantrel-cli export: the export block of a curve, exactly as the program
// writes it, to FILE (-o, replaced) or to stdout. --separator chooses the
// character between the columns (default ";"), answered in the export
// options dialog as its ASCII code.
#include <iostream>

#include "cli/cmd_curves_shared.h"
#include "curves/export_file.h"
#include "ids/controls.h"
#include "ids/dialogs.h"

namespace vantrel::cli {
namespace {

int Export(const Subcommand& c, const std::vector<std::string>& args) {
  CurveRun run(c);
  CurveOptions curveOptions(run.Line());
  std::string output;
  run.Line().App().add_option("-o,--output", output, "write to FILE (replaced) instead of stdout")->type_name("FILE");
  if (const auto ended = run.Start(args)) return *ended;
  CurveArgument argument;
  if (const std::string problem = curveOptions.Curve(run.Line().App(), argument); !problem.empty())
    return run.Line().UsageProblem(problem);
  if (run.Line().Given("-o") && output.empty()) return run.Line().UsageProblem("-o needs one FILE");

  std::unique_ptr<curves::TCURVE> curve = run.MakeCurve(argument);
  if (curve == nullptr) return kExitReported;

  const unsigned char separator = static_cast<unsigned char>(run.Options().appInfo.EXPORTSEPARATOR);
  run.Queue(platform::DialogScript(ids::kDlgExportOptions)
                .Click(ids::kCtlSepAsciiCode)
                .Spin(ids::kCtlSepCodeSpin, separator)
                .Press(platform::kDidOk));
  if (!output.empty()) {
    // The file is replaced as a whole once the block is complete; until then,
    // and after any failure, it stays as it was.
    std::string error;
    if (curves::ExportCurvesToFile(curve.get(), curves::kExportPlainText, output, &error) ==
        curves::TExportOutcome::Failed) {
      ReportError("vantrel-cli export: cannot write " + error);
      return kExitReported;
    }
  } else {
    curves::TExportFile out(std::cout);
    if (!curve->EXPORT(curves::kExportPlainText, out) || !out.Commit()) {
      ReportError("vantrel-cli export: cannot write to standard output");
      return kExitReported;
    }
  }
  return run.ExitCode();
}

Subcommand MakeExport() {
  Subcommand c;
  c.name = "export";
  c.usage = std::string("export ") + CommonOptionsUsage() + " " + CurveUsage() + " [-o FILE]";
  c.summary = "writes the curve's export block (CR LF lines) to FILE or stdout";
  c.run = [c](const std::vector<std::string>& args) { return Export(c, args); };
  return c;
}

const SubcommandRegistration kExport(MakeExport());

}  // namespace
}  // namespace vantrel::cli
