// The options that every settings-using subcommand shares.
#include "cli/common_options.h"

#include <cmath>
#include <functional>
#include <iostream>
#include <new>

#include "common/number_format.h"
#include "ids/strings.h"
#include "platform/resource_module.h"
#include "resources/languages.h"
#include "settings/key_file.h"
#include "settings/range_width.h"
#include "settings/resources_loading.h"

namespace vantrel::cli {
namespace {

using settings::TSETTINGS;

// Checks of the option values; each returns "" or the problem.
struct Checker {
  std::vector<std::pair<double, double>> tooWide;  // ranges refused once the language is known

  std::string Numbers(const std::string& option, const std::vector<std::string>& texts, std::vector<double>& out) {
    out.clear();
    for (const auto& text : texts) {
      const auto value = FiniteNumber(text);
      if (!value) return option + ": '" + text + "' is not a finite number";
      out.push_back(*value);
    }
    return {};
  }

  // A whole number in [low, high].
  std::string Whole(const std::string& option, const std::string& text, double low, double high, double& out) {
    std::vector<double> v;
    if (std::string problem = Numbers(option, {text}, v); !problem.empty()) return problem;
    // Both bounds are allowed. A fraction differs from its floor: 2.5 against 2 is refused. `out`
    // is set only after this test.
    if (v[0] != std::floor(v[0]) || v[0] < low || v[0] > high)
      return option + " takes a whole number from " + FormatFixed(low, 0) + " to " + FormatFixed(high, 0);
    out = v[0];
    return {};
  }

  // Needs at least two texts. A third one, the STEP of --t, is only read as a number here; its
  // sign is left to the caller.
  std::string MinMax(const std::string& option, const std::vector<std::string>& texts, std::vector<double>& out) {
    if (std::string problem = Numbers(option, texts, out); !problem.empty()) return problem;
    if (!(out[0] < out[1])) return option + ": MIN must be smaller than MAX";
    // Two finite bounds can lie too far apart: -1e308 and 1e308 differ by 2e308, more than a
    // double holds. The pair is only noted and "" returned, because the message needs an appInfo
    // whose language is set.
    if (!settings::RangeWidthIsFinite(out[0], out[1])) tooWide.emplace_back(out[0], out[1]);
    return {};
  }
};

using RangeSetter = void (*)(CommonOptions&, const std::vector<double>&);

}  // namespace

void AddCommonOptions(CommandLine& line, CommonOptionValues& v) {
  CLI::App& app = line.App();
  app.add_option("--lang", v.lang, "language of the texts: " + lang::CodeChoice(true))->type_name(lang::CodeList("|"));
  app.add_option("--settings", v.settingsFile, "read the settings from this key file first")->type_name("FILE");
  line.AddValues("--x", v.x, 2, "MIN MAX", "x range");
  line.AddValues("--y", v.y, 2, "MIN MAX", "y range");
  line.AddValues("--t", v.t, 3, "MIN MAX STEP", "t range and step of a function family");
  line.AddValues("--param-t", v.paramT, 2, "MIN MAX", "t range of a parameter curve");
  line.AddValues("--phi", v.phi, 2, "MIN MAX", "phi range of a polar curve");
  app.add_option("--values", v.values, "number of values per curve")->type_name("N");
  app.add_option("--derivatives", v.derivatives, "derivatives to sample: 1 f', 2 f'', 4 f''', added")->type_name("0-7");
  app.add_option("--separator", v.separator, "column separator of the export")->type_name("C|tab");
}

std::string CommonOptionsUsage() {
  return "[--lang " + lang::CodeList("|") +
         "] [--settings FILE] [--x MIN MAX] [--y MIN MAX] [--t MIN MAX STEP] "
         "[--param-t MIN MAX] [--phi MIN MAX] [--values N] [--derivatives 0-7] [--separator C|tab]";
}

int ApplyCommonOptions(const CommandLine& line, const CommonOptionValues& v, CommonOptions& options) {
  Checker check;
  std::vector<std::function<void(CommonOptions&)>> overrides;
  const lang::Language* language = &lang::Fallback();
  std::string problem;
  if (line.Given("--lang")) {
    language = lang::FindCode(v.lang);
    if (language == nullptr) return line.UsageProblem("--lang takes " + lang::CodeChoice(false));
  }
  if (line.Given("--settings") && v.settingsFile.empty()) return line.UsageProblem("--settings needs a FILE");
  const struct {
    const char* name;
    const std::vector<std::string>& values;
    std::size_t width;
    RangeSetter apply;
  } ranges[] = {
      {"--x", v.x, 2,
       [](CommonOptions& o, const std::vector<double>& r) {
         o.settings.RANGES.XY.XMin = r[0];
         o.settings.RANGES.XY.XMax = r[1];
       }},
      {"--y", v.y, 2,
       [](CommonOptions& o, const std::vector<double>& r) {
         o.settings.RANGES.XY.YMin = r[0];
         o.settings.RANGES.XY.YMax = r[1];
       }},
      {"--t", v.t, 3,
       [](CommonOptions& o, const std::vector<double>& r) {
         o.settings.RANGES.FAMILY = {r[0], r[1], r[2]};
       }},
      {"--param-t", v.paramT, 2,
       [](CommonOptions& o, const std::vector<double>& r) {
         o.settings.RANGES.PARAM = {r[0], r[1]};
       }},
      {"--phi", v.phi, 2,
       [](CommonOptions& o, const std::vector<double>& r) {
         o.settings.RANGES.POLAR = {r[0], r[1]};
       }},
  };
  for (const auto& range : ranges) {
    if (range.values.empty()) continue;
    std::vector<double> n;
    if (problem = check.MinMax(range.name, LastUse(range.values, range.width), n); !problem.empty())
      return line.UsageProblem(problem);
    if (range.width == 3 && !(n[2] > 0.0)) return line.UsageProblem("--t: STEP must be greater than zero");
    overrides.push_back([apply = range.apply, n](CommonOptions& o) { apply(o, n); });
  }
  if (line.Given("--values")) {
    double count = 0;
    problem = check.Whole("--values", v.values, settings::TOPTIONS::kMinValues, settings::TOPTIONS::kMaxValues, count);
    if (!problem.empty()) return line.UsageProblem(problem);
    overrides.push_back([count](CommonOptions& o) { o.settings.OPTIONS.VALUES = static_cast<std::uint32_t>(count); });
  }
  if (line.Given("--derivatives")) {
    double set = 0;
    if (problem = check.Whole("--derivatives", v.derivatives, 0, 7, set); !problem.empty())
      return line.UsageProblem(problem);
    overrides.push_back([set](CommonOptions& o) { o.appInfo.DERIVATIONSET = static_cast<std::uint8_t>(set); });
  }
  if (line.Given("--separator")) {
    if (v.separator != "tab" && v.separator.size() != 1)
      return line.UsageProblem("--separator takes one character or 'tab'");
    const char c = v.separator == "tab" ? '\t' : v.separator[0];
    overrides.push_back([c](CommonOptions& o) { o.appInfo.EXPORTSEPARATOR = c; });
  }

  options.settings = TSETTINGS();
  options.appInfo = settings::APPINFO();
  settings::SetLanguage(options.appInfo, language->value);
  if (!check.tooWide.empty()) {
    const auto& [minimum, maximum] = check.tooWide.front();
    return line.UsageProblem(settings::RangeWidthMessage(options.appInfo, minimum, maximum));
  }
  if (!v.t.empty()) {
    const std::vector<std::string> t = LastUse(v.t, 3);
    const settings::TFAMILYRANGE family{*FiniteNumber(t[0]), *FiniteNumber(t[1]), *FiniteNumber(t[2])};
    if (!settings::FamilyStepMovesT(family))
      return line.UsageProblem("--t: " + settings::FamilyStepMessage(options.appInfo, family));
  }
  options.appInfo.HELPFILENAME = language->helpFile;
  options.appInfo.WORKINGPATH = ".";
  options.appInfo.KEYFILEPATH = v.settingsFile;
  options.settingsFile = v.settingsFile;
  if (!v.settingsFile.empty()) {
    // Read as at start-up, but a batch run neither creates the file nor
    // moves a damaged one aside.
    const auto loaded =
        settings::LoadKeyFile(options.settings, options.appInfo, v.settingsFile, platform::ProfileOpenMode::ReadOnly);
    if (loaded == settings::KeyFileLoad::NotFound) {
      ReportError("vantrel-cli " + line.Command().name + ": settings file '" + v.settingsFile + "' does not exist");
      return kExitReported;
    }
    if (loaded != settings::KeyFileLoad::Loaded) return kExitReported;
  }
  for (const auto& apply : overrides) apply(options);
  return kExitOk;
}

namespace {
// The language library of the run, for messages after its options are gone.
platform::HMODULE runLibrary = platform::kOwnResources;
}  // namespace

bool LoadLanguageLibrary(CommonOptions& options) {
  if (!settings::LOADRESOURCES(options.appInfo)) return false;
  runLibrary = options.appInfo.LIBRARYHANDLE;
  settings::FillStyleNames(settings::LoadStyleTableNames(options.appInfo.LIBRARYHANDLE));
  return true;
}

void ReportOutOfMemory() {
  // Loading the library takes memory too; without it the texts are English.
  std::string message = std::string(kOutOfMemoryTitle) + "\n" + kOutOfMemoryText;
  try {
    if (runLibrary == platform::kOwnResources) {
      settings::APPINFO fallback;
      settings::SetLanguage(fallback, lang::Fallback().value);
      if (settings::LOADRESOURCES(fallback)) runLibrary = fallback.LIBRARYHANDLE;
    }
    if (runLibrary != platform::kOwnResources)
      message = platform::LoadResourceString(runLibrary, ids::kStrCalculateTitle) + "\n" +
                platform::LoadResourceString(runLibrary, ids::kStrOutOfMemory);
  } catch (const std::bad_alloc&) {
  }
  ReportError(message);
}

}  // namespace vantrel::cli
