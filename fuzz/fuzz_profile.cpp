// Profile-reader fuzzing: any text either parses or is refused as damaged;
// what parses is written back in a form that reads back the same, and every
// escaped name and value unescapes to the bytes it came from.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/profile_text.h"

using namespace vantrel::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (UnescapeProfileValue(EscapeProfileValue(text)) != std::string(text)) std::abort();
  if (!text.empty() && UnescapeProfileName(EscapeProfileName(text)) != std::string(text)) std::abort();

  std::size_t damagedLine = 0;
  const auto contents = ParseProfileText(text, &damagedLine);
  if (!contents) {
    if (damagedLine == 0) std::abort();  // a refusal names its line
    return 0;
  }
  const std::string written = RenderProfileText(*contents);
  const auto reread = ParseProfileText(written);
  if (!reread) std::abort();
  if (RenderProfileText(*reread) != written) std::abort();
  // Every value of the file comes back byte for byte.
  for (const auto& app : *contents) {
    if (app.entries.empty()) continue;
    bool found = false;
    for (const auto& other : *reread) {
      if (other.name != app.name) continue;
      found = true;
      if (other.entries.size() != app.entries.size()) std::abort();
      for (std::size_t i = 0; i < app.entries.size(); ++i)
        if (other.entries[i].key != app.entries[i].key || other.entries[i].value != app.entries[i].value) std::abort();
    }
    if (!found) std::abort();
  }
  return 0;
}
