// The languages of the program, from the one list in resources/CMakeLists.txt
// (vantrel_language): a language's value in the profile, its code, its
// resource library and help file, and its texts. Whatever chooses a language
// looks it up here; a value or code no language has falls back to the first
// of the list, English. Standard library only.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ids/own_strings.h"
#include "resources/language_texts.h"

namespace vantrel::lang {

// Setup's strings and dialogs of the language in slot n are at id + n * 700.
inline constexpr std::uint32_t kSetupIdsPerLanguage = 700;

struct Language {
  std::int32_t value;             // "Language" in the profile: 1 German, 2 English
  const char* code;               // "en": the lang of its help file, vantrel-cli's --lang
  const char* library;            // "DLLVntlE": its resource library, without ".so"
  const char* helpFile;           // "HLPVntlE.HLP"
  std::uint32_t slot;             // its place in the list
  std::uint32_t ownStringOffset;  // own strings at id + slot * ids::kOwnLanguageOffset
  std::uint32_t setupOffset;      // setup's ids + slot * kSetupIdsPerLanguage
  const ProgramTexts* texts;
};

// Every language, in the order of the list; the first is the fallback.
std::span<const Language> Languages();
const Language& Fallback();

// The language of a value or code, null when there is none.
const Language* Find(std::int32_t value);
const Language* FindCode(std::string_view code);
// The same with the fallback for an unknown one.
const Language& LanguageOf(std::int32_t value);
const Language& LanguageOfCode(std::string_view code);

// The codes for a usage text: CodeList("|") gives "en|de"; CodeChoice
// gives "en or de", with markDefault "en (default) or de".
std::string CodeList(std::string_view separator);
std::string CodeChoice(bool markDefault);

}  // namespace vantrel::lang
