// Shared set-up of the curve subcommands.
#include "cli/cmd_curves_shared.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <iostream>
#include <optional>

#include "curves/curve_errors.h"
#include "ids/controls.h"
#include "curves/family_curve.h"
#include "curves/func_curve.h"
#include "curves/param_curve.h"
#include "curves/polar_curve.h"

namespace vantrel::cli {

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
  globals_ = std::make_unique<GlobalSettingsScope>(options_);
  if (!LoadLanguageLibrary(options_)) return kExitReported;
  return std::nullopt;
}

std::unique_ptr<curves::TCURVE> CurveRun::MakeCurve(const std::string& kind, const std::vector<std::string>& terms) {
  const settings::TSETTINGS& s = options_.settings;
  try {
    if (kind == "--function") return std::make_unique<curves::TFUNCCURVE>(terms.at(0), nullptr, s);
    if (kind == "--family") return std::make_unique<curves::TFAMILYCURVE>(terms.at(0), nullptr, s);
    if (kind == "--param") return std::make_unique<curves::TPARAMCURVE>(terms.at(0), terms.at(1), nullptr, s);
    if (kind == "--polar") return std::make_unique<curves::TPOLARCURVE>(terms.at(0), nullptr, s);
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

namespace {
std::optional<std::int32_t> ParseSide(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxViewSide)
    return std::nullopt;
  return value;
}
}  // namespace

std::string ParseViewSize(const std::string& text, ViewSize& size) {
  const auto x = text.find('x');
  const auto w = x == std::string::npos ? std::nullopt : ParseSide(std::string_view(text).substr(0, x));
  const auto h = x == std::string::npos ? std::nullopt : ParseSide(std::string_view(text).substr(x + 1));
  if (!w || !h)
    return "--size wants WxH with whole numbers from 1 to " + std::to_string(kMaxViewSide) + ", not '" + text + "'";
  size = {*w, *h};
  return {};
}

CurveOptions::CurveOptions(CommandLine& line) {
  line.AddValues("--function", function, 1, "TERM", "a function f(x)");
  line.AddValues("--family", family, 1, "TERM", "a function family f(x,t)");
  line.AddValues("--param", param, 2, "XTERM YTERM", "a parameter curve x(t), y(t)");
  line.AddValues("--polar", polar, 1, "TERM", "a polar curve r(phi)");
}

std::string CurveOptions::Curves(const CLI::App& app, std::vector<CurveArgument>& curves) const {
  // CLI11 lists an option once per value it took, in the order given.
  const std::pair<const char*, const std::vector<std::string>*> kinds[] = {
      {"--function", &function}, {"--family", &family}, {"--param", &param}, {"--polar", &polar}};
  std::map<const CLI::Option*, std::size_t> taken;
  for (const CLI::Option* option : app.parse_order()) {
    for (const auto& [kind, values] : kinds) {
      if (option->get_name() != kind) continue;
      const std::size_t width = values == &param ? 2 : 1;
      const std::size_t k = taken[option]++;
      if (k % width == 0 && k + width <= values->size())
        curves.push_back({kind, {values->begin() + static_cast<std::ptrdiff_t>(k),
                                 values->begin() + static_cast<std::ptrdiff_t>(k + width)}});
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
