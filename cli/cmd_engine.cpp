// vantrel-cli eval | term | derive: the expression engine on one term.
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/subcommand.h"
#include "common/number_format.h"
#include "engine/parser.h"

namespace vantrel::cli {
namespace {

using namespace vantrel::engine;

struct EngineOptions {
  std::uint8_t language = 2;  // English
  std::vector<std::pair<std::string, double>> sets;
  int order = 0;
  int decimals = 4;
  std::string term;
};

std::optional<int> ParseInt(const std::string& text, int min, int max) {
  const auto v = ParseDouble(text);
  if (!v || !(*v >= min && *v <= max) || *v != std::trunc(*v)) return std::nullopt;
  return static_cast<int>(*v);
}

// Reads the options that `allowed` names; returns a usage problem or "".
std::string ReadOptions(const std::vector<std::string>& args, const std::string& allowed, EngineOptions& o) {
  std::vector<std::string> positional;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded || a == "--") {
      if (optionsEnded) positional.push_back(a);
      optionsEnded = true;
      continue;
    }
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    const bool isOption = a.size() > 2 && a.compare(0, 2, "--") == 0;
    if (!isOption || allowed.find(a + " ") == std::string::npos) {
      if (isOption) return "unknown option " + a;
      positional.push_back(a);
      continue;
    }
    const std::string* v = value();
    if (!v) return a + " needs a value";
    if (a == "--lang") {
      if (*v != "en" && *v != "de") return "--lang takes en or de";
      o.language = *v == "de" ? kLanguageGerman : 2;
    } else if (a == "--set") {
      const auto eq = v->find('=');
      const auto number = eq == std::string::npos ? std::nullopt : ParseDouble(v->substr(eq + 1));
      if (!number || eq == 0) return "--set takes NAME=VALUE";
      o.sets.emplace_back(v->substr(0, eq), *number);
    } else if (a == "--order") {
      const auto n = ParseInt(*v, 1, 3);
      if (!n) return "--order takes 1 to 3";
      o.order = *n;
    } else if (a == "--decimals") {
      const auto n = ParseInt(*v, 0, 255);
      if (!n) return "--decimals takes 0 to 255";
      o.decimals = *n;
    }
  }
  if (positional.size() != 1) return positional.empty() ? "TERM is missing" : "only one TERM is allowed";
  o.term = positional[0];
  return {};
}

int Reported(const EngineOptions& o) {
  std::cerr << ParserGetLastErrorStr(o.language) << "\n";
  return kExitReported;
}

// Creates the standard variables, applies --set, stores the term and derives
// it `order` times; returns the handle, or 0 after printing the error.
THandle Prepare(const EngineOptions& o) {
  ParserCreateVar("pi", 3.141592653589793);
  ParserCreateVar("e", 2.718281828);
  for (const char* name : {"x", "t", "phi"}) ParserCreateVar(name, 0.0);
  for (const auto& [name, value] : o.sets) {
    const std::uint8_t code =
        GlobalParser().VARFROMNAME(name) ? ParserSetVar(name, value) : ParserCreateVar(name, value);
    if (code != 0) return Reported(o), 0;
  }
  THandle handle = 0;
  if (ParserCreateFunction(o.term, handle) != 0) return Reported(o), 0;
  for (int k = 0; k < o.order; ++k) {
    const THandle derived = ParserDerivateFunction(handle, "x");
    if (derived == 0) return Reported(o), 0;
    handle = derived;
  }
  return handle;
}

int RunEval(const Subcommand& self, const std::vector<std::string>& args) {
  EngineOptions o;
  if (auto problem = ReadOptions(args, "--lang --set --order ", o); !problem.empty()) return UsageError(self, problem);
  const THandle handle = Prepare(o);
  if (handle == 0) return kExitReported;
  const double value = ParserRenderFunction(handle);
  if (ParserGetLastError() != 0) return Reported(o);
  std::cout << FormatG17(value) << "\n";
  return kExitOk;
}

int RunTerm(const Subcommand& self, const std::vector<std::string>& args, int defaultOrder) {
  EngineOptions o;
  o.order = defaultOrder;
  const std::string allowed = defaultOrder == 0 ? "--lang --set --decimals " : "--lang --set --order --decimals ";
  if (auto problem = ReadOptions(args, allowed, o); !problem.empty()) return UsageError(self, problem);
  const THandle handle = Prepare(o);
  if (handle == 0) return kExitReported;
  // The whole text: the program's 255-byte cut would print half a term here.
  const std::string text = ParserGetFullFunctionTerm(handle, static_cast<std::uint8_t>(o.decimals));
  if (ParserGetLastError() != 0) return Reported(o);
  std::cout << text << "\n";
  return kExitOk;
}

Subcommand MakeEval() {
  Subcommand c{"eval", "eval [--lang en|de] [--set NAME=VALUE]... [--order N] [--] TERM", {}};
  c.run = [c](const std::vector<std::string>& args) { return RunEval(c, args); };
  return c;
}
Subcommand MakeTerm() {
  Subcommand c{"term", "term [--lang en|de] [--set NAME=VALUE]... [--decimals D] [--] TERM", {}};
  c.run = [c](const std::vector<std::string>& args) { return RunTerm(c, args, 0); };
  return c;
}
Subcommand MakeDerive() {
  Subcommand c{"derive", "derive [--lang en|de] [--set NAME=VALUE]... [--order N] [--decimals D] [--] TERM", {}};
  c.run = [c](const std::vector<std::string>& args) { return RunTerm(c, args, 1); };
  return c;
}

const SubcommandRegistration kEval(MakeEval());
const SubcommandRegistration kTerm(MakeTerm());
const SubcommandRegistration kDerive(MakeDerive());

}  // namespace
}  // namespace vantrel::cli
