// vantrel-cli settings as a user runs it: the listing, the stored records,
// --write then --settings, and the errors of the common options.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/temp_folder.h"

namespace {

using vantrel::testing::ReadFile;
using vantrel::testing::TempFolder;
using vantrel::testing::WriteFile;

using CliRun = vantrel::testing::CliResult;
using vantrel::testing::RunCli;

// getline drops the line end and the final newline opens no extra line, so "a\n\nb\n" gives the
// three entries "a", "" and "b". That is why the size of the result can be checked as the number
// of lines printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Compares whole lines, trailing blanks included: "options.values = 20" is not found in a listing
// that holds only "options.values = 200", as a plain substring search would do.
bool HasLine(const std::string& text, const std::string& line) {
  for (const auto& l : Lines(text))
    if (l == line) return true;
  return false;
}

TEST(CliSettings, ListsEveryFieldOfTheDefaults) {
  TempFolder folder;
  const CliRun run = RunCli({"settings"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // 11 ranges, 12 options, 14 colours, 50 terms, 4 window flags, 3 of the application
  EXPECT_EQ(Lines(run.out).size(), 94u);
  // An unused term slot is listed too, so "terms.polar.10 = " ends in a blank that must match. The
  // value of tmax is 2 pi printed with 17 significant digits, enough to read the same double back.
  for (const char* line :
       {"ranges.xmin = -6", "ranges.ymax = 4.5", "ranges.param.tmax = 6.2831853071795862", "options.values = 300",
        "options.scale.quantityx = 12", "options.grid.linetype = 7", "options.print.screencolors = 0",
        "colors.background = -1", "colors.curve2 = -2", "colors.curve10 = 4", "terms.family.1 = sqr(x)+t",
        "terms.polar.1 = phi", "terms.polar.10 = ", "windows.toolbar = 1", "appinfo.exportseparator = ;"})
    EXPECT_TRUE(HasLine(run.out, line)) << line;
}

// One run sets every range with its step where it has one, and the listing then shows the numbers
// as parsed, not as typed: "1e1" comes back as 10. The values 10 and 7 sit right at the edge of
// what BadOptionsAreUsageErrors rejects, which are 9 and 8.
TEST(CliSettings, OverridesAreApplied) {
  TempFolder folder;
  const CliRun run =
      RunCli({"settings", "--x",           "-10",       "1e1",         "--y", "-1",     "2.5", "--t", "0",
              "5",        "0.25",          "--param-t", "-1",          "1",   "--phi",  "1",   "2",   "--values",
              "10",       "--derivatives", "7",         "--separator", "tab", "--lang", "de"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* line : {"ranges.xmin = -10", "ranges.xmax = 10", "ranges.ymax = 2.5", "ranges.family.tstep = 0.25",
                           "ranges.param.tmin = -1", "ranges.polar.phimin = 1", "options.values = 10",
                           "appinfo.derivationset = 7", "appinfo.exportseparator = tab", "appinfo.language = 1"})
    EXPECT_TRUE(HasLine(run.out, line)) << line;
}

// A command line that makes no sense ends with exit 2 and the usage text, while trouble with a
// file gives exit 1 (see KeyFileProblemsAreReported).
TEST(CliSettings, BadOptionsAreUsageErrors) {
  TempFolder folder;
  // The ranges fail for a missing bound or step, a reversed or empty interval, a step of 0, or
  // text that is no finite number. The numeric options fail just outside their bounds: 9 and
  // 100001 for --values, 8 and -1 for --derivatives.
  const std::vector<std::vector<std::string>> cases = {
      {"--x", "1"},
      {"--x", "2", "1"},
      {"--x", "a", "1"},
      {"--y", "0", "inf"},
      {"--t", "0", "1", "0"},
      {"--t", "0", "1"},
      {"--param-t", "1", "1"},
      {"--phi", "2", "nan"},
      {"--values", "9"},
      {"--values", "100001"},
      {"--values", "1.5"},
      {"--derivatives", "8"},
      {"--derivatives", "-1"},
      {"--separator", "ab"},
      {"--separator", ""},
      {"--lang", "fr"},
      {"--settings"},
      {"--write"},
      {"--unknown"},
      {"extra"},
  };
  for (const auto& args : cases) {
    std::vector<std::string> all = {"settings"};
    all.insert(all.end(), args.begin(), args.end());
    // PrintToString quotes each argument, so the case with an empty separator can still be told
    // apart in a failure message.
    const std::string shown = ::testing::PrintToString(args);
    const CliRun run = RunCli(all);
    EXPECT_EQ(run.exitCode, 2) << shown;
    EXPECT_NE(run.err.find("usage: vantrel-cli settings"), std::string::npos) << shown;
    EXPECT_EQ(run.out, "") << shown;
  }
}

TEST(CliSettings, RecordsAreWhatSaveWrites) {
  TempFolder folder;
  const CliRun run = RunCli({"settings", "--records"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 5u);
  // Record names in the order they are printed, with their sizes in bytes. The listing writes two
  // hex digits a byte, so Windows with 8 bytes gives 16 digits.
  const std::pair<const char*, std::size_t> sizes[] = {
      {"Ranges", 92}, {"Options", 50}, {"Colors", 60}, {"Terms", 12804}, {"Windows", 8}};
  for (std::size_t i = 0; i < 5; ++i) {
    const std::string prefix = std::string(sizes[i].first) + " ";
    // Must be an ASSERT: it proves that the line is at least as long as the prefix, without which
    // the subtraction below could wrap around.
    ASSERT_EQ(lines[i].rfind(prefix, 0), 0u) << lines[i].substr(0, 20);
    EXPECT_EQ(lines[i].size() - prefix.size(), 2 * sizes[i].second) << sizes[i].first;
  }
  // Skips the 8 characters of "Windows " and the 8 digits of the record's first four bytes. What
  // is left are the four window flags, one byte each, all set.
  EXPECT_EQ(lines[4].substr(8 + 8), "01010101");
}

TEST(CliSettings, WriteThenReadBackGivesTheSameRecords) {
  TempFolder folder;
  const std::string file = folder.File("Vantrel.INI");
  const CliRun written =
      RunCli({"settings", "--x", "-3", "3", "--values", "1234", "--phi", "-1", "1", "--records", "--write", file});
  ASSERT_EQ(written.exitCode, 0) << written.err;
  const CliRun readBack = RunCli({"settings", "--records", "--settings", file});
  ASSERT_EQ(readBack.exitCode, 0) << readBack.err;
  EXPECT_EQ(readBack.out, written.out);
  // Without this the equality above would also hold if both runs had ignored their options and
  // printed the defaults.
  EXPECT_NE(readBack.out, RunCli({"settings", "--records"}).out);
  // Overrides apply after the file.
  EXPECT_TRUE(HasLine(RunCli({"settings", "--values", "20", "--settings", file}).out, "options.values = 20"));
  // Still 1234 after the run with --values 20: an override changes that run's settings but is not
  // written back to the file it read.
  EXPECT_TRUE(HasLine(RunCli({"settings", "--settings", file}).out, "options.values = 1234"));
}

TEST(CliSettings, KeyFileProblemsAreReported) {
  TempFolder folder;
  const std::string missing = folder.File("missing.ini");
  CliRun run = RunCli({"settings", "--settings", missing});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("does not exist"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(missing));  // reading creates nothing

  // The second line has no "=", which makes the whole file unreadable as a profile. The command
  // only reports that; unlike LoadSettings in the program's start-up, it makes no .damaged copy.
  const std::string damaged = folder.File("damaged.ini");
  WriteFile(damaged, "[VantrelSettings]\nRanges\n");
  run = RunCli({"settings", "--settings", damaged});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find(damaged + ": Could not open user profile OS2.INI."), std::string::npos) << run.err;
  EXPECT_EQ(ReadFile(damaged), "[VantrelSettings]\nRanges\n");  // left as it was
  EXPECT_FALSE(std::filesystem::exists(damaged + ".damaged"));

  // This one is a well-formed profile but holds one of the five records, so it opens and the
  // loading fails instead. Nothing may reach stdout then, not even the part that was there.
  const std::string partial = folder.File("partial.ini");
  WriteFile(partial, "[VantrelSettings]\nWindows=\\x08\\x00\\x00\\x00\\x00\\x01\\x01\\x01\n");
  run = RunCli({"settings", "--lang", "de", "--settings", partial});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find(partial + ": Konnte Einstellungen nicht laden."), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");

  // --write takes an existing file only if it is a profile, so a mistyped name cannot cost the
  // user another file's contents.
  const std::string notes = folder.File("notes.txt");
  WriteFile(notes, "my notes\n");
  run = RunCli({"settings", "--write", notes});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("is not a profile file"), std::string::npos) << run.err;
  EXPECT_EQ(ReadFile(notes), "my notes\n");
  EXPECT_FALSE(std::filesystem::exists(notes + ".damaged"));

  // Folders on the way to the file are not created, so the open fails with the same message as for
  // a damaged file.
  const std::string unwritable = folder.File("no/folder/k.ini");
  run = RunCli({"settings", "--write", unwritable});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find(unwritable + ": Could not open user profile OS2.INI."), std::string::npos) << run.err;
}

}  // namespace
