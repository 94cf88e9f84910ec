// The list of languages and the texts each gives outside its library. Built
// once with the program's list and once with the pretend language of
// tests/resources/CMakeLists.txt (VANTREL_LANGUAGE_CODES names the codes expected).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "resources/languages.h"

namespace vantrel::lang {
namespace {

const std::vector<std::string> kExpectedCodes = {VANTREL_LANGUAGE_CODES};

// What each language must be: the values are stored in profiles, the file
// names are installed and looked up.
struct Expected {
  const char* code;
  std::int32_t value;
  const char* library;
  const char* helpFile;
};
constexpr Expected kKnown[] = {
    {"en", 2, "DLLVntlE", "HLPVntlE.HLP"},
    {"de", 1, "DLLVntlD", "HLPVntlD.HLP"},
    {"xx", 3, "DLLVntlP", "HLPVntlP.HLP"},
};

TEST(Languages, ListTheBuildsLanguagesInOrderWithTheirOffsets) {
  const auto languages = Languages();
  ASSERT_EQ(languages.size(), kExpectedCodes.size());
  EXPECT_EQ(&Fallback(), &languages[0]);
  EXPECT_STREQ(Fallback().code, "en") << "English is the fallback";
  for (std::uint32_t slot = 0; slot < languages.size(); ++slot) {
    const Language& language = languages[slot];
    SCOPED_TRACE(language.code);
    EXPECT_EQ(language.code, kExpectedCodes[slot]);
    EXPECT_EQ(language.slot, slot);
    EXPECT_EQ(language.ownStringOffset, slot * 64);
    EXPECT_EQ(language.setupOffset, slot * 700);
    ASSERT_NE(language.texts, nullptr);
    EXPECT_EQ(Find(language.value), &language);
    EXPECT_EQ(FindCode(language.code), &language);
    bool known = false;
    for (const Expected& expected : kKnown) {
      if (language.code != std::string_view(expected.code)) continue;
      known = true;
      EXPECT_EQ(language.value, expected.value);
      EXPECT_STREQ(language.library, expected.library);
      EXPECT_STREQ(language.helpFile, expected.helpFile);
    }
    EXPECT_TRUE(known) << "a language this test does not know";
  }
}

TEST(Languages, UnknownValuesAndCodesFallBackToEnglish) {
  for (const std::int32_t value : {0, -1, 7, 255, 65537}) {
    EXPECT_EQ(Find(value), nullptr) << value;
    EXPECT_EQ(&LanguageOf(value), &Fallback()) << value;
  }
  for (const char* code : {"", "fr", "EN", "de-DE", "e"}) {
    EXPECT_EQ(FindCode(code), nullptr) << code;
    EXPECT_EQ(&LanguageOfCode(code), &Fallback()) << code;
  }
}

TEST(Languages, NameTheirCodesForUsageTexts) {
  std::string list;
  for (const std::string& code : kExpectedCodes) list += (list.empty() ? "" : "|") + code;
  EXPECT_EQ(CodeList("|"), list);
  const std::map<std::size_t, std::pair<std::string, std::string>> choices = {
      {2, {"en or de", "en (default) or de"}},
      {3, {"en, de or xx", "en (default), de or xx"}},
  };
  ASSERT_TRUE(choices.count(kExpectedCodes.size()));
  EXPECT_EQ(CodeChoice(false), choices.at(kExpectedCodes.size()).first);
  EXPECT_EQ(CodeChoice(true), choices.at(kExpectedCodes.size()).second);
}

// "table.name" of every text that is missing.
std::vector<std::string> MissingTexts(const ProgramTexts& texts) {
  std::vector<std::string> missing;
  ForEachText(texts, [&](const char* table, const char* name, const char* text) {
    if (text == nullptr) missing.push_back(std::string(table) + "." + name);
  });
  return missing;
}

std::map<std::string, std::string> TextsByName(const ProgramTexts& texts) {
  std::map<std::string, std::string> byName;
  ForEachText(texts, [&](const char* table, const char* name, const char* text) {
    byName[std::string(table) + "." + name] = text ? text : "";
  });
  return byName;
}

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST(LanguageTexts, EveryLanguageHasEveryText) {
  for (const Language& language : Languages())
    EXPECT_EQ(MissingTexts(*language.texts), std::vector<std::string>{}) << language.code;
}

TEST(LanguageTexts, AMissingTextIsNamedByItsTableAndField) {
  ProgramTexts broken = *Fallback().texts;
  broken.report.to = nullptr;
  broken.setupStrings.copying = nullptr;
  broken.errors.unknown = nullptr;
  EXPECT_EQ(MissingTexts(broken), (std::vector<std::string>{"errors.unknown", "report.to", "setupStrings.copying"}));
}

// A translation keeps what the code fills in or relies on: the "%s" of the
// own strings, the "%1" of the help window, the quotation mark that ends an
// error message before its info; resource strings fit 255 bytes.
TEST(LanguageTexts, KeepThePlaceholdersOfTheFallback) {
  const auto reference = TextsByName(*Fallback().texts);
  for (const Language& language : Languages()) {
    for (const auto& [name, text] : TextsByName(*language.texts)) {
      SCOPED_TRACE(std::string(language.code) + " " + name);
      const std::string& english = reference.at(name);
      EXPECT_EQ(Count(text, "%s"), Count(english, "%s"));
      EXPECT_EQ(Count(text, "%1"), Count(english, "%1"));
      if (name.starts_with("errors.")) {
        EXPECT_EQ(text.ends_with('"'), english.ends_with('"'));
      }
      if (name.starts_with("own.") || name.starts_with("setupStrings.")) {
        EXPECT_LE(text.size(), 255u);
      }
    }
  }
}

}  // namespace
}  // namespace vantrel::lang
