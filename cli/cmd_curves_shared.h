// What the curve subcommands of vantrel-cli share: the common options, the
// language library, message boxes on stderr that are counted, dialogs that
// are recorded instead of shown, and the curve named on the command line.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cli/common_options.h"
#include "cli/subcommand.h"
#include "curves/curve.h"
#include "platform/dialog.h"
#include "platform/message_box_service.h"

namespace vantrel::cli {

// Usage of the CURVE argument.
inline constexpr const char* kCurveUsage = "--function TERM | --family TERM | --param XTERM YTERM | --polar TERM";

class CurveRun {
 public:
  CurveRun();
  ~CurveRun();
  CurveRun(const CurveRun&) = delete;
  CurveRun& operator=(const CurveRun&) = delete;

  // Parses the common options (the rest goes to `rest`), loads the language
  // library and points the global records at the options. Returns kExitOk or
  // the exit code to end with.
  int Start(const Subcommand& command, const std::vector<std::string>& args, std::vector<std::string>& rest);

  // Builds a curve: kind "--function", "--family", "--param" (two terms) or
  // "--polar". Null when the program reported that no curve could be made.
  std::unique_ptr<curves::TCURVE> MakeCurve(const std::string& kind, const std::vector<std::string>& terms);

  CommonOptions& Options() { return options_; }
  // Queues a scripted answer for the next dialog.
  void Queue(platform::DialogScript script) { dialogs_->Queue(std::move(script)); }
  // The dialogs that ran, in order.
  const std::vector<platform::ScriptDialogService::Shown>& Dialogs() const { return dialogs_->shown(); }
  // Whether the program showed a message box (on stderr).
  bool Reported() const;
  // kExitReported when a message box was shown, else kExitOk.
  int ExitCode() const { return Reported() ? kExitReported : kExitOk; }

  // The lines of the list box 16484 of a recorded dialog.
  static std::vector<std::string> ListLines(const platform::ScriptDialogService::Shown& shown);
  static std::string FieldText(const platform::ScriptDialogService::Shown& shown, std::uint16_t id);

 private:
  CommonOptions options_;
  std::unique_ptr<GlobalSettingsScope> globals_;
  platform::ScriptDialogService* dialogs_ = nullptr;
  std::unique_ptr<platform::ScopedDialogService> dialogScope_;
  class CountingConsole;
  CountingConsole* boxes_ = nullptr;
  std::unique_ptr<platform::ScopedMessageBoxService> boxScope_;
};

// The --size WxH of a view: whole numbers from 1 to kMaxViewSide each.
inline constexpr std::int32_t kMaxViewSide = 16384;
struct ViewSize {
  std::int32_t width = 600;
  std::int32_t height = 450;
};
// Returns "" or the usage problem.
std::string ParseViewSize(const std::string& text, ViewSize& size);

// Reads CURVE from args: one of the kinds with its term(s). Arguments it does
// not use are returned in `rest`. Returns "" or a usage problem.
std::string ParseCurveArgument(const std::vector<std::string>& args, std::string& kind,
                               std::vector<std::string>& terms, std::vector<std::string>& rest);

}  // namespace vantrel::cli
