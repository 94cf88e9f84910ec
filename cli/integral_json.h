// The integral in the JSON documents of integral and analyze: "integral" is
// the value, null when the integral does not exist; "integral_status" says
// how sure the value is, or why there is none.
#pragma once
#include <optional>

#include "cli/json_output.h"
#include "curves/integral.h"

namespace vantrel::cli {

// Sets both keys of `document`; none (too few samples) gives two nulls.
void AddIntegralJson(Json& document, const std::optional<curves::TIntegralResult>& result);

}  // namespace vantrel::cli
