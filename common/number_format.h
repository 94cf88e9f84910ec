// The one place where numbers become text and text becomes numbers. All of it
// is independent of the C locale, which Qt sets from the user's environment.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Fixed point with exactly `decimals` digits after the point, rounded half away
// from zero on the exact binary value; right-aligned in `width` characters when
// the text is shorter. Infinities give "inf"/"-inf", NaN "nan".
std::string FormatFixed(double value, int decimals, int width = 0);

// Scientific notation with `significant` digits (at least 1), rounded half
// away from zero on the exact binary value: "1.0142e+304", "-2.5e-10",
// "0.0e+00" for zero; "inf", "-inf", "nan" as FormatFixed.
std::string FormatScientific(double value, int significant);

// A number shown in a place of at most `longest` characters (0: no limit)
// that reads with `decimals` decimals: FormatFixed's text whenever it fits
// and shows at least `significant` significant digits (a value that is 0
// always may), otherwise scientific notation with as many digits as fit, up
// to the 15 a double holds (at least `significant` where there is no limit,
// at least 1).
std::string FormatAtMost(double value, int decimals, int longest, int significant = 0);

// Scientific notation with as many digits as fit in `longest` characters, up
// to 15 (at least 1).
std::string FormatScientificAtMost(double value, int longest);

// FormatAtMost in `width` characters, right-aligned like FormatFixed.
std::string FormatReadable(double value, int decimals, int width = 0, int significant = 0);

// The count of significant digits a number text shows: every digit from the
// first that is not 0, up to the exponent ("0.0120" shows 3).
int SignificantDigits(std::string_view text);

// `text` with blanks in front up to `width` characters.
std::string AlignRight(std::string text, int width);

// The smallest count of decimals from `decimals` up to `most` at which the
// fixed texts of each two neighbours in `values` differ (neighbours that are
// equal as doubles are passed over); `most` when none does.
int DistinctDecimals(const double* values, std::size_t count, int decimals, int most);

// The same for scientific notation: the smallest count of significant digits
// from `significant` up to 17 that tells each two neighbours apart.
int DistinctSignificant(const double* values, std::size_t count, int significant);

// Numbers shown side by side (scale marks, the ends of a range), each told
// apart from its neighbours: fixed point with `decimals` decimals or as many
// more as neighbours need to differ, as long as no text is longer than
// `longestFixed`; otherwise scientific notation with at least `significant`
// digits and as many more as neighbours need, unless that is longer still.
std::vector<std::string> FormatNeighbours(const std::vector<double>& values, int decimals, std::size_t longestFixed,
                                          int significant);

// The number text of a term: 18 significant digits first, then cut and rounded
// half up at `decimals`; scientific form from 1e36 on; negative values in
// brackets ("(-3.0000)"), a negative zero as "-0.0000", "INF", "(-INF)", "NAN".
std::string FormatTermNumber(double value, unsigned decimals);

// What C's "%.17g" writes, with "inf", "-inf" and "nan" (never "-nan").
std::string FormatG17(double value);

// The shortest text in C notation that reads back as exactly `value`
// (to_chars' shortest form: "12.5", "1e+20", "1.2345678901234567e-05");
// "inf", "-inf", "nan" for the values that have no digits.
std::string FormatShortest(double value);

// A whole text read as a double in C notation ("1.5", "-2e3", "inf", "nan").
// Leading and trailing blanks are allowed; nothing else.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace vantrel
