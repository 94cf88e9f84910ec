// The error lists of the four kinds: blocks, numbering across blocks, the
// regenerated explanations and the title.
#include <limits>

#include "curve_fixture.h"
#include "curves/family_curve.h"
#include "curves/func_curve.h"
#include "curves/function_analysis.h"
#include "curves/param_curve.h"
#include "curves/polar_curve.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "resources/languages.h"

namespace vantrel::curves::testing {
namespace {

using ErrorList = CurveTest;

// Three header lines open each block and two lines describe a failure. sqrt(0) is defined, so the
// f block is headers only; f' divides by 0 at -1, which gives 3 + 3 + 2 = 8 lines.
TEST_F(ErrorList, FunctionWithDerivativeNumbersOnAcrossBlocks) {
  settings.RANGES.XY = {-1, -1, 1, 1};
  settings.OPTIONS.VALUES = 3;  // x = -1, 0, 1
  appInfo.DERIVATIONSET = 1;
  TFUNCCURVE curve("sqrt(x+1)", nullptr, settings);  // f' = 1/(2 sqrt(x+1)) fails at -1 too
  curve.SHOWERRORS();
  ASSERT_EQ(Dialogs().size(), 1u);
  const auto& shown = Dialogs()[0];
  EXPECT_EQ(shown.dialogId, ids::kDlgErrors);
  EXPECT_EQ(shown.title, "1 errors");
  EXPECT_EQ(FieldText(shown, ids::kCtlTerm), "sqrt(x+1)");
  const std::vector<std::string> lines = ListLines(shown);
  ASSERT_EQ(lines.size(), 8u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], " ** f(x) = sqrt(x+1) **");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4].rfind(" ** f'(x) = ", 0), 0u) << lines[4];
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "No. 1: f'(x = -1.000000)");
  EXPECT_EQ(lines[7], "  Error 107: Division by zero");
}

// sqrt(-x) fails at the two positive samples. With six decimals both places would read 0.000000,
// so more are needed to tell 1e-9 from 2e-9.
TEST_F(ErrorList, PlacesOfATinyRangeReadApart) {
  settings.RANGES.XY = {-2e-9, -1, 2e-9, 1};
  settings.OPTIONS.VALUES = 5;  // x = -2e-9, -1e-9, 0, 1e-9, 2e-9
  TFUNCCURVE curve("sqrt(-x)", nullptr, settings);
  curve.SHOWERRORS();
  const std::vector<std::string> lines = ListLines(Dialogs()[0]);
  ASSERT_EQ(lines.size(), 3u + 4u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[3], "No. 1: f(x = 0.000000001)");
  EXPECT_EQ(lines[5], "No. 2: f(x = 0.000000002)");
}

// Each number is right-aligned in 15 characters with seven decimals; a longer one widens its
// column. 1e30 would take 39 characters in fixed point, past the limit of 24, and changes to
// scientific notation.
TEST(PointLine, NumbersOfAnySizeInTheirColumns) {
  struct Row {
    double x, y;
    const char* line;
  } rows[] = {
      {-1.0, 0.0, "P_1(     -1.0000000|      0.0000000)"},
      {12345678901.5, 1e-17, "P_1(12345678901.5000000|      0.0000000)"},  // up to 24 characters in fixed point
      {1e30, -2.5e300, "P_1(1.00000000000000e+30|-2.50000000000000e+300)"},
      {std::numeric_limits<double>::infinity(), 0.0, "P_1(            inf|      0.0000000)"},
  };
  for (const Row& r : rows) EXPECT_EQ(PointLine(1, r.x, r.y), r.line);
}

// Both blocks fail at x = 0 and take five lines each. The count runs on, so the entry at index 5 +
// 3 = 8 is No. 2, not a second No. 1.
TEST_F(ErrorList, FunctionBlocksCountOnFromOneListToTheNext) {
  settings.RANGES.XY = {-1, -1, 1, 1};
  settings.OPTIONS.VALUES = 3;
  appInfo.DERIVATIONSET = 1;
  TFUNCCURVE curve("ln(x*x)", nullptr, settings);  // f and f' fail at 0
  curve.SHOWERRORS();
  const std::vector<std::string> lines = ListLines(Dialogs()[0]);
  EXPECT_EQ(Dialogs()[0].title, "2 errors");
  ASSERT_EQ(lines.size(), 10u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[3], "No. 1: f(x = 0.000000)");
  EXPECT_EQ(lines[4], "  Error 112 (pos. 4): Invalid function call");
  EXPECT_EQ(lines[8], "No. 2: f'(x = 0.000000)");
}

// The dialog still opens when nothing failed, with a count of 0 in the title.
TEST_F(ErrorList, NoFailureShowsOnlyTheHeaders) {
  TFUNCCURVE curve("x", nullptr, settings);
  curve.SHOWERRORS();
  EXPECT_EQ(Dialogs()[0].title, "0 errors");
  EXPECT_EQ(ListLines(Dialogs()[0]), (std::vector<std::string>{"", " ** f(x) = x **", ""}));
}

// The pole lies at x = t*t: 0 for t = 0, 1 for t = 1, and 4 for t = 2, beyond the sampled x. The
// third member therefore shows its header without an entry.
TEST_F(ErrorList, FamilyShowsEveryMemberWithItsT) {
  settings.RANGES.XY = {0, -1, 2, 1};
  settings.OPTIONS.VALUES = 3;                         // x = 0, 1, 2
  settings.RANGES.FAMILY = {0, 2, 1};                  // t = 0, 1, 2
  TFAMILYCURVE curve("1/(x-t*t)", nullptr, settings);  // fails at x = 0 for t = 0, x = 1 for t = 1
  curve.SHOWERRORS();
  const std::vector<std::string> lines = ListLines(Dialogs()[0]);
  EXPECT_EQ(Dialogs()[0].title, "2 errors");
  const std::vector<std::string> expected{
      "", " ** f_1(x); t = 0.000000 **", "", "No. 1: f_1(x = 0.000000)", "  Error 107 (pos. 4): Division by zero",
      "", " ** f_2(x); t = 1.000000 **", "", "No. 2: f_2(x = 1.000000)", "  Error 107 (pos. 4): Division by zero",
      "", " ** f_3(x); t = 2.000000 **", ""};
  EXPECT_EQ(lines, expected);
}

// The step is 4 / 4 = 1 and the maximum is not sampled, so t ends at 3. Entries follow t, not the
// coordinate: y fails at 1 and comes before x, which fails at 3.
TEST_F(ErrorList, ParameterCurveNamesTheFailingCoordinate) {
  settings.RANGES.PARAM = {0, 4};
  settings.OPTIONS.VALUES = 4;  // t = 0, 1, 2, 3
  TPARAMCURVE curve("1/(t-3)", "1/(t-1)", nullptr, settings);
  curve.SHOWERRORS();
  const auto& shown = Dialogs()[0];
  EXPECT_EQ(shown.dialogId, ids::kDlgParamErrors);
  EXPECT_EQ(FieldText(shown, ids::kCtlTerm), "1/(t-3)");
  EXPECT_EQ(FieldText(shown, ids::kCtlTermY), "1/(t-1)");
  EXPECT_EQ(shown.title, "2 errors");
  EXPECT_EQ(ListLines(shown),
            (std::vector<std::string>{"No. 1: y(t = 1.000000)", "  Error 107 (pos. 4): Division by zero",
                                      "No. 2: x(t = 3.000000)", "  Error 107 (pos. 4): Division by zero"}));
}

// phi - 1 is negative for 0 and 0.5 only; at 1 the root of 0 is defined, so the list ends after
// two entries.
TEST_F(ErrorList, PolarCurveListsPhi) {
  settings.RANGES.POLAR = {0, 2};
  settings.OPTIONS.VALUES = 4;  // phi = 0, 0.5, 1, 1.5
  TPOLARCURVE curve("sqrt(phi-1)", nullptr, settings);
  curve.SHOWERRORS();
  const auto& shown = Dialogs()[0];
  EXPECT_EQ(shown.dialogId, ids::kDlgErrors);
  EXPECT_EQ(ListLines(shown),
            (std::vector<std::string>{"No. 1: f(phi = 0.000000)", "  Error 120 (pos. 6): Negative truncate",
                                      "No. 2: f(phi = 0.500000)", "  Error 120 (pos. 6): Negative truncate"}));
}

TEST_F(ErrorList, FailuresAreExplainedAtTheValueThatFailed) {
  // phi runs -1, -0.8, ... as a running sum; the sixth value is -1.1e-16, not
  // 0, and sqrt fails there. The list must give the reason, not "No error".
  settings.RANGES.POLAR = {-1, 1};
  settings.OPTIONS.VALUES = 10;
  TPOLARCURVE polar("sqrt(phi)", nullptr, settings);
  polar.SHOWERRORS();
  std::vector<std::string> lines = ListLines(Dialogs().back());
  // Six failures at two lines each: -1, -0.8, -0.6, -0.4, -0.2 and the one just below 0, whose
  // entry starts at index 10.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[10], "No. 6: f(phi = 0.000000)");
  EXPECT_EQ(lines[11], "  Error 120 (pos. 6): Negative truncate");

  settings.RANGES.PARAM = {-1, 1};
  // x(t) = t has a value at each sample, so here the running sum makes y alone fail.
  TPARAMCURVE param("t", "sqrt(t)", nullptr, settings);
  param.SHOWERRORS();
  lines = ListLines(Dialogs().back());
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[10], "No. 6: y(t = 0.000000)");
  EXPECT_EQ(lines[11], "  Error 120 (pos. 6): Negative truncate");
}

// phi is 0 and 1, and 1/phi fails at the first. Index 1 is the explanation below that entry, where
// the language shows.
TEST_F(ErrorList, GermanExplanations) {
  settings::SetLanguage(appInfo, lang::LanguageOfCode("de").value);
  settings.RANGES.POLAR = {0, 2};
  settings.OPTIONS.VALUES = 2;
  TPOLARCURVE curve("1/phi", nullptr, settings);
  curve.SHOWERRORS();
  EXPECT_EQ(ListLines(Dialogs()[0])[1], "  Fehler 107 (Zeichen 3): Teilen durch 0");
}

}  // namespace
}  // namespace vantrel::curves::testing
