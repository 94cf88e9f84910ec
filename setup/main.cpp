// vantrel-setup: installs Vantrel from the folder this program lies in, or
// removes it again. With --script FILE the dialogs and message boxes are
// answered from FILE and printed on stdout, without a display.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>

#include "ids/setup.h"
#include "platform/dialog_program.h"
#include "platform/process_start.h"
#include "platform/resource_module.h"
#include "setup/progress.h"
#include "setup/script_answers.h"
#include "setup/sequences.h"
#include "setup/setup_message.h"
#include "setup/setup_resources.h"

namespace {

using namespace vantrel;

constexpr const char* kUsage =
    "usage: vantrel-setup [--script FILE]\n"
    "Installs Vantrel from the folder vantrel-setup lies in, or removes it.\n"
    "  --script FILE  answer the dialogs and message boxes from FILE in the order they\n"
    "                 appear and print each on stdout (id or \"message\", title, text,\n"
    "                 separated by tabs). Lines of FILE: ID=TEXT sets entry field ID of\n"
    "                 the next dialog; a number presses that button, or answers a message\n"
    "                 box (1 OK, 6 Yes, 7 No). A missing answer takes Cancel, Stop or No.\n"
    "Exit status: 0 done; 1 the script lacked answers or held unusable lines, or no\n"
    "display could be opened; 2 wrong arguments, an unreadable script, or a field\n"
    "text longer than the field takes (setup then stops there).\n";

// The distribution folder: where this program lies, so that it works from
// any current folder. The current folder when that cannot be found.
std::string DistributionFolder() {
  // On Linux this link names the running executable. The error code overloads keep a failure from
  // throwing; if the current folder cannot be found either, the result is an empty string.
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && self.has_parent_path()) return self.parent_path().string();
  return std::filesystem::current_path(ec).string();
}

// The setup sequence; false after memory ran out, which it reports.
bool RunGuarded(setup::SetupContext& context) {
  try {
    setup::RunSetupSequence(context);
    return true;
  } catch (const std::bad_alloc&) {
    setup::SetupMessage(platform::kDesktopWindow, ids::setup::kStrError + context.languageOffset,
                        ids::setup::kStrOutOfMemory + context.languageOffset, {}, platform::kMbIconCritical);
    return false;
  }
}

int RunScripted(const std::string& scriptPath) {
  bool tooLong = false;
  auto lines = setup::ScriptAnswers::ReadLines(scriptPath, &tooLong);
  if (!lines) {
    if (tooLong)
      std::cerr << "vantrel-setup: the script " << scriptPath << " is longer than "
                << setup::ScriptAnswers::kMaxScriptBytes / 1024 << " KiB\n";
    else std::cerr << "vantrel-setup: cannot read the script " << scriptPath << '\n';
    return 2;
  }
  setup::ScriptAnswers script(std::move(*lines), std::cout, std::cerr);
  script.SetWorkDialog(setup::IsProgressDialog);
  platform::ScopedDialogService dialogs(script.MakeDialogService());
  platform::ScopedMessageBoxService boxes(script.MakeMessageBoxService());
  setup::SetupContext context;
  context.sourceFolder = DistributionFolder();
  if (!RunGuarded(context)) return 1;
  const int faults = script.Finish();
  if (script.Ended()) return 2;
  return faults == 0 ? 0 : 1;
}

int RunInteractive(int& argc, char** argv) {
  std::unique_ptr<platform::DialogProgram> program = platform::StartDialogProgram(argc, argv);
  if (!program) {
    std::cerr << "vantrel-setup: no display to show the setup dialogs on (try --script FILE)\n";
    return 1;
  }
  if (const VantrelBinaryResource* icon = platform::FindPointer(setup::SetupModule(), ids::setup::kPtrSetup))
    program->SetIcon(icon->data, icon->size);
  setup::SetupContext context;
  context.sourceFolder = DistributionFolder();
  context.languageChosen = [&program](std::int32_t language) { program->SetLanguage(language); };
  return RunGuarded(context) ? 0 : 1;
}

int Run(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::cout << kUsage;
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--script") == 0) return RunScripted(argv[2]);
  if (argc != 1) {
    std::cerr << kUsage;
    return 2;
  }
  return RunInteractive(argc, argv);
}

}  // namespace

// Memory can also run out before the sequence runs (reading the script,
// opening the display) or while its message is made; a fixed text then
// says it.
int main(int argc, char** argv) {
  platform::IgnoreFileSizeSignal();
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("vantrel-setup: There is not enough memory left. Setup ends.\n", stderr);
    return 1;
  }
}
