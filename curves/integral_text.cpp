/*
 * Turns an integral result into the one text the value field shows. A pole gives its place, an
 * undefined or overflowing integral its stretch. A value gives the number, joined by its error
 * bound when the decimals shown are not certain.
 */
#include "curves/integral_text.h"

#include "common/number_format.h"
#include "curves/curve_environment.h"
#include "ids/strings.h"

namespace vantrel::curves {
namespace {

// Every number fits the value field; a tiny error bound keeps its digits.
constexpr int kLongestNumber = 24;

std::string Place(double x) { return FormatAtMost(x, kIntegralPlaceDecimals, kLongestNumber); }

}  // namespace

std::vector<std::string> IntegralBoundTexts(double lower, double upper) {
  // Both bounds are formatted in one call, because telling them apart needs each to be seen beside
  // the other.
  return FormatNeighbours({lower, upper}, kIntegralDecimals, kLongestNumber, 7);
}

std::string IntegralValueText(const TIntegralResult& result) {
  switch (result.kind) {
    case TIntegralKind::Pole: return FilledLibraryString(ids::kStrIntegralPole, {Place(result.at)});
    case TIntegralKind::Undefined:
      return FilledLibraryString(ids::kStrIntegralUndefined, {Place(result.from), Place(result.to)});
    case TIntegralKind::Overflow:
      return FilledLibraryString(ids::kStrIntegralOverflow, {Place(result.from), Place(result.to)});
    // Value has no message of its own; it leaves the switch to be formatted below.
    case TIntegralKind::Value: break;
  }
  const std::string value = FormatAtMost(result.value, kIntegralDecimals, kLongestNumber);
  // The bare number claims that its six decimals hold, so it is returned alone only when the
  // result vouches for them.
  if (result.DigitsCertain(kIntegralDecimals)) return value;
  return FilledLibraryString(ids::kStrIntegralUncertain,
                             {value, FormatAtMost(result.error, kIntegralDecimals, kLongestNumber, 1)});
}

}  // namespace vantrel::curves
