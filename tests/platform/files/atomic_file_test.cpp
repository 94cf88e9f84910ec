// The atomic file writer: the target is the whole old or the whole new file,
// links are followed, failures leave nothing behind.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "tests/support/temp_folder.h"

namespace vantrel::platform {
namespace {

namespace fs = std::filesystem;
using vantrel::testing::ReadFile;
using vantrel::testing::TempFolder;
using vantrel::testing::WriteFile;

// Checks a file writer that keeps new contents out of sight until Commit puts them in place of the
// target. The folder tests compare the target's text and the sorted list of names, so a leftover
// temporary file would show up as an extra entry. AtomicFile takes the data in pieces, while
// WriteFileAtomically does the whole job in one call and hands out the errno value on failure.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFile, NothingChangesBeforeTheCommit) {
  TempFolder folder;
  const std::string path = folder.File("f.txt");
  WriteFile(path, "old");
  ::chmod(path.c_str(), 0640);
  {
    AtomicFile file(path);
    ASSERT_TRUE(file.IsOpen());
    ASSERT_TRUE(file.Write("new "));
    ASSERT_TRUE(file.Write("contents"));
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"f.txt"}) << "the data has no name yet";
    ASSERT_TRUE(file.Commit());
  }
  EXPECT_EQ(ReadFile(path), "new contents");
  // The new contents must take over the mode 0640 of the old file, or a save could change who may
  // read it.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"f.txt"});
}

TEST(AtomicFile, WithoutCommitTheOldFileStays) {
  TempFolder folder;
  const std::string path = folder.File("f.txt");
  WriteFile(path, "old");
  {
    AtomicFile file(path);
    // The block ends without a Commit, so the destructor has to drop the data.
    ASSERT_TRUE(file.Write("never committed"));
  }
  AtomicFile discarded(path);
  ASSERT_TRUE(discarded.Write("discarded"));
  discarded.Discard();
  EXPECT_FALSE(discarded.Commit());
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"f.txt"});
}

TEST(AtomicFile, LinksAreFollowedAndKept) {
  TempFolder folder;
  fs::create_directories(folder.Path() / "sub");
  WriteFile(folder.File("sub/target"), "old");
  // A relative target counts from the folder of the link, not from the working directory; link2
  // adds an absolute one.
  fs::create_symlink("sub/target", folder.Path() / "link1");
  fs::create_symlink(folder.Path() / "link1", folder.Path() / "link2");  // a chain
  ASSERT_TRUE(WriteFileAtomically(folder.File("link2"), "new"));
  // Replacing the link itself would turn it into a plain file and leave sub/target with the old
  // text.
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "link1"));
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "link2"));
  EXPECT_EQ(ReadFile(folder.File("sub/target")), "new");

  fs::create_symlink("sub/created", folder.Path() / "dangling");
  ASSERT_TRUE(WriteFileAtomically(folder.File("dangling"), "made"));
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "dangling"));
  EXPECT_EQ(ReadFile(folder.File("sub/created")), "made");

  fs::create_symlink("loop-b", folder.Path() / "loop-a");
  fs::create_symlink("loop-a", folder.Path() / "loop-b");
  int error = 0;
  EXPECT_FALSE(WriteFileAtomically(folder.File("loop-a"), "x", &error));
  EXPECT_EQ(error, ELOOP);
}

TEST(AtomicFile, FailuresAreReportedAndLeaveNothing) {
  TempFolder folder;
  int error = 0;
  EXPECT_FALSE(WriteFileAtomically(folder.File("missing/f.txt"), "x", &error));
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(WriteFileAtomically(folder.Path().string(), "x", &error));
  EXPECT_EQ(error, EISDIR);

  const std::string path = folder.File("f.txt");
  WriteFile(path, "old");
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going over the size limit raises SIGXFSZ, which ends the process by default. When it is
  // ignored, the write fails with EFBIG instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Just the soft limit is lowered, because an ordinary process could not raise the hard limit
  // again. The first 600 bytes fit into 1000, the second 600 would make 1200.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  AtomicFile file(path);
  const bool wrote = file.Write(std::string(600, 'a')) && file.Write(std::string(600, 'b'));
  // Called in spite of the failed write: it has to refuse, or a partial file would replace the old
  // one.
  const bool committed = file.Commit();
  // Restored before the checks, so that the limit cannot disturb later output or tests.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(wrote);
  EXPECT_FALSE(committed);
  EXPECT_EQ(file.Error(), EFBIG);
  EXPECT_EQ(file.ErrorText(), path + ": File too large");
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"f.txt"});
}

TEST(AtomicFile, DevicesAreWrittenDirectly) {
  EXPECT_TRUE(WriteFileAtomically("/dev/null", "discarded"));
  int error = 0;
  // /dev/full refuses data as if the disk were full, so this shows that errors of direct writes
  // are reported too.
  EXPECT_FALSE(WriteFileAtomically("/dev/full", "no space", &error));
  EXPECT_EQ(error, ENOSPC);
}

}  // namespace
}  // namespace vantrel::platform
