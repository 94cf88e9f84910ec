/*
 * Flattens the own texts of all languages into one string table, built on first use and then kept
 * for the rest of the run.
 */
#include "platform/own_strings.h"

#include <vector>

#include "resources/languages.h"

namespace vantrel::platform {

namespace {

// Each language's own texts at id + its offset, in the order of the list.
const std::vector<VantrelStringEntry>& OwnStrings() {
  static const std::vector<VantrelStringEntry> strings = [] {
    std::vector<VantrelStringEntry> entries;
    for (const lang::Language& language : lang::Languages()) {
      const lang::OwnTexts& texts = language.texts->own;
// With an offset of 100, id 5 is stored as 105; the sum must fit 16 bits, as the cast would cut
// it.
#define VANTREL_OWN_ENTRY(name, id) \
  entries.push_back({static_cast<std::uint16_t>(id + language.ownStringOffset), texts.name});
      VANTREL_OWN_TEXTS(VANTREL_OWN_ENTRY)
#undef VANTREL_OWN_ENTRY
    }
    return entries;
  }();
  return strings;
}

}  // namespace

const VantrelResourceTable* OwnResourceTable() {
  static const VantrelResourceTable table = [] {
    VantrelResourceTable t{};
    t.abiVersion = kVantrelResourceAbi;
    // This pointer stays valid because the vector is static and not changed after it is built.
    t.strings = OwnStrings().data();
    t.stringCount = static_cast<std::uint32_t>(OwnStrings().size());
    return t;
  }();
  return &table;
}

}  // namespace vantrel::platform
