// The subcommands of vantrel-cli. Each lives in its own file and registers
// itself with a static VANTREL_SUBCOMMAND object.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace vantrel::cli {

// Exit codes of every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitReported = 1;  // the program reported an error
inline constexpr int kExitUsage = 2;     // unknown option or missing argument

struct Subcommand {
  std::string name;
  std::string usage;  // shown by --help and on a usage error
  std::function<int(const std::vector<std::string>& args)> run;  // args after the name
};

void RegisterSubcommand(Subcommand command);
const std::vector<Subcommand>& Subcommands();

// Prints "usage: vantrel-cli <usage>" on stderr and returns kExitUsage.
int UsageError(const Subcommand& command, const std::string& problem);

struct SubcommandRegistration {
  explicit SubcommandRegistration(Subcommand command) { RegisterSubcommand(std::move(command)); }
};

}  // namespace vantrel::cli
