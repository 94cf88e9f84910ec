// Parsing of the options that every settings-using subcommand shares.
#include "cli/common_options.h"

#include <cmath>
#include <functional>
#include <iostream>

#include "common/number_format.h"
#include "settings/key_file.h"
#include "settings/range_width.h"
#include "settings/resources_loading.h"

namespace vantrel::cli {
namespace {

using settings::TSETTINGS;

struct Parser {
  const Subcommand& command;
  const std::vector<std::string>& args;
  std::size_t next = 0;
  std::string problem;

  // The n values after option args[next - 1], or false with a problem.
  bool Values(const std::string& option, std::size_t n, std::vector<std::string>& out) {
    if (next + n > args.size()) {
      problem = option + " needs " + std::to_string(n) + (n == 1 ? " value" : " values");
      return false;
    }
    out.assign(args.begin() + static_cast<std::ptrdiff_t>(next),
               args.begin() + static_cast<std::ptrdiff_t>(next + n));
    next += n;
    return true;
  }

  bool Numbers(const std::string& option, std::size_t n, std::vector<double>& out) {
    std::vector<std::string> texts;
    if (!Values(option, n, texts)) return false;
    out.clear();
    for (const auto& text : texts) {
      const auto value = ParseDouble(text);
      if (!value || !std::isfinite(*value)) {
        problem = option + ": '" + text + "' is not a finite number";
        return false;
      }
      out.push_back(*value);
    }
    return true;
  }

  // A whole number in [low, high].
  bool Whole(const std::string& option, double low, double high, double& out) {
    std::vector<double> v;
    if (!Numbers(option, 1, v)) return false;
    if (v[0] != std::floor(v[0]) || v[0] < low || v[0] > high) {
      problem = option + " takes a whole number from " + FormatFixed(low, 0) + " to " +
                FormatFixed(high, 0);
      return false;
    }
    out = v[0];
    return true;
  }

  bool MinMax(const std::string& option, std::size_t n, std::vector<double>& out) {
    if (!Numbers(option, n, out)) return false;
    if (!(out[0] < out[1])) {
      problem = option + ": MIN must be smaller than MAX";
      return false;
    }
    if (!settings::RangeWidthIsFinite(out[0], out[1])) tooWide.emplace_back(out[0], out[1]);
    return true;
  }

  // Ranges whose width is not finite; refused once the language is known.
  std::vector<std::pair<double, double>> tooWide;
};

}  // namespace

int ParseCommonOptions(const Subcommand& command, const std::vector<std::string>& args,
                       CommonOptions& options, std::vector<std::string>& rest) {
  Parser p{command, args, 0, {}, {}};
  std::vector<std::function<void(CommonOptions&)>> overrides;
  std::int32_t language = settings::kLanguageEnglish;
  std::string settingsFile;

  while (p.next < args.size()) {
    const std::string arg = args[p.next++];
    std::vector<double> v;
    std::vector<std::string> s;
    bool ok = true;
    if (arg == "--") {
      rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(p.next - 1), args.end());
      break;
    } else if (arg == "--lang") {
      ok = p.Values(arg, 1, s);
      if (ok && s[0] == "en") {
        language = settings::kLanguageEnglish;
      } else if (ok && s[0] == "de") {
        language = settings::kLanguageGerman;
      } else if (ok) {
        p.problem = "--lang takes en or de";
        ok = false;
      }
    } else if (arg == "--settings") {
      ok = p.Values(arg, 1, s);
      if (ok) settingsFile = s[0];
    } else if (arg == "--x" || arg == "--y") {
      ok = p.MinMax(arg, 2, v);
      if (ok && arg == "--x")
        overrides.push_back([v](CommonOptions& o) {
          o.settings.RANGES.XY.XMin = v[0];
          o.settings.RANGES.XY.XMax = v[1];
        });
      if (ok && arg == "--y")
        overrides.push_back([v](CommonOptions& o) {
          o.settings.RANGES.XY.YMin = v[0];
          o.settings.RANGES.XY.YMax = v[1];
        });
    } else if (arg == "--t") {
      ok = p.MinMax(arg, 3, v);
      if (ok && !(v[2] > 0.0)) {
        p.problem = "--t: STEP must be greater than zero";
        ok = false;
      }
      if (ok) overrides.push_back([v](CommonOptions& o) { o.settings.RANGES.FAMILY = {v[0], v[1], v[2]}; });
    } else if (arg == "--param-t") {
      ok = p.MinMax(arg, 2, v);
      if (ok) overrides.push_back([v](CommonOptions& o) { o.settings.RANGES.PARAM = {v[0], v[1]}; });
    } else if (arg == "--phi") {
      ok = p.MinMax(arg, 2, v);
      if (ok) overrides.push_back([v](CommonOptions& o) { o.settings.RANGES.POLAR = {v[0], v[1]}; });
    } else if (arg == "--values") {
      double n = 0;
      ok = p.Whole(arg, settings::TOPTIONS::kMinValues, settings::TOPTIONS::kMaxValues, n);
      if (ok)
        overrides.push_back(
            [n](CommonOptions& o) { o.settings.OPTIONS.VALUES = static_cast<std::uint32_t>(n); });
    } else if (arg == "--derivatives") {
      double set = 0;
      ok = p.Whole(arg, 0, 7, set);
      if (ok)
        overrides.push_back(
            [set](CommonOptions& o) { o.appInfo.DERIVATIONSET = static_cast<std::uint8_t>(set); });
    } else if (arg == "--separator") {
      ok = p.Values(arg, 1, s);
      if (ok && s[0] != "tab" && s[0].size() != 1) {
        p.problem = "--separator takes one character or 'tab'";
        ok = false;
      }
      if (ok) {
        const char c = s[0] == "tab" ? '\t' : s[0][0];
        overrides.push_back([c](CommonOptions& o) { o.appInfo.EXPORTSEPARATOR = c; });
      }
    } else {
      rest.push_back(arg);
    }
    if (!ok) return UsageError(command, p.problem);
  }

  options.settings = TSETTINGS();
  options.appInfo = settings::APPINFO();
  settings::SetLanguage(options.appInfo, language);
  if (!p.tooWide.empty()) {
    const auto& [minimum, maximum] = p.tooWide.front();
    return UsageError(command, settings::RangeWidthMessage(options.appInfo, minimum, maximum));
  }
  options.appInfo.HELPFILENAME =
      language == settings::kLanguageGerman ? "HLPVntlD.HLP" : "HLPVntlE.HLP";
  options.appInfo.WORKINGPATH = ".";
  options.appInfo.KEYFILEPATH = settingsFile;
  options.settingsFile = settingsFile;
  if (!settingsFile.empty()) {
    // Read as at start-up, but a batch run neither creates the file nor
    // moves a damaged one aside.
    const auto loaded = settings::LoadKeyFile(options.settings, options.appInfo, settingsFile,
                                              platform::ProfileOpenMode::ReadOnly);
    if (loaded == settings::KeyFileLoad::NotFound) {
      std::cerr << "vantrel-cli " << command.name << ": settings file '" << settingsFile
                << "' does not exist\n";
      return kExitReported;
    }
    if (loaded != settings::KeyFileLoad::Loaded) return kExitReported;
  }
  for (const auto& apply : overrides) apply(options);
  return kExitOk;
}

bool LoadLanguageLibrary(CommonOptions& options) {
  if (!settings::LOADRESOURCES(options.appInfo)) return false;
  settings::FillStyleNames(settings::LoadStyleTableNames(options.appInfo.LIBRARYHANDLE));
  return true;
}

GlobalSettingsScope::GlobalSettingsScope(CommonOptions& options)
    : previousSettings_(settings::GSettings), previousAppInfo_(settings::GAppInfo) {
  settings::GSettings = &options.settings;
  settings::GAppInfo = &options.appInfo;
}

GlobalSettingsScope::~GlobalSettingsScope() {
  settings::GSettings = previousSettings_;
  settings::GAppInfo = previousAppInfo_;
}

}  // namespace vantrel::cli
