// Desktop entries: quoting of Exec and escaping of values, the setup
// string, and creating, replacing and destroying the entry by its id.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/desktop_entry_text.h"
#include "platform/desktop_object.h"
#include "tests/setup/setup_environment.h"

namespace vantrel::platform {
namespace {

namespace fs = std::filesystem;
using vantrel::testing::ReadFile;
using vantrel::testing::SetupEnvironment;
using vantrel::testing::WriteFile;

TEST(DesktopEntryText, ExecArgumentsAreQuotedWhenTheyMustBe) {
  // Two steps are checked apart. /a$HOME/v first becomes "/a\$HOME/v" and then "/a\\$HOME/v" in
  // the file; a single backslash becomes two and then four. A percent sign is doubled because it
  // starts a field code in Exec, but it does not call for quotes.
  struct Case {
    const char* argument;
    const char* quoted;  // before the string escaping of the file
    const char* inFile;  // as the Exec line holds it
  } cases[] = {
      {"/opt/Vantrel/vantrel", "/opt/Vantrel/vantrel", "/opt/Vantrel/vantrel"},
      {"/home/u/My Programs/vantrel", "\"/home/u/My Programs/vantrel\"", "\"/home/u/My Programs/vantrel\""},
      {"/home/u/say \"hi\"/vantrel", "\"/home/u/say \\\"hi\\\"/vantrel\"", "\"/home/u/say \\\\\"hi\\\\\"/vantrel\""},
      {"/a$HOME/v", "\"/a\\$HOME/v\"", "\"/a\\\\$HOME/v\""},
      {"/a\\b/v", "\"/a\\\\b/v\"", "\"/a\\\\\\\\b/v\""},
      {"/a`b`/v", "\"/a\\`b\\`/v\"", "\"/a\\\\`b\\\\`/v\""},
      {"/100%/v", "/100%%/v", "/100%%/v"},
      {"/x;y/v", "\"/x;y/v\"", "\"/x;y/v\""},
      {"/grüße/v", "/grüße/v", "/grüße/v"},
      {"/it's/v", "\"/it's/v\"", "\"/it's/v\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuoteExecArgument(c.argument), c.quoted) << c.argument;
    EXPECT_EQ(EscapeDesktopValue(QuoteExecArgument(c.argument)), c.inFile) << c.argument;
  }
}

TEST(DesktopEntryText, ValuesEscapeBackslashesAndLineBreaks) {
  EXPECT_EQ(EscapeDesktopValue("C:\\x"), "C:\\\\x");
  EXPECT_EQ(EscapeDesktopValue("a\nb\tc\rd"), "a\\nb\\tc\\rd");
  // Only the leading blank is written as \s, because readers would drop it; the inner ones stay as
  // they are.
  EXPECT_EQ(EscapeDesktopValue(" lead and inner"), "\\slead and inner");
}

TEST(DesktopEntryText, TextsThatAreNotUtf8CannotBeWritten) {
  // The byte ff occurs nowhere in UTF-8. It stands in both the program and the folder, so both
  // must be replaced before the entry can be written.
  DesktopEntry entry{"Vantrel", "/bad\xff/vantrel", "/bad\xff", "", "<VANTREL>"};
  EXPECT_FALSE(RenderDesktopEntry(entry));
  entry.program = "/ok/vantrel";
  entry.folder = "/ok";
  EXPECT_TRUE(RenderDesktopEntry(entry));
  // c3 announces a second byte that does not follow, so a text cut in the middle of a character is
  // refused too, in the name as well as in the paths.
  entry.name = "\xc3";  // a character cut in two
  EXPECT_FALSE(RenderDesktopEntry(entry));
}

TEST(SetupString, ValuesWithSemicolonsSurviveTheRoundTrip) {
  // The semicolon separates the keys, so a bare one in the path would end the value at "/a". The ^
  // has to come back unchanged as well.
  const std::string setup =
      "EXENAME=" + SetupStringValue("/a;b^c/vantrel") + ";OBJECTID=<VANTREL>;STARTUPDIR=" + SetupStringValue("/a;b^c");
  const auto keys = ParseSetupString(setup);
  EXPECT_EQ(keys.at("EXENAME"), "/a;b^c/vantrel");
  EXPECT_EQ(keys.at("OBJECTID"), "<VANTREL>");
  EXPECT_EQ(keys.at("STARTUPDIR"), "/a;b^c");
}

class DesktopObject : public ::testing::Test {
 protected:
  // Made anew for each test, so no entry is left over from another one.
  SetupEnvironment env_;
};

TEST_F(DesktopObject, CreatedReplacedAndDestroyedById) {
  // The file name is the id without its angle brackets, in lower case.
  EXPECT_EQ(DesktopEntryFileName("<VANTREL>"), "vantrel.desktop");
  // Just four bytes and no complete image: the icon is stored as given, without being decoded.
  const unsigned char icon[] = {0x89, 'P', 'N', 'G'};
  ASSERT_TRUE(CreateObject(kProgramClass, "Vantrel v2.1b3", "EXENAME=/one/vantrel;OBJECTID=<VANTREL>;STARTUPDIR=/one",
                           kDesktopLocation, CreateObjectOption::kReplaceIfExists, icon));
  const std::string first = ReadFile(env_.DesktopEntry());
  EXPECT_NE(first.find("\nExec=/one/vantrel\n"), std::string::npos) << first;
  const fs::path iconPath = env_.Root() / "data" / "icons" / "hicolor" / "32x32" / "apps" / "vantrel.png";
  EXPECT_NE(first.find("\nIcon=" + iconPath.string() + "\n"), std::string::npos) << first;
  EXPECT_EQ(ReadFile(iconPath), std::string("\x89PNG"));

  // The entry with this id already exists, so this option must refuse.
  EXPECT_FALSE(CreateObject(kProgramClass, "Vantrel", "EXENAME=/two/vantrel;OBJECTID=<VANTREL>", kDesktopLocation,
                            CreateObjectOption::kFailIfExists));
  // Given neither an icon nor a start folder, which replacing does not require.
  ASSERT_TRUE(CreateObject(kProgramClass, "Vantrel", "EXENAME=/two/vantrel;OBJECTID=<VANTREL>", kDesktopLocation,
                           CreateObjectOption::kReplaceIfExists));
  EXPECT_NE(ReadFile(env_.DesktopEntry()).find("\nExec=/two/vantrel\n"), std::string::npos);
  // Replaced by renaming a finished file: no temporary file stays beside it.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(env_.DesktopEntry().parent_path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"vantrel.desktop"});

  // Found by the id inside, whatever the file is called.
  fs::rename(env_.DesktopEntry(), env_.DesktopEntry().parent_path() / "renamed.desktop");
  // A neighbour with a different id: deleting by folder or by file extension would remove it too.
  WriteFile(env_.DesktopEntry().parent_path() / "other.desktop", "[Desktop Entry]\nX-Vantrel-Object-Id=<OTHER>\n");
  EXPECT_TRUE(DestroyObject("<VANTREL>"));
  EXPECT_FALSE(fs::exists(env_.DesktopEntry().parent_path() / "renamed.desktop"));
  EXPECT_TRUE(fs::exists(env_.DesktopEntry().parent_path() / "other.desktop"));
  // The icon belongs to the object and goes with it, even though the replacement above did not
  // supply one.
  EXPECT_FALSE(fs::exists(iconPath));
  EXPECT_FALSE(DestroyObject("<VANTREL>")) << "no such object any more";
}

TEST_F(DesktopObject, RefusesWhatItCannotMake) {
  struct Case {
    const char* what;
    std::string_view className, setup, location;
  } cases[] = {
      {"another class", "WPFolder", "EXENAME=/v;OBJECTID=<V>", kDesktopLocation},
      {"another location", kProgramClass, "EXENAME=/v;OBJECTID=<V>", "<WP_NOWHERE>"},
      {"no program", kProgramClass, "OBJECTID=<V>", kDesktopLocation},
      {"no id", kProgramClass, "EXENAME=/v", kDesktopLocation},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(CreateObject(c.className, "T", c.setup, c.location, CreateObjectOption::kReplaceIfExists)) << c.what;
  // The requests are refused before anything is written: not even the folder for the entries has
  // been created.
  EXPECT_FALSE(fs::exists(env_.DesktopEntry().parent_path()));
}

}  // namespace
}  // namespace vantrel::platform
