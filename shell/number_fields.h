// Numbers in entry fields: the strict grammar the fields are read with, and
// how a value is shown so that what the user sees is what the program keeps.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"

namespace vantrel::shell {

// A real: optional leading blanks, an optional sign, digits with an optional
// decimal point ".", an optional exponent ("E" or "e", optional sign,
// digits). Anything else, an empty text and a value too large for a double
// give nothing.
std::optional<double> ParseRealField(std::string_view text);

// A whole number: optional leading blanks, then an optional minus sign and
// decimal digits, or "$" and hexadecimal digits. Nothing for anything else
// or beyond the 32-bit range.
std::optional<std::int64_t> ParseWholeField(std::string_view text);

// The text a field of `limit` characters shows for `value`: fixed with
// `decimals` decimals when that fits and either reads back as the value or
// shows at least `significant` significant digits; else the shortest text
// that reads back as exactly the value (which may be longer than the limit).
std::string FieldText(double value, int decimals, std::size_t limit, int significant = 0);

// The numeric fields of one dialog. Show puts a value into a field (the
// field's limit grows when even the shortest exact text is longer); a field
// that still holds the text it was shown reads back as the exact value shown,
// so that 2π stays 2π and a large number is not cut.
class NumberFields {
 public:
  void Show(platform::Dialog& dialog, std::uint16_t id, double value, int decimals, std::size_t limit,
            int significant = 0);
  // The two ends of a range: as Show, and when their texts would read alike
  // although the values differ, both in their shortest exact texts.
  void ShowRange(platform::Dialog& dialog, std::uint16_t minId, double min, std::uint16_t maxId, double max,
                 int decimals, std::size_t limit, int significant);
  std::optional<double> ReadReal(const platform::Dialog& dialog, std::uint16_t id) const;
  std::optional<double> ReadWhole(const platform::Dialog& dialog, std::uint16_t id) const;

 private:
  struct Shown {
    std::uint16_t id;
    std::string text;
    double value;
  };
  const Shown* Unchanged(const platform::Dialog& dialog, std::uint16_t id) const;
  void ShowText(platform::Dialog& dialog, std::uint16_t id, double value, const std::string& text, std::size_t limit);
  std::vector<Shown> shown_;
};

}  // namespace vantrel::shell
