/*
 * Writes the outcome of an integration into a JSON document as a value and a status object that
 * explains it. AddIntegralJson() sets both keys on every path, so their presence can be relied on.
 * The reason word for an integral that does not exist comes from ReasonName().
 */
#include "cli/integral_json.h"

#include "curves/integral_text.h"

namespace vantrel::cli {
namespace {

const char* ReasonName(curves::TIntegralKind kind) {
  switch (kind) {
    case curves::TIntegralKind::Pole: return "pole";
    case curves::TIntegralKind::Undefined: return "undefined";
    case curves::TIntegralKind::Overflow: return "overflow";
    case curves::TIntegralKind::Value: break;
  }
  return "";
}

}  // namespace

void AddIntegralJson(Json& document, const std::optional<curves::TIntegralResult>& result) {
  // A null status sets this case apart from an integral that does not exist, whose status is an
  // object with "exists" false.
  if (!result) {
    document["integral"] = nullptr;
    document["integral_status"] = nullptr;
    return;
  }
  Json status{{"exists", result->Exists()}};
  if (result->Exists()) {
    document["integral"] = Number(result->value);
    status["error_bound"] = Number(result->error);
    status["digits_certain"] = result->DigitsCertain(curves::kIntegralDecimals);
  } else {
    document["integral"] = nullptr;
    status["reason"] = ReasonName(result->kind);
    // A pole is a single place, given by "at"; the other reasons cover a stretch, given by "from"
    // and "to".
    if (result->kind == curves::TIntegralKind::Pole) {
      status["at"] = Number(result->at);
    } else {
      status["from"] = Number(result->from);
      status["to"] = Number(result->to);
    }
    if (result->code != 0) status["code"] = result->code;
    status["message"] = curves::IntegralValueText(*result);
  }
  document["integral_status"] = std::move(status);
}

}  // namespace vantrel::cli
