// vantrel-cli at the limits: searches that must end, ranges too wide to use,
// output that cannot be written, texts longer than 255 bytes, files behind
// symbolic links and drawing far from the origin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tests/support/cli_run.h"
#include "tests/support/temp_folder.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;

// The summands of a term outside every bracket, each with its sign; brackets
// around the whole term are taken off first.
std::vector<std::string> TopLevelSummands(std::string term) {
  // Tells whether the first bracket is closed by the very last character. "(a+b)" qualifies;
  // "(a)+(b)" does not, because the depth is back at 0 after "(a)", and stripping its ends would
  // leave the unbalanced "a)+(b".
  const auto wrapped = [](const std::string& t) {
    // The size test comes first because front() and back() must not be called on an empty string,
    // which is what stripping "()" leaves.
    if (t.size() < 2 || t.front() != '(' || t.back() != ')') return false;
    long depth = 0;
    // Stops before the last character: there the depth falls to 0 in a wrapped term too.
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
      depth += t[i] == '(' ? 1 : t[i] == ')' ? -1 : 0;
      if (depth == 0) return false;
    }
    return true;
  };
  while (wrapped(term)) term = term.substr(1, term.size() - 2);
  // Each part keeps its sign, so the parts add up to the term: "-a+(b-c)" gives "-a" and "+(b-c)",
  // as the inner minus stands at depth 1. Only the bracket depth decides, so signs of factors and
  // exponents have to stand inside brackets.
  std::vector<std::string> parts;
  long depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < term.size(); ++i) {
    const char c = term[i];
    // Updated before the test below, so a sign right after a closing bracket is already seen at
    // depth 0.
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    // With i > start, a leading sign stays with its summand instead of cutting off an empty part
    // before it.
    if (depth == 0 && i > start && (c == '+' || c == '-')) {
      parts.push_back(term.substr(start, i - start));
      start = i;
    }
  }
  // No sign follows the last summand, so it is added here; a term without any outer sign comes
  // back as a single part.
  parts.push_back(term.substr(start));
  return parts;
}

// GoogleTest builds a new fixture object for each test, so no test sees the files of another.
class CliLimits : public ::testing::Test {
 protected:
  TempFolder temp_;
  std::string Folder() const { return temp_.Path().string(); }
};

// Bisection where neighbouring doubles lie further apart than its tolerance.
TEST_F(CliLimits, PointSearchesEndFarFromZero) {
  // Near 12345678901.5 neighbouring doubles are 2^-19, about 0.0000019, apart, and near 1e290
  // about 1.7e274. An interval there cannot shrink below that spacing, so a search that waits only
  // for a smaller width would never stop. The first root is a double itself, hence the exact
  // digits expected; the other cases ask only that a point is reported.
  struct Case {
    std::vector<std::string> args;
    std::string firstPoint;
  } cases[] = {
      {{"roots", "--x", "1e10", "2e10", "x-12345678901.5"}, "P_1(12345678901.5000000|      0.0000000)"},
      {{"turning", "--x", "-1e307", "1e307", "sqr(x)"}, "P_1("},
      {{"roots", "--x", "-1e300", "1e300", "x-1e290"}, "P_1("},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    const CliResult r = RunCli(c.args, CliOptions().Within(60));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(c.firstPoint), std::string::npos) << r.out;
  }
}

// Usage errors that name the option; nothing on stdout.
TEST_F(CliLimits, NumbersThatAreNotFiniteAndStepsThatCannotMoveTAreRefused) {
  // The step cases depend on rounding. At 1e16 doubles are 2 apart, so 1e16 + 1 rounds back to
  // 1e16 and t would stand still; 1 + 1e-17 is likewise 1. From -1e16 to 0 the step 1 would work
  // near 0, but t never leaves the lower bound. The step 1e-17 appears in the message with 17
  // significant digits, hence the final 1 in its expected text.
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"plot", "--center", "nan", "0", "--function", "x", "-o", "p.png"}, "--center wants two finite numbers"},
      {{"plot", "--center", "0", "-inf", "--function", "x", "-o", "p.png"}, "--center wants two finite numbers"},
      {{"eval", "--set", "x=nan", "x"}, "--set takes NAME=VALUE with a finite number"},
      {{"table", "--step", "inf", "--function", "x"}, "--step takes a number greater than zero"},
      {{"errors", "--x", "nan", "1", "--function", "x"}, "--x: 'nan' is not a finite number"},
      {{"derive", "--order", "inf", "x"}, "--order takes 1 to 3"},
      {{"table", "--t", "1e16", "2e16", "1", "--family", "x*t"},
       "--t: The step width 1 cannot change t between 10000000000000000 and 20000000000000000."},
      {{"table", "--json", "--t", "1", "2", "1e-17", "--family", "x*t"}, "The step width 1.0000000000000001e-17"},
      {{"errors", "--lang", "de", "--t", "-1e16", "0", "1", "--family", "x*t"},
       "Die Schrittweite 1 kann t zwischen -10000000000000000 und 0 nicht verändern."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2]);
    const CliResult r = RunCli(c.args, CliOptions().Within(30));
    // Refused arguments end with 2, whereas output that cannot be written ends with 1 in the tests
    // below.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // This holds for the --json case as well: a refusal leaves nothing that a reader could take
    // for data.
    EXPECT_EQ(r.out, "");
  }
}

// Both bounds are finite, but their difference is not: 1e308 - (-1e308) is 2e308, above the
// largest double of about 1.8e308, and becomes infinity. The cases go through the ranges for x,
// the curve parameter, phi, the family's t and y. In the family case the step 1e300 is large
// enough to move t, so it is the width that is refused.
TEST_F(CliLimits, RangesWhoseWidthIsNotFiniteAreRefused) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"integral", "--x", "-1e308", "1e308", "x"},
       "The range from -1e+308 to 1e+308 cannot be used: its width exceeds the largest number."},
      {{"errors", "--values", "10", "--param-t", "-1e308", "1e308", "--param", "t", "t"}, "cannot be used"},
      {{"export", "--phi", "-1.5e308", "1e308", "--polar", "phi"}, "cannot be used"},
      {{"errors", "--t", "-1e308", "1e308", "1e300", "--family", "x+t"}, "cannot be used"},
      {{"plot", "--lang", "de", "--y", "-1e308", "1e308", "--function", "x", "-o", "p.svg"},
       "Der Bereich von -1e+308 bis 1e+308 ist unbrauchbar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const CliResult r = RunCli(c.args, CliOptions().Within(30));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// On Linux every write to /dev/full fails for lack of space. Output as short as that of "term x"
// may fit in a buffer, so the failure may not show until the buffer is flushed; the exit status
// has to reflect that as well.
TEST_F(CliLimits, OutputThatCannotBeWrittenFails) {
  const std::vector<std::vector<std::string>> cases = {
      {"export", "--function", "sin(x)"}, {"eval", "sin(x)"}, {"roots", "sin(x)"}, {"settings"}, {"term", "x"},
      {"errors", "--function", "ln(x)"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0]);
    const pid_t pid = StartProgram(VANTREL_CLI, args, "/dev/full", Folder() + "/.stderr");
    // Waiting comes before reading, so that the message file is complete.
    EXPECT_EQ(WaitProgram(pid), 1);
    EXPECT_NE(ReadWhole(Folder() + "/.stderr").find("cannot write to standard output"), std::string::npos);
  }
}

// Under a limit on the file size a write past it fails (the signal that
// would end the program is ignored): a message, exit 1 (not 153), and the
// file that was there stays as it was.
TEST_F(CliLimits, WritesPastTheFileSizeLimitFailAndKeepTheOldFile) {
  const std::string file = Folder() + "/target";
  // The cases without -o or --write meet the limit on standard output, which goes to a file too.
  // In the family case -1-t is at most -1 for t from 0 to 20, so the root has no real value
  // anywhere, and the write failure must still be reported.
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"export", "--values", "100000", "--function", "sin(x)", "-o", file},
       "vantrel-cli export: cannot write " + file + ": File too large"},
      {{"export", "--values", "100000", "--t", "0", "20", "1", "--family", "sqrt(-1-t)+x", "-o", file},
       "File too large"},
      {{"plot", "--size", "2000x2000", "--function", "sin(x)", "-o", file + ".png"}, "File too large"},
      {{"settings", "--x", "-3", "3", "--write", file}, "Error on closing profile: " + file},
      {{"table", "--values", "100000", "--function", "sin(x)"}, "vantrel-cli: cannot write to standard output"},
      {{"errors", "--json", "--values", "100000", "--function", "ln(x)"},
       "\"message\": \"vantrel-cli: cannot write to standard output\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    // The plot case writes to a name ending in .png, so the old contents must be placed there to
    // be at risk.
    const std::string target = c.args[0] == "plot" ? file + ".png" : file;
    const std::string old = c.args[0] == "settings" ? "[Old]\nKey=1\n" : "old contents";
    WriteFile(target, old);
    // The limit is 16384 bytes for each file the child writes. An export of 100000 values passes
    // it even at one byte a value.
    const CliResult r = RunCli(c.args, CliOptions().Limited({{RLIMIT_FSIZE, 16 * 1024}}).Into(Folder() + "/out"));
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(ReadWhole(target), old);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename());
    // A directory iterator gives its entries in no particular order, so the names are sorted
    // before they are compared.
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected =
        c.args[0] == "plot" ? std::vector<std::string>{"out", "target.png"} : std::vector<std::string>{"out", "target"};
    EXPECT_EQ(names, expected) << "no partial file is left";
    // Without this, "target" would still be in the folder when the plot case lists it, and
    // "target.png" in the cases after it.
    fs::remove(target);
  }
}

// Length and balanced brackets show that the text was not cut off; the numeric comparison then
// shows that it is the right term.
TEST_F(CliLimits, TermsLongerThan255BytesArePrintedWhole) {
  const CliResult r = RunCli({"derive", "--order", "2", "sin(x)*cos(x)*tan(x)"}, CliOptions().Within(30));
  ASSERT_EQ(r.exitCode, 0);
  // A term of 255 bytes and its line break make 256, so only a longer output proves that the term
  // itself passes 255.
  EXPECT_GT(r.out.size(), 256u);
  long depth = 0;
  for (char c : r.out) {
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    // Checked at each character, since a total of 0 alone would also accept a closing bracket that
    // comes before its opening one.
    ASSERT_GE(depth, 0);
  }
  EXPECT_EQ(depth, 0) << r.out;
  // The text is the derivative itself: evaluating it agrees with eval --order.
  // A term takes at most 255 bytes, so its top-level summands are evaluated
  // one by one and added.
  const CliResult direct =
      RunCli({"eval", "--set", "x=0.7", "--order", "2", "sin(x)*cos(x)*tan(x)"}, CliOptions().Within(30));
  ASSERT_EQ(direct.exitCode, 0) << direct.err;
  std::string text = r.out;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  // The line breaks had to go first: brackets around the whole term are recognized only when the
  // last character is ")".
  const std::vector<std::string> summands = TopLevelSummands(text);
  // With a single summand the split would have achieved nothing, and the term would still be too
  // long to evaluate.
  ASSERT_GT(summands.size(), 1u) << text;
  double sum = 0.0;
  for (std::string summand : summands) {
    SCOPED_TRACE(summand);
    double sign = 1.0;
    // The sign is taken off and applied to the result instead: "-cos(x)" is evaluated as "cos(x)"
    // and then subtracted.
    if (summand[0] == '+' || summand[0] == '-') {
      sign = summand[0] == '-' ? -1.0 : 1.0;
      summand.erase(0, 1);
    }
    ASSERT_LE(summand.size(), 255u);
    // By the usual convention "--" ends the options, so the summand is taken as a term whatever it
    // starts with.
    const CliResult part = RunCli({"eval", "--set", "x=0.7", "--", summand}, CliOptions().Within(30));
    ASSERT_EQ(part.exitCode, 0) << part.err;
    sum += sign * std::stod(part.out);
  }
  const double expected = std::stod(direct.out);
  // The tolerance is relative for values above 1 and absolute below: 5e-11 for an expected 50, but
  // 1e-12 for 0.3. This leaves room for the rounding of the separate evaluations and their sum.
  EXPECT_NEAR(sum, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << text;
}

// Three commands write through links: settings, export and plot. Each must leave the link in place
// and put the contents into the file it names. Renaming a finished file onto the link's own path
// would replace the link instead.
TEST_F(CliLimits, WritingThroughASymbolicLinkReplacesItsTarget) {
  const fs::path folder = temp_.Path();
  fs::create_directories(folder / "real");
  const fs::path target = folder / "real" / "Vantrel.INI";
  const fs::path link = folder / "link.INI";
  // A relative link is resolved from the folder that holds it, not from the working directory, so
  // it leads to target.
  fs::create_symlink("real/Vantrel.INI", link);  // dangling: the target is created
  ASSERT_EQ(RunCli({"settings", "--x", "-3", "3", "--write", link.string()}, CliOptions().Within(30)).exitCode, 0);
  EXPECT_TRUE(fs::is_symlink(link));
  ASSERT_TRUE(fs::is_regular_file(target));
  // The first run had to create the target; this one has to replace a file that exists.
  ASSERT_EQ(RunCli({"settings", "--x", "-5", "5", "--write", link.string()}, CliOptions().Within(30)).exitCode, 0);
  EXPECT_TRUE(fs::is_symlink(link));
  // Read from the target directly and not through the link, so the 5 of the second run proves
  // which file was written.
  const CliResult read = RunCli({"settings", "--settings", target.string()}, CliOptions().Within(30));
  EXPECT_NE(read.out.find("ranges.xmax = 5\n"), std::string::npos) << read.out;

  const fs::path dataLink = folder / "data.dat";
  fs::create_symlink(folder / "real" / "out.dat", dataLink);
  ASSERT_EQ(RunCli({"export", "--function", "x", "--values", "10", "-o", dataLink.string()}, CliOptions().Within(30))
                .exitCode,
            0);
  EXPECT_TRUE(fs::is_symlink(dataLink));
  // rfind with position 0 looks only at the start, so this asks whether the file begins with the
  // export header.
  EXPECT_EQ(ReadWhole((folder / "real" / "out.dat").string()).rfind("--\r\n", 0), 0u);

  const fs::path pictureLink = folder / "graph.svg";
  fs::create_symlink(folder / "real" / "graph.svg", pictureLink);
  ASSERT_EQ(RunCli({"plot", "--function", "x", "-o", pictureLink.string()}, CliOptions().Within(60)).exitCode, 0);
  EXPECT_TRUE(fs::is_symlink(pictureLink));
  EXPECT_NE(ReadWhole((folder / "real" / "graph.svg").string()).find("<svg"), std::string::npos);
}

// Far from the origin the axes sit at the end of the 32-bit device range;
// the scale must not overflow there (the sanitizer build checks this).
TEST_F(CliLimits, DrawingFarFromTheOrigin) {
  // The first two ranges are 1e5 wide and start at 1e15, so the origin lies 1e10 range widths
  // away. Even at one device unit per width that exceeds 2147483647, the largest 32-bit value. The
  // third case starts from a centre at 1e15 and raises the scale by zooming in repeatedly.
  const std::vector<std::vector<std::string>> cases = {
      {"plot", "--function", "x", "--x", "1e15", "1.0000000001e15", "--y", "-1", "1", "-o", "a.svg"},
      {"plot", "--function", "x", "--y", "1e15", "1.0000000001e15", "--x", "-1", "1", "-o", "b.svg"},
      {"plot",   "--function", "x",      "--center", "1e15",   "0",      "--zoom", "in",     "--zoom",
       "in",     "--zoom",     "in",     "--zoom",   "in",     "--zoom", "in",     "--zoom", "in",
       "--zoom", "in",         "--zoom", "in",       "--zoom", "in",     "-o",     "c.svg"},
  };
  for (const auto& args : cases) {
    std::vector<std::string> withPath = args;
    // The output name has to stay the last argument of each case, because it is the one moved into
    // the temporary folder.
    withPath.back() = Folder() + "/" + args.back();
    const CliResult r = RunCli(withPath, CliOptions().Within(60));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(withPath.back()));
  }
}

}  // namespace
}  // namespace vantrel::testing
