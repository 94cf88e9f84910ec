#include "curves/integral_text.h"

#include <initializer_list>

#include "common/number_format.h"
#include "curves/curve_environment.h"
#include "curves/curve_strings.h"
#include "platform/msgbox.h"

namespace vantrel::curves {
namespace {

// String `id` with its "%s" filled in order.
std::string Filled(std::uint32_t id, std::initializer_list<std::string> args) {
  platform::TSTRINGLIST stack;  // the string added last fills the first "%s"
  for (auto it = std::rbegin(args); it != std::rend(args); ++it) stack.ADDSTRING(*it);
  platform::TMSGSTRING text(CurveString(id));
  text.REPLACE(&stack);
  return text.GETSTRING();
}

// Every number fits the value field; a tiny error bound keeps its digits.
constexpr int kLongestNumber = 24;

std::string Place(double x) { return FormatAtMost(x, kIntegralPlaceDecimals, kLongestNumber); }

}  // namespace

std::string IntegralValueText(const TIntegralResult& result) {
  switch (result.kind) {
    case TIntegralKind::Pole: return Filled(kStrIntegralPole, {Place(result.at)});
    case TIntegralKind::Undefined: return Filled(kStrIntegralUndefined, {Place(result.from), Place(result.to)});
    case TIntegralKind::Overflow: return Filled(kStrIntegralOverflow, {Place(result.from), Place(result.to)});
    case TIntegralKind::Value: break;
  }
  const std::string value = FormatAtMost(result.value, kIntegralDecimals, kLongestNumber);
  if (result.DigitsCertain(kIntegralDecimals)) return value;
  return Filled(kStrIntegralUncertain, {value, FormatAtMost(result.error, kIntegralDecimals, kLongestNumber, 1)});
}

}  // namespace vantrel::curves
