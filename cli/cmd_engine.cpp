// vantrel-cli eval | term | derive: the expression engine on one term.
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/json_output.h"
#include "cli/subcommand.h"
#include "common/number_format.h"
#include "engine/constants.h"
#include "engine/parser.h"
#include "resources/languages.h"

namespace vantrel::cli {
namespace {

using namespace vantrel::engine;

// What a run works with once the command line has been read. The defaults here stand for options
// that are absent; RunTerm replaces order before parsing, so derive starts from 1.
struct EngineOptions {
  std::uint8_t language = static_cast<std::uint8_t>(vantrel::lang::Fallback().value);
  std::vector<std::pair<std::string, double>> sets;
  int order = 0;
  int decimals = 4;
  std::string term;
};

// Reads the text as a finite number first, then accepts it only if it lies within min..max and has
// no fraction. With limits 1 and 3, "2" gives 2, while "2.5" fails the trunc test and "4" the
// range test. The range test also keeps the cast to int defined.
std::optional<int> ParseInt(const std::string& text, int min, int max) {
  const auto v = FiniteNumber(text);
  if (!v || !(*v >= min && *v <= max) || *v != std::trunc(*v)) return std::nullopt;
  return static_cast<int>(*v);
}

// The options of one of the three subcommands, as CLI11 reads them.
struct EngineLine {
  // CLI11 keeps references to the members named here and fills them during Parse, so the object
  // has to stay where it was built. The three flags decide which options exist: eval has no
  // --decimals, term has no --order, derive has no --json.
  EngineLine(const Subcommand& command, bool order, bool decimals, bool json) : line(command) {
    CLI::App& app = line.App();
    app.add_option("--lang", lang, "language of the messages: " + vantrel::lang::CodeChoice(true))
        ->type_name(vantrel::lang::CodeList("|"));
    line.AddValues("--set", sets, 1, "NAME=VALUE", "create or set a variable (repeatable)");
    if (order) app.add_option("--order", orderText, "derive the term N times first (1 to 3)")->type_name("N");
    if (decimals)
      app.add_option("--decimals", decimalsText, "decimals of the numbers in the term (0 to 255)")->type_name("D");
    // The parameter hides the member of the same name, hence this->: the parameter says whether to
    // declare the option, the member receives it.
    if (json) line.AddJson(this->json);
    line.AddTerms(terms, "TERM", "the term");
  }

  // None: go on with `o` filled; otherwise the exit code to end with.
  std::optional<int> Parse(const std::vector<std::string>& args, EngineOptions& o) {
    if (const auto ended = line.Parse(args)) return ended;
    if (line.Given("--lang")) {
      const vantrel::lang::Language* language = vantrel::lang::FindCode(lang);
      if (language == nullptr) return line.UsageProblem("--lang takes " + vantrel::lang::CodeChoice(false));
      o.language = static_cast<std::uint8_t>(language->value);
    }
    // Splits at the first '=', so "k=2.5" becomes "k" and 2.5. Without an '=' number stays empty
    // and substr is not reached; an empty name is refused as well.
    for (const std::string& set : sets) {
      const auto eq = set.find('=');
      const auto number = eq == std::string::npos ? std::nullopt : FiniteNumber(set.substr(eq + 1));
      if (!number || eq == 0) return line.UsageProblem("--set takes NAME=VALUE with a finite number");
      o.sets.emplace_back(set.substr(0, eq), *number);
    }
    // Looks the option up first, because the constructor leaves it undeclared for some
    // subcommands.
    if (line.App().get_option_no_throw("--order") != nullptr && line.Given("--order")) {
      const auto n = ParseInt(orderText, 1, 3);
      if (!n) return line.UsageProblem("--order takes 1 to 3");
      o.order = *n;
    }
    if (line.App().get_option_no_throw("--decimals") != nullptr && line.Given("--decimals")) {
      const auto n = ParseInt(decimalsText, 0, 255);
      if (!n) return line.UsageProblem("--decimals takes 0 to 255");
      o.decimals = *n;
    }
    if (terms.size() != 1) return line.UsageProblem(terms.empty() ? "TERM is missing" : "only one TERM is allowed");
    o.term = terms.front();
    return std::nullopt;
  }

  CommandLine line;
  std::string lang, orderText, decimalsText;
  std::vector<std::string> sets, terms;
  bool json = false;
};

// Reads the engine's last error, so call it directly after the failing call, before another engine
// call.
int Reported(const EngineOptions& o) {
  ReportError(ParserGetLastErrorStr(o.language), ParserGetLastError());
  return kExitReported;
}

// Creates the standard variables, applies --set, stores the term and derives
// it `order` times; returns the handle, or 0 after printing the error.
THandle Prepare(const EngineOptions& o) {
  // These exist before the term is stored, so it can name them. As x starts at 0, eval of "x+1"
  // gives 1, and 3 with --set x=2.
  ParserCreateVar("pi", kPi);
  ParserCreateVar("e", kE);
  for (const char* name : {"x", "t", "phi"}) ParserCreateVar(name, 0.0);
  // A name that already exists is set, any other is created. So --set x=2 overrides the 0 from
  // above, and when a name is repeated the last value wins.
  for (const auto& [name, value] : o.sets) {
    const std::uint8_t code =
        GlobalParser().VARFROMNAME(name) ? ParserSetVar(name, value) : ParserCreateVar(name, value);
    if (code != 0) return Reported(o), 0;
  }
  THandle handle = 0;
  if (ParserCreateFunction(o.term, handle) != 0) return Reported(o), 0;
  for (int k = 0; k < o.order; ++k) {
    // Each pass derives the previous result with respect to x: for order 2 the second pass
    // receives the handle of the first derivative. A 0 ends the loop at once.
    const THandle derived = ParserDerivateFunction(handle, "x");
    if (derived == 0) return Reported(o), 0;
    handle = derived;
  }
  return handle;
}

int RunEval(const Subcommand& self, const std::vector<std::string>& args) {
  EngineOptions o;
  EngineLine line(self, true, false, true);
  if (const auto ended = line.Parse(args, o)) return *ended;
  const THandle handle = Prepare(o);
  if (handle == 0) return kExitReported;
  const double value = ParserRenderFunction(handle);
  // The value alone does not tell whether the evaluation failed, so the error is checked before
  // anything is printed.
  if (ParserGetLastError() != 0) return Reported(o);
  if (line.json) {
    Json document{{"command", "eval"}, {"term", o.term}, {"order", o.order}, {"variables", Json::object()}};
    // Lists only what --set gave; the standard variables are left out.
    for (const auto& [name, v] : o.sets) document["variables"][name] = Number(v);
    document["value"] = Number(value);
    PrintJson(document);
  } else {
    std::cout << FormatG17(value) << "\n";
  }
  return kExitOk;
}

// Serves both term and derive. A defaultOrder of 0 prints the term as stored and leaves --order
// undeclared; any other value is the order used unless --order replaces it.
int RunTerm(const Subcommand& self, const std::vector<std::string>& args, int defaultOrder) {
  EngineOptions o;
  o.order = defaultOrder;
  EngineLine line(self, defaultOrder != 0, true, false);
  if (const auto ended = line.Parse(args, o)) return *ended;
  const THandle handle = Prepare(o);
  if (handle == 0) return kExitReported;
  // The whole text: the program's 255-byte cut would print half a term here.
  const std::string text = ParserGetFullFunctionTerm(handle, static_cast<std::uint8_t>(o.decimals));
  if (ParserGetLastError() != 0) return Reported(o);
  std::cout << text << "\n";
  return kExitOk;
}

Subcommand MakeEval() {
  Subcommand c{
      "eval",
      "eval [--lang " + vantrel::lang::CodeList("|") + "] [--set NAME=VALUE]... [--order N] [--json] [--] TERM",
      "the value of TERM (or of its N-th derivative), with the variables set",
      {}};
  // The lambda copies c while c.run is still empty, so the copy holds the name and usage but not
  // itself.
  c.run = [c](const std::vector<std::string>& args) { return RunEval(c, args); };
  return c;
}
Subcommand MakeTerm() {
  Subcommand c{"term",
               "term [--lang " + vantrel::lang::CodeList("|") + "] [--set NAME=VALUE]... [--decimals D] [--] TERM",
               "the stored term as the program prints it",
               {}};
  c.run = [c](const std::vector<std::string>& args) { return RunTerm(c, args, 0); };
  return c;
}
Subcommand MakeDerive() {
  Subcommand c{
      "derive",
      "derive [--lang " + vantrel::lang::CodeList("|") + "] [--set NAME=VALUE]... [--order N] [--decimals D] [--] TERM",
      "the term of the N-th derivative (default 1)",
      {}};
  c.run = [c](const std::vector<std::string>& args) { return RunTerm(c, args, 1); };
  return c;
}

// These objects are built during static initialisation, so the Make functions and the language
// lists they call must work before main starts.
const SubcommandRegistration kEval(MakeEval());
const SubcommandRegistration kTerm(MakeTerm());
const SubcommandRegistration kDerive(MakeDerive());

}  // namespace
}  // namespace vantrel::cli
