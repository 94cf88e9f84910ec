// In vantrel-cli: plot and print are run by vantrel-cli-draw, started in
// place of this process with the same arguments.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "cli/drawing_subcommands.h"
#include "cli/subcommand.h"

namespace vantrel::cli {
namespace {

// On success execv does not return: the new program takes over the process and its exit code
// becomes the command's. The lines after the call run only when the start failed.
int HandOver(const std::string& name, const std::vector<std::string>& args) {
  std::error_code error;
  // The link names the running executable, so the drawing program is found beside it whatever the
  // current directory is.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::string program = (self.parent_path() / kDrawingProgram).string();
  std::vector<std::string> words{"vantrel-cli", name};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `words`, which must not change from here on. execv needs
  // the closing null pointer to find the end.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // Text still in the buffer would be lost when execv replaces the process image.
  std::cout.flush();
  ::execv(program.c_str(), argv.data());
  std::cerr << "vantrel-cli " << name << ": cannot start " << program << ": " << std::strerror(errno) << "\n";
  return kExitReported;
}

Subcommand Drawing(const std::string& name, std::string usage, std::string summary) {
  Subcommand c;
  c.name = name;
  c.usage = std::move(usage);
  c.summary = std::move(summary);
  // `name` is captured by copy, since the closure is run long after the parameter is gone.
  c.run = [name](const std::vector<std::string>& args) { return HandOver(name, args); };
  return c;
}

const SubcommandRegistration kPlot(Drawing("plot", PlotUsage(), PlotSummary()));
const SubcommandRegistration kPrint(Drawing("print", PrintUsage(), PrintSummary()));

}  // namespace
}  // namespace vantrel::cli
