// vantrel-cli export: the export block of a curve, exactly as the program
// writes it, to FILE (-o, replaced) or to stdout. --separator chooses the
// character between the columns (default ";"), answered in the export
// options dialog as its ASCII code.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

#include "cli/cmd_curves_shared.h"
#include "curves/curve_strings.h"

namespace vantrel::cli {
namespace {

// A file in the temporary folder, removed again at the end.
class TemporaryFile {
 public:
  TemporaryFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-export-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) {
      close(fd);
      path_ = pattern;
    }
  }
  ~TemporaryFile() {
    if (!path_.empty()) std::remove(path_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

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

  TemporaryFile temporary;
  const std::string file = output.empty() ? temporary.path() : output;
  if (file.empty()) {
    std::cerr << "vantrel-cli export: cannot create a temporary file\n";
    return kExitReported;
  }
  // As the view's export does before the curves append: the file starts empty.
  if (!std::ofstream(file, std::ios::binary | std::ios::trunc)) {
    std::cerr << "vantrel-cli export: cannot write '" << file << "'\n";
    return kExitReported;
  }
  const unsigned char separator = static_cast<unsigned char>(run.Options().appInfo.EXPORTSEPARATOR);
  run.Queue(platform::DialogScript(curves::kDlgExportOptions)
                .Click(curves::kCtlSepAsciiCode)
                .Spin(curves::kCtlSepCodeSpin, separator)
                .Press(platform::kDidOk));
  if (!curve->EXPORT(curves::kExportPlainText, file)) {
    std::cerr << "vantrel-cli export: cannot write '" << file << "'\n";
    return kExitReported;
  }
  if (output.empty()) {
    std::ifstream in(file, std::ios::binary);
    std::cout << in.rdbuf();
    std::cout.flush();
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
