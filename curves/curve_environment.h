// What curves and dialogs need from the running application: the
// application record and settings (settings::App()), the parser's error text
// in the language, strings, dialogs and message boxes of the language
// library owned by the main window. Kept in one place so that the curve kinds and the dialog procedures read as
// what they do.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "settings/app_context.h"

namespace vantrel::curves {

// The language byte of the parser's error texts: 1 German, else English.
std::uint8_t ParserLanguage();
// The parser's text of its last error in the current language.
std::string LastParserErrorText();

// Message box from the language library, owned by the main window, with the
// text arguments in reading order (the first fills the first "%s"); returns
// the button pressed.
std::uint32_t LibraryMessage(std::uint32_t titleId, std::uint32_t textId, const std::vector<std::string>& textArgs,
                             std::uint32_t style);
// String `id` of the language library.
std::string LibraryString(std::uint32_t id);
// String `id` with its "%s" filled in order.
std::string FilledLibraryString(std::uint32_t id, std::initializer_list<std::string> args);

// Loads dialog `id` of the language library; null when it cannot be loaded.
std::unique_ptr<platform::Dialog> LoadLibraryDialog(std::uint32_t id, platform::DialogProcedure procedure = {});
// Runs a loaded dialog modally, owned by the main window; returns its result.
std::uint32_t RunLibraryDialog(platform::Dialog& dialog);
// Loads and runs dialog `id` of the language library modally; kDidError when
// the library lacks it.
std::uint32_t RunLibraryDialog(std::uint32_t id, platform::DialogProcedure procedure);

}  // namespace vantrel::curves
