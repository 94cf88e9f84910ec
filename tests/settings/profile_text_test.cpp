// The profile text format: escapes, lines, damaged files.
#include <gtest/gtest.h>

#include <string>

#include "platform/profile_text.h"

namespace vantrel::platform {
namespace {

std::string AllBytes() {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  return all;
}

TEST(ProfileText, EveryByteValueSurvivesInNamesAndValues) {
  const std::string all = AllBytes();
  ProfileContents contents{{all, {{all, all}, {"k", all}}}};
  const std::string text = RenderProfileText(contents);
  for (unsigned char c : text) {
    ASSERT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E)) << "raw byte " << int(c) << " in the file";
  }
  const auto parsed = ParseProfileText(text);
  ASSERT_TRUE(parsed);
  ASSERT_EQ(parsed->size(), 1u);
  EXPECT_EQ((*parsed)[0].name, all);
  ASSERT_EQ((*parsed)[0].entries.size(), 2u);
  EXPECT_EQ((*parsed)[0].entries[0].key, all);
  EXPECT_EQ((*parsed)[0].entries[0].value, all);
  EXPECT_EQ((*parsed)[0].entries[1].value, all);
}

TEST(ProfileText, Escapes) {
  struct Case {
    std::string raw, name, value;
  } cases[] = {
      {std::string("\x01\x00" "A", 3), "\\x01\\x00A", "\\x01\\x00A"},
      {"a\\b", "a\\\\b", "a\\\\b"},
      {"[x]=y", "\\x5Bx\\x5D\\x3Dy", "[x]=y"},
      {"tab\there", "tab\\x09here", "tab\\x09here"},
      {"\xC3\xB6", "\\xC3\\xB6", "\\xC3\\xB6"},
      {" ~", " ~", " ~"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeProfileName(c.raw), c.name);
    EXPECT_EQ(EscapeProfileValue(c.raw), c.value);
    EXPECT_EQ(UnescapeProfileName(c.name), c.raw);
    EXPECT_EQ(UnescapeProfileValue(c.value), c.raw);
  }
  EXPECT_EQ(UnescapeProfileValue("\\xc3\\xB6"), "\xC3\xB6");  // either case when read
}

TEST(ProfileText, ParsesApplicationsKeysAndBlankLines) {
  const std::string text =
      "[Vantrel]\nWorkingPath=/home/u/Vantrel\n\nLanguage=1\n   \n"
      "[PM_ControlPanel]\nLogoDisplayTime=3000\n[Vantrel]\nLanguage=2\nEq=a=b[c]";
  const auto parsed = ParseProfileText(text);
  ASSERT_TRUE(parsed);
  ASSERT_EQ(parsed->size(), 2u);
  const auto& vantrel = (*parsed)[0];
  EXPECT_EQ(vantrel.name, "Vantrel");
  ASSERT_EQ(vantrel.entries.size(), 3u);
  EXPECT_EQ(vantrel.entries[0].value, "/home/u/Vantrel");
  EXPECT_EQ(vantrel.entries[1].value, "2");  // a repeated key replaces
  EXPECT_EQ(vantrel.entries[2].value, "a=b[c]");
  EXPECT_EQ((*parsed)[1].entries[0].value, "3000");
  EXPECT_TRUE(ParseProfileText("")->empty());
}

TEST(ProfileText, DamagedLines) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t line;
  } cases[] = {
      {"key before any application", "K=V\n", 1},
      {"unclosed application", "[A\nK=V\n", 1},
      {"empty application name", "[]\n", 1},
      {"line without =", "[A]\nK=V\njunk\n", 3},
      {"empty key", "[A]\n=V\n", 2},
      {"raw [ in a key", "[A]\nK[=V\n", 2},
      {"unknown escape", "[A]\nK=\\q\n", 2},
      {"short hex escape", "[A]\nK=\\x4\n", 2},
      {"bad hex digit", "[A]\nK=\\xZZ\n", 2},
      {"backslash at the end", "[A]\nK=ab\\\n", 2},
      {"raw tab", "[A]\nK=a\tb\n", 2},
      {"raw CR (CRLF file)", "[A]\r\nK=V\r\n", 1},
      {"raw UTF-8 byte", "[A]\nK=\xC3\xB6\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t line = 0;
    EXPECT_FALSE(ParseProfileText(c.text, &line));
    EXPECT_EQ(line, c.line);
  }
}

TEST(ProfileText, RenderingLeavesOutEmptyApplications) {
  ProfileContents contents{{"Empty", {}}, {"A", {{"k", "v"}}}, {"B", {{"x", ""}}}};
  EXPECT_EQ(RenderProfileText(contents), "[A]\nk=v\n\n[B]\nx=\n");
}

}  // namespace
}  // namespace vantrel::platform
