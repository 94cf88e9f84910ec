#include "common/bounded_text.h"

namespace vantrel {

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t end = maxBytes;
  // Step back over continuation bytes to the start of the cut character.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string CutText(std::string_view text, std::size_t maxBytes) { return std::string(Utf8Prefix(text, maxBytes)); }

std::string ElideMiddle(std::string_view text, std::size_t maxBytes) {
  constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  constexpr std::size_t kLeastEnd = 4;
  if (text.size() <= maxBytes) return std::string(text);
  if (maxBytes < kEllipsis.size() + 2 * kLeastEnd) return CutText(text, maxBytes);
  const std::size_t room = maxBytes - kEllipsis.size();
  const std::string_view head = Utf8Prefix(text, room - room / 2);
  std::size_t tailStart = text.size() - room / 2;
  // Forward over continuation bytes to the start of a character.
  while (tailStart < text.size() && (static_cast<unsigned char>(text[tailStart]) & 0xC0) == 0x80) ++tailStart;
  std::string out(head);
  out += kEllipsis;
  out += text.substr(tailStart);
  return out;
}

}  // namespace vantrel
