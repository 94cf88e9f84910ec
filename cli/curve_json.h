// The head of the JSON documents of the subcommands on a CURVE of any kind:
// the command, the curve's kind and terms, and the ranges its kind samples.
#pragma once
#include <string>

#include "cli/cmd_curves_shared.h"
#include "cli/json_output.h"

namespace vantrel::cli {

// {"command", "curve": {"kind", "terms"}, the ranges, "values"}.
Json CurveHead(const std::string& command, const CurveArgument& curve, const settings::TSETTINGS& settings);

}  // namespace vantrel::cli
