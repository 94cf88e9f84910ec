// The profile text format: escapes, lines, damaged files.
#include "platform/profile_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vantrel::platform {
namespace {

std::string AllBytes() {
  std::string all;
  // The counter is an int because a char cannot hold 256, so the loop would not end.
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  return all;
}

TEST(ProfileText, EveryByteValueSurvivesInNamesAndValues) {
  const std::string all = AllBytes();
  // The same 256 bytes serve as application name, key and value, so the newline, brackets, "=" and
  // backslash are tried in each position.
  ProfileContents contents{{all, {{all, all}, {"k", all}}}};
  const std::string text = RenderProfileText(contents);
  // Read as unsigned char, since a signed char would make bytes from 0x80 up negative and print
  // them wrongly in the message.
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
    // Names need more escapes than values: brackets, "=" and blanks at either end would be misread
    // in a name, but a value simply runs to the end of its line. A blank inside a name, as in "~
    // ~", stays plain.
    std::string raw, name, value;
  } cases[] = {
      {std::string("\x01\x00"
                   "A",
                   3),
       "\\x01\\x00A", "\\x01\\x00A"},
      {"a\\b", "a\\\\b", "a\\\\b"},
      {"[x]=y", "\\x5Bx\\x5D\\x3Dy", "[x]=y"},
      {"tab\there", "tab\\x09here", "tab\\x09here"},
      {"\xC3\xB6", "\\xC3\\xB6", "\\xC3\\xB6"},
      {"~ ~", "~ ~", "~ ~"},
      {" ~ ", "\\x20~\\x20", " ~ "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeProfileName(c.raw), c.name);
    EXPECT_EQ(EscapeProfileValue(c.raw), c.value);
    EXPECT_EQ(UnescapeProfileName(c.name), c.raw);
    EXPECT_EQ(UnescapeProfileValue(c.value), c.raw);
  }
  // The writer uses capital hex digits, so this form comes only from a hand-edited file.
  EXPECT_EQ(UnescapeProfileValue("\\xc3\\xB6"), "\xC3\xB6");  // either case when read
}

TEST(ProfileText, ParsesApplicationsKeysAndBlankLines) {
  const std::string text =
      "[Vantrel]\nWorkingPath=/home/u/Vantrel\n\nLanguage=1\n   \n"
      "[PM_ControlPanel]\nLogoDisplayTime=3000\n[Vantrel]\nLanguage=2\nEq=a=b[c]";
  const auto parsed = ParseProfileText(text);
  ASSERT_TRUE(parsed);
  // The text has three headings but two applications: the second [Vantrel] adds to the first,
  // which keeps its place.
  ASSERT_EQ(parsed->size(), 2u);
  const auto& vantrel = (*parsed)[0];
  EXPECT_EQ(vantrel.name, "Vantrel");
  ASSERT_EQ(vantrel.entries.size(), 3u);
  EXPECT_EQ(vantrel.entries[0].value, "/home/u/Vantrel");
  // The later Language=2 takes over the value in the key's old position, so it is still entry 1
  // and Eq follows as entry 2.
  EXPECT_EQ(vantrel.entries[1].value, "2");  // a repeated key replaces
  // The first "=" divides the line. Later ones, and brackets, belong to the value.
  EXPECT_EQ(vantrel.entries[2].value, "a=b[c]");
  EXPECT_EQ((*parsed)[1].entries[0].value, "3000");
  // An empty text is a valid profile without applications, not damage, so a newly created file can
  // be opened.
  EXPECT_TRUE(ParseProfileText("")->empty());
}

TEST(ProfileText, DamagedLines) {
  struct Case {
    const char* what;
    std::string text;
    // Lines count from 1 and blank lines count too. The number names the line that made the parser
    // give up.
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
      {"raw CR inside a value", "[A]\r\nK=a\rb\r\n", 2},
      {"raw NUL", std::string("[A]\nK=a\0b\n", 10), 2},
      {"raw DEL in a key", "[A]\nK\x7F=V\n", 2},
      {"blank key", "[A]\n  \t=V\n", 2},
      {"text behind the application", "[A] x\n", 1},
      {"binary in a comment", std::string("[A]\n# \x01\x02\0\n", 9), 2},
      {"garbage",
       "\x7F"
       "ELF\x02\x01\x01\n",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts at 0, which no case expects, so a parser that left the number unset would fail the
    // comparison.
    std::size_t line = 0;
    // One bad line rejects the whole text, even where the lines before it are good. A CR is
    // dropped only directly before a newline, so "a\rb" is damage while the CRLF after it is not.
    EXPECT_FALSE(ParseProfileText(c.text, &line));
    EXPECT_EQ(line, c.line);
  }
}

// Files as editors and people write them read as written.
TEST(ProfileText, ReadsFilesAsEditorsWriteThem) {
  struct Case {
    const char* what;
    std::string text;
    std::string path;  // WorkingPath of [Vantrel]
    std::string language;
  } cases[] = {
      {"CRLF line ends", "[Vantrel]\r\nWorkingPath=/home/u\r\nLanguage=1\r\n", "/home/u", "1"},
      {"byte-order mark", "\xEF\xBB\xBF[Vantrel]\nWorkingPath=/home/u\nLanguage=1\n", "/home/u", "1"},
      {"byte-order mark and CRLF", "\xEF\xBB\xBF[Vantrel]\r\nWorkingPath=/w\r\nLanguage=2", "/w", "2"},
      {"raw UTF-8 in a value", "[Vantrel]\nWorkingPath=/home/j\xC3\xBCrgen\nLanguage=1\n", "/home/j\xC3\xBCrgen", "1"},
      {"no newline at the end", "[Vantrel]\nLanguage=1\nWorkingPath=/w", "/w", "1"},
      {"blank lines and blank-only lines", "\n\n[Vantrel]\n\n \t \nWorkingPath=/w\n\r\nLanguage=1\n\n", "/w", "1"},
      // Spaces after "=" may be data and stay (strings and numbers skip them when
      // read); blanks with a tab were typed for layout.
      {"blanks around =", "[Vantrel]\nWorkingPath = /home/u\n  Language\t=\t1\n", " /home/u", "1"},
      {"blanks around the application", "  [Vantrel]  \r\nWorkingPath=/w\nLanguage=1\n", "/w", "1"},
      {"blanks at the end of a value are kept", "[Vantrel]\nWorkingPath=/w \nLanguage=1\n", "/w ", "1"},
      {"comments", "; written by hand\n# another\n[Vantrel]\n  ; WorkingPath=/old\nWorkingPath=/w\nLanguage=1\n", "/w",
       "1"},
      {"= inside a value", "[Vantrel]\nWorkingPath=/a=b\nLanguage=1\n", "/a=b", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t line = 0;
    const auto parsed = ParseProfileText(c.text, &line);
    ASSERT_TRUE(parsed) << "damaged at line " << line;
    ASSERT_EQ(parsed->size(), 1u);
    const auto& app = (*parsed)[0];
    EXPECT_EQ(app.name, "Vantrel");
    // Exactly two entries: a comment or a blank line wrongly taken for a key would raise the
    // count.
    ASSERT_EQ(app.entries.size(), 2u);
    std::map<std::string, std::string> values;
    // Looked up by key, as some cases give Language before WorkingPath.
    for (const auto& entry : app.entries) values[entry.key] = entry.value;
    EXPECT_EQ(values["WorkingPath"], c.path);
    EXPECT_EQ(values["Language"], c.language);
  }
  // Raw UTF-8 in names too.
  const auto names = ParseProfileText(
      "[Gr\xC3\xBC\xC3\x9F"
      "e]\n\xC3\x84nderung=\xE2\x82\xAC\n");
  ASSERT_TRUE(names);
  // The literal is split before the e, which would otherwise be read as another hex digit of \x9F.
  EXPECT_EQ((*names)[0].name,
            "Gr\xC3\xBC\xC3\x9F"
            "e");
  EXPECT_EQ((*names)[0].entries[0].key, "\xC3\x84nderung");
  EXPECT_EQ((*names)[0].entries[0].value, "\xE2\x82\xAC");
}

// The writer keeps its own form, escaping what the reader would otherwise
// take for blanks around a name or a comment; values are written and read
// byte for byte.
TEST(ProfileText, WritesWhatTheReaderWouldTrimEscaped) {
  struct Case {
    // The key is escaped where a blank stands at its edge or a comment sign comes first: "#k"
    // becomes "\x23k", but "a;b#" stays plain. A value may begin with "#", because a comment is
    // recognised only at the start of a line.
    std::string key, value, line;
  } cases[] = {
      {"k", " v", "k= v"},
      {"k",
       std::string(" \x01"
                   "A"),
       "k= \\x01A"},
      {"k", "v  ", "k=v  "},
      {" k", "v", "\\x20k=v"},
      {"k ", "v", "k\\x20=v"},
      {"#k", "v", "\\x23k=v"},
      {";k", "#v", "\\x3Bk=#v"},
      {"a;b#", "\xC3\xBC", "a;b#=\\xC3\\xBC"},
  };
  for (const auto& c : cases) {
    ProfileContents contents{{"A", {{c.key, c.value}}}};
    const std::string text = RenderProfileText(contents);
    // Comparing the exact text matters, as the round trip below would also pass with needless
    // escapes.
    EXPECT_EQ(text, "[A]\n" + c.line + "\n");
    const auto parsed = ParseProfileText(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)[0].entries[0].key, c.key);
    EXPECT_EQ((*parsed)[0].entries[0].value, c.value);
  }
}

TEST(ProfileText, RenderingLeavesOutEmptyApplications) {
  ProfileContents contents{{"Empty", {}}, {"A", {{"k", "v"}}}, {"B", {{"x", ""}}}};
  // An application without keys is not written and so does not survive a save, while the empty
  // value of x does. A blank line stands between applications, with none after the last.
  EXPECT_EQ(RenderProfileText(contents), "[A]\nk=v\n\n[B]\nx=\n");
}

}  // namespace
}  // namespace vantrel::platform
