// Shared set-up of the curve subcommands.
#include "cli/cmd_curves_shared.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>

#include "curves/curve_errors.h"
#include "curves/curve_factory.h"
#include "ids/controls.h"

namespace vantrel::cli {
namespace {

// The CURVE options, one per curve kind; the option's name after "--" is
// also the kind's name in JSON.
struct CurveKindOption {
  std::uint16_t kind;
  // Has to begin with "--", because CurveKindName cuts off exactly two characters.
  const char* option;
  const char* valueNames;
  const char* description;
  // One label per term, in the order of valueNames: two for a parameter curve, one for the other
  // kinds.
  std::vector<std::string> termLabels;                              // in front of each term
  void (*jsonRanges)(Json& head, const settings::TRANGES& ranges);  // besides "x_range"
};

const CurveKindOption kCurveKindOptions[] = {
    {curves::kKindFunction,
     "--function",
     "TERM",
     "a function f(x)",
     {"f(x) = "},
     [](Json&, const settings::TRANGES&) {}},
    {curves::kKindFamily,
     "--family",
     "TERM",
     "a function family f(x,t)",
     {"f(x,t) = "},
     [](Json& head, const settings::TRANGES& r) {
       // An object with a step, unlike the parameter curve, which writes its "t_range" as an array
       // of two numbers. Readers of the JSON have to look at the kind first.
       head["t_range"] = {
           {"min", Number(r.FAMILY.TMIN)}, {"max", Number(r.FAMILY.TMAX)}, {"step", Number(r.FAMILY.TSTEP)}};
     }},
    {curves::kKindParameter,
     "--param",
     "XTERM YTERM",
     "a parameter curve x(t), y(t)",
     {"x(t) = ", "y(t) = "},
     [](Json& head, const settings::TRANGES& r) {
       head["t_range"] = {Number(r.PARAM.TMIN), Number(r.PARAM.TMAX)};
     }},
    {curves::kKindPolar,
     "--polar",
     "TERM",
     "a polar curve r(phi)",
     {"r(phi) = "},
     [](Json& head, const settings::TRANGES& r) {
       head["phi_range"] = {Number(r.POLAR.PHIMIN), Number(r.POLAR.PHIMAX)};
     }},
};

// Finds the table row of a kind and throws for a kind without one, so callers need no check. The
// row lives as long as the program, which lets CurveTermLabels return a reference into it.
const CurveKindOption& KindOption(std::uint16_t kind) {
  for (const CurveKindOption& k : kCurveKindOptions)
    if (k.kind == kind) return k;
  throw std::invalid_argument("no curve kind " + std::to_string(kind));
}

}  // namespace

std::string CurveUsage() {
  std::string usage;
  for (const CurveKindOption& k : kCurveKindOptions)
    usage += (usage.empty() ? "" : " | ") + std::string(k.option) + " " + k.valueNames;
  return usage;
}

// Skips the two dashes: "--param" + 2 points at "param".
std::string CurveKindName(std::uint16_t kind) { return KindOption(kind).option + 2; }

const std::vector<std::string>& CurveTermLabels(std::uint16_t kind) { return KindOption(kind).termLabels; }

void AddCurveRanges(Json& head, std::uint16_t kind, const settings::TRANGES& ranges) {
  KindOption(kind).jsonRanges(head, ranges);
}

// The console message box of vantrel-cli that also remembers it was used.
class CurveRun::CountingConsole : public platform::MessageBoxService {
 public:
  CountingConsole() : console_(std::cerr) {}
  std::uint32_t Show(const platform::MessageBoxRequest& box) override {
    // Counted before the output is chosen, so Reported() is true for console boxes and JSON errors
    // alike.
    ++shown;
    if (!JsonErrors()) return console_.Show(box);
    // For JSON the title and the text become one message on separate lines, without carriage
    // returns. Nobody can press a button here, so the default result of the box style is returned.
    std::string text = box.title.empty() ? box.text : box.title + "\n" + box.text;
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    ReportError(text);
    return platform::MessageBoxDefaultResult(box.style);
  }
  int shown = 0;

 private:
  platform::ConsoleMessageBoxService console_;
};

// Installs the console boxes and scripted dialogs before Start can need them. boxes_ and dialogs_
// are plain pointers taken before ownership moves into the scopes, so they are valid only while
// those scopes exist.
CurveRun::CurveRun(const Subcommand& command) : line_(command) {
  AddCommonOptions(line_, values_);
  auto boxes = std::make_unique<CountingConsole>();
  boxes_ = boxes.get();
  boxScope_ = std::make_unique<platform::ScopedMessageBoxService>(std::move(boxes));
  auto dialogs = std::make_unique<platform::ScriptDialogService>();
  dialogs_ = dialogs.get();
  dialogScope_ = std::make_unique<platform::ScopedDialogService>(std::move(dialogs));
}

CurveRun::~CurveRun() = default;

bool CurveRun::Reported() const { return boxes_->shown > 0; }

// Parses, applies the common options, opens the application scope and loads the language library,
// in that order, since each step uses what the one before has set. An empty result means go on;
// otherwise the value is the exit code to end with.
std::optional<int> CurveRun::Start(const std::vector<std::string>& args) {
  if (const auto parsed = line_.Parse(args)) return parsed;
  if (const int applied = ApplyCommonOptions(line_, values_, options_); applied != kExitOk) return applied;
  app_ = std::make_unique<settings::TAppScope>(options_.appInfo, options_.settings);
  if (!LoadLanguageLibrary(options_)) return kExitReported;
  return std::nullopt;
}

// Gives null when the curve could not be made. Only ESCHAUBILDEXCEPTION is caught; other
// exceptions pass through to the caller.
std::unique_ptr<curves::TCURVE> CurveRun::MakeCurve(const CurveArgument& curve) {
  try {
    return curves::CreateCurve(curve.kind, curve.terms, options_.settings);
  } catch (const curves::ESCHAUBILDEXCEPTION&) {
    // The curve has shown its own message; no curve exists.
  }
  return nullptr;
}

// A dialog without the result list gives an empty vector, the same as a list without entries.
// FieldText treats a missing control likewise.
std::vector<std::string> CurveRun::ListLines(const platform::ScriptDialogService::Shown& shown) {
  const platform::ControlState* list = shown.StartControl(ids::kCtlResultList);
  return list == nullptr ? std::vector<std::string>{} : list->items;
}

std::string CurveRun::FieldText(const platform::ScriptDialogService::Shown& shown, std::uint16_t id) {
  const platform::ControlState* control = shown.StartControl(id);
  return control == nullptr ? std::string() : control->text;
}

// values_ gets its full size at once, because each option is bound to its own element and the
// elements must not move afterwards.
CurveOptions::CurveOptions(CommandLine& line) : values_(std::size(kCurveKindOptions)) {
  for (std::size_t k = 0; k < values_.size(); ++k) {
    const CurveKindOption& kind = kCurveKindOptions[k];
    line.AddValues(kind.option, values_[k], curves::CurveTermCount(kind.kind), kind.valueNames, kind.description);
  }
}

std::string CurveOptions::Curves(const CLI::App& app, std::vector<CurveArgument>& curves) const {
  // CLI11 lists an option once per value it took, in the order given.
  std::map<const CLI::Option*, std::size_t> taken;
  for (const CLI::Option* option : app.parse_order()) {
    for (std::size_t k = 0; k < values_.size(); ++k) {
      if (option->get_name() != kCurveKindOptions[k].option) continue;
      const std::uint16_t kind = kCurveKindOptions[k].kind;
      const std::vector<std::string>& values = values_[k];
      const std::size_t width = curves::CurveTermCount(kind);
      // Counts how often this option has come up so far, which is the index of its current value.
      // With "--param a b --param c d" i runs from 0 to 3 and width is 2: i = 0 adds the curve (a,
      // b), i = 2 adds (c, d), and 1 and 3 are skipped. Curves of different kinds thus keep the
      // order of the command line.
      const std::size_t i = taken[option]++;
      if (i % width == 0 && i + width <= values.size())
        curves.push_back({kind,
                          {values.begin() + static_cast<std::ptrdiff_t>(i),
                           values.begin() + static_cast<std::ptrdiff_t>(i + width)}});
    }
  }
  return curves.empty() ? "CURVE is missing" : "";
}

// Returns the problem as text, or an empty string on success. The argument curve is written only
// on success, and front() has an element because Curves reports an empty list as a problem.
std::string CurveOptions::Curve(const CLI::App& app, CurveArgument& curve) const {
  std::vector<CurveArgument> curves;
  if (std::string problem = Curves(app, curves); !problem.empty()) return problem;
  if (curves.size() > 1) return "only one CURVE is allowed";
  curve = curves.front();
  return {};
}

}  // namespace vantrel::cli
