/*
 * Builds the language table at compile time and answers lookups by searching it from the front.
 * The list macro is expanded twice, first to declare each language's texts, then to make the
 * entries, whose offsets follow from their position. Static assertions stop the build on a bad
 * list. Lookups return pointers and references into this table, which lasts as long as the
 * program.
 */
#include "resources/languages.h"

#include <array>

#include "resources/language_list.h"

namespace vantrel::lang {

#define VANTREL_DECLARE_TEXTS(code, ...) \
  namespace code {                       \
  extern const ProgramTexts kTexts;      \
  }
VANTREL_LANGUAGE_LIST(VANTREL_DECLARE_TEXTS)
#undef VANTREL_DECLARE_TEXTS

namespace {

// One token serves as the code string and as the namespace of the texts, so a code must be a valid
// C++ identifier.
#define VANTREL_LANGUAGE_ENTRY(code, value, library, helpFile) \
  Language{value, #code, library, helpFile, 0, 0, 0, &code::kTexts},
constexpr auto kLanguages = [] {
  // The size is deduced from the list, which therefore needs at least one entry; Fallback relies
  // on that.
  std::array list{VANTREL_LANGUAGE_LIST(VANTREL_LANGUAGE_ENTRY)};
  for (std::uint32_t slot = 0; slot < list.size(); ++slot) {
    // Reordering the list moves the ids: slot 1 has its setup strings at id + 700.
    list[slot].slot = slot;
    list[slot].ownStringOffset = slot * ids::kOwnLanguageOffset;
    list[slot].setupOffset = slot * kSetupIdsPerLanguage;
  }
  return list;
}();
#undef VANTREL_LANGUAGE_ENTRY

constexpr bool Distinct() {
  for (std::size_t i = 0; i < kLanguages.size(); ++i)
    for (std::size_t j = i + 1; j < kLanguages.size(); ++j)
      if (kLanguages[i].value == kLanguages[j].value || std::string_view(kLanguages[i].code) == kLanguages[j].code)
        return false;
  return true;
}
static_assert(Distinct(), "two languages share a value or a code");
// The parser takes the value as one byte; 0 is no language.
constexpr bool ValuesFitAByte() {
  for (const Language& language : kLanguages)
    if (language.value < 1 || language.value > 255) return false;
  return true;
}
static_assert(ValuesFitAByte(), "a language's value must be 1 to 255");
// The own string table holds kOwnLanguageOffset ids per language.
static_assert(ids::kOwnLastString < ids::kOwnLanguageOffset);

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

const Language& Fallback() { return kLanguages.front(); }

const Language* Find(std::int32_t value) {
  for (const Language& language : kLanguages)
    if (language.value == value) return &language;
  return nullptr;
}

const Language* FindCode(std::string_view code) {
  for (const Language& language : kLanguages)
    if (language.code == code) return &language;
  return nullptr;
}

const Language& LanguageOf(std::int32_t value) {
  const Language* language = Find(value);
  return language ? *language : Fallback();
}

const Language& LanguageOfCode(std::string_view code) {
  const Language* language = FindCode(code);
  return language ? *language : Fallback();
}

std::string CodeList(std::string_view separator) {
  std::string list;
  for (const Language& language : kLanguages) {
    if (!list.empty()) list += separator;
    list += language.code;
  }
  return list;
}

std::string CodeChoice(bool markDefault) {
  std::string choice;
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    // The last code gets " or ": three codes give "a, b or c", two give "a or b".
    if (i > 0) choice += i + 1 == kLanguages.size() ? " or " : ", ";
    choice += kLanguages[i].code;
    if (i == 0 && markDefault) choice += " (default)";
  }
  return choice;
}

}  // namespace vantrel::lang
