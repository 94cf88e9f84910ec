// What the curve subcommands of vantrel-cli share: the common options, the
// language library, message boxes on stderr that are counted, dialogs that
// are recorded instead of shown, and the curve named on the command line.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/common_options.h"
#include "cli/json_output.h"
#include "cli/subcommand.h"
#include "curves/curve.h"
#include "platform/dialog.h"
#include "platform/message_box_service.h"
#include "settings/app_context.h"

namespace vantrel::cli {

// Usage of the CURVE argument: "--function TERM | --family TERM | ...".
std::string CurveUsage();

// A CURVE of the command line: the curve kind (GETKIND) and its term(s).
struct CurveArgument {
  std::uint16_t kind = curves::kKindFunction;
  std::vector<std::string> terms;
};

// The name of a curve kind on the command line (after "--") and in JSON:
// "function", "family", "param", "polar". Like the two below, raises
// std::invalid_argument for a number that is no kind.
std::string CurveKindName(std::uint16_t kind);
// What stands in front of each term of the kind in a text report.
const std::vector<std::string>& CurveTermLabels(std::uint16_t kind);
// The ranges the kind samples besides "x_range", as members of a JSON head.
void AddCurveRanges(Json& head, std::uint16_t kind, const settings::TRANGES& ranges);

class CurveRun {
 public:
  // Declares the common options on a command line of `command`.
  explicit CurveRun(const Subcommand& command);
  ~CurveRun();
  CurveRun(const CurveRun&) = delete;
  CurveRun& operator=(const CurveRun&) = delete;

  // The command line, for the subcommand's own options.
  CommandLine& Line() { return line_; }
  const CommandLine& Line() const { return line_; }

  // Parses args, applies the common options, loads the language library and
  // points the global records at the options. None: go on; otherwise the
  // exit code to end with.
  std::optional<int> Start(const std::vector<std::string>& args);

  // Builds the curve of a CURVE argument with the options' settings. Null
  // when the program reported that no curve could be made.
  std::unique_ptr<curves::TCURVE> MakeCurve(const CurveArgument& curve);

  CommonOptions& Options() { return options_; }
  const CommonOptions& Options() const { return options_; }
  // Queues a scripted answer for the next dialog.
  void Queue(platform::DialogScript script) { dialogs_->Queue(std::move(script)); }
  // The dialogs that ran, in order.
  const std::vector<platform::ScriptDialogService::Shown>& Dialogs() const { return dialogs_->shown(); }
  // Whether the program showed a message box (on stderr).
  bool Reported() const;
  // kExitReported when a message box was shown, else kExitOk.
  int ExitCode() const { return Reported() ? kExitReported : kExitOk; }

  // The lines of the result list of a recorded dialog.
  static std::vector<std::string> ListLines(const platform::ScriptDialogService::Shown& shown);
  static std::string FieldText(const platform::ScriptDialogService::Shown& shown, std::uint16_t id);

 private:
  CommandLine line_;
  CommonOptionValues values_;
  CommonOptions options_;
  std::unique_ptr<settings::TAppScope> app_;
  platform::ScriptDialogService* dialogs_ = nullptr;
  std::unique_ptr<platform::ScopedDialogService> dialogScope_;
  class CountingConsole;
  CountingConsole* boxes_ = nullptr;
  std::unique_ptr<platform::ScopedMessageBoxService> boxScope_;
};

// The CURVE options --function TERM, --family TERM, --param XTERM YTERM and
// --polar TERM, repeatable: one option per curve kind.
class CurveOptions {
 public:
  explicit CurveOptions(CommandLine& line);
  // The curves in the order given. Returns "" or a usage problem.
  std::string Curves(const CLI::App& app, std::vector<CurveArgument>& curves) const;
  // The one curve of a subcommand that takes one. Returns "" or a usage problem.
  std::string Curve(const CLI::App& app, CurveArgument& curve) const;

 private:
  // The values of each kind's option, in the order of the kinds.
  std::vector<std::vector<std::string>> values_;
};

}  // namespace vantrel::cli
