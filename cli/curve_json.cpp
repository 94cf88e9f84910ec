// JSON head of the curve subcommands.
#include "cli/curve_json.h"

namespace vantrel::cli {

// Json is nlohmann's ordered_json, so the order of insertion here is the order of the printed
// keys: x_range, then whatever the curve's kind adds, then values.
Json CurveHead(const std::string& command, const CurveArgument& curve, const settings::TSETTINGS& settings) {
  const settings::TRANGES& r = settings.RANGES;
  Json head{{"command", command}, {"curve", {{"kind", CurveKindName(curve.kind)}, {"terms", curve.terms}}}};
  head["x_range"] = {Number(r.XY.XMin), Number(r.XY.XMax)};
  AddCurveRanges(head, curve.kind, r);
  head["values"] = settings.OPTIONS.VALUES;
  return head;
}

}  // namespace vantrel::cli
