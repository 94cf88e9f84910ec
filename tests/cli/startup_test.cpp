// The subcommands that draw nothing start without any Qt library: the
// loader's own listing (LD_DEBUG=files) of every library the process maps,
// at start and later by dlopen, names none. plot still draws, through the
// program it hands over to, and the same listing shows Qt there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"

namespace {

namespace fs = std::filesystem;

struct Loaded {
  int exitCode = -1;
  std::string listing;  // the loader's lines and the program's stderr
};

Loaded RunListed(const std::vector<std::string>& args) {
  const vantrel::testing::CliResult r =
      vantrel::testing::RunCli(args, vantrel::testing::CliOptions().Env("LD_DEBUG=files").Into("/dev/null"));
  return {r.exitCode, r.err};
}

TEST(CliStartup, SubcommandsThatDrawNothingLoadNoQt) {
  const fs::path settingsFile = fs::temp_directory_path() / ("vantrel-cli-settings-" + std::to_string(::getpid()));
  const std::vector<std::vector<std::string>> commands = {
      {"eval", "1"},
      {"term", "sin(x)"},
      {"derive", "--order", "2", "sin(x)"},
      {"roots", "sin(x)"},
      {"turning", "sin(x)"},
      {"saddle", "sin(x)"},
      {"integral", "x"},
      {"errors", "--function", "sqrt(x)"},
      {"export", "--family", "x+t"},
      {"settings", "--write", settingsFile.string()},
      {"eval", "--lang", "de", "1/0"},
  };
  for (const auto& args : commands) {
    const Loaded r = RunListed(args);
    EXPECT_LE(r.exitCode, 1) << args[0] << "\n" << r.listing;
    // The listing must be there, or the check below would prove nothing.
    EXPECT_NE(r.listing.find("file=libc.so.6"), std::string::npos) << args[0];
    EXPECT_EQ(r.listing.find("libQt"), std::string::npos) << args[0] << " loads Qt";
  }
  fs::remove(settingsFile);
}

TEST(CliStartup, PlotDrawsThroughTheProgramWithQt) {
  const fs::path picture = fs::temp_directory_path() / ("vantrel-cli-plot-" + std::to_string(::getpid()) + ".png");
  const Loaded r = RunListed({"plot", "--function", "sin(x)", "-o", picture.string()});
  EXPECT_EQ(r.exitCode, 0) << r.listing;
  EXPECT_NE(r.listing.find("libQt6Gui"), std::string::npos);
  ASSERT_TRUE(fs::exists(picture));
  EXPECT_GT(fs::file_size(picture), 100u);
  fs::remove(picture);

  const Loaded usage = RunListed({"print", "--bogus"});
  EXPECT_EQ(usage.exitCode, 2);
  EXPECT_NE(usage.listing.find("usage: vantrel-cli print"), std::string::npos);
}

}  // namespace
