// Setup's string table: each language's strings at id + its setup offset
// (English 1 to 35, German 701 to 735).
#include "setup/setup_tables.h"

namespace vantrel::setup {

const std::vector<VantrelStringEntry>& SetupStrings() {
  static const std::vector<VantrelStringEntry> strings = [] {
    std::vector<VantrelStringEntry> entries;
    for (const lang::Language& language : lang::Languages()) {
      const lang::SetupStrings& texts = language.texts->setupStrings;
#define VANTREL_SETUP_ENTRY(name, id) \
  entries.push_back({static_cast<std::uint16_t>(id + language.setupOffset), texts.name});
      VANTREL_SETUP_STRINGS(VANTREL_SETUP_ENTRY)
#undef VANTREL_SETUP_ENTRY
    }
    return entries;
  }();
  return strings;
}

}  // namespace vantrel::setup
