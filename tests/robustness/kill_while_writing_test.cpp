// vantrel-cli killed at random moments while it writes a key file
// (settings --write) or an export file (export -o): afterwards the file is
// always the whole old one or a whole new one, and no temporary file is left
// beside it.
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <random>

#include "tests/support/cli_run.h"
#include "tests/support/temp_folder.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 150;

std::vector<std::string> FolderContents(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs args to the end a few times and returns the shortest run: on a busy
// machine the longest can be several times a typical one, and most kills
// would then land after the end.
Clock::duration RunTime(const std::vector<std::string>& args) {
  Clock::duration shortest = Clock::duration::max();
  for (int i = 0; i < 3; ++i) {
    const auto start = Clock::now();
    EXPECT_EQ(WaitProgram(StartCli(args)), 0);
    shortest = std::min(shortest, Clock::now() - start);
  }
  return shortest;
}

// Starts each writer in turn, kills it after a random part of the longest
// writer's shortest run (some land after it has finished) and checks the
// file with isWhole.
void KillAtRandomMoments(const std::string& file, const std::vector<std::vector<std::string>>& writers,
                         const std::function<bool(const std::string&)>& isWhole) {
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  Clock::duration longest{};
  for (const auto& args : writers) longest = std::max(longest, RunTime(args));
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<long long> delay(
      0, std::chrono::duration_cast<std::chrono::microseconds>(longest).count());
  const fs::path folder = fs::path(file).parent_path();
  int killedMidway = 0;
  for (int i = 0; i < kKills; ++i) {
    const auto& args = writers[static_cast<std::size_t>(i) % writers.size()];
    const pid_t pid = StartCli(args);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
    ::kill(pid, SIGKILL);
    if (WaitProgram(pid) == 128 + SIGKILL) ++killedMidway;
    // A commit that had begun finishes in a child of the killed writer; as
    // the subreaper this test waits for such orphans too.
    while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
    }
    const std::string contents = ReadWhole(file);
    ASSERT_TRUE(isWhole(contents)) << "after kill " << i << " the file holds " << contents.size() << " bytes";
    ASSERT_EQ(FolderContents(folder), std::vector<std::string>{fs::path(file).filename().string()})
        << "after kill " << i;
  }
  // The moments must really fall inside the runs for the test to mean anything.
  EXPECT_GT(killedMidway, kKills / 4);
}

TEST(KillWhileWriting, SettingsWriteLeavesTheWholeOldOrTheWholeNewKeyFile) {
  TempFolder temp;
  const fs::path folder = temp.Path() / "data";
  fs::create_directories(folder);
  const std::string file = (folder / "Vantrel.INI").string();
  const std::vector<std::string> a{"settings", "--x", "-1", "1", "--values", "1000", "--write", file};
  const std::vector<std::string> b{"settings", "--x", "-2", "2", "--separator", "tab", "--write", file};
  ASSERT_EQ(WaitProgram(StartCli(b)), 0);
  const std::string contentsB = ReadWhole(file);
  ASSERT_EQ(WaitProgram(StartCli(a)), 0);
  const std::string contentsA = ReadWhole(file);
  ASSERT_NE(contentsA, contentsB);
  KillAtRandomMoments(file, {b, a}, [&](const std::string& c) { return c == contentsA || c == contentsB; });
}

// An export file is whole when it has the header, the column line and every
// data line up to the last one; the clock lines differ from run to run.
bool IsWholeExport(const std::string& c, std::size_t values, const std::string& lastLine) {
  std::size_t lines = 0;
  for (char ch : c) lines += ch == '\n';
  return c.rfind("--\r\nCREATOR: ", 0) == 0 && lines == 14 + values && c.size() > lastLine.size() &&
         c.compare(c.size() - lastLine.size(), lastLine.size(), lastLine) == 0;
}

TEST(KillWhileWriting, ExportLeavesTheWholeOldOrAWholeNewFile) {
  TempFolder temp;
  const fs::path folder = temp.Path() / "data";
  fs::create_directories(folder);
  const std::string file = (folder / "out.dat").string();
  const std::vector<std::string> small{"export", "--function", "sin(x)", "--values", "10", "-o", file};
  const std::vector<std::string> large{"export", "--function", "x", "--values", "20000", "-o", file};
  ASSERT_EQ(WaitProgram(StartCli(small)), 0);
  ASSERT_TRUE(IsWholeExport(ReadWhole(file), 10, "6.00000;-0.27942\r\n"));
  KillAtRandomMoments(file, {large, small}, [](const std::string& c) {
    return IsWholeExport(c, 10, "6.00000;-0.27942\r\n") || IsWholeExport(c, 20000, "6.00000;6.00000\r\n");
  });
}

}  // namespace
}  // namespace vantrel::testing
