/*
 * Turns a program's title, paths and object id into desktop entry text, and reads the object id
 * back out of such text. RenderDesktopEntry first refuses what it cannot write, then sends the
 * values through EscapeDesktopValue, the program path through QuoteExecArgument before that. The
 * id alone goes in unescaped, so ObjectIdOfDesktopEntry gets back the same bytes. Nothing here
 * keeps state or touches a file.
 */
#include "platform/desktop_entry_text.h"

#include <cstdint>

namespace vantrel::platform {

namespace {

constexpr std::string_view kObjectIdKey = "X-Vantrel-Object-Id=";

// The lead byte gives the number of continuation bytes and the top bits of the code; each
// continuation byte adds six more. C3 A9 starts with 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    std::uint32_t code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is refused here, before text[i + k] could read
    // past it.
    if (i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, which is below the 0x80 that two bytes must at least reach, so it is
    // refused.
    if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

bool IsReservedInExec(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '"':
    case '\'':
    case '\\':
    case '>':
    case '<':
    case '~':
    case '|':
    case '&':
    case ';':
    case '$':
    case '*':
    case '?':
    case '#':
    case '(':
    case ')':
    case '`': return true;
    default: return false;
  }
}

}  // namespace

// Because line feeds are escaped, a value cannot begin a new line and so cannot bring in a key of
// its own.
std::string EscapeDesktopValue(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case ' ': out += i == 0 ? "\\s" : " "; break;
      default: out += c;
    }
  }
  return out;
}

std::string QuoteExecArgument(std::string_view argument) {
  // An empty argument is quoted too, since without the quotes it would vanish from the line.
  bool quote = argument.empty();
  for (char c : argument) quote = quote || IsReservedInExec(c);
  std::string out;
  if (quote) out += '"';
  for (char c : argument) {
    if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
    out += c;
    // Doubling does not depend on quoting: 50% becomes 50%% without quotes, while "a b%" comes out
    // as "a b%%" in quotes.
    if (c == '%') out += '%';
  }
  if (quote) out += '"';
  return out;
}

std::optional<std::string> RenderDesktopEntry(const DesktopEntry& entry) {
  if (entry.program.empty()) return std::nullopt;
  for (const std::string* text : {&entry.name, &entry.program, &entry.folder, &entry.icon, &entry.objectId})
    if (!IsValidUtf8(*text)) return std::nullopt;
  // The object id is written as it stands: it must fit on its line.
  for (char c : entry.objectId)
    if (c == '\n' || c == '\r') return std::nullopt;
  std::string text = "[Desktop Entry]\nType=Application\nVersion=1.4\n";
  text += "Name=" + EscapeDesktopValue(entry.name) + "\n";
  // Quoting must come first, since a reader undoes the string escapes before it splits the
  // arguments. One backslash in the path becomes two by quoting and four by escaping.
  text += "Exec=" + EscapeDesktopValue(QuoteExecArgument(entry.program)) + "\n";
  if (!entry.folder.empty()) text += "Path=" + EscapeDesktopValue(entry.folder) + "\n";
  if (!entry.icon.empty()) text += "Icon=" + EscapeDesktopValue(entry.icon) + "\n";
  text += "Terminal=false\nCategories=Education;Math;\n";
  text += std::string(kObjectIdKey) + entry.objectId + "\n";
  return text;
}

// The first line that starts with the key wins, and the rest of that line is returned as it
// stands. A missing key and an empty id both give an empty string.
std::string ObjectIdOfDesktopEntry(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    if (line.substr(0, kObjectIdKey.size()) == kObjectIdKey) return std::string(line.substr(kObjectIdKey.size()));
    at = end + 1;
  }
  return {};
}

}  // namespace vantrel::platform
