// vantrel-cli's options, parsed by CLI11 for every subcommand: one --help
// layout, usage errors with exit 2, --version, and the value forms that
// worked before.
#include "tests/cli/cli_fixture.h"

namespace vantrel::testing {
namespace {

using Options = CliTest;

// The help test runs each of these names and then looks for the same names in the general help, so
// a subcommand left out of this list is not covered there.
const char* const kSubcommands[] = {"analyze", "eval",     "term",      "derive", "errors",
                                    "export",  "integral", "intersect", "roots",  "turning",
                                    "saddle",  "settings", "table",     "plot",   "print"};

TEST_F(Options, HelpHasOneLayout) {
  for (const char* name : kSubcommands) {
    SCOPED_TRACE(name);
    const CliResult r = Run({name, "--help"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // rfind with start 0 can match only at the very beginning, so this is a starts-with test:
    // nothing may be printed before the usage line. The blank after the name keeps a longer name
    // from passing.
    EXPECT_EQ(r.out.rfind(std::string("usage: vantrel-cli ") + name + " ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nOptions:\n  -h,--help "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  --version "), std::string::npos) << r.out;
  }
  const CliResult all = Run({"--help"});
  EXPECT_EQ(all.exitCode, 0);
  for (const char* name : kSubcommands)
    EXPECT_NE(all.out.find(std::string("\n  ") + name + " "), std::string::npos) << name;
}

// The roots and table runs leave out their terms and curves on purpose: --version must win over
// the complaint about a missing argument and exit with 0.
TEST_F(Options, VersionIsTheProgramsOwn) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, {"roots", "--version"}, {"table", "--version"}}) {
    const CliResult r = Run(args);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Vantrel v2.1 Beta 3\n");
  }
}

// Each case gives one faulty command line and a piece of the message it must produce. The step
// case shows a derived count: from -6 to 6 in steps of 2 there are 12 / 2 + 1 = 7 samples, fewer
// than the 10 required.
TEST_F(Options, UsageErrorsExitWithTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string problem;
  } cases[] = {
      {{"analyze", "--bogus", "x"}, "The following argument was not expected: --bogus"},
      {{"analyze"}, "TERM is missing"},
      {{"analyze", "x", "y"}, "only one TERM is allowed"},
      {{"intersect", "x"}, "TERM2 is missing"},
      {{"intersect", "x", "y", "z"}, "only 2 TERMs are allowed"},
      {{"table", "x"}, "x"},
      {{"table", "--function", "x", "--polar", "1"}, "only one CURVE is allowed"},
      {{"table", "--step", "0.5", "--values", "30", "--function", "x"}, "--values"},
      {{"table", "--step", "0", "--function", "x"}, "--step takes a number greater than zero"},
      {{"table", "--step", "2", "--function", "x"},
       "--step 2 gives 7 values; the number of values must be from 10 to 100000"},
      {{"table", "--function"}, "--function"},
      {{"roots", "x", "--x", "1"}, "--x needs 2 values"},
      {{"roots", "--x", "a", "1", "x"}, "--x: 'a' is not a finite number"},
      {{"intersect", "--values", "9", "x", "y"}, "--values takes a whole number from 10 to 100000"},
      {{"analyze", "--lang", "fr", "x"}, "--lang takes en or de"},
      {{"term", "--json", "x"}, "--json"},
      {{"eval", "--set", "x", "x"}, "--set takes NAME=VALUE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CliResult r = Run(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    // args[0] must be the subcommand, because both the message prefix and the usage line are built
    // from it. Standard output has to stay empty, so a script reading it never takes an error for
    // a result.
    EXPECT_EQ(r.err.rfind("vantrel-cli " + c.args[0] + ": ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\nusage: vantrel-cli " + c.args[0] + " "), std::string::npos) << r.err;
  }
}

// A leading minus can mean an option, a negative number or a term, and these cases fix which
// reading wins. With --x given twice the pair 0 10 replaces -10 -5, so the integral of x is 10 *
// 10 / 2 = 50. Different names given to --set add up instead: x=2 and y=4 give 8.
TEST_F(Options, ValueFormsThatWorkedBefore) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      // Terms that start with a minus, with and without "--".
      {{"eval", "--set", "x=3", "-x"}, "-3\n"},
      {{"eval", "--set", "x=3", "--", "-x"}, "-3\n"},
      {{"eval", "-(2)"}, "-2\n"},
      // Negative range ends; an option given twice counts with its last values.
      {{"integral", "--x", "-10", "-5", "--x", "0", "10", "x"}, "0.000000 10.000000 50.000000\n"},
      {{"integral", "--x", "-.5", ".5", "x"}, "-0.500000 0.500000 0.000000\n"},
      // Options after the term.
      {{"integral", "x", "--x", "0", "10"}, "0.000000 10.000000 50.000000\n"},
      {{"eval", "x*y", "--set", "x=2", "--set", "y=4"}, "8\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CliResult r = Run(c.args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
  const CliResult minus = Run({"roots", "--x", "0", "10", "-x+5"});
  EXPECT_EQ(minus.exitCode, 0) << minus.err;
  // The root of -x+5 is 5, but the search may stop a hair below it, and seven decimals then show
  // 4.9999999. Both texts are accepted; the count and the layout before the number must match
  // exactly.
  EXPECT_EQ(minus.out.rfind("1 roots\nP_1(      5.0000000|", 0) == 0 ||
                minus.out.rfind("1 roots\nP_1(      4.9999999|", 0) == 0,
            true)
      << minus.out;
  // The "--" separator must change nothing, so the two outputs are compared as whole texts.
  EXPECT_EQ(minus.out, Run({"roots", "--x", "0", "10", "--", "-x+5"}).out);
  // A parameter curve whose y term starts with a minus.
  const CliResult param = Run({"errors", "--values", "10", "--param", "t", "-t"});
  // Here -t has to be taken as the second value of --param and not as an unknown option, which
  // would exit with 2.
  EXPECT_EQ(param.exitCode, 0) << param.err;
  EXPECT_EQ(param.out, "0 errors\n");
}

}  // namespace
}  // namespace vantrel::testing
