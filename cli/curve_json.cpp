// JSON head of the curve subcommands.
#include "cli/curve_json.h"

namespace vantrel::cli {

// The ranges come from `settings` as they stand, so the key file and the overrides must have been
// applied before.
Json CurveHead(const std::string& command, const CurveArgument& curve, const settings::TSETTINGS& settings) {
  const settings::TRANGES& r = settings.RANGES;
  Json head{{"command", command}, {"curve", {{"kind", CurveKindName(curve.kind)}, {"terms", curve.terms}}}};
  head["x_range"] = {Number(r.XY.XMin), Number(r.XY.XMax)};
  // "t_range" has two shapes: an object with min, max and step for a family, a two-element array
  // for a parameter curve. Readers have to look at the kind first.
  if (curve.kind == curves::kKindFamily)
    head["t_range"] = {
        {"min", Number(r.FAMILY.TMIN)}, {"max", Number(r.FAMILY.TMAX)}, {"step", Number(r.FAMILY.TSTEP)}};
  if (curve.kind == curves::kKindParameter) head["t_range"] = {Number(r.PARAM.TMIN), Number(r.PARAM.TMAX)};
  if (curve.kind == curves::kKindPolar) head["phi_range"] = {Number(r.POLAR.PHIMIN), Number(r.POLAR.PHIMAX)};
  head["values"] = settings.OPTIONS.VALUES;
  return head;
}

}  // namespace vantrel::cli
