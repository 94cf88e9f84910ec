#include "common/bounded_text.h"

namespace vantrel {

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t end = maxBytes;
  // Step back over continuation bytes to the start of the cut character.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string CutText(std::string_view text, std::size_t maxBytes) {
  return std::string(Utf8Prefix(text, maxBytes));
}

}  // namespace vantrel
