/*
 * Forwards requests of the curve code to the parser, the message boxes, the string resources and
 * the dialogs, filling in the handles and the owner window from the application record. The record
 * is fetched again on each call and nothing is cached here, so a change of language or library
 * handle takes effect with the next call. Text arguments arrive in reading order and are turned
 * round before they reach the platform's string stack.
 */
#include "curves/curve_environment.h"

#include <iterator>

#include "engine/parser.h"
#include "platform/msgbox.h"
#include "resources/languages.h"

namespace vantrel::curves {
namespace {

const settings::APPINFO& AppInfo() { return settings::App().info; }

}  // namespace

std::uint8_t ParserLanguage() { return static_cast<std::uint8_t>(lang::LanguageOf(AppInfo().LANGUAGE).value); }

std::string LastParserErrorText() { return engine::ParserGetLastErrorStr(ParserLanguage()); }

std::uint32_t LibraryMessage(std::uint32_t titleId, std::uint32_t textId, const std::vector<std::string>& textArgs,
                             std::uint32_t style) {
  const settings::APPINFO& info = AppInfo();
  // A stack: the argument added last fills the first "%s".
  platform::TSTRINGLIST args;
  // For {"a", "b"} the loop adds "b" and then "a", so "a" is on top and fills the first "%s".
  for (auto it = textArgs.rbegin(); it != textArgs.rend(); ++it) args.ADDSTRING(*it);
  // Without arguments a null goes in place of the empty stack.
  return platform::ShowMessageBox(info.ANCHORBLOCK, info.LIBRARYHANDLE, info.FRAMEWINDOW, titleId, textId, nullptr,
                                  textArgs.empty() ? nullptr : &args, 0, style);
}

std::string LibraryString(std::uint32_t id) { return platform::LoadResourceString(AppInfo().LIBRARYHANDLE, id); }

std::string FilledLibraryString(std::uint32_t id, std::initializer_list<std::string> args) {
  platform::TSTRINGLIST stack;  // the string added last fills the first "%s"
  for (auto it = std::rbegin(args); it != std::rend(args); ++it) stack.ADDSTRING(*it);
  platform::TMSGSTRING text(LibraryString(id));
  text.REPLACE(&stack);
  return text.GETSTRING();
}

std::unique_ptr<platform::Dialog> LoadLibraryDialog(std::uint32_t id, platform::DialogProcedure procedure) {
  return platform::LoadDialog(AppInfo().LIBRARYHANDLE, id, std::move(procedure));
}

std::uint32_t RunLibraryDialog(platform::Dialog& dialog) {
  return platform::ProcessDialog(AppInfo().FRAMEWINDOW, dialog);
}

std::uint32_t RunLibraryDialog(std::uint32_t id, platform::DialogProcedure procedure) {
  const settings::APPINFO& info = AppInfo();
  return platform::RunDialog(info.FRAMEWINDOW, info.LIBRARYHANDLE, id, std::move(procedure));
}

}  // namespace vantrel::curves
