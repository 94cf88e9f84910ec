// Reading and writing the profile text format.
#include "platform/profile_text.h"

namespace vantrel::platform {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The backslash counts as printable too, so Escape and Unescape deal with it before they ask about
// the byte's class.
bool IsPrintable(unsigned char c) { return c >= 0x20 && c <= 0x7E; }
// Raw bytes a reader takes as they stand: everything but control characters,
// so that UTF-8 typed in an editor reads as written.
bool IsRawText(unsigned char c) { return c >= 0x20 && c != 0x7F; }
bool IsNameSpecial(unsigned char c) { return c == '[' || c == ']' || c == '='; }
bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }
bool IsCommentStart(char c) { return c == ';' || c == '#'; }

// Blanks around a name and a leading comment sign are taken off by the
// reader, so the writer escapes name bytes that would be mistaken for them.
// Values are read byte for byte (stored records may start with 0x20).
bool NeedsEscape(std::string_view raw, std::size_t i, bool name) {
  const auto c = static_cast<unsigned char>(raw[i]);
  if (!IsPrintable(c)) return true;
  if (!name) return false;
  // Raw brackets and "=" in a name would be taken for the end of a heading or the start of a
  // value.
  if (IsNameSpecial(c)) return true;
  if (i == 0 && (c == ' ' || IsCommentStart(static_cast<char>(c)))) return true;
  // Escaping the last space alone is enough: "a" with two spaces is written "a \x20", and the
  // reader's trimming stops at the final "0".
  return c == ' ' && i + 1 == raw.size();
}

std::string Escape(std::string_view raw, bool name) {
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const auto c = static_cast<unsigned char>(raw[i]);
    // NeedsEscape would let a backslash through as an ordinary character, so it is doubled here
    // first.
    if (c == '\\') {
      out += "\\\\";
    } else if (!NeedsEscape(raw, i, name)) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      // The high four bits come first: byte 0x0A gives digits 0 and 10, written "\x0A".
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

// Lower-case digits are accepted as well, though Escape writes upper case. -1 marks a character
// that is not a hex digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes Escape and is stricter than skipping over errors: one bad escape or forbidden raw byte
// rejects the whole text.
std::optional<std::string> Unescape(std::string_view text, bool name) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      if (i + 1 < text.size() && text[i + 1] == '\\') {
        out += '\\';
        i += 1;
        continue;
      }
      // Both digits must lie inside the text; a cut-off "\x4" at the end falls through to the
      // failure below.
      if (i + 3 < text.size() && text[i + 1] == 'x') {
        const int hi = HexDigit(text[i + 2]);
        const int lo = HexDigit(text[i + 3]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The decoded byte is not tested again, which is how a name can hold "=": "\x3D" gives 3 *
        // 16 + 13 = 61. Control characters come in the same way.
        out += static_cast<char>(hi * 16 + lo);
        i += 3;
        continue;
      }
      return std::nullopt;
    }
    // A raw tab is refused here too, so blanks used for layout have to be removed before this
    // call.
    if (!IsRawText(c) || (name && IsNameSpecial(c))) return std::nullopt;
    out += static_cast<char>(c);
  }
  return out;
}

std::string_view TrimFront(std::string_view text) {
  while (!text.empty() && IsBlankChar(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TrimBack(std::string_view text) {
  while (!text.empty() && IsBlankChar(text.back())) text.remove_suffix(1);
  return text;
}

// Blanks after "=" that hold a tab were typed for layout: no writer ever put
// a raw tab into a value. A run of spaces alone may be data (a record whose
// first byte is 0x20), so it stays; strings and numbers skip it when read.
std::string_view LayoutBlanksRemoved(std::string_view value) {
  const std::string_view rest = TrimFront(value);
  // Only the run in front counts: a space, a tab and "2" become "2", while two spaces and "2" stay
  // as they are. An escaped tab is still "\x09" at this point and so does not count as layout.
  return value.substr(0, value.size() - rest.size()).find('\t') == std::string_view::npos ? value : rest;
}

}  // namespace

ProfileIndex::ProfileIndex(const ProfileContents& contents) {
  applications_.reserve(contents.size());
  keys_.resize(contents.size());
  for (std::size_t a = 0; a < contents.size(); ++a) {
    keys_[a].reserve(contents[a].entries.size());
    AddApplication(contents[a].name, a);
    for (std::size_t e = 0; e < contents[a].entries.size(); ++e) AddKey(a, contents[a].entries[e].key, e);
  }
}

std::size_t ProfileIndex::Application(std::string_view name) const {
  const auto found = applications_.find(name);
  return found == applications_.end() ? kNone : found->second;
}

std::size_t ProfileIndex::Key(std::size_t application, std::string_view key) const {
  // A position past the known applications has no keys, so it gives kNone instead of reading
  // outside the vector.
  if (application >= keys_.size()) return kNone;
  const auto found = keys_[application].find(key);
  return found == keys_[application].end() ? kNone : found->second;
}

// contents must be the one this index describes. Appending may move the applications in memory, so
// pointers into contents do not outlast this call.
std::size_t ProfileIndex::ApplicationOrNew(ProfileContents& contents, std::string_view name) {
  const std::size_t found = Application(name);
  if (found != kNone) return found;
  contents.push_back(ProfileApplication{std::string(name), {}});
  AddApplication(contents.back().name, contents.size() - 1);
  return contents.size() - 1;
}

// An existing key keeps its place and gets the new value; a new key goes to the end.
void ProfileIndex::Set(ProfileContents& contents, std::size_t application, std::string key, std::string value) {
  std::vector<ProfileEntry>& entries = contents[application].entries;
  if (const std::size_t at = Key(application, key); at != kNone) {
    entries[at].value = std::move(value);
    return;
  }
  // Must come before push_back: entries.size() is still the new entry's position, and the next
  // line moves the key away.
  AddKey(application, key, entries.size());
  entries.push_back(ProfileEntry{std::move(key), std::move(value)});
}

void ProfileIndex::AddApplication(const std::string& name, std::size_t position) {
  applications_.emplace(name, position);
  // Gives every application a slot in keys_, even before it has a key.
  if (keys_.size() <= position) keys_.resize(position + 1);
}

void ProfileIndex::AddKey(std::size_t application, const std::string& key, std::size_t position) {
  if (keys_.size() <= application) keys_.resize(application + 1);
  keys_[application].emplace(key, position);
}

std::string EscapeProfileName(std::string_view raw) { return Escape(raw, true); }
std::string EscapeProfileValue(std::string_view raw) { return Escape(raw, false); }
std::optional<std::string> UnescapeProfileName(std::string_view text) { return Unescape(text, true); }
std::optional<std::string> UnescapeProfileValue(std::string_view text) { return Unescape(text, false); }

// Splits the text into lines and stops at the first bad one, whose number, counted from 1, goes to
// damagedLine. Empty text is valid and gives empty contents. indexOut is filled only on success.
std::optional<ProfileContents> ParseProfileText(std::string_view text, std::size_t* damagedLine,
                                                ProfileIndex* indexOut) {
  ProfileContents contents;
  ProfileIndex index;
  std::size_t current = ProfileIndex::kNone;
  std::size_t lineNumber = 0;
  std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  auto damaged = [&]() -> std::optional<ProfileContents> {
    if (damagedLine) *damagedLine = lineNumber;
    return std::nullopt;
  };
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // After a last line without a line feed this lies one past the end, which still ends the loop.
    start = end + 1;
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);  // CRLF
    line = TrimFront(line);
    if (line.empty()) continue;
    if (IsCommentStart(line.front())) {
      // Binary garbage is no comment.
      for (char c : line)
        if (!IsRawText(static_cast<unsigned char>(c)) && c != '\t') return damaged();
      continue;
    }
    if (line.front() == '[') {
      line = TrimBack(line);
      // The shortest heading is "[", one character and "]", so "[]" is damaged, and so is any text
      // after the closing bracket.
      if (line.size() < 3 || line.back() != ']') return damaged();
      auto name = UnescapeProfileName(line.substr(1, line.size() - 2));
      if (!name || name->empty()) return damaged();
      // A heading that appears again continues the earlier application, and a key repeated there
      // takes the later value.
      current = index.ApplicationOrNew(contents, *name);
      continue;
    }
    // A name never holds a raw "=", so the first one is the separator: "a=b=c" gives key "a" and
    // value "b=c".
    const std::size_t eq = line.find('=');
    // A key line before the first heading belongs to no application.
    if (current == ProfileIndex::kNone || eq == std::string_view::npos) return damaged();
    const std::string_view keyText = TrimBack(line.substr(0, eq));
    if (keyText.empty()) return damaged();
    auto key = UnescapeProfileName(keyText);
    auto value = UnescapeProfileValue(LayoutBlanksRemoved(line.substr(eq + 1)));
    if (!key || !value) return damaged();
    index.Set(contents, current, std::move(*key), std::move(*value));
  }
  const bool erased = std::erase_if(contents, [](const ProfileApplication& app) { return app.entries.empty(); }) > 0;
  // Dropping headings without keys shifts the positions after them, so the index built along the
  // way is good only when nothing was dropped.
  if (indexOut) *indexOut = erased ? ProfileIndex(contents) : std::move(index);
  return contents;
}

std::string RenderProfileText(const ProfileContents& contents) {
  std::string out;
  for (const auto& app : contents) {
    if (app.entries.empty()) continue;
    // Puts a blank line before each application but the first; the parser skips it.
    if (!out.empty()) out += '\n';
    out += '[';
    out += EscapeProfileName(app.name);
    out += "]\n";
    for (const auto& entry : app.entries) {
      out += EscapeProfileName(entry.key);
      out += '=';
      out += EscapeProfileValue(entry.value);
      out += '\n';
    }
  }
  return out;
}

}  // namespace vantrel::platform
