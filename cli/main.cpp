// vantrel-cli: dispatches to the registered subcommands.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/subcommand.h"

namespace vantrel::cli {

namespace {
std::vector<Subcommand>& Registry() {
  static std::vector<Subcommand> registry;
  return registry;
}
}  // namespace

void RegisterSubcommand(Subcommand command) { Registry().push_back(std::move(command)); }
const std::vector<Subcommand>& Subcommands() { return Registry(); }

int UsageError(const Subcommand& command, const std::string& problem) {
  if (!problem.empty()) std::cerr << "vantrel-cli " << command.name << ": " << problem << "\n";
  std::cerr << "usage: vantrel-cli " << command.usage << "\n";
  return kExitUsage;
}

}  // namespace vantrel::cli

namespace {

// Results that did not reach standard output (a full disk, a closed pipe)
// are a failure, not a success.
int Finish(int exitCode) {
  using vantrel::cli::kExitOk;
  using vantrel::cli::kExitReported;
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << "vantrel-cli: cannot write to standard output\n";
    return exitCode == kExitOk ? kExitReported : exitCode;
  }
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vantrel::cli;
  std::vector<std::string> args(argv + 1, argv + argc);
  auto listCommands = [](std::ostream& out) {
    out << "usage: vantrel-cli SUBCOMMAND [OPTIONS] ARGS\nsubcommands:\n";
    for (const auto& c : Subcommands()) out << "  " << c.usage << "\n";
  };
  if (args.empty()) {
    listCommands(std::cerr);
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h") {
    listCommands(std::cout);
    return Finish(kExitOk);
  }
  for (const auto& c : Subcommands()) {
    if (c.name == args[0]) {
      std::vector<std::string> rest(args.begin() + 1, args.end());
      for (const auto& a : rest) {
        if (a == "--help" || a == "-h") {
          std::cout << "usage: vantrel-cli " << c.usage << "\n";
          return Finish(kExitOk);
        }
      }
      return Finish(c.run(rest));
    }
  }
  std::cerr << "vantrel-cli: unknown subcommand '" << args[0] << "'\n";
  listCommands(std::cerr);
  return kExitUsage;
}
