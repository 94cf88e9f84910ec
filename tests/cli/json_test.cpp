// vantrel-cli --json: every subcommand that offers it writes one document
// that parses and holds the numbers of its text output; errors go to stderr
// as JSON.
#include <cmath>
#include <nlohmann/json.hpp>

#include "common/number_format.h"
#include "tests/cli/cli_fixture.h"

namespace vantrel::testing {
namespace {

using Json = nlohmann::json;

Json J(const char* text) { return Json::parse(text); }
using JsonOutput = CliTest;

// The result line of a point; without y where f(x) could not be evaluated
// (null in JSON; the line shows what the evaluation left).
std::string Point(std::size_t j, const Json& p) {
  // The x cell has 7 decimals, right-aligned in 15 characters: -1.4142136 takes 10 of them and
  // gets 5 spaces in front.
  const std::string head = "P_" + std::to_string(j + 1) + "(" + FormatFixed(p["x"].get<double>(), 7, 15) + "|";
  // Without y the result stops after the bar, so callers that allow a null y compare just this
  // prefix of the line.
  return p["y"].is_null() ? head : head + FormatFixed(p["y"].get<double>(), 7, 15) + ")";
}

// Runs the subcommand with and without --json; returns the parsed document
// and the text output.
std::pair<Json, std::string> Both(const CliTest& test, std::vector<std::string> args) {
  // The text run has to come before the insertion, which changes args, a copy of the caller's
  // list.
  const CliResult text = test.Run(args);
  // The option goes right behind the subcommand, so args must not be empty: roots sin(x) becomes
  // roots --json sin(x).
  args.insert(args.begin() + 1, "--json");
  const CliResult json = test.Run(args);
  // The exit codes are compared with each other, not with 0. Together with the empty stderr this
  // still rules out a run that reports its errors there as JSON.
  EXPECT_EQ(json.exitCode, text.exitCode) << json.err;
  EXPECT_EQ(json.err, "");
  return {Json::parse(json.out), text.out};
}

TEST_F(JsonOutput, PointSearchesHoldTheListedPoints) {
  for (const char* command : {"roots", "turning", "saddle"}) {
    for (const char* term : {"sin(x)", "x*x*x-2*x", "1/(x-1)"}) {
      SCOPED_TRACE(std::string(command) + " " + term);
      const auto [document, text] = Both(*this, {command, term});
      EXPECT_EQ(document["command"], command);
      EXPECT_EQ(document["term"], term);
      // No range or sample count is passed, so these two checks pin the defaults.
      EXPECT_EQ(document["x_range"], Json::parse("[-6.0, 6.0]"));
      EXPECT_EQ(document["values"], 300);
      const std::vector<std::string> lines = Lines(text);
      // The text is one title line and then one line per point, hence the + 1. The assertion also
      // keeps lines[j + 1] below inside the vector.
      ASSERT_EQ(lines.size(), document["points"].size() + 1);
      for (std::size_t j = 0; j < document["points"].size(); ++j) {
        const std::string point = Point(j, document["points"][j]);
        // Only the prefix is compared, because a line can go on after the point, as a turning
        // point's does with its kind.
        EXPECT_EQ(lines[j + 1].substr(0, point.size()), point);
      }
    }
  }
}

// The table of a curve of each kind: the labels of its terms, its columns,
// the range --step divides (the last sample on the maximum only for the
// curves over x) and the ranges the JSON head names.
TEST_F(JsonOutput, TablesOfEveryKindShowTheirTermsColumnsAndRanges) {
  // With --step 0.1 over a range of length 1, a curve over x has samples at 0, 0.1 up to 1, which
  // makes 11 rows. The parameter and polar curves stop at 0.9 and have 10.
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> head;  // the term lines and the column line
    std::size_t rows;
    const char* rangeKey;  // besides "x_range"; null for none
    const char* range;
  } cases[] = {
      {{"--x", "0", "1", "--function", "x"}, {"f(x) = x", "              x            f(x)"}, 11, nullptr, nullptr},
      {{"--x", "0", "1", "--t", "1", "2", "1", "--family", "x*t"},
       {"f(x,t) = x*t", "              x    f_1(x,t = 1)    f_2(x,t = 2)"},
       11,
       "t_range",
       "{\"min\": 1.0, \"max\": 2.0, \"step\": 1.0}"},
      {{"--param-t", "0", "1", "--param", "t", "2*t"},
       {"x(t) = t", "y(t) = 2*t", "              t            x(t)            y(t)"},
       10,
       "t_range",
       "[0.0, 1.0]"},
      {{"--phi", "0", "1", "--polar", "1"},
       {"r(phi) = 1", "            phi               x               y"},
       10,
       "phi_range",
       "[0.0, 1.0]"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"table", "--step", "0.1"};
    // The case's own options are appended, so that table stays the first argument, where Both
    // expects the subcommand.
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto [table, text] = Both(*this, args);
    const std::vector<std::string> lines = Lines(text);
    // One line more than head and rows must exist, since the blank line behind the rows is read by
    // index. For the family that is 2 + 11, so lines[13] has to be there.
    ASSERT_GT(lines.size(), c.head.size() + c.rows) << text;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.head.size()), c.head) << text;
    // The blank line ends the rows. Finding it exactly here shows that the text has as many rows
    // as the document.
    EXPECT_EQ(lines[c.head.size() + c.rows], "") << text;
    EXPECT_EQ(table["rows"].size(), c.rows) << text;
    EXPECT_EQ(table["values"], c.rows) << text;
    for (const char* key : {"t_range", "phi_range"}) {
      // Both keys are tested for each curve, so a range that belongs to another kind is noticed
      // too. The null test must come first, because a std::string can't be compared with a null
      // pointer.
      EXPECT_EQ(table.contains(key), c.rangeKey != nullptr && std::string(key) == c.rangeKey) << key << " " << text;
    }
    if (c.rangeKey != nullptr) {
      EXPECT_EQ(table[c.rangeKey], J(c.range)) << text;
    }
  }
}

TEST_F(JsonOutput, EvalAndIntegralHoldFullPrecision) {
  const auto [eval, evalText] = Both(*this, {"eval", "--set", "x=2", "--set", "y=0.1", "sqrt(x)+y"});
  // 17 significant digits are enough to read back the same double, so the comparison can be exact.
  EXPECT_EQ(eval["value"].get<double>(), std::stod(evalText));  // the text prints 17 digits
  EXPECT_EQ(eval["value"].get<double>(), std::sqrt(2.0) + 0.1);
  EXPECT_EQ(eval["variables"], J("{\"x\": 2.0, \"y\": 0.1}"));
  EXPECT_EQ(eval["order"], 0);

  const auto [integral, integralText] = Both(*this, {"integral", "--x", "0", "10", "x"});
  // The whole text output is rebuilt from the document: lower limit, upper limit and value with 6
  // decimals each, here 0.000000 10.000000 50.000000.
  EXPECT_EQ(integralText, FormatFixed(integral["x_range"][0].get<double>(), 6) + " " +
                              FormatFixed(integral["x_range"][1].get<double>(), 6) + " " +
                              FormatFixed(integral["integral"].get<double>(), 6) + "\n");
  // The text shows just 6 decimals. This holds the document's own number to the exact area, 10 *
  // 10 / 2, much more closely.
  EXPECT_NEAR(integral["integral"].get<double>(), 50.0, 1e-9);
}

TEST_F(JsonOutput, ErrorsListEveryFailedSample) {
  const auto [document, text] =
      Both(*this, {"errors", "--derivatives", "1", "--values", "13", "--function", "sqrt(x)"});
  EXPECT_EQ(document["curve"], J("{\"kind\": \"function\", \"terms\": [\"sqrt(x)\"]}"));
  const std::vector<std::string> lines = Lines(text);
  std::vector<std::string> numbered;
  // An error takes two lines in the text, the numbered one and an indented message. Only the
  // numbered ones are collected, to be matched by index with the document's array.
  for (const std::string& line : lines)
    if (line.rfind("No. ", 0) == 0) numbered.push_back(line);
  ASSERT_EQ(numbered.size(), document["errors"].size());
  EXPECT_EQ(lines[0], std::to_string(numbered.size()) + " errors");
  for (std::size_t j = 0; j < numbered.size(); ++j) {
    const Json& e = document["errors"][j];
    EXPECT_EQ(numbered[j], "No. " + std::to_string(j + 1) + ": " + e["function"].get<std::string>() +
                               "(x = " + FormatFixed(e["x"].get<double>(), 6) + ")");
    // Searching for both lines as one string proves that the message stands directly under its own
    // number.
    EXPECT_NE(text.find(numbered[j] + "\n  " + e["message"].get<std::string>() + "\n"), std::string::npos);
  }
  EXPECT_EQ(document["errors"][0]["code"], 120);

  // A family names the member's t, a parameter curve the term that failed.
  const auto [family, familyText] =
      Both(*this, {"errors", "--values", "10", "--family", "1/(x-t)", "--t", "0", "1", "1"});
  for (const Json& e : family["errors"]) EXPECT_EQ(e["x"], e["t"]);
  // A parameter curve leaves out the end of its range, so 10 values over 0 to 4 lie 0.4 apart and
  // the sixth is t = 2, where 1/(t-2) fails. With the end included the spacing would be 4/9 and no
  // sample would hit 2.
  const auto [param, paramText] =
      Both(*this, {"errors", "--values", "10", "--param-t", "0", "4", "--param", "t", "1/(t-2)"});
  ASSERT_EQ(param["errors"].size(), 1u);
  EXPECT_EQ(param["errors"][0]["function"], "y");
  EXPECT_EQ(param["errors"][0]["t"], 2.0);
  EXPECT_EQ(param["t_range"], Json::parse("[0.0, 4.0]"));
}

TEST_F(JsonOutput, AnalyzeHoldsTheReport) {
  for (const char* term : {"x*x*x-2*x", "sqrt(1-x*x)", "2"}) {
    SCOPED_TRACE(term);
    const auto [document, text] = Both(*this, {"analyze", "--values", "13", term});
    const struct {
      const char* key;
      const char* title;
    } parts[] = {{"roots", "roots"}, {"turning_points", "turning points"}, {"saddle_points", "saddle points"}};
    for (const auto& part : parts) {
      const Json& points = document[part.key];
      // The count is part of the title, so a wrong count finds no section and the size check
      // fails. For the constant 2 the text has a sentence instead of a counted title. Section then
      // returns nothing, which agrees with the empty array.
      const std::vector<std::string> lines = Section(text, std::to_string(points.size()) + " " + part.title);
      ASSERT_EQ(lines.size(), points.size()) << part.key;
      for (std::size_t j = 0; j < points.size(); ++j)
        EXPECT_EQ(lines[j].substr(0, Point(j, points[j]).size()), Point(j, points[j]));
    }
    for (std::size_t j = 0; j < document["turning_points"].size(); ++j) {
      const std::string kind = document["turning_points"][j]["kind"];
      // The title is given without its count here and matches whatever number precedes it. Point
      // ends before the kind, so the loop above doesn't cover it. The sizes asserted there make
      // the index j valid.
      EXPECT_NE(Section(text, " turning points")[j].find(kind), std::string::npos);
    }
    // sqrt(1-x*x) is not defined on most of the default range.
    const std::string integral = document["integral"].is_null()
                                     ? document["integral_status"]["message"].get<std::string>()
                                     : FormatFixed(document["integral"].get<double>(), 6);
    EXPECT_NE(text.find(": " + integral + "\n"), std::string::npos) << integral;
    // A group of failed samples runs up to the first valid sample, which is excluded, or up to the
    // last sample of the range, which is included. sqrt(1-x*x) with 13 values gives both: [-6, -1)
    // and [2, 6].
    for (const Json& f : document["failures"]) {
      const std::string line = "x in [" + FormatFixed(f["from"].get<double>(), 6) + ", " +
                               FormatFixed(f["to"].get<double>(), 6) + (f["to_included"].get<bool>() ? "]" : ")") +
                               ": " + f["message"].get<std::string>() + "\n";
      EXPECT_NE(text.find(line), std::string::npos) << line;
    }
  }
  const auto [constant, constantText] = Both(*this, {"analyze", "2"});
  // Both derivatives of a constant vanish at every sample. The document names them here instead of
  // listing each sample as a point.
  EXPECT_EQ(constant["zero_everywhere"], J("[\"f'\", \"f''\"]"));
  EXPECT_TRUE(constant["turning_points"].empty());
}

TEST_F(JsonOutput, IntersectAndTableHoldTheirRows) {
  const auto [meet, meetText] = Both(*this, {"intersect", "sin(x)", "cos(x)"});
  EXPECT_EQ(meet["terms"], J("[\"sin(x)\", \"cos(x)\"]"));
  // The curves meet at pi/4 plus multiples of pi. Between -6 and 6 these are about -5.498, -2.356,
  // 0.785 and 3.927.
  const std::vector<std::string> lines = Section(meetText, "4 intersections");
  ASSERT_EQ(meet["points"].size(), 4u);
  for (std::size_t j = 0; j < 4; ++j) {
    EXPECT_EQ(Point(j, meet["points"][j]), lines[j]);
    // Point ends in a bar when y is null, so the closing bracket shows that y was evaluated and
    // that nothing follows it.
    EXPECT_EQ(lines[j].back(), ')');
    // The x of an intersection is found numerically, so the two values there agree only within a
    // tolerance.
    EXPECT_NEAR(meet["points"][j]["y"].get<double>(), meet["points"][j]["g"].get<double>(), 1e-6);
  }

  const auto [table, tableText] = Both(*this, {"table", "--step", "0.5", "--function", "sqrt(1-x^2)"});
  EXPECT_EQ(table["columns"], J("[\"x\", \"f(x)\"]"));
  const std::vector<std::string> rows = Lines(tableText);
  // From -6 to 6 in steps of 0.5 there are 24 steps and therefore 25 rows.
  ASSERT_EQ(table["rows"].size(), 25u);
  std::size_t failed = 0;
  for (std::size_t i = 0; i < 25; ++i) {
    const Json& row = table["rows"][i];
    std::string x = FormatFixed(row[0].get<double>(), 7);
    // The text starts with the term line and the column line, hence i + 2. A cell is 15 characters
    // wide, and the second one starts at 16, behind a separating space.
    EXPECT_EQ(rows[i + 2].substr(0, 15), std::string(15 - x.size(), ' ') + x);
    if (row[1].is_null()) {
      EXPECT_EQ(rows[i + 2].substr(16), "      Error 120");
      ++failed;
    } else {
      const std::string y = FormatFixed(row[1].get<double>(), 7);
      EXPECT_EQ(rows[i + 2].substr(16), std::string(15 - y.size(), ' ') + y);
    }
  }
  // Only -1, -0.5, 0, 0.5 and 1 lie in the domain, which leaves 20 of the 25 rows.
  EXPECT_EQ(failed, 20u);
  ASSERT_EQ(table["failures"].size(), 20u);
  // The row counts from 0 within the rows array, so row 0 is x = -6. The run of blanks lies
  // between JSON tokens and has no effect on parsing.
  EXPECT_EQ(table["failures"][0], J("{\"row\": 0, \"column\": \"f(x)\", \"code\": 120,                                 "
                                    "                  \"message\": \"Error 120 (pos. 6): Negative truncate\"}"));
}

// errors and table write their documents piece by piece; what comes out is
// the document the test builds whole, in the same layout a whole document
// is printed in, also with empty arrays.
TEST_F(JsonOutput, StreamedErrorsAndTableAreTheWholeDocument) {
  using Ordered = nlohmann::ordered_json;
  struct Case {
    std::string term;
    // The expected values are computed here independently of the program. In the first term x - t
    // is never 0, since the samples end in .5 and t is whole, so the root is the only thing that
    // can fail.
    double (*f)(double x, double t);  // NaN where the sample fails
  } cases[] = {
      {"1/(x-t)+sqrt(x+t)", [](double x, double t) { return x + t < 0 ? NAN : 1 / (x - t) + std::sqrt(x + t); }},
      {"x+t", [](double x, double t) { return x + t; }},
  };
  const double ts[] = {0.0, 1.0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    // Ten values over -4.5 to 4.5 lie exactly 1 apart, so -4.5 + k below gives the samples without
    // rounding.
    const std::vector<std::string> curve{"--values", "10", "--x", "-4.5",     "4.5", "--t",
                                         "0",        "1",  "1",   "--family", c.term};
    // The ordered type keeps members in the order of insertion, which the comparison of the
    // printed text depends on. In these braces a list made up of pairs that start with a string
    // becomes an object, any other list an array.
    Ordered head{{"curve", {{"kind", "family"}, {"terms", {c.term}}}},
                 {"x_range", {-4.5, 4.5}},
                 {"t_range", {{"min", 0.0}, {"max", 1.0}, {"step", 1.0}}},
                 {"values", 10}};
    // Explicit arrays are needed because a default-constructed value is null and would print as
    // null, not as [], when nothing fails.
    Ordered errors = Ordered::array(), rows = Ordered::array(), failures = Ordered::array();
    int number = 0;
    // Errors are listed curve by curve and numbered on across the curves: x + 0 is negative at 5
    // samples and x + 1 at 4, which makes 9. The table's failures below go row by row instead, so
    // the two loops are nested the other way round.
    for (int m = 0; m < 2; ++m)
      for (int k = 0; k < 10; ++k)
        if (std::isnan(c.f(-4.5 + k, ts[m])))
          errors.push_back({{"number", ++number},
                            {"function", "f_" + std::to_string(m + 1)},
                            {"t", ts[m]},
                            {"x", -4.5 + k},
                            {"code", 120},
                            {"message", "Error 120 (pos. 14): Negative truncate"}});
    for (int k = 0; k < 10; ++k) {
      // Braces around a single number make an array of one element, to which the y values can then
      // be pushed.
      Ordered row{-4.5 + k};
      for (int m = 0; m < 2; ++m) {
        const double y = c.f(-4.5 + k, ts[m]);
        // JSON has no NaN, so a failed cell is an explicit null. A NaN kept as a number would not
        // compare equal to the parsed null.
        row.push_back(std::isnan(y) ? Ordered(nullptr) : Ordered(y));
        if (std::isnan(y))
          failures.push_back({{"row", k},
                              {"column", "f_" + std::to_string(m + 1) + "(x,t = " + (m == 0 ? "0" : "1") + ")"},
                              {"code", 120},
                              {"message", "Error 120 (pos. 14): Negative truncate"}});
      }
      rows.push_back(row);
    }
    Ordered errorsDocument{{"command", "errors"}};
    // The head's members are added behind command, and the arrays follow after that. This is the
    // order in which the program has to write them.
    errorsDocument.update(head);
    errorsDocument["errors"] = errors;
    Ordered tableDocument{{"command", "table"}};
    tableDocument.update(head);
    tableDocument["columns"] = {"x", "f_1(x,t = 0)", "f_2(x,t = 1)"};
    tableDocument["rows"] = rows;
    tableDocument["failures"] = failures;

    for (const Ordered* expected : {&errorsDocument, &tableDocument}) {
      std::vector<std::string> args{(*expected)["command"].get<std::string>(), "--json"};
      args.insert(args.end(), curve.begin(), curve.end());
      const CliResult r = Run(args);
      EXPECT_EQ(r.exitCode, 0) << r.err;
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(Ordered::parse(r.out), *expected) << r.out;
      // Parsing ignores white space, so this second comparison is the one that checks the layout
      // byte for byte: indentation by 2 and a newline at the end.
      EXPECT_EQ(r.out, expected->dump(2) + "\n");
    }
    // This guards the test itself: one term must produce errors and the other none, so that filled
    // and empty arrays are both covered.
    EXPECT_EQ(errors.empty(), c.term == "x+t");
  }
}

TEST_F(JsonOutput, TheCurveHeadNamesEveryKindWithItsTermsAndRange) {
  struct Case {
    std::vector<std::string> curve;
    // Whole numbers can be written without decimals here, since the library compares integers and
    // floating-point numbers by value.
    const char* head;  // "curve" and the kind's own range
  } cases[] = {
      {{"--function", "x"}, R"({"curve": {"kind": "function", "terms": ["x"]}})"},
      {{"--family", "x*t"},
       R"({"curve": {"kind": "family", "terms": ["x*t"]}, "t_range": {"min": -3, "max": 3, "step": 1.5}})"},
      {{"--param", "t", "2*t"}, R"({"curve": {"kind": "param", "terms": ["t", "2*t"]}, "t_range": [0, 2]})"},
      {{"--polar", "phi"}, R"({"curve": {"kind": "polar", "terms": ["phi"]}, "phi_range": [-1, 1]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curve[0]);
    // Every curve gets the ranges of all kinds, but its head may show only its own. The family
    // takes t_range from --t as an object, the parameter curve takes it from --param-t as a pair.
    std::vector<std::string> args{"errors",    "--json", "--t", "-3",    "3",  "1.5",
                                  "--param-t", "0",      "2",   "--phi", "-1", "1"};
    args.insert(args.end(), c.curve.begin(), c.curve.end());
    const CliResult r = Run(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Json document = Json::parse(r.out);
    const Json head = Json::parse(c.head);
    EXPECT_EQ(document["command"], "errors");
    for (const auto& [key, value] : head.items()) EXPECT_EQ(document[key], value) << key;
    // The loop above checks only members that are expected. This one catches a range that should
    // be absent, such as either of them for the function.
    for (const char* range : {"t_range", "phi_range"})
      EXPECT_EQ(document.contains(range), head.contains(range)) << range;
  }
}

TEST_F(JsonOutput, ErrorsGoToStderrAsJson) {
  struct Case {
    std::vector<std::string> args;
    // The cases expect 1 when a term can't be parsed, evaluated or intersected, and 2 when the
    // options themselves are wrong.
    int exitCode;
    std::string message;  // part of the first error's message
  } cases[] = {
      {{"roots", "--json", "sin(x"}, 1, "Error 106 (pos. 6)"},
      {{"eval", "--json", "sqrt(-1)"}, 1, "Error 120 (pos. 6)"},
      {{"intersect", "--json", "x", "x"}, 1, "agree at every sample"},
      {{"analyze", "--json", "--x", "2", "1", "x"}, 2, "--x: MIN must be smaller than MAX"},
      {{"table", "--json", "--bogus", "--function", "x"}, 2, "--bogus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    const CliResult r = Run(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode);
    // A failed run must leave stdout empty, so that its reader doesn't take an error for a
    // document.
    EXPECT_EQ(r.out, "");
    const Json error = Json::parse(r.err);
    EXPECT_EQ(error["command"], c.args[0]);
    EXPECT_EQ(error["exit_status"], c.exitCode);
    ASSERT_FALSE(error["errors"].empty());
    EXPECT_NE(error["errors"][0]["message"].get<std::string>().find(c.message), std::string::npos) << r.err;
  }
  // The error number is also a member of its own, so a caller needn't cut it out of the message.
  EXPECT_EQ(Json::parse(Run({"eval", "--json", "1/0"}).err)["errors"][0]["number"], 107);
}

}  // namespace
}  // namespace vantrel::testing
