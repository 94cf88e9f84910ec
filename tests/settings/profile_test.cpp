// Profiles on disk: creation, values, atomic replacement, damaged and
// unwritable files, the user profile's path.
#include "platform/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace vantrel::platform {
namespace {

namespace fs = std::filesystem;
using vantrel::testing::ReadFile;
using vantrel::testing::TempFolder;
using vantrel::testing::WriteFile;

// The read-only attempt has to come first, since the creating open leaves the file that it must
// not find.
TEST(Profile, OpenCreatesAMissingFileAndReadOnlyDoesNot) {
  TempFolder folder;
  // Starting at Ok makes the later NotFound prove that Open wrote the status.
  ProfileStatus status = ProfileStatus::Ok;
  EXPECT_FALSE(Profile::Open(folder.File("a.ini"), ProfileOpenMode::ReadOnly, &status));
  EXPECT_EQ(status, ProfileStatus::NotFound);
  EXPECT_FALSE(fs::exists(folder.File("a.ini")));

  auto p = Profile::Open(folder.File("a.ini"), ProfileOpenMode::CreateOrOpen, &status);
  ASSERT_TRUE(p);
  EXPECT_EQ(status, ProfileStatus::Ok);
  EXPECT_TRUE(fs::exists(folder.File("a.ini")));
  EXPECT_TRUE(p->Applications().empty());

  // CreateOrOpen makes the file but not its parent folders, so the missing "no/such" gives IoError
  // rather than NotFound.
  EXPECT_FALSE(Profile::Open(folder.File("no/such/folder.ini"), ProfileOpenMode::CreateOrOpen, &status));
  EXPECT_EQ(status, ProfileStatus::IoError);
  // The path names an existing folder. Open reports that as IoError and not as Damaged.
  EXPECT_FALSE(Profile::Open(folder.Path().string(), ProfileOpenMode::CreateOrOpen, &status));
  EXPECT_EQ(status, ProfileStatus::IoError);
}

TEST(Profile, CreateOnWriteMakesTheFileOnlyWithItsFirstWrite) {
  TempFolder folder;
  const std::string path = folder.File("k.ini");
  // The start value differs from the expected Ok, so a status left unset would show.
  ProfileStatus status = ProfileStatus::IoError;
  auto p = Profile::Open(path, ProfileOpenMode::CreateOnWrite, &status);
  ASSERT_TRUE(p);
  EXPECT_EQ(status, ProfileStatus::Ok);
  EXPECT_FALSE(fs::exists(path));
  // A query before the first write finds nothing and leaves the disk alone.
  EXPECT_FALSE(p->QueryData("A", "k"));
  // Outside a batch each write reaches the file before WriteString returns, so the next line can
  // read it without Close.
  EXPECT_TRUE(p->WriteString("A", "k", "v"));
  EXPECT_EQ(ReadFile(path), "[A]\nk=v\n");
  // A damaged file is moved aside as in CreateOrOpen.
  WriteFile(path, "garbage\n");
  std::string copy;
  EXPECT_FALSE(Profile::Open(path, ProfileOpenMode::CreateOnWrite, &status, &copy));
  EXPECT_EQ(status, ProfileStatus::Damaged);
  EXPECT_EQ(copy, path + ".damaged");
  // After moving the damaged file, this mode leaves no empty file in its place; the next write
  // would have to create one.
  EXPECT_FALSE(fs::exists(path));
}

// Many applications and keys, repeated ones among them: every lookup and
// every change finds the right entry (the index follows the contents).
TEST(Profile, ManyKeysAndApplicationsStayInOrder) {
  TempFolder folder;
  const std::string path = folder.File("big.ini");
  std::string text;
  // The value a * kKeys + k is unique among the 100000 entries, so a lookup that lands in a
  // neighbouring key or application returns a visibly different number.
  constexpr int kApps = 50, kKeys = 2000;
  for (int a = 0; a < kApps; ++a) {
    text += "[A" + std::to_string(a) + "]\n";
    for (int k = 0; k < kKeys; ++k) text += "K" + std::to_string(k) + "=" + std::to_string(a * kKeys + k) + "\n";
  }
  // K5 of A7 first holds 14005 and the later line wins. New raises the count for A7 to 2001, while
  // the number of applications stays at 50.
  text += "[A7]\nK5=replaced\nNew=added\n";  // a repeated application continues the first
  WriteFile(path, text);
  auto p = Profile::Open(path);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Applications().size(), static_cast<std::size_t>(kApps));
  EXPECT_EQ(p->QueryString("A0", "K0", "-"), "0");
  EXPECT_EQ(p->QueryString("A49", "K1999", "-"), std::to_string(49 * kKeys + 1999));
  EXPECT_EQ(p->QueryString("A7", "K5", "-"), "replaced");
  const std::vector<std::string> keys = p->Keys("A7");
  ASSERT_EQ(keys.size(), static_cast<std::size_t>(kKeys + 1));
  EXPECT_EQ(keys.back(), "New");
  // K6 stands right behind the replaced K5 and must still give 14006.
  EXPECT_EQ(p->QueryString("A7", "K6", "-"), std::to_string(7 * kKeys + 6));

  // Removing A3 moves every later application up by one. An index that kept the old positions
  // would answer for A5, with 10001 in place of 8001.
  EXPECT_TRUE(p->DeleteApplication("A3"));
  EXPECT_EQ(p->QueryString("A4", "K1", "-"), std::to_string(4 * kKeys + 1));
  // The same check one level down: with K0 gone, K1 becomes the first key, and a stale position
  // would return 8002 from K2.
  EXPECT_TRUE(p->DeleteKey("A4", "K0"));
  EXPECT_EQ(p->QueryString("A4", "K1", "-"), std::to_string(4 * kKeys + 1));
  EXPECT_EQ(p->QueryString("A4", "K0", "-"), "-");
  EXPECT_TRUE(p->WriteString("A4", "K1", "changed"));
  EXPECT_TRUE(p->WriteString("Fresh", "K", "v"));
  p->BeginBatch();
  EXPECT_TRUE(p->WriteString("Batch", "K", "v"));
  EXPECT_EQ(p->QueryString("Batch", "K", "-"), "v");
  // Abandoning removes the whole new application from memory, while "changed", written before
  // BeginBatch, stays.
  p->AbandonBatch();
  EXPECT_EQ(p->QueryString("Batch", "K", "-"), "-");
  EXPECT_EQ(p->QueryString("A4", "K1", "-"), "changed");

  // A second Profile reads the file itself, so these checks cover what was written and not just
  // what p holds in memory.
  auto reread = Profile::Open(path, ProfileOpenMode::ReadOnly);
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->QueryString("A3", "K1", "-"), "-");
  EXPECT_EQ(reread->QueryString("A4", "K1", "-"), "changed");
  EXPECT_EQ(reread->QueryString("Fresh", "K", "-"), "v");
  EXPECT_EQ(reread->QueryString("A49", "K1999", "-"), std::to_string(49 * kKeys + 1999));
}

TEST(Profile, ValuesSurviveReopening) {
  TempFolder folder;
  const std::string path = folder.File("k.ini");
  {
    auto p = Profile::Open(path);
    ASSERT_TRUE(p);
    // The middle byte is zero, so the length is passed explicitly; a C string would end after the
    // first byte.
    const char raw[] = {1, 0, 'A'};
    EXPECT_TRUE(p->WriteData("App", "Raw", raw, 3));
    EXPECT_TRUE(p->WriteString("App", "Str", "Grüße"));
    EXPECT_TRUE(p->WriteInt("App", "Int", -42));
    EXPECT_TRUE(p->WriteString("Other", "Empty", ""));
    // An empty application name or key name is refused.
    EXPECT_FALSE(p->WriteString("", "k", "v"));
    EXPECT_FALSE(p->WriteString("App", "", "v"));
    EXPECT_TRUE(p->Close());
  }
  // Control bytes are stored as the text \x01 and \x00, and the printable A as itself. The literal
  // doubles the backslashes to match that text.
  EXPECT_NE(ReadFile(path).find("Raw=\\x01\\x00A\n"), std::string::npos) << ReadFile(path);
  auto p = Profile::Open(path, ProfileOpenMode::ReadOnly);
  ASSERT_TRUE(p);
  // The literal is split because a hex escape takes in every hex digit that follows, and A is one.
  // The count 3 keeps the zero byte in the string.
  EXPECT_EQ(p->QueryData("App", "Raw"), std::string("\x01\x00"
                                                    "A",
                                                    3));
  EXPECT_EQ(p->QueryString("App", "Str", "d"), "Grüße");
  EXPECT_EQ(p->QueryString("App", "str", "d"), "d");  // names are case-sensitive
  // A key that exists with an empty value yields that empty value; the default is for missing
  // keys.
  EXPECT_EQ(p->QueryString("Other", "Empty", "d"), "");
  EXPECT_EQ(p->QueryInt("App", "Int", 5), -42);
  // Keys come back in the order in which they were first written.
  EXPECT_EQ(p->Keys("App"), (std::vector<std::string>{"Raw", "Str", "Int"}));
  EXPECT_FALSE(p->WriteInt("App", "Int", 1));  // read-only
}

TEST(Profile, IntegersAndBuffers) {
  TempFolder folder;
  auto p = Profile::Open(folder.File("k.ini"));
  ASSERT_TRUE(p);
  // 99 is the default handed to QueryInt, so a row expecting 99 is a text it refuses. Blanks
  // around the number are skipped, but "1 x" has text behind it, and a number too large for the
  // type gives the default rather than a clamped value.
  const std::pair<const char*, long> ints[] = {{"12", 12},
                                               {"+7", 7},
                                               {"-1", -1},
                                               {"", 99},
                                               {"abc", 99},
                                               {"1x", 99},
                                               {"1 x", 99},
                                               {" 1", 1},
                                               {"\t2 ", 2},
                                               {" ", 99},  // blanks around the number, as "Language = 2" leaves them
                                               {"99999999999999999999999", 99}};
  for (const auto& [text, expected] : ints) {
    ASSERT_TRUE(p->WriteString("A", "I", text));
    EXPECT_EQ(p->QueryInt("A", "I", 99), expected) << "'" << text << "'";
  }
  EXPECT_EQ(p->QueryInt("A", "missing", 99), 99);

  ASSERT_TRUE(p->WriteString("A", "V", "abcd"));
  // Seven z and a terminator fill the buffer. Copying four bytes leaves "abcdzzz", which shows
  // that QueryData adds no terminator of its own.
  char buffer[8] = "zzzzzzz";
  std::size_t length = 0;
  EXPECT_TRUE(p->QueryData("A", "V", buffer, sizeof buffer, &length));
  EXPECT_EQ(length, 4u);
  EXPECT_EQ(std::string(buffer), "abcdzzz");
  // Three bytes cannot hold the four-byte value. The call fails and leaves the buffer as it was
  // instead of storing a shortened value.
  char small[3] = {'q', 'q', 'q'};
  EXPECT_FALSE(p->QueryData("A", "V", small, sizeof small, &length));
  EXPECT_EQ(std::string(small, 3), "qqq");
  EXPECT_FALSE(p->QueryData("A", "missing", buffer, sizeof buffer));
}

// "KEY = VALUE" typed by hand: text and numbers skip the blanks after "=";
// raw data keeps every byte, as files written before hold records whose
// first byte is a space.
TEST(Profile, BlanksAfterTheEqualSignBelongToTheLayoutButNotToData) {
  TempFolder folder;
  const std::string path = folder.File("k.ini");
  // The blanks before "=" are layout as well: the keys are found below as "Path" and "Number".
  WriteFile(path, "[A]\nPath = /home/j\xC3\xBCrgen\nNumber =\t2\nRecord= \\x01A\n");
  auto p = Profile::Open(path, ProfileOpenMode::ReadOnly);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->QueryString("A", "Path", ""), "/home/j\xC3\xBCrgen");
  EXPECT_EQ(p->QueryInt("A", "Number", 0), 2);
  // The same kind of blank counts here: the value is the three bytes 0x20, 0x01 and 0x41, with the
  // escape decoded and the space kept.
  EXPECT_EQ(p->QueryData("A", "Record"), std::string(" \x01"
                                                     "A"));
}

TEST(Profile, DeleteKeysAndApplications) {
  TempFolder folder;
  auto p = Profile::Open(folder.File("k.ini"));
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->WriteString("A", "x", "1"));
  ASSERT_TRUE(p->WriteString("A", "y", "2"));
  ASSERT_TRUE(p->WriteString("B", "z", "3"));
  EXPECT_TRUE(p->DeleteKey("A", "x"));
  // Deleting something that is no longer there returns false, for keys and for applications alike.
  EXPECT_FALSE(p->DeleteKey("A", "x"));
  EXPECT_TRUE(p->DeleteApplication("B"));
  EXPECT_FALSE(p->DeleteApplication("B"));
  // Removing B takes its heading with it and the blank line that separates two applications in the
  // file.
  EXPECT_EQ(ReadFile(folder.File("k.ini")), "[A]\ny=2\n");
  // Deleting the last key of an application removes the application too, so no empty heading
  // remains.
  EXPECT_TRUE(p->DeleteKey("A", "y"));
  EXPECT_TRUE(p->Applications().empty());
}

// A write goes to a new file that replaces the old one by rename: a second
// name of the old file keeps the old contents, and no temporary file stays.
TEST(Profile, WritesReplaceTheFileAtomically) {
  TempFolder folder;
  const std::string path = folder.File("k.ini");
  auto p = Profile::Open(path);
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->WriteString("A", "k", "old"));
  ::chmod(path.c_str(), 0640);
  const std::string oldText = ReadFile(path);
  // The hard link is made between the two writes and shares the old file. Writing in place would
  // change the text under both names.
  fs::create_hard_link(path, folder.File("old-link"));
  ASSERT_TRUE(p->WriteString("A", "k", "new"));
  EXPECT_EQ(ReadFile(folder.File("old-link")), oldText);
  EXPECT_EQ(ReadFile(path), "[A]\nk=new\n");
  // A rename brings the new file's own mode along, so the writer has to carry over the 0640 set
  // above.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 2);  // k.ini and old-link
}

TEST(Profile, DamagedFileIsKeptAsideAndReadOnlyTouchesNothing) {
  TempFolder folder;
  const std::string path = folder.File("k.ini");
  // Two valid lines precede the bad one. The file is rejected as a whole, and the valid part is
  // not loaded.
  const std::string damaged = "[A]\nk=v\nthis is not a profile line\n";
  WriteFile(path, damaged);

  ProfileStatus status = ProfileStatus::Ok;
  EXPECT_FALSE(Profile::Open(path, ProfileOpenMode::ReadOnly, &status));
  EXPECT_EQ(status, ProfileStatus::Damaged);
  EXPECT_EQ(ReadFile(path), damaged);
  EXPECT_FALSE(fs::exists(path + ".damaged"));

  std::string aside;
  // This open also returns no profile, but it moves the file away, so the caller learns of the
  // damage once and can then open again.
  EXPECT_FALSE(Profile::Open(path, ProfileOpenMode::CreateOrOpen, &status, &aside));
  EXPECT_EQ(status, ProfileStatus::Damaged);
  EXPECT_EQ(aside, path + ".damaged");
  EXPECT_EQ(ReadFile(aside), damaged);
  EXPECT_FALSE(fs::exists(path));

  // The next open starts afresh; an older damaged copy is not overwritten.
  auto fresh = Profile::Open(path, ProfileOpenMode::CreateOrOpen, &status);
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fresh->Applications().empty());
  WriteFile(path, "\x01\n");
  EXPECT_FALSE(Profile::Open(path, ProfileOpenMode::CreateOrOpen, &status, &aside));
  // The plain ".damaged" name is taken, so numbering starts at 2; there is no ".damaged.1".
  EXPECT_EQ(aside, path + ".damaged.2");
  EXPECT_EQ(ReadFile(path + ".damaged"), damaged);
}

// However many copies exist, a new one never replaces an older one.
TEST(Profile, DamagedCopiesBeyondAThousandKeepEveryOlderCopy) {
  TempFolder folder;
  const std::string path = folder.File("k.ini");
  WriteFile(path + ".damaged", "copy 1");
  // With the unnumbered copy this makes 999 copies, so the next free name ends in 1000. Each text
  // names its number, which would reveal an overwritten copy.
  for (int n = 2; n <= 999; ++n) WriteFile(path + ".damaged." + std::to_string(n), "copy " + std::to_string(n));
  WriteFile(path, "damaged profile\n");
  ProfileStatus status = ProfileStatus::Ok;
  std::string aside;
  EXPECT_FALSE(Profile::Open(path, ProfileOpenMode::CreateOrOpen, &status, &aside));
  EXPECT_EQ(status, ProfileStatus::Damaged);
  EXPECT_EQ(aside, path + ".damaged.1000");
  EXPECT_EQ(ReadFile(aside), "damaged profile\n");
  EXPECT_EQ(ReadFile(path + ".damaged.999"), "copy 999");
  WriteFile(path, "[A]\nk=v\n");
  // KeepDamagedCopy does not judge the contents: a well-formed profile is put aside as well, under
  // the next number.
  EXPECT_EQ(KeepDamagedCopy(path), path + ".damaged.1001");
  EXPECT_EQ(ReadFile(path + ".damaged.1000"), "damaged profile\n");
}

TEST(Profile, ABatchReachesTheFileOnceOrNotAtAll) {
  TempFolder folder;
  const std::string path = folder.File("k.ini");
  auto p = Profile::Open(path);
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->WriteString("A", "k", "old"));
  p->BeginBatch();
  ASSERT_TRUE(p->WriteString("A", "k", "new"));
  ASSERT_TRUE(p->WriteString("B", "k", "added"));
  EXPECT_EQ(ReadFile(path), "[A]\nk=old\n") << "nothing is written before the commit";
  // Queries during a batch already see its changes, though the file does not have them yet.
  EXPECT_EQ(p->QueryString("B", "k", ""), "added");
  ASSERT_TRUE(p->CommitBatch());
  EXPECT_EQ(ReadFile(path), "[A]\nk=new\n\n[B]\nk=added\n");

  p->BeginBatch();
  ASSERT_TRUE(p->WriteString("A", "k", "lost"));
  p->AbandonBatch();
  // AbandonBatch goes back to the state at BeginBatch, which is "new" from the committed batch and
  // not the older "old".
  EXPECT_EQ(p->QueryString("A", "k", ""), "new");

  p->BeginBatch();
  ASSERT_TRUE(p->WriteString("A", "k", "cannot be written"));
  fs::remove(path);
  fs::create_directories(path + "/inside");  // the rename cannot replace a folder
  EXPECT_FALSE(p->CommitBatch());
  EXPECT_EQ(p->QueryString("A", "k", ""), "new") << "the contents are as at the start of the batch";
}

TEST(Profile, WritesThroughALinkReplaceItsTarget) {
  TempFolder folder;
  fs::create_directories(folder.Path() / "real");
  const std::string link = folder.File("k.ini");
  // The relative target is resolved from the link's own folder, so it means real/k.ini inside the
  // temporary folder.
  fs::create_symlink("real/k.ini", link);  // dangling until the first write
  auto p = Profile::Open(link);
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->WriteString("A", "k", "v"));
  // Renaming onto the link's own path would turn it into a plain file, so the writer must follow
  // it to the target first.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(folder.File("real/k.ini")), "[A]\nk=v\n");

  // A damaged target is moved aside beside itself; the link stays.
  WriteFile(folder.File("real/k.ini"), "damaged\n");
  ProfileStatus status = ProfileStatus::Ok;
  std::string aside;
  EXPECT_FALSE(Profile::Open(link, ProfileOpenMode::CreateOrOpen, &status, &aside));
  EXPECT_EQ(status, ProfileStatus::Damaged);
  EXPECT_EQ(ReadFile(aside), "damaged\n");
  EXPECT_EQ(fs::path(aside).parent_path().filename(), "real");
  EXPECT_TRUE(fs::is_symlink(link));
}

TEST(Profile, FailedWriteChangesNothing) {
  TempFolder folder;
  const std::string path = folder.File("k.ini");
  auto p = Profile::Open(path);
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->WriteString("A", "k", "old"));
  // A folder where the file was: the rename cannot replace it (even for root).
  fs::remove(path);
  fs::create_directories(path + "/inside");
  EXPECT_FALSE(p->WriteString("A", "k", "new"));
  // This fails because the file cannot be replaced, not because A is missing: the next line still
  // finds its key.
  EXPECT_FALSE(p->DeleteApplication("A"));
  EXPECT_EQ(p->QueryString("A", "k", ""), "old");
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    (void)entry;
    ++files;
  }
  // The count is not recursive, so the one entry is the folder now standing at k.ini.
  EXPECT_EQ(files, 1);  // no temporary file left behind
}

TEST(Profile, UserProfilePath) {
  TempFolder folder;  // sets USER_INI
  // The value is copied at once because a later setenv may invalidate the pointer from getenv. An
  // empty optional keeps "not set" apart from "set to nothing".
  auto env = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  // The environment belongs to the whole process, so the values are taken before the first change
  // and put back at the end.
  const auto oldXdg = env("XDG_CONFIG_HOME");
  const auto oldHome = env("HOME");

  EXPECT_EQ(UserProfilePath(), folder.File("OS2.INI"));
  ::setenv("USER_INI", "", 1);
  ::setenv("XDG_CONFIG_HOME", folder.File("config").c_str(), 1);
  ::setenv("HOME", "/home/someone", 1);
  // An empty USER_INI counts as not set, and XDG_CONFIG_HOME comes next.
  EXPECT_EQ(UserProfilePath(), folder.File("config") + "/vantrel/OS2.INI");
  // Unlike Profile::Open, this creates the missing folders "config" and "vantrel" above the file.
  auto p = OpenUserProfile();
  ASSERT_TRUE(p);
  EXPECT_TRUE(fs::exists(folder.File("config") + "/vantrel/OS2.INI"));
  ::unsetenv("XDG_CONFIG_HOME");
  // The last choice is .config below HOME. Only the path is computed here, so that folder need not
  // exist.
  EXPECT_EQ(UserProfilePath(), "/home/someone/.config/vantrel/OS2.INI");

  // XDG_CONFIG_HOME is already unset at this point and needs no else branch, whereas HOME still
  // holds the test value.
  if (oldXdg) ::setenv("XDG_CONFIG_HOME", oldXdg->c_str(), 1);
  if (oldHome) ::setenv("HOME", oldHome->c_str(), 1);
  else ::unsetenv("HOME");
}

}  // namespace
}  // namespace vantrel::platform
