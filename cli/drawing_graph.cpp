// The view size and graph view of plot and print.
#include "cli/drawing_graph.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace vantrel::cli {
namespace {

// The whole text must be a number: "600px" stops early at the "p" and is refused, as are an empty
// text and one too large for 32 bits.
std::optional<std::int32_t> ParseSide(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxViewSide)
    return std::nullopt;
  return value;
}

}  // namespace

// CLI11 writes into text_ during parsing, so this object has to stay in place until then.
ViewSizeOption::ViewSizeOption(CommandLine& line) {
  line.App().add_option("--size", text_, "size of the view in pixels (default 600x450)")->type_name("WxH");
}

std::string ViewSizeOption::Read(const CommandLine& line, ViewSize& size) const {
  if (!line.Given("--size")) return {};
  // The first "x" splits the text: "600x450" gives 600 and 450, while "1x2x3" leaves "2x3" as the
  // height, which ParseSide refuses. `size` changes only when both sides are good.
  const auto x = text_.find('x');
  const auto w = x == std::string::npos ? std::nullopt : ParseSide(std::string_view(text_).substr(0, x));
  const auto h = x == std::string::npos ? std::nullopt : ParseSide(std::string_view(text_).substr(x + 1));
  if (!w || !h)
    return "--size wants WxH with whole numbers from 1 to " + std::to_string(kMaxViewSide) + ", not '" + text_ + "'";
  size = {*w, *h};
  return {};
}

bool DrawingGraph::Build(CurveRun& run, const std::vector<CurveArgument>& curves) {
  for (const CurveArgument& argument : curves) {
    std::unique_ptr<curves::TCURVE> curve = run.MakeCurve(argument);
    if (!curve) return false;
    // The view's constructor takes a curve, so the view is created only with the first one. With
    // an empty list graph_ would still be null at RESCALE.
    if (!graph_)
      graph_ = std::make_unique<view::TGRAPHVIEW>(host_, "Vantrel", run.Options().settings, std::move(curve));
    else graph_->ADDCURVE(std::move(curve));
  }
  graph_->RESCALE();
  return true;
}

}  // namespace vantrel::cli
