// vantrel-cli analyze, intersect and table: the reports for a table of
// functions, each part the same as the subcommand that finds it alone.
#include <cmath>
#include <numbers>

#include "tests/cli/cli_fixture.h"

namespace vantrel::testing {
namespace {

using Reports = CliTest;

// The x value of a result line "P_1(     -1.4142136|      0.0000000)...".
double XOf(const std::string& line) { return std::stod(line.substr(line.find('(') + 1)); }
// stod skips the blanks that pad the column and stops at the closing bracket, so a word such as
// "maximum" after the point does no harm.
double YOf(const std::string& line) { return std::stod(line.substr(line.find('|') + 1)); }

TEST_F(Reports, AnalyzeHoldsWhatEachSearchFindsAlone) {
  struct Case {
    std::string term;
    std::vector<double> roots, turning, saddle;  // expected x values, within 1e-6
    std::vector<std::string> kinds;              // of the turning points
  };
  const double r2 = std::sqrt(2.0), r23 = std::sqrt(2.0 / 3.0), pi = std::numbers::pi;
  const Case cases[] = {
      {"x*x*x-2*x", {-r2, 0, r2}, {-r23, r23}, {0}, {"maximum", "minimum"}},
      // Powers derive with the power rule, so f' and f'' exist left of 0 too.
      {"x^3-2*x", {-r2, 0, r2}, {-r23, r23}, {0}, {"maximum", "minimum"}},
      {"x*x-1", {-1, 1}, {0}, {}, {"minimum"}},
      {"-x*x+4", {-2, 2}, {0}, {}, {"maximum"}},
      {"tan(x)", {-pi, 0, pi}, {}, {-pi, 0, pi}, {}},
      {"sqrt(x)", {0}, {}, {}, {}},  // a zero at the edge of the domain is a root
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    const CliResult report = Run({"analyze", c.term});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    const struct {
      const char* command;
      const char* title;
      const std::vector<double>& expected;
    } parts[] = {
        {"roots", "roots", c.roots}, {"turning", "turning points", c.turning}, {"saddle", "saddle points", c.saddle}};
    for (const auto& part : parts) {
      SCOPED_TRACE(part.command);
      const std::vector<std::string> lines =
          Section(report.out, std::to_string(part.expected.size()) + " " + part.title);
      ASSERT_EQ(lines.size(), part.expected.size()) << report.out;
      // The same lines as the search alone prints (after its title).
      std::vector<std::string> alone = Lines(Run({part.command, c.term}).out);
      ASSERT_FALSE(alone.empty());
      alone.erase(alone.begin());
      for (std::size_t j = 0; j < lines.size(); ++j) {
        // The turning point list marks each point's kind as the report does.
        EXPECT_EQ(lines[j], alone[j]);
        EXPECT_NEAR(XOf(lines[j]), part.expected[j], 1e-6) << lines[j];
        if (std::string(part.command) == "turning") {
          const std::string kind = " " + c.kinds[j];
          EXPECT_EQ(lines[j].substr(lines[j].size() - kind.size()), kind);
        }
      }
    }
    // The integral as the integral subcommand prints it.
    // (the value, or why there is none, is the rest of the line)
    std::istringstream integral(Run({"integral", c.term}).out);
    std::string lower, upper, value;
    integral >> lower >> upper >> std::ws;
    std::getline(integral, value);
    EXPECT_NE(report.out.find("Integral from x = " + lower + " to x = " + upper + ": " + value + "\n"),
              std::string::npos)
        << report.out;
  }
}

TEST_F(Reports, FailedSamplesAreGroupedIntoIntervals) {
  // sqrt fails left of 0; 300 values from -6 to 6: the first valid sample
  // is the 151st, 6 / 299 right of 0.
  const CliResult sqrtReport = Run({"analyze", "sqrt(x)"});
  // An interval starts at its first failed sample and ends at the next valid one, which the round
  // bracket excludes.
  EXPECT_NE(
      sqrtReport.out.find("\n150 failed samples\nx in [-6.000000, 0.020067): Error 120 (pos. 6): Negative truncate\n"),
      std::string::npos)
      << sqrtReport.out;

  // Failures at both ends, and one reaching the last sample: a closed interval.
  const CliResult both = Run({"analyze", "--values", "13", "sqrt(1-x*x)"});
  // 13 values from -6 to 6 lie 1 apart. Those from -6 to -2 and from 2 to 6 fail, five on each
  // side, and -1, 0 and 1 are valid. The left interval ends open at -1; the right one has no valid
  // sample after it and closes at 6.
  EXPECT_NE(both.out.find("\n10 failed samples\nx in [-6.000000, -1.000000): Error 120 (pos. 6): Negative truncate\n"
                          "x in [2.000000, 6.000000]: Error 120 (pos. 6): Negative truncate\n"),
            std::string::npos)
      << both.out;

  // A sampled derivative adds its own intervals, named.
  const CliResult derivative = Run({"analyze", "--values", "13", "--derivatives", "1", "1/(x-2)"});
  // Only the sample at 2 fails, yet the interval runs to 3, the next valid sample.
  EXPECT_NE(derivative.out.find("x in [2.000000, 3.000000): Error 107 (pos. 4): Division by zero\n"), std::string::npos)
      << derivative.out;
  EXPECT_NE(derivative.out.find("f': x in [2.000000, 3.000000): "), std::string::npos) << derivative.out;
}

// For f(x) = 2 both derivatives are zero everywhere, so the report must say so in a sentence
// instead of listing samples as points. The integral is 2 times the width 12, which gives 24.
TEST_F(Reports, AConstantFunctionHasNoSeparatePoints) {
  const CliResult r = Run({"analyze", "2"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("\n0 roots\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nturning points: f'(x) = 0 at every sample of the x range\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nsaddle points: f''(x) = 0 at every sample of the x range\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Integral from x = -6.000000 to x = 6.000000: 24.000000\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n0 failed samples\n"), std::string::npos) << r.out;
}

TEST_F(Reports, AnalyzeInGerman) {
  const CliResult cubic = Run({"analyze", "--lang", "de", "x^3-2*x"});
  ASSERT_EQ(cubic.exitCode, 0) << cubic.err;
  // The texts with a bar check only the y value and the kind: at x = -sqrt(2/3) the cubic x^3-2x
  // is 1.0886621, and at the mirrored x it is the negative of that. Numbers keep the decimal point
  // in German.
  for (const char* text : {"\n3 Nullstellen\n", "\n2 Extrempunkte\n", "|      1.0886621) Maximum\n",
                           "|     -1.0886621) Minimum\n", "\n1 Wendepunkte\n", "\n0 Auswertungsfehler\n"})
    EXPECT_NE(cubic.out.find(text), std::string::npos) << text << "\n" << cubic.out;

  // The samples at -1 and 1 are exact roots and the one at 0 is the maximum, so even 13 values
  // find all three points.
  const CliResult r = Run({"analyze", "--lang", "de", "--values", "13", "sqrt(1-x*x)"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* text :
       {"x-Bereich von -6.000000 bis 6.000000, 13 Werte\n", "\n2 Nullstellen\n", "\n1 Extrempunkte\n", " Maximum\n",
        "\n0 Wendepunkte\n", "Integral von x = -6.000000 bis x = 6.000000: ", "\n10 Auswertungsfehler\n",
        "Fehler 120 (Zeichen 6): Negative Wurzel\n"})
    EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
}

// The x values solve f - g = 0 and the y values are those of the curves there. For x*x and x+2
// this is x^2-x-2 = 0, so x is -1 or 2 and y is 1 or 4. Parallel lines give a count of 0 and still
// exit with 0.
TEST_F(Reports, IntersectionsAreTheRootsOfTheDifference) {
  const double pi = std::numbers::pi;
  struct Case {
    std::vector<std::string> args;
    std::vector<double> xs, ys;
  } cases[] = {
      {{"sin(x)", "cos(x)"},
       {-7 * pi / 4, -3 * pi / 4, pi / 4, 5 * pi / 4},
       {std::sqrt(0.5), -std::sqrt(0.5), std::sqrt(0.5), -std::sqrt(0.5)}},
      {{"x*x", "x+2"}, {-1, 2}, {1, 4}},
      {{"x^2", "x+2"}, {-1, 2}, {1, 4}},
      {{"x+1", "x+2"}, {}, {}},
      {{"x*x", "0"}, {0}, {0}},  // touching, found as roots finds it
      {{"--x", "0", "10", "x", "10-x"}, {5}, {5}},
      {{"-x", "x"}, {0}, {0}},  // a term may start with a minus
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"intersect"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // A case may put options first, so the two terms are taken from the end of the arguments.
    SCOPED_TRACE(args[args.size() - 2] + " / " + args.back());
    const CliResult r = Run(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = Section(r.out, std::to_string(c.xs.size()) + " intersections");
    // Must stop on a wrong count, since the loop below uses the index of a line for xs and ys too.
    ASSERT_EQ(lines.size(), c.xs.size()) << r.out;
    for (std::size_t j = 0; j < lines.size(); ++j) {
      EXPECT_NEAR(XOf(lines[j]), c.xs[j], 1e-6) << lines[j];
      EXPECT_NEAR(YOf(lines[j]), c.ys[j], 1e-6) << lines[j];
    }
  }
  const CliResult german = Run({"intersect", "--lang", "de", "x*x", "x+2"});
  EXPECT_NE(german.out.find("\n2 Schnittpunkte\n"), std::string::npos) << german.out;
}

// When the difference is zero at every sample there are no separate points to list, so the run
// fails with 1, not with the 2 of a usage error. The pair x+1 and 1+x shows that values count, not
// the spelling of the terms.
TEST_F(Reports, IntersectRefusesAFunctionWithItself) {
  // The first element names its type, which lets the second be written as plain braces.
  for (const auto& [f, g] : {std::pair{"sin(x)", "sin(x)"}, {"x+1", "1+x"}}) {
    const CliResult r = Run({"intersect", f, g});
    EXPECT_EQ(r.exitCode, 1) << f;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("agree at every sample of the x range"), std::string::npos) << r.err;
  }
  // A mistake in the second term is reported at its own position.
  const CliResult bad = Run({"intersect", "x", "sin(x"});
  // "sin(x" has five characters, so position 6 is just behind its end, counted from the start of
  // the second term alone.
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.err.find("Error 106 (pos. 6)"), std::string::npos) << bad.err;
}

TEST_F(Reports, TablesNameFailedSamples) {
  const CliResult r = Run({"table", "--step", "0.5", "--function", "sqrt(1-x^2)"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  // Two heading lines, 25 samples from -6 to 6 in steps of 0.5, and three closing lines. A sample
  // at x therefore stands at index 2 + (x + 6) / 0.5, for example 12 for x = -1.
  ASSERT_EQ(lines.size(), 2u + 25u + 3u) << r.out;
  EXPECT_EQ(lines[0], "f(x) = sqrt(1-x^2)");
  EXPECT_EQ(lines[1], "              x            f(x)");
  EXPECT_EQ(lines[2], "     -6.0000000       Error 120");
  EXPECT_EQ(lines[12], "     -1.0000000       0.0000000");
  EXPECT_EQ(lines[13], "     -0.5000000       0.8660254");
  EXPECT_EQ(lines[14], "      0.0000000       1.0000000");
  EXPECT_EQ(lines[16], "      1.0000000       0.0000000");
  EXPECT_EQ(lines[17], "      1.5000000       Error 120");
  // Only -1, -0.5, 0, 0.5 and 1 are valid, which leaves 20 of the 25.
  EXPECT_EQ(lines[28], "20 failed samples");
  EXPECT_EQ(lines[29], "Error 120 (pos. 6): Negative truncate");

  const CliResult german = Run({"table", "--lang", "de", "--step", "0.5", "--function", "sqrt(1-x^2)"});
  // "Fehler" is one letter longer than "Error" and has one blank less before it, so the column
  // keeps its width.
  EXPECT_NE(german.out.find("     -6.0000000      Fehler 120\n"), std::string::npos) << german.out;
  EXPECT_NE(german.out.find("\n20 Auswertungsfehler\nFehler 120 (Zeichen 6): Negative Wurzel\n"), std::string::npos);

  // A parameter curve: the point at t = 2 fails as a whole.
  const CliResult param = Run({"table", "--values", "10", "--param-t", "0", "4", "--param", "t", "1/(t-2)"});
  EXPECT_NE(param.out.find("      2.0000000       2.0000000       Error 107\n"), std::string::npos) << param.out;

  // The derivatives asked for are columns of their own.
  const CliResult derivatives = Run({"table", "--values", "10", "--derivatives", "3", "--function", "x*x"});
  EXPECT_EQ(Lines(derivatives.out)[1], "              x            f(x)           f'(x)          f''(x)");
  // At x = -6 the row holds x*x = 36, 2x = -12 and the constant 2.
  EXPECT_EQ(Lines(derivatives.out)[2], "     -6.0000000      36.0000000     -12.0000000       2.0000000");

  // A range that is no whole number of steps ends at the last step inside it.
  const CliResult partial = Run({"table", "--x", "0", "1", "--step", "0.09", "--function", "x"});
  // Eleven steps of 0.09 reach 0.99 and a twelfth would pass 1. The 12 samples fill the indexes 2
  // to 13, and the empty line after them proves that no row for x = 1 was added.
  EXPECT_EQ(Lines(partial.out)[13], "      0.9900000       0.9900000") << partial.out;
  EXPECT_EQ(Lines(partial.out)[14], "");
}

// Every cell fits its 15 characters at any scale, and the rows of a tiny
// range read apart.
TEST_F(Reports, TableCellsAreReadableAtEveryScale) {
  struct Case {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{"table", "--values", "10", "--x", "0", "800", "--function", "exp(x)"}, "    711.1111111             inf"},
      {{"table", "--values", "10", "--x", "0", "800", "--function", "exp(x)"}, "     88.8888889 4.017482068e+38"},
      {{"table", "--values", "11", "--x", "0", "1e-9", "--function", "x"}, "   0.0000000003 3.000000000e-10"},
      {{"table", "--values", "10", "--x", "1", "1.000000001", "--function", "-x"}, "   1.0000000010      -1.0000000"},
      {{"table", "--values", "10", "--x", "-1e300", "1e300", "--function", "x"}, "1.00000000e+300 1.00000000e+300"},
      {{"table", "--values", "10", "--x", "-1e-300", "0", "--function", "x"}, "-1.0000000e-300 -1.0000000e-300"},
  };
  for (const Case& c : cases) {
    const CliResult r = Run(c.args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(c.line + "\n"), std::string::npos) << r.out;
    const std::vector<std::string> lines = Lines(r.out);
    for (std::size_t i = 1; i < lines.size() && !lines[i].empty(); ++i)
      EXPECT_EQ(lines[i].size(), 15u * 2 + 1) << lines[i];
  }
}

}  // namespace
}  // namespace vantrel::testing
