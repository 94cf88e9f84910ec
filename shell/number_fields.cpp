/*
 * Turns numbers into the text of entry fields and back. The parsers check the form of a text by
 * hand and give nothing unless all of it fits; FieldText chooses between a fixed and an exact
 * text. NumberFields remembers, for each field it fills, the text and the exact value. Reading
 * compares the field with that memory first and parses only when the text differs, so the same
 * object has to serve both the showing and the reading of a dialog.
 */
#include "shell/number_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_format.h"

namespace vantrel::shell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Skips spaces only, not tabs. A text of nothing but spaces becomes empty, and trailing spaces
// stay, so both parsers refuse "5 ".
std::string_view SkipBlanks(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

}  // namespace

std::optional<double> ParseRealField(std::string_view text) {
  const std::string_view number = SkipBlanks(text);
  std::size_t i = 0;
  if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < number.size() && IsDigit(number[i])) ++i, ++digits;
  if (i < number.size() && number[i] == '.') {
    ++i;
    while (i < number.size() && IsDigit(number[i])) ++i, ++digits;
  }
  // Digits on both sides of the point count together: "5." and ".5" pass, while "." and "-" stop
  // here.
  if (digits == 0) return std::nullopt;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < number.size() && IsDigit(number[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  // Whatever the walk did not consume makes the field wrong, as the comma in "1,5" does.
  if (i != number.size()) return std::nullopt;
  const std::optional<double> value = ParseDouble(number);
  // "1e999" has the form of a number but no finite value: no range can use it.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> ParseWholeField(std::string_view text) {
  const std::string_view number = SkipBlanks(text);
  if (number.empty()) return std::nullopt;
  constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  if (number[0] == '$') {
    if (number.size() == 1) return std::nullopt;
    for (char c : number.substr(1)) {
      const int digit = HexValue(c);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
      // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
      // "$7FFFFFFF" passes as 2147483647 and "$80000000" is refused.
      if (value > kLimit) return std::nullopt;
    }
    return value;
  }
  // Only a minus sign is taken off: "+5" is refused here although ParseRealField accepts it, and
  // "-$10" fails at the "$".
  const bool negative = number[0] == '-';
  const std::string_view digits = negative ? number.substr(1) : number;
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    // Lets one more than the limit through, because the sign is applied last and -2147483648 is
    // valid. The test after the loop refuses the same digits without a minus.
    if (value > kLimit + 1) return std::nullopt;
  }
  if (!negative && value > kLimit) return std::nullopt;
  return negative ? -value : value;
}

std::string FieldText(double value, int decimals, std::size_t limit, int significant) {
  std::string fixed = FormatFixed(value, decimals);
  if (fixed.size() <= limit) {
    // With `significant` at 0 a text that fits is taken even if it is rounded: 0.12345 with 3
    // decimals and a limit of 5 shows "0.123". Asking for 4 significant digits would give the
    // exact text instead.
    if (significant <= 0 || ParseDouble(fixed) == value || SignificantDigits(fixed) >= significant) return fixed;
  }
  return FormatShortest(value);
}

void NumberFields::Show(platform::Dialog& dialog, std::uint16_t id, double value, int decimals, std::size_t limit,
                        int significant) {
  ShowText(dialog, id, value, FieldText(value, decimals, limit, significant), limit);
}

void NumberFields::ShowRange(platform::Dialog& dialog, std::uint16_t minId, double min, std::uint16_t maxId, double max,
                             int decimals, std::size_t limit, int significant) {
  std::string minText = FieldText(min, decimals, limit, significant);
  std::string maxText = FieldText(max, decimals, limit, significant);
  // With 3 decimals, 1.00001 and 1.00002 would both read "1.000" and the range would look empty.
  // Equal ends keep their equal texts.
  if (minText == maxText && min != max) {
    minText = FormatShortest(min);
    maxText = FormatShortest(max);
  }
  ShowText(dialog, minId, min, minText, limit);
  ShowText(dialog, maxId, max, maxText, limit);
}

void NumberFields::ShowText(platform::Dialog& dialog, std::uint16_t id, double value, const std::string& text,
                            std::size_t limit) {
  // The limit is raised before the text goes in, so that an exact text longer than `limit` has
  // room.
  dialog.SetTextLimit(id, std::max(limit, text.size()));
  dialog.SetText(id, text);
  auto it = std::find_if(shown_.begin(), shown_.end(), [id](const Shown& s) { return s.id == id; });
  if (it == shown_.end()) it = shown_.insert(shown_.end(), Shown{id, {}, 0});
  // Read back from the field rather than copied from `text`, so that a change the control itself
  // makes to the text does not count as an edit by the user.
  it->text = dialog.Text(id);
  it->value = value;
}

// The pointer leads into shown_ and holds only until the next field is shown, since that may move
// the entries. Null means an edited field or one that was not shown through this object.
const NumberFields::Shown* NumberFields::Unchanged(const platform::Dialog& dialog, std::uint16_t id) const {
  auto it = std::find_if(shown_.begin(), shown_.end(), [id](const Shown& s) { return s.id == id; });
  return it != shown_.end() && it->text == dialog.Text(id) ? &*it : nullptr;
}

std::optional<double> NumberFields::ReadReal(const platform::Dialog& dialog, std::uint16_t id) const {
  // A third shown as "0.333" comes back as the exact third, not as 0.333. Only the text is
  // compared, so typing the same characters again also gives the stored value.
  if (const Shown* shown = Unchanged(dialog, id)) return shown->value;
  return ParseRealField(dialog.Text(id));
}

std::optional<double> NumberFields::ReadWhole(const platform::Dialog& dialog, std::uint16_t id) const {
  // An untouched field skips the whole-number grammar and its 32-bit limit, so a caller that needs
  // a range must test the result itself.
  if (const Shown* shown = Unchanged(dialog, id)) return shown->value;
  const std::optional<std::int64_t> whole = ParseWholeField(dialog.Text(id));
  if (!whole) return std::nullopt;
  return static_cast<double>(*whole);
}

}  // namespace vantrel::shell
