// Start-up and exit: the user profile's entries, the key file's path, loading
// and saving the settings with the program's messages 2, 3 and 4.
#include "settings/key_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/message_box_service.h"
#include "platform/profile.h"
#include "resources/languages.h"
#include "tests/support/temp_folder.h"

namespace vantrel::settings {
namespace {

namespace fs = std::filesystem;
using platform::ScriptMessageBoxService;
using vantrel::testing::ReadFile;
using vantrel::testing::TempFolder;
using vantrel::testing::WriteFile;

// Each test gets its own folder and a message box service that records boxes instead of waiting
// for an answer, so a test can check both what was loaded or saved and what the user would have
// been told. The folder also holds the user profile that ReadUserProfile reads here.
class KeyFile : public ::testing::Test {
 protected:
  KeyFile() {
    auto script = std::make_unique<ScriptMessageBoxService>();
    // Taken before the move below, which leaves script empty. scope_ owns the service from then
    // on, so boxes_ is valid only as long as scope_ is.
    boxes_ = script.get();
    scope_ = std::make_unique<platform::ScopedMessageBoxService>(std::move(script));
  }
  // A reference to the live list, which grows over the whole test. A test that loads more than
  // once has to clear it or compare with the size before.
  const std::vector<ScriptMessageBoxService::Shown>& Shown() const { return boxes_->shown(); }

  // Replaces the whole profile, so entries of an earlier case do not linger.
  void WriteUserProfile(const std::string& text) { WriteFile(folder_.File("OS2.INI"), text); }

  TempFolder folder_;
  ScriptMessageBoxService* boxes_ = nullptr;
  std::unique_ptr<platform::ScopedMessageBoxService> scope_;
};

TEST_F(KeyFile, UserProfileEntries) {
  // Folders the profile may name; the data folder stands in for a missing
  // or unusable one.
  const std::string installed = folder_.File("Vantrel");
  // The name is spelled as UTF-8 bytes. The hex escape ends at the "r" because that is no hex
  // digit; a letter from a to f there would be swallowed by it.
  const std::string typed = folder_.File("j\xC3\xBCrgen");
  fs::create_directory(installed);
  fs::create_directory(typed);
  const std::string data = (fs::path(folder_.DataHome()) / "vantrel").string();
  // Expected results for each profile text. With no usable entry the language is 2, the string
  // offset 0 and the logo time -1. Language 1 brings offset 64. A logo time of 0 is a stored value
  // and stays 0, while 70000, too large for 16 bits, counts as not stored and gives -1.
  struct Case {
    const char* what;
    std::string profile;
    std::string workingPath;
    std::int32_t language;
    std::uint32_t offset;
    std::int16_t logo;
  } cases[] = {
      {"nothing stored", "", data, 2, 0, -1},
      {"German with a logo time",
       "[Vantrel]\nWorkingPath=" + installed + "\nLanguage=1\n[PM_ControlPanel]\nLogoDisplayTime=3000\n", installed, 1,
       64, 3000},
      {"language 7 stays 7 with offset 0", "[Vantrel]\nLanguage=7\n", data, 7, 0, -1},
      {"no logo", "[PM_ControlPanel]\nLogoDisplayTime=0\n", data, 2, 0, 0},
      {"logo time out of range", "[PM_ControlPanel]\nLogoDisplayTime=70000\n", data, 2, 0, -1},
      {"language not a number", "[Vantrel]\nLanguage=de\n", data, 2, 0, -1},
      {"a folder that is gone", "[Vantrel]\nWorkingPath=" + folder_.File("gone") + "\n", data, 2, 0, -1},
      {"a file, not a folder", "[Vantrel]\nWorkingPath=" + folder_.UserProfile() + "\n", data, 2, 0, -1},
      {"an empty path", "[Vantrel]\nWorkingPath=\n", data, 2, 0, -1},
      // As editors write them: not damage.
      {"CRLF line ends", "[Vantrel]\r\nWorkingPath=" + installed + "\r\nLanguage=1\r\n", installed, 1, 64, -1},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF[Vantrel]\nWorkingPath=" + installed + "\nLanguage=1\n", installed, 1, 64,
       -1},
      {"typed non-ASCII path", "[Vantrel]\nWorkingPath=" + typed + "\nLanguage=1\n", typed, 1, 64, -1},
      {"blanks around =, trailing blank", "[Vantrel]\nWorkingPath = " + installed + "\nLanguage = 1 \n", installed, 1,
       64, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteUserProfile(c.profile);
    // Removed for each case, so that the directory check at the end shows that ReadUserProfile
    // itself creates the data folder when it falls back to it.
    fs::remove_all(folder_.DataHome());
    // A new record for each case; a value left from the one before could hide an entry that was
    // not read.
    APPINFO info;
    ASSERT_TRUE(ReadUserProfile(info));
    EXPECT_EQ(info.WORKINGPATH, c.workingPath);
    EXPECT_EQ(info.LANGUAGE, c.language);
    EXPECT_EQ(info.STRINGOFFSET, c.offset);
    EXPECT_EQ(info.LOGODISPLAYTIME, c.logo);
    EXPECT_TRUE(fs::is_directory(info.WORKINGPATH));
  }
  // Checked once for all cases: a value that cannot be used is replaced in silence. Only a file
  // that cannot be parsed gets a message and a copy.
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(fs::exists(folder_.File("OS2.INI.damaged")));
}

// The data folder follows XDG_DATA_HOME, or HOME when that is unset or not
// absolute; it is never the current folder.
TEST_F(KeyFile, WorkingFolderWithoutAProfileEntry) {
  const std::string home = folder_.File("home");
  fs::create_directory(home);
  const char* oldHome = std::getenv("HOME");
  // Copied because setenv may invalidate the text that getenv returned. After this oldHome serves
  // only to tell whether HOME was set at all.
  const std::string savedHome = oldHome ? oldHome : "";
  ::setenv("HOME", home.c_str(), 1);
  const std::string fixtureDataHome = folder_.DataHome();
  // The third case has a value that is set but relative. It must give the same folder under HOME
  // as the unset one, since a relative path would depend on where the program was started.
  struct Case {
    const char* what;
    std::optional<std::string> dataHome;  // none: unset
    std::string expected;
  } cases[] = {
      {"XDG_DATA_HOME", fixtureDataHome, fixtureDataHome + "/vantrel"},
      {"unset", std::nullopt, home + "/.local/share/vantrel"},
      {"relative, so ignored", "relative/data", home + "/.local/share/vantrel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.dataHome) {
      ::setenv("XDG_DATA_HOME", c.dataHome->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    // A profile with a language but no WorkingPath, so the folder can come only from the
    // environment.
    WriteUserProfile("[Vantrel]\nLanguage=2\n");
    APPINFO info;
    ASSERT_TRUE(ReadUserProfile(info));
    EXPECT_EQ(info.WORKINGPATH, c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
  ::setenv("XDG_DATA_HOME", fixtureDataHome.c_str(), 1);
  // Unset and empty are different states, so a HOME that was not there before is removed again and
  // not set to "".
  if (oldHome) ::setenv("HOME", savedHome.c_str(), 1);
  else ::unsetenv("HOME");
}

// A key file an editor saved again with CRLF line ends (and a byte-order
// mark) keeps every setting.
TEST_F(KeyFile, KeyFileFromAnEditorLoadsItsSettings) {
  const std::string path = folder_.File("Vantrel.INI");
  // Each value differs from its default; a load that skipped the records would otherwise compare
  // equal.
  TSETTINGS stored;
  stored.RANGES.XY = {-1, -2, 3, 4};
  stored.OPTIONS.VALUES = 777;
  stored.TERMS.ADDTERM(TERMLIST::FUNCTION, "x^3");
  APPINFO info;
  info.KEYFILEPATH = path;
  ASSERT_TRUE(SaveSettings(stored, info));
  std::string lf = ReadFile(path);
  std::string crlf;
  // Each "\n" becomes "\r\n" and all other bytes stay, which is what an editor with CRLF line ends
  // does to the file.
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& text : {crlf, "\xEF\xBB\xBF" + crlf}) {
    WriteFile(path, text);
    TSETTINGS settings;
    EXPECT_EQ(LoadKeyFile(settings, info, path), KeyFileLoad::Loaded);
    EXPECT_EQ(settings, stored);
  }
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(fs::exists(path + ".damaged"));
  // Saved again, it is in the program's own form.
  TSETTINGS settings;
  ASSERT_EQ(LoadKeyFile(settings, info, path), KeyFileLoad::Loaded);
  ASSERT_TRUE(SaveSettings(settings, info));
  // Byte for byte the file of the first save: neither the carriage returns nor the byte-order mark
  // got into the settings or survived the rewrite.
  EXPECT_EQ(ReadFile(path), lf);
}

// One line without "=" spoils the whole profile: the valid WorkingPath above it is not used.
// ReadUserProfile returns false, which tells the caller to end, after it has shown the message and
// kept a copy.
TEST_F(KeyFile, DamagedUserProfileEndsStartUpWithAMessage) {
  WriteUserProfile("[Vantrel]\nWorkingPath=/x\ngarbage\n");
  APPINFO info;
  EXPECT_FALSE(ReadUserProfile(info));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].box.title, "Error");
  EXPECT_EQ(Shown()[0].box.text, folder_.File("OS2.INI") + ": Could not open user profile OS2.INI. Program terminated");
  EXPECT_EQ(Shown()[0].box.style, 0x0070u);
  EXPECT_EQ(ReadFile(folder_.File("OS2.INI.damaged")), "[Vantrel]\nWorkingPath=/x\ngarbage\n");
}

// The name is always added with a slash of its own, so a path that ends in one gets two. POSIX
// reads a doubled slash inside a path as a single one.
TEST(KeyFilePath, JoinedWithoutLookingAtTheEnd) {
  EXPECT_EQ(BuildKeyFilePath("."), "./Vantrel.INI");
  EXPECT_EQ(BuildKeyFilePath("/opt/Vantrel/"), "/opt/Vantrel//Vantrel.INI");
}

// With no key file in the working folder, LoadSettings builds the path, stores the defaults there
// and says nothing, as this is the normal first start. The later save and load then have to go
// through that same file.
TEST_F(KeyFile, FirstStartCreatesTheFileWithTheDefaultsWithoutAWord) {
  APPINFO info;
  info.WORKINGPATH = folder_.Path().string();
  TSETTINGS settings;
  LoadSettings(settings, info);
  EXPECT_EQ(info.KEYFILEPATH, folder_.File("Vantrel.INI"));
  EXPECT_EQ(settings, TSETTINGS{});
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(fs::exists(info.KEYFILEPATH + ".damaged"));
  // The new file holds the defaults already, before any exit.
  TSETTINGS stored;
  // A value that is not the default, so the comparison below fails if LoadKeyFile returns Loaded
  // without filling the settings.
  stored.OPTIONS.VALUES = 5;
  ASSERT_EQ(LoadKeyFile(stored, info, info.KEYFILEPATH), KeyFileLoad::Loaded);
  EXPECT_EQ(stored, TSETTINGS{});

  settings.TERMS.ADDTERM(TERMLIST::FUNCTION, "x^3");
  settings.OPTIONS.VALUES = 1000;
  EXPECT_TRUE(SaveSettings(settings, info));

  TSETTINGS next;
  LoadSettings(next, info);
  EXPECT_EQ(next, settings);
  EXPECT_TRUE(Shown().empty());
}

// A key file that is there but holds no settings is not a first start.
TEST_F(KeyFile, ExistingEmptyKeyFileShowsMessage3) {
  APPINFO info;
  info.WORKINGPATH = folder_.Path().string();
  // The file exists with no bytes in it. Its mere presence separates this from a first start, so
  // the user learns that the defaults are not what was stored.
  WriteFile(folder_.File("Vantrel.INI"), "");
  TSETTINGS settings;
  LoadSettings(settings, info);
  EXPECT_EQ(settings, TSETTINGS{});
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].box.text, info.KEYFILEPATH + ": Could not read profile data. Created default settings.");
  EXPECT_EQ(Shown()[0].box.style, 0x0070u);
  EXPECT_FALSE(fs::exists(info.KEYFILEPATH + ".damaged"));  // nothing was there to keep
}

TEST_F(KeyFile, GermanMessagesUseTheOffset) {
  APPINFO info;
  // Sets the language in the record directly, with no user profile read. The message text is then
  // looked up at the German offset.
  SetLanguage(info, lang::LanguageOfCode("de").value);
  // The folder does not exist and LoadSettings does not create it, so the key file cannot be
  // opened.
  info.WORKINGPATH = folder_.File("missing-folder");
  TSETTINGS settings;
  LoadSettings(settings, info);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].box.title, "Fehler");
  EXPECT_EQ(Shown()[0].box.text,
            info.KEYFILEPATH + ": Konnte Benutzerprofildatei OS2.INI nicht öffnen. Programm beendet.");
}

TEST_F(KeyFile, RecordThatFailsKeepsACopyOfTheFile) {
  const std::string path = folder_.File("Vantrel.INI");
  TSETTINGS stored;
  stored.RANGES.XY = {-1, -1, 1, 1};
  stored.TERMS.ADDTERM(TERMLIST::POLAR, "2*phi");
  {
    // p lives only in this block, so the profile is closed before the file is read below.
    auto p = platform::Profile::Open(path);
    ASSERT_TRUE(p);
    ASSERT_TRUE(stored.SAVE(*p));
    // Colors comes after Ranges and before Terms in the order of the records, so its absence lets
    // the checks below tell what was loaded before the failure from what comes after it.
    ASSERT_TRUE(p->DeleteKey(kSettingsApplication, "Colors"));
  }
  const std::string before = ReadFile(path);
  APPINFO info;
  TSETTINGS settings;
  EXPECT_EQ(LoadKeyFile(settings, info, path), KeyFileLoad::LoadFailed);
  EXPECT_EQ(settings.RANGES, stored.RANGES);
  // The file still holds a valid Terms record with "2*phi", but it does not reach the settings:
  // they keep what came before the failing record and have defaults from there on.
  EXPECT_EQ(settings.TERMS, TTERMS{});
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].box.text, "The settings file " + path + " is damaged. It was kept as " + path +
                                     ".damaged, and default settings were created.");
  // The exit save will overwrite the stored terms; the user's file is kept.
  EXPECT_EQ(ReadFile(path + ".damaged"), before);
}

// A term record longer than this program's: grown by a later program (its
// type word holds its length) it loads without a word; longer without that,
// it is damage and gets the message and the kept copy as any failing record.
TEST_F(KeyFile, ALongerRecordIsAGrownOneOnlyWithItsLengthInTheTypeWord) {
  // The same longer record is stored twice and differs only in its first four bytes. With its new
  // length there it is accepted and the surplus ignored; with the usual size there it is refused.
  const std::string path = folder_.File("Vantrel.INI");
  TSETTINGS stored;
  stored.RANGES.XY = {-1, -1, 1, 1};
  stored.TERMS.ADDTERM(TERMLIST::POLAR, "2*phi");
  for (const bool tagged : {true, false}) {
    // Makes sure that a copy found in this pass was also made in it. Removing a file that is not
    // there is no error.
    std::filesystem::remove(path + ".damaged");
    {
      auto p = platform::Profile::Open(path);
      ASSERT_TRUE(p);
      ASSERT_TRUE(stored.SAVE(*p));
      std::vector<std::uint8_t> terms = stored.TERMS.TOBYTES();
      // Room for one more group of kEntries slots, filled with zeros by resize.
      terms.resize(terms.size() + TTERMS::kEntries * TTERMS::kSlotSize);
      const std::uint32_t typeWord = tagged ? static_cast<std::uint32_t>(terms.size()) : TTERMS::kStoredSize;
      // Lowest byte first: a type word of 12804, which is 0x3204, is stored as 04 32 00 00.
      for (int i = 0; i < 4; ++i) terms[i] = static_cast<std::uint8_t>(typeWord >> (8 * i));
      ASSERT_TRUE(p->WriteData(kSettingsApplication, "Terms", terms.data(), terms.size()));
    }
    const std::string before = ReadFile(path);
    // The list of boxes runs on through both passes, so each pass counts from here.
    const std::size_t shownBefore = Shown().size();
    APPINFO info;
    TSETTINGS settings;
    if (tagged) {
      EXPECT_EQ(LoadKeyFile(settings, info, path), KeyFileLoad::Loaded);
      // The terms known to this program come through unchanged although the record is longer.
      EXPECT_EQ(settings, stored);
      EXPECT_EQ(Shown().size(), shownBefore);
    } else {
      EXPECT_EQ(LoadKeyFile(settings, info, path), KeyFileLoad::LoadFailed);
      EXPECT_EQ(settings.RANGES, stored.RANGES);
      EXPECT_EQ(settings.TERMS, TTERMS{});
      ASSERT_EQ(Shown().size(), shownBefore + 1);
      EXPECT_EQ(ReadFile(path + ".damaged"), before);
    }
  }
}

// Not message 2 (which speaks of the user profile and of an end that does not
// come): the message names the file and its copy, in the profile's language.
TEST_F(KeyFile, DamagedKeyFileIsReportedAndKept) {
  // The path stands in the message twice, for the file and for its copy, so each language needs
  // the three pieces of text around the two places.
  struct Case {
    std::int32_t language;
    std::string title;
    std::string before, between, after;
  } cases[] = {
      {lang::LanguageOfCode("en").value, "Error", "The settings file ", " is damaged. It was kept as ",
       ", and default settings were created."},
      {lang::LanguageOfCode("de").value, "Fehler", "Die Einstellungsdatei ", " ist beschädigt. Sie wurde als ",
       " aufbewahrt, und Standardeinstellungen wurden erzeugt."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // A folder for each language, so the copy found below cannot be the one the English case left
    // behind.
    TempFolder folder;
    const std::string path = folder.File("Vantrel.INI");
    WriteFile(path, "not a profile\n");
    APPINFO info;
    SetLanguage(info, c.language);
    info.WORKINGPATH = folder.Path().string();
    TSETTINGS settings;
    // Otherwise the German case would also count the box of the English one.
    boxes_->Clear();
    LoadSettings(settings, info);
    EXPECT_EQ(settings, TSETTINGS{});
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].box.title, c.title);
    EXPECT_EQ(Shown()[0].box.text, c.before + path + c.between + path + ".damaged" + c.after);
    EXPECT_EQ(ReadFile(path + ".damaged"), "not a profile\n");
    // At exit the settings go into a new file; the copy stays.
    EXPECT_EQ(info.KEYFILEPATH, path);
    EXPECT_TRUE(SaveSettings(settings, info));
    // Saving must not touch the copy: it is the only place where the user's old contents still
    // exist.
    EXPECT_EQ(ReadFile(path + ".damaged"), "not a profile\n");
    EXPECT_EQ(LoadKeyFile(settings, info, path), KeyFileLoad::Loaded);
  }
}

// The parent folder is missing and saving does not create it. SaveSettings reports this with a box
// and returns false.
TEST_F(KeyFile, UnopenableKeyFileAtExitShowsMessage2) {
  APPINFO info;
  info.KEYFILEPATH = folder_.File("no/folder/Vantrel.INI");
  EXPECT_FALSE(SaveSettings(TSETTINGS{}, info));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].box.text, info.KEYFILEPATH + ": Could not open user profile OS2.INI. Program terminated");
}

// The file opens but the records cannot all be written: the file-size limit
// stops the large "Terms" record (and works for root, unlike permissions).
TEST_F(KeyFile, UnwritableKeyFileShowsMessage4AndKeepsTheOldFile) {
  const std::string path = folder_.File("Vantrel.INI");
  APPINFO info;
  info.KEYFILEPATH = path;
  // A good file has to be there first, as the test is about what a failed save does to it.
  ASSERT_TRUE(SaveSettings(TSETTINGS(), info));
  const std::string before = ReadFile(path);
  TSETTINGS settings;
  // Different ranges, so that even a save that got only the first record into the file would show
  // in the comparison with before.
  settings.RANGES.XY = {-2, -2, 2, 2};

  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // lets the write fail with an error that SaveSettings can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered. The hard one stays as it was, so the old limit can be set
  // again without privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // Kept in a variable and checked after the limit is lifted, because the output of a failing
  // check may itself go to a file that the limit would stop.
  const bool saved = SaveSettings(settings, info);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].box.title, "Error");
  EXPECT_EQ(Shown()[0].box.text, "Error on closing profile: " + path);
  EXPECT_EQ(Shown()[0].box.style, 0x0040u);
  // The five records reach the file together or not at all.
  EXPECT_EQ(ReadFile(path), before);
  // The folder may hold the key file and nothing else, which rules out a .damaged copy as well.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder_.Path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);  // no half-written temporary file left
}

// An empty path means that start-up never got as far as the key file. There is nothing to save to,
// so the result is false without a box.
TEST_F(KeyFile, NoSaveWhenStartUpEndedBeforeThePathWasBuilt) {
  APPINFO info;  // KEYFILEPATH empty
  EXPECT_FALSE(SaveSettings(TSETTINGS{}, info));
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace vantrel::settings
