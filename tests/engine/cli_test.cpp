// vantrel-cli eval, term and derive end to end: the built binary is run with
// its arguments; stdout, stderr and the exit code are checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_run.h"

namespace {

using CliRun = vantrel::testing::CliResult;
using vantrel::testing::RunCli;

// One run of the built binary. The arguments leave out the program name, and the exit code tells
// the three outcomes apart: 0 for a result, 1 for an error in the term or its variables, 2 for
// wrong usage.
struct CliRow {
  std::vector<std::string> args;
  int exitCode;
  std::string out;  // exact stdout
  std::string err;  // must appear in stderr ("" : stderr must be empty)
};

// Powers group from the left, so 2^3^2 is (2^3)^2 = 8^2 = 64 and not 2^9 = 512. Without
// --decimals, term and derive print four decimals; with 0 decimals 2.5 becomes 3, so the half is
// rounded up. Error positions count characters from 1: in sqrt(-4) the 6 is the minus sign, and in
// "x+" the 3 lies just past the end.
const CliRow kRows[] = {
    {{"eval", "2^3^2"}, 0, "64\n", ""},
    {{"eval", "--set", "x=2", "x^2+1"}, 0, "5\n", ""},
    {{"eval", "pi"}, 0, "3.1415926535897931\n", ""},
    {{"eval", "e"}, 0, "2.7182818284590451\n", ""},     // "%.17g" of the double nearest to e
    {{"eval", "e^10"}, 0, "22026.465794806703\n", ""},  // 22026.465795 with six decimals, as e^10 is
    {{"eval", "5e-10*2E+3"}, 0, "1.0000000000000002e-06\n", ""},
    {{"eval", "--set", "y=0.5", "--set", "x=3", "x*y"}, 0, "1.5\n", ""},
    {{"eval", "--order", "1", "--set", "x=2", "x^2"}, 0, "4\n", ""},
    {{"eval", "--set", "x=3", "--", "-x"}, 0, "-3\n", ""},
    {{"eval", "exp(1000)"}, 0, "inf\n", ""},
    {{"term", "x-3"}, 0, "((-3.0000)+x)\n", ""},
    {{"term", "--decimals", "0", "2.5"}, 0, "(3)\n", ""},
    {{"term", "--decimals", "2", "2^3^x"}, 0, "(8.00^x)\n", ""},
    {{"derive", "x^2"}, 0, "(2.0000*x)\n", ""},
    {{"derive", "--order", "2", "sin(x)"}, 0, "(-sin(x))\n", ""},
    {{"derive", "--order", "3", "--decimals", "1", "sin(x)"}, 0, "(-cos(x))\n", ""},
    // The program reports an error: message on stderr, exit 1.
    {{"eval", "sqrt(-4)"}, 1, "", "Error 120 (pos. 6): Negative truncate"},
    {{"eval", "--lang", "de", "sqrt(-4)"}, 1, "", "Fehler 120 (Zeichen 6): Negative Wurzel"},
    {{"eval", "--set", "x=2", "x/(x-2)"}, 1, "", "Error 107 (pos. 3): Division by zero"},
    {{"eval", "foo(x)"}, 1, "", "Error 110 (pos. 1): Unknown function: \"FOO\""},
    {{"term", "sin(x"}, 1, "", "Error 106 (pos. 6): \")\" expected"},
    {{"derive", "frac(x)"}, 1, "", "Error 123 (pos. 6): Cannot derivate function: \"frac()\""},
    {{"derive", "--lang", "de", "int(x)"}, 1, "", "Fehler 123 (Zeichen 5): Kann Funktion nicht ableiten: \"int()\""},
    {{"eval", "--lang", "de", "x+"}, 1, "", "Fehler 108 (Zeichen 3): Zahlenwert erwartet"},
    {{"eval", "--set", "a.b=2", "x"}, 1, "", "Error 102: Invalid variable name: \"a.b\""},
    {{"eval", ""}, 1, "", "Error 108 (pos. 1): Value expected"},
    // Usage errors: exit 2, usage on stderr.
    {{"eval"}, 2, "", "usage: vantrel-cli eval"},
    {{"eval", "--bogus", "x"}, 2, "", "usage: vantrel-cli eval"},
    {{"eval", "--order", "4", "x"}, 2, "", "usage: vantrel-cli eval"},
    {{"eval", "--lang", "fr", "x"}, 2, "", "usage: vantrel-cli eval"},
    {{"eval", "x", "--lang"}, 2, "", "usage: vantrel-cli eval"},
    {{"eval", "--set", "x", "x"}, 2, "", "usage: vantrel-cli eval"},
    {{"eval", "x", "y"}, 2, "", "usage: vantrel-cli eval"},
    {{"term", "--order", "1", "x"}, 2, "", "usage: vantrel-cli term"},
    {{"derive", "--decimals", "256", "x"}, 2, "", "usage: vantrel-cli derive"},
    {{"nosuchcommand"}, 2, "", "unknown subcommand"},
};

TEST(EngineCli, EndToEnd) {
  for (const CliRow& r : kRows) {
    std::string line;
    // The quotes keep arguments apart in the trace and make an empty one, as in eval "", visible.
    for (const auto& a : r.args) line += " '" + a + "'";
    SCOPED_TRACE("vantrel-cli" + line);
    const CliRun run = RunCli(r.args);
    EXPECT_EQ(run.exitCode, r.exitCode);
    EXPECT_EQ(run.out, r.out);
    // An empty string is found in every text, so a search would accept any stderr here. Rows
    // without a message therefore need the comparison for equality.
    if (r.err.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(r.err), std::string::npos) << "stderr: " << run.err;
    }
  }
}

// Help that was asked for is a success: the usage text goes to stdout with exit 0, while the usage
// errors in the table send theirs to stderr with exit 2.
TEST(EngineCli, HelpGoesToStdout) {
  const CliRun run = RunCli({"derive", "--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("usage: vantrel-cli derive"), std::string::npos);
}

}  // namespace
