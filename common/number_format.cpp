/*
 * Rounds numbers as decimal text: to_chars writes more digits than are wanted, the first surplus
 * digit decides, and IncrementDigits carries through the string. FormatFixed and FormatScientific
 * are the two base forms; FormatAtMost chooses between them by length and digits shown, and the
 * Distinct functions repeat them with more digits until neighbouring texts differ.
 * FormatTermNumber lays out its own 18 digits, while FormatG17 and FormatShortest leave the
 * rounding to to_chars. ParseDouble goes the other way. The only lasting state is the locale
 * object ParseDouble makes once, so calls may come in any order.
 */
#include "common/number_format.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace vantrel {
namespace {

// Exact decimal digits of |value| with `precision` digits after the point.
std::string FixedDigits(double value, int precision) {
  // The largest double has 309 digits before the point, so 330 extra characters hold them and the
  // point whatever the precision.
  std::string buf(static_cast<std::size_t>(precision) + 330, '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::fixed, precision);
  buf.resize(static_cast<std::size_t>(res.ptr - buf.data()));
  return buf;
}

// Adds one unit to the last digit of a string of decimal digits; returns true
// when the carry runs out of the front.
bool IncrementDigits(std::string& digits, std::size_t count) {
  // Runs from the last digit to the first: "199" becomes "200" and stops, while "99" becomes "00"
  // and returns true. The caller must then put the '1' in front and correct its digit count or
  // exponent.
  for (std::size_t i = count; i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      return false;
    }
  }
  return true;
}

}  // namespace

std::string FormatFixed(double value, int decimals, int width) {
  std::string text;
  if (std::isnan(value)) {
    text = "nan";
  } else if (std::isinf(value)) {
    text = value < 0 ? "-inf" : "inf";
  } else {
    // A negative count is taken as 0, which also keeps the guard digits complete.
    if (decimals < 0) decimals = 0;
    // 25 guard digits are more than a double can hold below a rounding place,
    // so a 5 followed by zeros there is a true tie.
    const std::string exact = FixedDigits(value, decimals + 25);
    const std::size_t point = exact.find('.');
    // Without the point the digits form one string, so a carry can cross from the decimals into
    // the integer part.
    std::string digits = exact.substr(0, point) + exact.substr(point + 1);
    const std::size_t intCount = point;
    const std::size_t keep = intCount + static_cast<std::size_t>(decimals);
    // The first dropped digit is enough to round half away from zero, because the sign is set
    // aside: 2.5 with no decimals has '5' here and gives "3", and -2.5 gives "-3".
    const bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    std::size_t intDigits = intCount;
    // A carry out of the front adds an integer digit: 9.96 with one decimal keeps "99", which
    // turns into "00" and then "100", and intDigits grows to 2, giving "10.0".
    if (roundUp && IncrementDigits(digits, keep)) {
      digits.insert(digits.begin(), '1');
      ++intDigits;
    }
    bool allZero = digits.find_first_not_of('0') == std::string::npos;
    // The sign waits for the rounding, so that -0.04 with one decimal reads "0.0" and not "-0.0".
    if (value < 0 && !allZero) text = "-";
    text += digits.substr(0, intDigits);
    if (decimals > 0) text += "." + digits.substr(intDigits);
  }
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

namespace {}  // namespace

int SignificantDigits(std::string_view text) {
  // The exponent is cut off first, since its digits say nothing about precision. Text with no
  // digit from 1 to 9, such as "0.00" or "inf", counts 0.
  text = text.substr(0, text.find_first_of("eE"));
  const std::size_t first = text.find_first_of("123456789");
  if (first == std::string_view::npos) return 0;
  int n = 0;
  for (std::size_t i = first; i < text.size(); ++i) n += text[i] >= '0' && text[i] <= '9';
  return n;
}

std::string AlignRight(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string FormatScientific(double value, int significant) {
  if (!std::isfinite(value)) return FormatFixed(value, 0);
  // With at most 17 digits asked for, the text with its guard digits fits in buf.
  significant = std::clamp(significant, 1, 17);
  // 25 guard digits, as in FormatFixed, make a tie a true tie.
  char buf[128];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant + 24);
  const std::string exact(buf, res.ptr);  // d.ddd...e[+-]xx
  const std::size_t e = exact.find('e');
  int exponent = std::atoi(exact.c_str() + e + 1);
  std::string digits = exact.substr(0, 1) + exact.substr(2, e - 2);
  const auto keep = static_cast<std::size_t>(significant);
  const bool roundUp = digits[keep] >= '5';
  digits.resize(keep);
  // After a carry the length must stay at keep, so a digit is dropped and the exponent rises: 9.96
  // with two digits goes from "99" to "100" to "10", giving "1.0e+01".
  if (roundUp && IncrementDigits(digits, keep)) {
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    ++exponent;
  }
  if (value == 0) exponent = 0;
  std::string text = value < 0 ? "-" : "";
  text += digits.substr(0, 1);
  if (keep > 1) text += "." + digits.substr(1);
  const std::string power = std::to_string(std::abs(exponent));
  text += exponent < 0 ? "e-" : "e+";
  text += (power.size() < 2 ? "0" : "") + power;
  return text;
}

std::string FormatAtMost(double value, int decimals, int longest, int significant) {
  std::string fixed = FormatFixed(value, decimals);
  // Infinities and NaN have no shorter form, so their text is returned even where it exceeds
  // longest.
  if (!std::isfinite(value)) return fixed;
  const bool fits = longest <= 0 || static_cast<int>(fixed.size()) <= longest;
  // Zero shows no significant digits and would fail the count, hence its own test. With 2 decimals
  // and 2 significant digits asked for, 0.0012 reads "0.00", counts 0 and goes on to scientific
  // form.
  if (fits && (value == 0 || SignificantDigits(fixed) >= significant)) return fixed;
  // Without a limit that 0.0012 gets max(2, 2 + 1, 1) = 3 digits: "1.20e-03".
  if (longest <= 0) return FormatScientific(value, std::max({significant, decimals + 1, 1}));
  return FormatScientificAtMost(value, longest);
}

std::string FormatScientificAtMost(double value, int longest) {
  // A double holds 15 decimal digits faithfully (DBL_DIG); more would show
  // the binary rounding of values typed as 2.5e300.
  for (int digits = 15; digits > 1; --digits) {
    std::string text = FormatScientific(value, digits);
    // Going downwards, the first text that fits has the most digits: a third in 8 characters ends
    // at "3.33e-01".
    if (static_cast<int>(text.size()) <= longest) return text;
  }
  // One digit is the least that can be shown, so this text may be longer than longest.
  return FormatScientific(value, 1);
}

std::string FormatReadable(double value, int decimals, int width, int significant) {
  // The width serves as both limit and padding; 0 therefore means neither.
  return AlignRight(FormatAtMost(value, decimals, width, significant), width);
}

int DistinctDecimals(const double* values, std::size_t count, int decimals, int most) {
  // Each count is tried in turn: 0.121 and 0.123 both read "0.12" at 2 decimals and part at 3.
  // Only adjacent values are compared, so equal texts further apart go unnoticed. An empty or
  // single-value list accepts the first count tried.
  for (int d = std::max(decimals, 0); d < most; ++d) {
    bool distinct = true;
    for (std::size_t i = 1; i < count && distinct; ++i)
      distinct = values[i] == values[i - 1] || FormatFixed(values[i], d) != FormatFixed(values[i - 1], d);
    if (distinct) return d;
  }
  return std::max(most, decimals);
}

int DistinctSignificant(const double* values, std::size_t count, int significant) {
  for (int k = std::clamp(significant, 1, 17); k < 17; ++k) {
    bool distinct = true;
    for (std::size_t i = 1; i < count && distinct; ++i)
      distinct = values[i] == values[i - 1] || FormatScientific(values[i], k) != FormatScientific(values[i - 1], k);
    if (distinct) return k;
  }
  // No check is needed here, because 17 significant digits tell apart any two different finite
  // doubles.
  return 17;
}

std::vector<std::string> FormatNeighbours(const std::vector<double>& values, int decimals, std::size_t longestFixed,
                                          int significant) {
  std::vector<std::string> fixed;
  fixed.reserve(values.size());
  // One count of decimals serves the whole list, so the texts line up even if only one pair needs
  // the extra digits.
  const int d = DistinctDecimals(values.data(), values.size(), decimals, decimals + 17);
  std::size_t longestFixedText = 0;
  for (double v : values) {
    fixed.push_back(FormatFixed(v, d));
    longestFixedText = std::max(longestFixedText, fixed.back().size());
  }
  if (longestFixedText <= longestFixed) return fixed;
  const int k = DistinctSignificant(values.data(), values.size(), significant);
  std::vector<std::string> scientific;
  scientific.reserve(values.size());
  std::size_t longestScientific = 0;
  for (double v : values) {
    scientific.push_back(FormatScientific(v, k));
    longestScientific = std::max(longestScientific, scientific.back().size());
  }
  // Scientific form must be strictly shorter to win. For 1e20 and 2e20 without decimals, fixed
  // takes 21 characters and two-digit scientific 7; at equal length fixed stays.
  return longestScientific < longestFixedText ? scientific : fixed;
}

std::string FormatTermNumber(double value, unsigned decimals) {
  std::string text;
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "(-INF)" : "INF";

  char buf[64];
  // This is the first of two roundings: to_chars settles 18 digits, and the fixed layout below
  // rounds those again at decimals.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17);
  const std::string sci(buf, res.ptr);  // d.ddddddddddddddddde[+-]xx
  std::string digits = sci.substr(0, 1) + sci.substr(2, 17);
  const int exponent = std::atoi(sci.c_str() + sci.find('e') + 1);

  if (std::fabs(value) >= 1e36) {
    // A positive number gets a blank where the minus would stand. This form ignores decimals, and
    // its exponent is padded to four digits, so 40 is written "0040".
    text = std::signbit(value) ? "-" : " ";
    text += digits.substr(0, 1) + "." + digits.substr(1) + "E";
    text += exponent < 0 ? "-" : "+";
    const std::string e = std::to_string(std::abs(exponent));
    text += std::string(4 - std::min<std::size_t>(4, e.size()), '0') + e;
  } else {
    // Digit k of `digits` stands at the place 10^(exponent - k). Lay out every
    // place from the highest integer place down to 10^-decimals.
    const int top = std::max(exponent, 0);
    const int bottom = -static_cast<int>(decimals);
    // Places outside the 18 digits read as '0', both above a small number and below a large one.
    // For 0.05 the exponent is -2, so place -2 gives k = 0, the '5', and place 0 gives k = -2, a
    // '0'.
    auto digitAt = [&](int place) -> char {
      const int k = exponent - place;
      return (k >= 0 && k < 18) ? digits[static_cast<std::size_t>(k)] : '0';
    };
    std::string placed;
    placed.reserve(static_cast<std::size_t>(top - bottom + 2));
    for (int p = top; p >= bottom; --p) placed += digitAt(p);
    std::size_t intDigits = static_cast<std::size_t>(top + 1);
    // The digit just below the last place decides: 0.05 with one decimal lays out "00", finds '5'
    // at place -2 and becomes "01", read as "0.1".
    if (digitAt(bottom - 1) >= '5' && IncrementDigits(placed, placed.size())) {
      placed.insert(placed.begin(), '1');
      ++intDigits;
    }
    std::size_t firstNonZero = 0;
    while (firstNonZero + 1 < intDigits && placed[firstNonZero] == '0') ++firstNonZero;
    // signbit also sees a negative zero, which the test for brackets below does not. A small
    // negative value keeps both after rounding to zero: "(-0.0000)".
    if (std::signbit(value)) text = "-";
    text += placed.substr(firstNonZero, intDigits - firstNonZero);
    if (decimals > 0) text += "." + placed.substr(intDigits);
  }
  if (value < 0) text = "(" + text + ")";
  return text;
}

std::string FormatG17(double value) {
  if (std::isnan(value)) return "nan";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17);
  return std::string(buf, res.ptr);
}

std::string FormatShortest(double value) {
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (std::isnan(value)) return "nan";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::optional<double> ParseDouble(std::string_view text) {
  // Made on the first call and kept for the life of the program, so that strtod_l takes '.' as the
  // decimal point whatever setlocale has chosen.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  // strtod_l needs a terminating zero, which a string_view does not promise.
  std::string s(text);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  std::size_t lead = s.find_first_not_of(" \t");
  if (lead == std::string::npos) return std::nullopt;
  const char* begin = s.c_str() + lead;
  char* end = nullptr;
  const double v = strtod_l(begin, &end, cLocale);
  // The number must reach the end of the trimmed text: "1,5" stops at the comma and gives nullopt.
  // Overflow is no failure, so "1e999" returns infinity.
  if (end == begin || *end != '\0') return std::nullopt;
  return v;
}

}  // namespace vantrel
