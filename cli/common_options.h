// The options every settings-using subcommand of vantrel-cli shares:
//   --lang en|de (the codes of the languages), --settings FILE, and the overrides --x MIN MAX,
//   --y MIN MAX, --t MIN MAX STEP, --param-t MIN MAX, --phi MIN MAX,
//   --values N, --derivatives SET, --separator C.
// The key file is read first (as at start-up), then the overrides; an option
// given twice counts with its last values.
#pragma once
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/subcommand.h"
#include "settings/settings.h"

namespace vantrel::cli {

struct CommonOptions {
  settings::TSETTINGS settings;  // defaults, then the key file, then the overrides
  settings::APPINFO appInfo;     // language, offset, help file, separator, derivatives
  std::string settingsFile;      // the --settings FILE, empty when none was given
                                 // (also appInfo.KEYFILEPATH)
};

// Usage text of the common options, for a subcommand's usage line.
std::string CommonOptionsUsage();

// The common options as given on the command line.
struct CommonOptionValues {
  std::string lang, settingsFile, values, derivatives, separator;
  std::vector<std::string> x, y, t, paramT, phi;
};

// Declares the common options.
void AddCommonOptions(CommandLine& line, CommonOptionValues& values);

// Checks the values and fills `options`: defaults, the key file, then the
// overrides. Returns kExitOk, or kExitUsage after the usage (bad value), or
// kExitReported after a message (key file missing, damaged or not
// readable: a batch run does not go on with defaults the user did not ask
// for).
int ApplyCommonOptions(const CommandLine& line, const CommonOptionValues& values, CommonOptions& options);

// Loads the language library of options.appInfo.LANGUAGE (LIBRARYHANDLE) and
// the style names from it, for subcommands that show the library's texts.
// False after the program's "Error opening DLL" message.
bool LoadLanguageLibrary(CommonOptions& options);

// The program's out-of-memory message ("Calculate function" / "There is not
// enough memory left ...") in the language of the run's library (English
// when the run loaded none), on stderr or into the JSON error document.
void ReportOutOfMemory();
// Its English texts, for when not even the library's can be had.
inline constexpr const char* kOutOfMemoryTitle = "Calculate function";
inline constexpr const char* kOutOfMemoryText = "There is not enough memory left to safe data.";

}  // namespace vantrel::cli
