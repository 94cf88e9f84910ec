// Shared set-up of the curve subcommands.
#include "cli/cmd_curves_shared.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>

#include "curves/curve_errors.h"
#include "curves/curve_factory.h"
#include "ids/controls.h"

namespace vantrel::cli {
namespace {

// The CURVE options, one per curve kind; the option's name after "--" is
// also the kind's name in JSON.
struct CurveKindOption {
  std::uint16_t kind;
  const char* option;
  const char* valueNames;
  const char* description;
};

constexpr CurveKindOption kCurveKindOptions[] = {
    {curves::kKindFunction, "--function", "TERM", "a function f(x)"},
    {curves::kKindFamily, "--family", "TERM", "a function family f(x,t)"},
    {curves::kKindParameter, "--param", "XTERM YTERM", "a parameter curve x(t), y(t)"},
    {curves::kKindPolar, "--polar", "TERM", "a polar curve r(phi)"},
};

}  // namespace

std::string CurveUsage() {
  std::string usage;
  for (const CurveKindOption& k : kCurveKindOptions)
    usage += (usage.empty() ? "" : " | ") + std::string(k.option) + " " + k.valueNames;
  return usage;
}

std::string CurveKindName(std::uint16_t kind) {
  for (const CurveKindOption& k : kCurveKindOptions)
    if (k.kind == kind) return k.option + 2;
  return {};
}

// The console message box of vantrel-cli that also remembers it was used.
class CurveRun::CountingConsole : public platform::MessageBoxService {
 public:
  CountingConsole() : console_(std::cerr) {}
  std::uint32_t Show(const platform::MessageBoxRequest& box) override {
    ++shown;
    if (!JsonErrors()) return console_.Show(box);
    std::string text = box.title.empty() ? box.text : box.title + "\n" + box.text;
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    ReportError(text);
    return platform::MessageBoxDefaultResult(box.style);
  }
  int shown = 0;

 private:
  platform::ConsoleMessageBoxService console_;
};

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

std::optional<int> CurveRun::Start(const std::vector<std::string>& args) {
  if (const auto parsed = line_.Parse(args)) return parsed;
  if (const int applied = ApplyCommonOptions(line_, values_, options_); applied != kExitOk) return applied;
  app_ = std::make_unique<settings::TAppScope>(options_.appInfo, options_.settings);
  if (!LoadLanguageLibrary(options_)) return kExitReported;
  return std::nullopt;
}

std::unique_ptr<curves::TCURVE> CurveRun::MakeCurve(const CurveArgument& curve) {
  try {
    return curves::CreateCurve(curve.kind, curve.terms, options_.settings);
  } catch (const curves::ESCHAUBILDEXCEPTION&) {
    // The curve has shown its own message; no curve exists.
  }
  return nullptr;
}

std::vector<std::string> CurveRun::ListLines(const platform::ScriptDialogService::Shown& shown) {
  const platform::ControlState* list = shown.StartControl(ids::kCtlResultList);
  return list == nullptr ? std::vector<std::string>{} : list->items;
}

std::string CurveRun::FieldText(const platform::ScriptDialogService::Shown& shown, std::uint16_t id) {
  const platform::ControlState* control = shown.StartControl(id);
  return control == nullptr ? std::string() : control->text;
}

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
      const std::size_t i = taken[option]++;
      if (i % width == 0 && i + width <= values.size())
        curves.push_back({kind,
                          {values.begin() + static_cast<std::ptrdiff_t>(i),
                           values.begin() + static_cast<std::ptrdiff_t>(i + width)}});
    }
  }
  return curves.empty() ? "CURVE is missing" : "";
}

std::string CurveOptions::Curve(const CLI::App& app, CurveArgument& curve) const {
  std::vector<CurveArgument> curves;
  if (std::string problem = Curves(app, curves); !problem.empty()) return problem;
  if (curves.size() > 1) return "only one CURVE is allowed";
  curve = curves.front();
  return {};
}

}  // namespace vantrel::cli
