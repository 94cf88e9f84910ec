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
  std::string usage;    // "NAME [OPTIONS] ARGS", shown by --help and on a usage error
  std::string summary;  // what it does, one or two lines
  std::function<int(const std::vector<std::string>& args)> run;  // args after the name
};

void RegisterSubcommand(Subcommand command);
const std::vector<Subcommand>& Subcommands();

// Prints the problem and "usage: vantrel-cli <usage>" on stderr (as JSON
// after --json) and returns kExitUsage.
int UsageError(const Subcommand& command, const std::string& problem);

// Whether the run asked for JSON (--json): errors then go to stderr as one
// JSON document at the end of the run.
bool JsonErrors();
void SetJsonErrors(bool json);

// An error the program reports: the text on stderr as it is, or, after
// --json, an entry of the error document (with the term engine's error
// number where there is one).
void ReportError(const std::string& text, int number = 0);

struct SubcommandRegistration {
  explicit SubcommandRegistration(Subcommand command) { RegisterSubcommand(std::move(command)); }
};

}  // namespace vantrel::cli
