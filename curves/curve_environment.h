// What a curve needs from the running application: the application record
// (derivatives to draw, export separator, language, resource library, main
// window), the message boxes and dialogs of the platform, and the menu
// commands it enables. Kept in one place so that the curve kinds read as the
// algorithms they carry out.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "settings/app_info.h"

namespace vantrel::curves {

// The application record; a record with the start-up values when the program
// has none (GAppInfo is null).
settings::APPINFO& AppInfo();
// The language byte of the parser's error texts: 1 German, else English.
std::uint8_t ParserLanguage();
// The parser's text of its last error in the current language.
std::string LastParserErrorText();

// Message box from the language library with the text arguments in reading
// order (the first fills the first "%s"); returns the button pressed.
std::uint32_t CurveMessage(std::uint32_t titleId, std::uint32_t textId, const std::vector<std::string>& textArgs,
                           std::uint32_t style);
// String `id` of the language library.
std::string CurveString(std::uint32_t id);
// String `id` with its "%s" filled in order.
std::string FilledCurveString(std::uint32_t id, std::initializer_list<std::string> args);

// Loads dialog `id` of the language library; null when it cannot be loaded.
std::unique_ptr<platform::Dialog> LoadCurveDialog(std::uint32_t id, platform::DialogProcedure procedure = {});
// Runs a loaded dialog modally, owned by the main window; returns its result.
std::uint32_t RunCurveDialog(platform::Dialog& dialog);

// Enables or disables a menu command of the main window. The shell installs
// it with the application object; without one SETCOMMANDS does nothing.
using TCommandEnabler = std::function<void(std::uint16_t command, bool enabled)>;
void SetCommandEnabler(TCommandEnabler enabler);
void EnableCommand(std::uint16_t command, bool enabled);
// Export and Errors enabled; Roots, Turning points, Saddle points and
// Integral as `analysis` says (only the function curve offers them).
void SetCurveCommands(bool analysis);

}  // namespace vantrel::curves
