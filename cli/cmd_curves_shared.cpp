// Shared set-up of the curve subcommands.
#include "cli/cmd_curves_shared.h"

#include <charconv>
#include <iostream>
#include <optional>

#include "curves/curve_errors.h"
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
    return console_.Show(box);
  }
  int shown = 0;

 private:
  platform::ConsoleMessageBoxService console_;
};

CurveRun::CurveRun() {
  auto boxes = std::make_unique<CountingConsole>();
  boxes_ = boxes.get();
  boxScope_ = std::make_unique<platform::ScopedMessageBoxService>(std::move(boxes));
  auto dialogs = std::make_unique<platform::ScriptDialogService>();
  dialogs_ = dialogs.get();
  dialogScope_ = std::make_unique<platform::ScopedDialogService>(std::move(dialogs));
}

CurveRun::~CurveRun() = default;

bool CurveRun::Reported() const { return boxes_->shown > 0; }

int CurveRun::Start(const Subcommand& command, const std::vector<std::string>& args, std::vector<std::string>& rest) {
  const int parsed = ParseCommonOptions(command, args, options_, rest);
  if (parsed != kExitOk) return parsed;
  globals_ = std::make_unique<GlobalSettingsScope>(options_);
  if (!LoadLanguageLibrary(options_)) return kExitReported;
  return kExitOk;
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
  const platform::ControlState* list = shown.StartControl(16484);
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

std::string ParseCurveArgument(const std::vector<std::string>& args, std::string& kind,
                               std::vector<std::string>& terms, std::vector<std::string>& rest) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--function" || a == "--family" || a == "--polar" || a == "--param") {
      if (!kind.empty()) return "only one CURVE is allowed";
      const std::size_t n = a == "--param" ? 2 : 1;
      if (i + n >= args.size()) return a + (n == 2 ? " needs XTERM and YTERM" : " needs a TERM");
      kind = a;
      terms.assign(args.begin() + static_cast<std::ptrdiff_t>(i + 1),
                   args.begin() + static_cast<std::ptrdiff_t>(i + 1 + n));
      i += n;
    } else {
      rest.push_back(a);
    }
  }
  if (kind.empty()) return "CURVE is missing";
  return {};
}

}  // namespace vantrel::cli
