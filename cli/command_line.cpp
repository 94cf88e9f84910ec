// One CLI11 set-up for every subcommand of vantrel-cli.
#include "cli/command_line.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "common/number_format.h"
#include "ids/strings.h"
#include "platform/resource_module.h"
#include "settings/resources_loading.h"

namespace vantrel::cli {
namespace {

// The help starts with the usage line every error shows as well, then says
// what the subcommand does; an option's values are named, not counted.
class Formatter : public CLI::Formatter {
 public:
  explicit Formatter(std::string usage) : usage_(std::move(usage)) {}
  std::string make_description(const CLI::App*) const override { return {}; }
  std::string make_usage(const CLI::App* app, std::string) const override {
    return "usage: vantrel-cli " + usage_ + "\n\n" + app->get_description() + "\n";
  }
  std::string make_option_opts(const CLI::Option* option) const override {
    std::string out;
    if (option->get_type_size() != 0 && !option->get_type_name().empty()) out += " " + option->get_type_name();
    for (const CLI::Option* excluded : option->get_excludes()) out += " (not with " + excluded->get_name() + ")";
    return out;
  }

 private:
  std::string usage_;
};

// Whether CLI11 would take the argument for a short option that the command
// does not have: "-x^2", "-(x)", "-.5" (a digit after the minus is a number).
bool LooksLikeUnknownShortOption(const CLI::App& app, const std::string& arg) {
  if (arg.size() < 2 || arg[0] != '-' || arg[1] == '-' || arg[1] == ' ' || arg[1] == '!' || arg[1] == '\n')
    return false;
  if (arg[1] >= '0' && arg[1] <= '9') return false;
  return app.get_option_no_throw(std::string{'-', arg[1]}) == nullptr;
}

}  // namespace

CommandLine::CommandLine(const Subcommand& command)
    : command_(command), app_(command.summary, "vantrel-cli " + command.name) {
  app_.formatter(std::make_shared<Formatter>(command.usage));
  app_.get_formatter()->column_width(30);
  app_.set_version_flag("--version", [] { return ProgramVersion(); });
  // The options are the same in every position, and an option given twice
  // counts with its last value.
  app_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

CLI::Option* CommandLine::AddTerms(std::vector<std::string>& terms, const std::string& name,
                                   const std::string& description) {
  return app_.add_option(name, terms, description)->type_name("")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

void CommandLine::AddJson(bool& json) {
  app_.add_flag("--json", json, "print the results as one JSON document; errors go to stderr as JSON");
}

CLI::Option* CommandLine::AddValues(const std::string& name, std::vector<std::string>& values, std::size_t n,
                                    const std::string& valueNames, const std::string& description) {
  CLI::Option* option = app_.add_option(name, values, description)
                            ->type_name(valueNames)
                            ->expected(static_cast<int>(n))
                            ->allow_extra_args(false)
                            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  widths_.emplace_back(option, n);
  return option;
}

std::vector<std::string> CommandLine::Protected(const std::vector<std::string>& args) {
  // After "--" every argument is a term; CLI11 also takes a "--" for the end
  // of an option's values, and would then read a "-x" after it as an option.
  std::vector<std::string> result;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    const bool term = optionsEnded ? arg.size() > 1 && arg[0] == '-' : LooksLikeUnknownShortOption(app_, arg);
    if (term) protected_.insert(" " + arg);
    result.push_back(term ? " " + arg : arg);
    if (arg == "--") optionsEnded = true;
  }
  return result;
}

std::optional<int> CommandLine::Parse(const std::vector<std::string>& args) {
  // Known only after parsing, but wanted for errors in parsing already.
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--json" && app_.get_option_no_throw("--json") != nullptr) SetJsonErrors(true);
  }
  std::vector<std::string> words = Protected(args);
  for (CLI::Option* option : app_.get_options()) {
    option->transform([this](std::string value) { return protected_.count(value) != 0 ? value.substr(1) : value; }, "",
                      "");
  }
  std::reverse(words.begin(), words.end());  // CLI11 takes them from the back
  try {
    app_.parse(words);
  } catch (const CLI::CallForHelp&) {
    std::cout << app_.help();
    return kExitOk;
  } catch (const CLI::CallForVersion& version) {
    std::cout << version.what() << "\n";
    return kExitOk;
  } catch (const CLI::ParseError& error) {
    return UsageProblem(error.what());
  }
  for (const auto& [option, n] : widths_) {
    if (option->results().size() % n != 0)
      return UsageProblem(option->get_name() + " needs " + std::to_string(n) + " values");
  }
  return std::nullopt;
}

std::vector<std::string> LastUse(const std::vector<std::string>& values, std::size_t n) {
  if (values.size() < n) return {};
  return {values.end() - static_cast<std::ptrdiff_t>(n), values.end()};
}

std::string ProgramVersion() {
  settings::APPINFO info;
  settings::SetLanguage(info, lang::Fallback().value);
  if (!settings::LOADRESOURCES(info)) return "vantrel-cli";
  return platform::LoadResourceString(info.LIBRARYHANDLE, ids::kStrCreator);
}

std::optional<double> FiniteNumber(const std::string& text) {
  const std::optional<double> value = ParseDouble(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace vantrel::cli
