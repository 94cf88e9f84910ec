// Option parsing of every subcommand, through CLI11: one --help layout, one
// form of usage errors (exit 2) and --version for all of them.
#pragma once
#include <CLI/CLI.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/subcommand.h"

namespace vantrel::cli {

class CommandLine {
 public:
  explicit CommandLine(const Subcommand& command);

  CLI::App& App() { return app_; }
  // Whether the option was given.
  bool Given(const std::string& name) const { return app_.get_option(name)->count() > 0; }
  const Subcommand& Command() const { return command_; }
  const CLI::App& App() const { return app_; }

  // The positional TERM arguments. A term that starts with "-" (such as
  // "-x^2") counts as a term, not as an unknown option.
  CLI::Option* AddTerms(std::vector<std::string>& terms, const std::string& name, const std::string& description);
  // --json: the results as one JSON document on stdout, errors as JSON on stderr.
  void AddJson(bool& json);

  // Parses args. None: go on. Otherwise the exit code to end with: kExitOk
  // after --help or --version, kExitUsage after the usage error.
  std::optional<int> Parse(const std::vector<std::string>& args);

  // A value of an option `n` values wide, repeatable (the last use counts);
  // fewer values than n are a usage error.
  CLI::Option* AddValues(const std::string& name, std::vector<std::string>& values, std::size_t n,
                         const std::string& valueNames, const std::string& description);

  // A problem found in the values after parsing, shown as a usage error.
  int UsageProblem(const std::string& problem) const { return UsageError(command_, problem); }

 private:
  // Marks the arguments CLI11 would read as unknown short options but that
  // are terms ("-x^2", anything starting with "-" after "--"): returned with
  // a leading blank, taken off again when the value is stored.
  std::vector<std::string> Protected(const std::vector<std::string>& args);

  const Subcommand& command_;
  CLI::App app_;
  std::set<std::string> protected_;
  std::vector<std::pair<CLI::Option*, std::size_t>> widths_;
};

// The last `n` values of a repeatable option (empty when it was not given).
std::vector<std::string> LastUse(const std::vector<std::string>& values, std::size_t n);

// A number option's value: nothing unless it is a finite number (nan and
// inf are refused like any text that is no number).
std::optional<double> FiniteNumber(const std::string& text);

// The program's version line (string 1 of the English library's texts).
std::string ProgramVersion();

}  // namespace vantrel::cli
