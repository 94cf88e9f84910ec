// vantrel-cli: dispatches to the registered subcommands.
#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/common_options.h"
#include "cli/json_output.h"
#include "cli/subcommand.h"
#include "platform/process_start.h"

namespace vantrel::cli {

namespace {
// The registration objects are static and may be constructed in any order across source files
// before main(). A static inside the function is built on the first call, so the vector exists
// whichever of them comes first.
std::vector<Subcommand>& Registry() {
  static std::vector<Subcommand> registry;
  return registry;
}
bool jsonErrors = false;
std::vector<Json>& CollectedErrors() {
  static std::vector<Json> errors;
  return errors;
}
}  // namespace

void RegisterSubcommand(Subcommand command) { Registry().push_back(std::move(command)); }
const std::vector<Subcommand>& Subcommands() { return Registry(); }

bool JsonErrors() { return jsonErrors; }
void SetJsonErrors(bool json) { jsonErrors = json; }

// Plain text goes out at once and drops the number; in JSON mode the entry waits in
// CollectedErrors() until Finish() prints them together.
void ReportError(const std::string& text, int number) {
  if (!JsonErrors()) {
    std::cerr << text << "\n";
    return;
  }
  // The line breaks at the end serve the terminal only, so "text\n\n" becomes "text" in the JSON
  // entry.
  std::string message = text;
  while (!message.empty() && message.back() == '\n') message.pop_back();
  CollectedErrors().push_back(ErrorEntry(message, number));
}

int UsageError(const Subcommand& command, const std::string& problem) {
  if (JsonErrors()) {
    // Without a problem text the usage line becomes the message, so the entry is not empty.
    // Finish() prints it, because kExitUsage is not kExitOk.
    ReportError(problem.empty() ? "usage: vantrel-cli " + command.usage : problem);
    return kExitUsage;
  }
  if (!problem.empty()) std::cerr << "vantrel-cli " << command.name << ": " << problem << "\n";
  std::cerr << "usage: vantrel-cli " << command.usage << "\n"
            << "Run 'vantrel-cli " << command.name << " --help' for more information.\n";
  return kExitUsage;
}

}  // namespace vantrel::cli

namespace {

// Results that did not reach standard output (a full disk, a closed pipe)
// are a failure, not a success. After --json the errors of the run end it
// as one document on stderr.
int Finish(const std::string& command, int exitCode) {
  using namespace vantrel::cli;
  // Buffered output can fail as late as the flush, so the streams are tested after it, both the
  // C++ one and C's stdout. The test also comes before the JSON errors are printed, so that a
  // failed write is still among them.
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    ReportError("vantrel-cli: cannot write to standard output");
    // Only a success is changed: 0 becomes 1, while a usage error keeps its 2.
    if (exitCode == kExitOk) exitCode = kExitReported;
  }
  // Errors collected by a run that still ended with kExitOk are printed too, with exit_status 0.
  if (JsonErrors() && (exitCode != kExitOk || !CollectedErrors().empty()))
    PrintJsonErrors(command, exitCode, CollectedErrors());
  return exitCode;
}

// What the run held is freed by now, so the message can usually be made;
// when even that fails, a fixed text says it.
int OutOfMemory(const std::string& command) {
  using namespace vantrel::cli;
  // Finish() is inside the try as well, since building the error document takes memory and can
  // throw again.
  try {
    ReportOutOfMemory();
    return Finish(command, kExitReported);
  } catch (const std::bad_alloc&) {
    std::cout.flush();
    if (JsonErrors()) {
      // Written in pieces with fputs so that no string or Json has to be allocated. The layout
      // copies that of PrintJsonErrors(), and the 1 is kExitReported written out, so both have to
      // follow changes made there.
      std::fputs("{\n  \"command\": \"", stderr);
      std::fputs(command.c_str(), stderr);
      std::fputs("\",\n  \"exit_status\": 1,\n  \"errors\": [\n    {\n      \"message\": \"", stderr);
      std::fputs(kOutOfMemoryTitle, stderr);
      std::fputs("\\n", stderr);
      std::fputs(kOutOfMemoryText, stderr);
      std::fputs("\"\n    }\n  ]\n}\n", stderr);
    } else {
      std::fputs(kOutOfMemoryTitle, stderr);
      std::fputs("\n", stderr);
      std::fputs(kOutOfMemoryText, stderr);
      std::fputs("\n", stderr);
    }
    return kExitReported;
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vantrel::cli;
  vantrel::platform::IgnoreFileSizeSignal();
  std::vector<std::string> args(argv + 1, argv + argc);
  auto listCommands = [](std::ostream& out) {
    out << "usage: vantrel-cli SUBCOMMAND [OPTIONS] ARGS\n"
           "       vantrel-cli SUBCOMMAND --help\n"
           "       vantrel-cli --version\n\nSubcommands:\n";
    for (const auto& c : Subcommands()) {
      std::string name = "  " + c.name;
      // Pads to the 14 columns used for the summary's further lines: "  plot" gets 8 blanks.
      // resize() also cuts, so a name has room for 12 characters at most.
      name.resize(14, ' ');
      std::string summary = c.summary;
      for (std::size_t at = summary.find('\n'); at != std::string::npos; at = summary.find('\n', at + 1))
        summary.insert(at + 1, 14, ' ');
      out << name << summary << "\n";
    }
  };
  if (args.empty()) {
    listCommands(std::cerr);
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h") {
    listCommands(std::cout);
    return Finish("", kExitOk);
  }
  if (args[0] == "--version") {
    std::cout << ProgramVersion() << "\n";
    return Finish("", kExitOk);
  }
  for (const auto& c : Subcommands()) {
    if (c.name != args[0]) continue;
    try {
      // Finish() runs inside the try, so memory running out while the errors are printed also ends
      // in OutOfMemory().
      return Finish(c.name, c.run(std::vector<std::string>(args.begin() + 1, args.end())));
    } catch (const std::bad_alloc&) {
      return OutOfMemory(c.name);
    }
  }
  // Goes straight to std::cerr, so this message is plain text even with --json among the
  // arguments.
  std::cerr << "vantrel-cli: unknown subcommand '" << args[0] << "'\n";
  listCommands(std::cerr);
  return kExitUsage;
}
