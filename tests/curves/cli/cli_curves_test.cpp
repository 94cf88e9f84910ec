// vantrel-cli roots, turning, saddle, integral, errors and export: the output
// of the program for the documented cases, and the exit codes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"

namespace {

using Result = vantrel::testing::CliResult;
using vantrel::testing::RunCli;

// One run of the program with what the table test compares: the exit status and the whole of
// stdout. Stderr is only printed to explain a mismatch.
struct Case {
  std::vector<std::string> args;
  int exitCode;
  std::string out;  // exact stdout
};

// Status 1 goes with an integral that does not exist, although stdout still carries its line with
// the reason. Finding no roots, or listing samples that failed, is a complete answer and ends with
// 0.
TEST(CliCurves, AnswersAsTheProgramShowsIt) {
  // Without --x the interval is -6 to 6. The values are known ones: x over 0 to 10 gives 10 * 10 /
  // 2 = 50, and sqrt(1-x^2) over -1 to 1 is half the unit disc, pi/2 = 1.570796. In the --param
  // row the step is 4 / 10 = 0.4, so the fifth step lands on t = 2 and y divides by zero there.
  const Case cases[] = {
      {{"roots", "--x", "0", "10", "x"}, 0, "1 roots\nP_1(      0.0000000|      0.0000000)\n"},
      {{"roots", "1/(x-1)"}, 0, "0 roots\n"},
      {{"integral", "--x", "0", "10", "x"}, 0, "0.000000 10.000000 50.000000\n"},
      {{"integral", "--x", "0", "3.14159265358979", "sin(x)"}, 0, "0.000000 3.141593 2.000000\n"},
      {{"integral", "--x", "-1", "1", "sqrt(1-x^2)"}, 0, "-1.000000 1.000000 1.570796\n"},
      {{"integral", "1/(x-1)"}, 1, "-6.000000 6.000000 does not exist: pole at 1.0000000\n"},
      {{"integral", "--lang", "de", "1/(x-1)"}, 1, "-6.000000 6.000000 existiert nicht: Polstelle bei 1.0000000\n"},
      {{"integral", "--x", "-1", "1", "ln(x)"},
       1,
       "-1.000000 1.000000 does not exist: f is not defined on -1.0000000 \u2026 0.0000000\n"},
      {{"integral", "--lang", "de", "--x", "-1", "1", "sqrt(x)"},
       1,
       "-1.000000 1.000000 existiert nicht: f ist auf -1.0000000 \u2026 0.0000000 nicht definiert\n"},
      {{"errors", "--param-t", "0", "4", "--values", "10", "--param", "t", "1/(t-2)"},
       0,
       "1 errors\nNo. 1: y(t = 2.000000)\n  Error 107 (pos. 4): Division by zero\n"},
      {{"errors", "--function", "x"}, 0, "0 errors\n\n ** f(x) = x **\n\n"},
      {{"errors", "--lang", "de", "--values", "10", "--phi", "-1", "1", "--polar", "sqrt(phi)"},
       0,
       // The sixth phi is -1 + 5 * 0.2 as a running sum, a hair below 0.
       "6 Fehler\nNo. 1: f(phi = -1.000000)\n  Fehler 120 (Zeichen 6): Negative Wurzel\n"
       "No. 2: f(phi = -0.800000)\n  Fehler 120 (Zeichen 6): Negative Wurzel\n"
       "No. 3: f(phi = -0.600000)\n  Fehler 120 (Zeichen 6): Negative Wurzel\n"
       "No. 4: f(phi = -0.400000)\n  Fehler 120 (Zeichen 6): Negative Wurzel\n"
       "No. 5: f(phi = -0.200000)\n  Fehler 120 (Zeichen 6): Negative Wurzel\n"
       "No. 6: f(phi = 0.000000)\n  Fehler 120 (Zeichen 6): Negative Wurzel\n"},
  };
  for (const Case& c : cases) {
    const Result r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0] << " " << c.args.back() << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[0] << " " << c.args.back();
  }
}

// Follows one outcome through the ways it is told: stderr in both languages, the JSON status
// object, and the report of analyze. The variable r is reused, so each check refers to the latest
// run above it.
TEST(CliCurves, AnIntegralThatDoesNotExistIsReported) {
  // The reason on stderr as well, in the run's language, and exit status 1.
  Result r = RunCli({"integral", "--x", "-1", "1", "1/x"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Integral from x = -1.000000 to x = 1.000000: does not exist: pole at 0.0000000\n");
  r = RunCli({"integral", "--lang", "de", "tan(x)"});
  // tan(x) has four poles between -6 and 6; the one named is the leftmost, -3 * pi / 2 =
  // -4.7123890.
  EXPECT_EQ(r.err, "Integral von x = -6.000000 bis x = 6.000000: existiert nicht: Polstelle bei -4.7123890\n");
  // JSON: no number, the reason instead.
  r = RunCli({"integral", "--json", "--x", "-1", "1", "sqrt(x)"});
  EXPECT_EQ(r.exitCode, 1);
  const auto document = nlohmann::json::parse(r.out);
  EXPECT_TRUE(document["integral"].is_null());
  // The whole object is compared, so an added or missing key fails too. The undefined stretch ends
  // at -5e-324, the last double below 0, because sqrt(0) is defined; the message rounds that to
  // 0.0000000.
  EXPECT_EQ(document["integral_status"],
            nlohmann::json::parse(R"({"exists": false, "reason": "undefined", "from": -1.0, "to": -5e-324, "code": 120,
                                     "message": "does not exist: f is not defined on -1.0000000 \u2026 0.0000000"})"));
  r = RunCli({"integral", "--json", "1/(x-1)"});
  EXPECT_EQ(nlohmann::json::parse(r.out)["integral_status"]["reason"], "pole");
  // Checked closer than the seven decimals of the text could show.
  EXPECT_NEAR(nlohmann::json::parse(r.out)["integral_status"]["at"].get<double>(), 1.0, 1e-9);
  // A value: its error bound and whether the six decimals hold.
  r = RunCli({"integral", "--json", "--x", "0", "3.14159265358979", "sin(x)"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const auto sine = nlohmann::json::parse(r.out);
  // The upper limit is pi cut after 14 decimals. The sine is almost 0 there, so the missing piece
  // changes the integral by far less than the tolerance.
  EXPECT_NEAR(sine["integral"].get<double>(), 2.0, 1e-12);
  EXPECT_TRUE(sine["integral_status"]["exists"].get<bool>());
  EXPECT_TRUE(sine["integral_status"]["digits_certain"].get<bool>());
  // 5e-7 is half a unit of the sixth decimal, the last one the text output prints.
  EXPECT_LT(sine["integral_status"]["error_bound"].get<double>(), 5e-7);
  // analyze says the same and still ends with status 0: the report is complete.
  r = RunCli({"analyze", "1/(x-1)"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("Integral from x = -6.000000 to x = 6.000000: does not exist: pole at 1.0000000\n"),
            std::string::npos)
      << r.out;
  r = RunCli({"analyze", "--json", "tan(x)"});
  EXPECT_TRUE(nlohmann::json::parse(r.out)["integral"].is_null());
  EXPECT_EQ(nlohmann::json::parse(r.out)["integral_status"]["reason"], "pole");
}

TEST(CliCurves, PointSearchesFindTheKnownPoints) {
  // The length of xs also fixes how many point lines must follow the title, no fewer and no more.
  struct Search {
    std::vector<std::string> args;
    std::string title;
    std::vector<std::string> xs;  // the X field of each line
  };
  // The zeros of sin(x) at -2 * pi and 2 * pi lie outside -6 to 6, which leaves three. tan(x) has
  // the same three; its sign changes at the poles must not count as roots. sqr(x) touches 0
  // without changing sign and must still be found.
  const Search cases[] = {
      {{"roots", "sin(x)"}, "3 roots", {"     -3.1415927", "", "      3.1415927"}},
      {{"roots", "sqr(x)"}, "1 roots", {""}},
      {{"roots", "tan(x)"}, "3 roots", {"     -3.1415927", "", "      3.1415927"}},
      {{"turning", "sqr(x)"}, "1 turning points", {""}},
      {{"saddle", "x*x*x"}, "1 seddle points", {""}},
  };
  for (const Search& c : cases) {
    const Result r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, c.title);
    for (std::size_t j = 0; j < c.xs.size(); ++j) {
      ASSERT_TRUE(std::getline(lines, line)) << c.title;
      // Points are numbered from 1. "P_1(" takes four characters, so the X field is the 15
      // characters after them; this offset holds for up to nine points.
      EXPECT_EQ(line.rfind("P_" + std::to_string(j + 1) + "(", 0), 0u) << line;
      // An empty expectation stands for a point at 0 within the tolerance.
      const std::string x = line.substr(4, 15);
      if (c.xs[j].empty()) {
        // One unit in the last decimal is allowed either way. A zero printed with a minus sign is
        // not among the accepted texts.
        EXPECT_TRUE(x == "      0.0000000" || x == "      0.0000001" || x == "     -0.0000001") << line;
      } else {
        EXPECT_EQ(x, c.xs[j]) << line;
      }
    }
    EXPECT_FALSE(std::getline(lines, line)) << line;
  }
}

TEST(CliCurves, ExportOfSineMatchesTheDesignLineByLine) {
  const Result r = RunCli({"export", "--function", "sin(x)"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits at CRLF. A line without it must stop the test: npos + 2 wraps round to 1, and the loop
  // would start over without end.
  while (start < r.out.size()) {
    const std::size_t end = r.out.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(r.out.substr(start, end - start));
    start = end + 2;
  }
  // 14 lines of header and 300 samples. It is an ASSERT because the ranges below reach into the
  // first 15 lines.
  ASSERT_EQ(lines.size(), 314u);
  const std::vector<std::string> expected{"--", "CREATOR: Vantrel v2.1 Beta 3"};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2), expected);
  const std::vector<std::string> tail{"TYPE: 2DCURVE",
                                      "// f: x |---> f(x)",
                                      "// f(x) = sin(x)",
                                      "TERM: sin(x)",
                                      "XRANGE: -6.00000;6.00000",
                                      "YRANGE: -4.50000;4.50000",
                                      "VALUECOUNT: 300",
                                      "SEPARATOR: ;",
                                      "--",
                                      "// x;f(x)",
                                      "-6.00000;0.27942"};
  // The lines with index 2 and 3 are compared by neither check.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 15), tail);

  // The chosen separator must show in its header line, in the column names and in the data. The
  // first row holds sin(-6) = 0.27942 and cos(-6) = 0.96017.
  const Result tab = RunCli({"export", "--separator", "tab", "--derivatives", "1", "--function", "sin(x)"});
  EXPECT_NE(tab.out.find("SEPARATOR: \t\r\n--\r\n// x\tf(x)\tf'(x)\r\n-6.00000\t0.27942\t0.96017\r\n"),
            std::string::npos);
}

TEST(CliCurves, ExportToAFileReplacesIt) {
  const std::string file =
      (std::filesystem::temp_directory_path() / ("vantrel-cli-out-" + std::to_string(::getpid()))).string();
  // The unnamed stream closes at the end of the statement, so the old text is on disk before the
  // program runs.
  std::ofstream(file) << "old contents that are longer than nothing\n";
  const Result r = RunCli({"export", "--values", "10", "--polar", "1", "-o", file});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "");
  // Binary mode keeps the CRLF line ends as they were written.
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  // Had the program appended, the file would still begin with the old text.
  EXPECT_EQ(s.str().rfind("--\r\nCREATOR: ", 0), 0u);
  // With r = 1 and phi = 0 the point is x = cos(0) = 1, y = sin(0) = 0.
  EXPECT_NE(s.str().find("// phi;r(phi);x;y\r\n0.00000;1.00000;1.00000;0.00000\r\n"), std::string::npos);
  std::filesystem::remove(file);
}

TEST(CliCurves, EverySubcommandOnACurveOffersTheFourKinds) {
  for (const char* command : {"export", "errors", "table", "plot", "print"}) {
    const Result help = RunCli({command, "--help"});
    EXPECT_EQ(help.exitCode, 0) << command;
    EXPECT_NE(help.out.find("--function TERM | --family TERM | --param XTERM YTERM | --polar TERM"), std::string::npos)
        << command << "\n"
        << help.out;
  }
  // A parameter curve takes its two terms; the usage says what is missing.
  const Result oneTerm = RunCli({"errors", "--param", "t"});
  EXPECT_EQ(oneTerm.exitCode, 2);
  EXPECT_NE(oneTerm.err.find("usage: vantrel-cli errors"), std::string::npos) << oneTerm.err;
}

// Status 1 is for a well-formed command whose term or data cannot be processed, status 2 for a
// wrong command line, which is answered with the usage of that subcommand.
TEST(CliCurves, ReportedErrorsAndUsage) {
  const Result bad = RunCli({"roots", "sin(x"});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.out, "");
  // "sin(x" has five characters, so position 6 is just past its end, where the bracket is missing.
  EXPECT_EQ(bad.err, "Parsing error: Invalid function term\nError 106 (pos. 6): \")\" expected\n");

  const Result param = RunCli({"export", "--param", "t", "x"});
  EXPECT_EQ(param.exitCode, 1);
  EXPECT_NE(param.err.find("Variable not found: \"x\""), std::string::npos);

  const Result derive = RunCli({"turning", "int(x)"});
  EXPECT_EQ(derive.exitCode, 1);
  EXPECT_EQ(derive.out, "");
  EXPECT_NE(derive.err.find("The 1. derivation could not be created."), std::string::npos);

  // A billion members do not fit: refused before sampling, said once.
  const Result family = RunCli({"errors", "--values", "10", "--family", "x+t", "--t", "0", "1", "1e-9"});
  EXPECT_EQ(family.exitCode, 1);
  EXPECT_EQ(family.err, "Calculate function\nThere is not enough memory left to safe data.\n");

  // In order: no term, one term too many, an unknown option, a term without its curve kind, two
  // kinds at once, -o without a file name, and an option that export and errors take but integral
  // does not.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"roots"},
                                             {"roots", "a", "b"},
                                             {"roots", "--bogus", "x"},
                                             {"errors", "x"},
                                             {"errors", "--function", "x", "--polar", "y"},
                                             {"export", "--function", "x", "-o"},
                                             {"integral", "--values", "5", "x"}}) {
    const Result r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2) << args[0] << " " << args.back();
    EXPECT_NE(r.err.find("usage: vantrel-cli " + args[0]), std::string::npos) << r.err;
  }
}

}  // namespace
