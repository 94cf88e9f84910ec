// vantrel-cli and vantrel-setup under a limit on their address space: big
// results are printed in the memory their sampling takes, and memory that
// runs out anywhere ends with the out-of-memory message and exit 1, never
// with an uncaught exception.
//
// Figures measured for the limits below (release build, 15 threads): the
// program starts in 22 MiB; sampling the family of 201 x 100,000 samples
// takes 200 MiB, and errors --json and table --json of it need no more;
// building either whole took more than 5 GiB.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "tests/setup/setup_environment.h"
#include "tests/setup/setup_script.h"
#include "tests/support/cli_run.h"
#include "tests/support/temp_folder.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;

constexpr rlim_t kMiB = 1024 * 1024;
// Twice what sampling takes, leaving room for the stacks of more threads,
// and a tenth of what the whole documents took.
constexpr rlim_t kPrintLimit = 512 * kMiB;
// Enough to start, far too little to sample the family.
constexpr rlim_t kSampleLimit = 100 * kMiB;

const char* const kOutOfMemory = "There is not enough memory left to safe data.";
const std::vector<std::string> kBigFamily{"--values", "100000", "--t", "0", "200", "1", "--family", "sqrt(-1-t)+x"};

std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

std::string Limited(rlim_t bytes) { return "under " + std::to_string(bytes / 1024) + " KiB"; }

// The lowest limit (in steps of 64 KiB) under which the program runs args
// to exit 0.
rlim_t LowestLimit(const std::string& program, const std::vector<std::string>& args) {
  rlim_t low = 1 * kMiB, high = 1024 * kMiB;
  while (high - low > 64 * 1024) {
    const rlim_t middle = (low + high) / 2;
    (RunProgram(program, args, CliOptions().Limited({{RLIMIT_AS, middle}}).Into("/dev/null")).exitCode == 0 ? high
                                                                                                            : low) =
        middle;
  }
  return high;
}

class MemoryLimits : public ::testing::Test {
 protected:
  TempFolder temp_;
  std::string Folder() const { return temp_.Path().string(); }
};

// Every failed sample is written, and the last one is the 20,100,000th.
// Each case takes half a minute, so they are tests of their own and run
// side by side.
struct BigResult {
  std::vector<std::string> args;
  std::string end;
};

void PrintTo(const BigResult& c, std::ostream* out) { *out << c.args[0] << " " << c.args[1]; }

class BigFamilyResults : public MemoryLimits, public ::testing::WithParamInterface<BigResult> {};

TEST_P(BigFamilyResults, PrintInTheMemoryOfSampling) {
  const BigResult& c = GetParam();
  const CliResult r = RunCli(c.args, CliOptions().Limited({{RLIMIT_AS, kPrintLimit}}).CountOut());
  EXPECT_EQ(r.exitCode, 0) << Limited(kPrintLimit) << ": " << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_GT(r.outBytes, 2'000'000'000u);
  EXPECT_NE(r.out.find(c.end), std::string::npos) << r.out.substr(r.out.size() > 400 ? r.out.size() - 400 : 0);
  const std::string close = "\n    }\n  ]\n}\n";
  ASSERT_GT(r.out.size(), close.size());
  EXPECT_EQ(r.out.substr(r.out.size() - close.size()), close);
}

INSTANTIATE_TEST_SUITE_P(
    ErrorsAndTable, BigFamilyResults,
    ::testing::Values(BigResult{With({"errors", "--json"}, kBigFamily),
                                "\"number\": 20100000,\n      \"function\": \"f_201\",\n      \"t\": 200.0,\n"},
                      BigResult{With({"table", "--json"}, kBigFamily),
                                "\"row\": 99999,\n      \"column\": \"f_201(x,t = 200)\",\n"}),
    [](const ::testing::TestParamInfo<BigResult>& info) { return info.param.args[0]; });

// Too little memory to sample: the message in the run's language, exit 1,
// no result document and no rows on stdout.
TEST_F(MemoryLimits, TooLittleMemoryToSampleEndsWithTheMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {With({"errors", "--json"}, kBigFamily), "Calculate function\\nThere is not enough memory left to safe data."},
      {With({"errors"}, kBigFamily), "Calculate function\nThere is not enough memory left to safe data.\n"},
      {With({"table", "--lang", "de"}, kBigFamily), "Es ist nicht genügend Speicher frei, um die Daten zu sichern."},
      {With({"table", "--json"}, kBigFamily), kOutOfMemory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const CliResult r = RunCli(c.args, CliOptions().Limited({{RLIMIT_AS, kSampleLimit}}).Into(Folder() + "/out"));
    EXPECT_EQ(r.exitCode, 1) << Limited(kSampleLimit) << ": " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // The text table has written its heading line by then.
    if (c.args[1] == "--json") EXPECT_EQ(r.out, "");
    else EXPECT_LE(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
}

// From the least memory the program starts in up to what a run needs, memory
// runs out everywhere in between: in the language library, in sampling, in
// the searches, while printing, while making the message. Every run ends
// with exit 0, or with exit 1 and a message.
TEST_F(MemoryLimits, EveryLimitBetweenStartAndSuccessEndsWithAMessage) {
  const rlim_t start = LowestLimit(VANTREL_CLI, {"--version"});
  const std::string file = Folder() + "/out.dat";
  const std::vector<std::string> family{"--values", "20000", "--t", "0", "50", "1", "--family", "sqrt(-1-t)+x"};
  const std::vector<std::vector<std::string>> cases = {
      With({"errors", "--json"}, family),
      With({"table"}, family),
      With({"export", "-o", file}, family),
      {"analyze", "--json", "--values", "100000", "sin(x)/x+ln(x)"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    int outOfMemory = 0;
    rlim_t limit = start;
    // Finer just above the start, where the language library is loaded.
    for (;; limit += limit < start + 2 * kMiB ? 32 * 1024 : 256 * 1024) {
      ASSERT_LT(limit, start + 256 * kMiB) << "no run ended";
      const CliResult r = RunCli(args, CliOptions().Limited({{RLIMIT_AS, limit}}).Into("/dev/null"));
      if (r.exitCode == 0) break;
      ASSERT_EQ(r.exitCode, 1) << Limited(limit) << ": " << r.err;
      // Loading the language library can fail for want of memory as well.
      const bool message = r.err.find(kOutOfMemory) != std::string::npos;
      EXPECT_TRUE(message || r.err.find("Error opening DLL: DLLVntlE") != std::string::npos)
          << Limited(limit) << ": " << r.err;
      outOfMemory += message;
    }
    EXPECT_GT(outOfMemory, 0) << "memory never ran out from " << Limited(start) << " to " << Limited(limit);
  }
}

const char* const kSetupFiles[] = {"vantrel",     "DLLVntlE.so",  "DLLVntlD.so",  "HLPVntlE.HLP", "HLPVntlD.HLP",
                                   "FILE_ID.DIZ", "INSTALLE.TXT", "INSTALLD.TXT", "README.TXT",   "LIESMICH.TXT"};

// Setup reads its script and installs under every limit from the least it
// starts in to what the install needs: it installs, or ends with its
// message and exit 1.
TEST_F(MemoryLimits, SetupUnderEveryLimitInstallsOrSaysMemoryRanOut) {
  SetupEnvironment env;
  const fs::path dist = env.Root() / "dist";
  fs::create_directories(dist);
  for (const char* name : kSetupFiles) std::ofstream(dist / name) << "placeholder " << name << "\n";
  fs::copy_file(fs::path(VANTREL_DIST_DIR) / "vantrel-setup", dist / "vantrel-setup");
  const std::string setup = (dist / "vantrel-setup").string();
  const fs::path target = env.Root() / "target";
  const std::string script = (env.Root() / "script.txt").string();
  std::ofstream(script) << InstallInto(target.string()) << "1\n";

  const rlim_t start = LowestLimit(setup, {"--help"});
  int outOfMemory = 0;
  rlim_t limit = start;
  for (;; limit += 128 * 1024) {
    ASSERT_LT(limit, start + 128 * kMiB) << "no run ended";
    fs::remove_all(target);
    const CliResult r =
        RunProgram(setup, {"--script", script}, CliOptions().Limited({{RLIMIT_AS, limit}}).Into(Folder() + "/out"));
    if (r.exitCode == 0 && r.out.find("Installation complete.") != std::string::npos) break;
    // A worker thread that cannot start is reported as an installation error.
    if (r.exitCode == 0) {
      EXPECT_NE(r.out.find("message\tInstallation error\t"), std::string::npos) << Limited(limit) << ": " << r.out;
      continue;
    }
    ASSERT_EQ(r.exitCode, 1) << Limited(limit) << ": " << r.err;
    const bool message = (r.err + r.out).find("There is not enough memory left. Setup ends.") != std::string::npos;
    EXPECT_TRUE(message) << Limited(limit) << ": " << r.err << r.out;
    outOfMemory += message;
  }
  EXPECT_GT(outOfMemory, 0) << "memory never ran out from " << Limited(start) << " to " << Limited(limit);
}

}  // namespace
}  // namespace vantrel::testing
