// vantrel-cli export: the export block of a curve, exactly as the program
// writes it, to FILE (-o, replaced) or to stdout. --separator chooses the
// character between the columns (default ";"), answered in the export
// options dialog as its ASCII code.
#include <iostream>

#include "cli/cmd_curves_shared.h"
#include "curves/curve_strings.h"
#include "curves/export_file.h"

namespace vantrel::cli {
namespace {

int Export(const Subcommand& c, const std::vector<std::string>& args) {
  CurveRun run;
  std::vector<std::string> rest;
  const int started = run.Start(c, args, rest);
  if (started != kExitOk) return started;
  std::string kind;
  std::vector<std::string> terms, unused;
  const std::string problem = ParseCurveArgument(rest, kind, terms, unused);
  if (!problem.empty()) return UsageError(c, problem);
  std::string output;
  for (std::size_t i = 0; i < unused.size(); ++i) {
    if (unused[i] == "-o" && i + 1 < unused.size() && output.empty()) {
      output = unused[++i];
    } else {
      return UsageError(c, unused[i] == "-o" ? "-o needs one FILE" : "unexpected argument " + unused[i]);
    }
  }

  std::unique_ptr<curves::TCURVE> curve = run.MakeCurve(kind, terms);
  if (curve == nullptr) return kExitReported;

  const unsigned char separator = static_cast<unsigned char>(run.Options().appInfo.EXPORTSEPARATOR);
  run.Queue(platform::DialogScript(curves::kDlgExportOptions)
                .Click(curves::kCtlSepAsciiCode)
                .Spin(curves::kCtlSepCodeSpin, separator)
                .Press(platform::kDidOk));
  if (!output.empty()) {
    // The file is replaced as a whole once the block is complete; until then,
    // and after any failure, it stays as it was.
    std::string error;
    if (curves::ExportCurvesToFile(curve.get(), curves::kExportPlainText, output, &error) ==
        curves::TExportOutcome::Failed) {
      std::cerr << "vantrel-cli export: cannot write " << error << "\n";
      return kExitReported;
    }
  } else {
    curves::TExportFile out(std::cout);
    if (!curve->EXPORT(curves::kExportPlainText, out) || !out.Commit()) {
      std::cerr << "vantrel-cli export: cannot write to standard output\n";
      return kExitReported;
    }
  }
  return run.ExitCode();
}

Subcommand MakeExport() {
  Subcommand c;
  c.name = "export";
  c.usage = std::string("export ") + kCommonOptionsUsage + " " + kCurveUsage +
            " [-o FILE]\n  writes the curve's export block (CR LF lines) to FILE or stdout";
  c.run = [c](const std::vector<std::string>& args) { return Export(c, args); };
  return c;
}

const SubcommandRegistration kExport(MakeExport());

}  // namespace
}  // namespace vantrel::cli
