// Roots, turning points and saddle points: the values found, the rejection
// of poles, the touching-zero test, and the lines of the result dialog.
#include <cmath>
#include <numbers>

#include "common/number_format.h"
#include "curve_fixture.h"
#include "curves/func_curve.h"
#include "curves/zero_search.h"
#include "ids/controls.h"
#include "ids/dialogs.h"

namespace vantrel::curves::testing {
namespace {

using PointSearch = CurveTest;

// One search command and its result. The member pointer lets roots, turning points and saddle
// points share a single loop.
struct Search {
  const char* term;
  void (TFUNCCURVE::*show)();
  std::vector<double> expected;  // within 1e-7
};

// Checks the points through the text of the dialog, so the search, the formatting and the order of
// the lines are tested together.
TEST_F(PointSearch, FindsTheExpectedPoints) {
  const double pi = std::numbers::pi;
  // The saddle point command lists the zeros of f'' even where the slope is not 0: sin(x) has
  // slope 1 at 0, and x^3-2*x has slope -2 there. x^4-2*x^2+1 is (x^2-1)^2 and only touches the
  // axis, at -1 and 1.
  const Search cases[] = {
      {"sin(x)", &TFUNCCURVE::SHOWROOTS, {-pi, 0, pi}},
      {"sqr(x)", &TFUNCCURVE::SHOWROOTS, {0}},           // touches the axis only
      {"tan(x)", &TFUNCCURVE::SHOWROOTS, {-pi, 0, pi}},  // the poles are rejected
      {"1/(x-1)", &TFUNCCURVE::SHOWROOTS, {}},
      {"x*x-2", &TFUNCCURVE::SHOWROOTS, {-std::sqrt(2.0), std::sqrt(2.0)}},
      {"sqr(x)", &TFUNCCURVE::SHOWTURNINGPOINTS, {0}},
      {"sin(x)", &TFUNCCURVE::SHOWTURNINGPOINTS, {-3 * pi / 2, -pi / 2, pi / 2, 3 * pi / 2}},
      {"x*x*x", &TFUNCCURVE::SHOWSADDLEPOINTS, {0}},
      {"sin(x)", &TFUNCCURVE::SHOWSADDLEPOINTS, {-pi, 0, pi}},
      // Powers: their derivatives exist left of the y axis too.
      {"x^2", &TFUNCCURVE::SHOWROOTS, {0}},
      {"(x-1)^2", &TFUNCCURVE::SHOWROOTS, {1}},
      {"sin(x)^2", &TFUNCCURVE::SHOWROOTS, {-pi, 0, pi}},
      {"x^4-2*x^2+1", &TFUNCCURVE::SHOWROOTS, {-1, 1}},
      {"x^2", &TFUNCCURVE::SHOWTURNINGPOINTS, {0}},
      {"x^3-2*x", &TFUNCCURVE::SHOWTURNINGPOINTS, {-std::sqrt(2.0 / 3), std::sqrt(2.0 / 3)}},
      {"sqrt(1-x^2)", &TFUNCCURVE::SHOWTURNINGPOINTS, {0}},
      {"x^3-2*x", &TFUNCCURVE::SHOWSADDLEPOINTS, {0}},
  };
  for (const Search& c : cases) {
    // The recorded dialogs pile up over the cases, so each case checks that exactly one was added.
    const std::size_t before = Dialogs().size();
    {
      // The curve is gone before its dialog is examined, so the record must not depend on it.
      TFUNCCURVE curve(c.term, nullptr, settings);
      (curve.*c.show)();
    }
    ASSERT_EQ(Dialogs().size(), before + 1) << c.term;
    const auto& shown = Dialogs().back();
    EXPECT_EQ(shown.dialogId, ids::kDlgPointResult);
    const std::vector<std::string> lines = ListLines(shown);
    // Has to stop the test on a mismatch, because the loop below uses the same index for both
    // vectors.
    ASSERT_EQ(lines.size(), c.expected.size()) << c.term << " " << shown.title;
    for (std::size_t j = 0; j < lines.size(); ++j) {
      const std::string& line = lines[j];
      // A line reads "P_1(      0.0000000|      0.0000000)", with x between the bracket and the
      // bar. Seven decimals round by at most 5e-8, which leaves room within the 1e-7. Text that is
      // not a number becomes NAN, and EXPECT_NEAR fails on that.
      const std::size_t open = line.find('('), bar = line.find('|');
      const double x = ParseDouble(line.substr(open + 1, bar - open - 1)).value_or(NAN);
      EXPECT_NEAR(x, c.expected[j], 1e-7) << c.term << ": " << line;
    }
    EXPECT_EQ(FieldText(shown, ids::kCtlTerm), c.term);
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PointSearch, ResultLinesAndTitle) {
  // Starts the range at 0 so that the root of x falls on the first sample, which has no left
  // neighbour.
  settings.RANGES.XY = {0, 0, 10, 10};
  TFUNCCURVE curve("x", nullptr, settings);
  curve.SHOWROOTS();
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].title, "1 roots");
  // The first sample is exactly 0: listed once.
  EXPECT_EQ(ListLines(Dialogs()[0]), std::vector<std::string>{"P_1(      0.0000000|      0.0000000)"});

  // Neither derivative of 1/(x+1) has a zero from 0 to 10. An empty result still opens the dialog,
  // with a count of 0.
  TFUNCCURVE none("1/(x+1)", nullptr, settings);
  none.SHOWTURNINGPOINTS();
  EXPECT_EQ(Dialogs().back().title, "0 turning points");
  none.SHOWSADDLEPOINTS();
  EXPECT_EQ(Dialogs().back().title, "0 seddle points");
}

TEST_F(PointSearch, SineRootsAreWithinTheToleranceOfPi) {
  TFUNCCURVE curve("sin(x)", nullptr, settings);
  // Calls the search directly, with the samples to scan and the function to refine with, and so
  // checks the unrounded values instead of the dialog's text.
  std::unique_ptr<TPOINTLIST> P = curve.FINDZEROS(TOUCHINGZEROS, curve.GetListHead(), curve.Handle(0));
  ASSERT_NE(P, nullptr);
  ASSERT_EQ(P->COUNT(), 3u);
  EXPECT_NEAR(P->VALUES()[0], -std::numbers::pi, 1e-7);
  EXPECT_NEAR(P->VALUES()[1], 0.0, 1e-7);
  EXPECT_NEAR(P->VALUES()[2], std::numbers::pi, 1e-7);
  // Without a list of samples the result is null, not an empty point list.
  EXPECT_EQ(curve.FINDZEROS(0, nullptr, curve.Handle(0)), nullptr);
}

// No root is listed where f cannot be evaluated: neither from a failed sample
// to an exact zero, nor from a sign change whose bracket holds a gap of f.
TEST_F(PointSearch, NoRootWhereTheFunctionDoesNotExist) {
  struct Case {
    const char* term;
    double xMin, xMax;
    std::uint32_t values;
    std::vector<double> expected;
  };
  // In the first case 13 values from -1 to 2 are 0.25 apart, so 0 and 1 are both samples. In the
  // second, 10 values are 1/9 apart: the samples nearest to 0 are about -0.056 and 0.056. Both are
  // valid and differ in sign, and the gap from -0.01 to 0.01 lies unseen between them.
  const Case cases[] = {
      {"sqrt(x)*(x-1)", -1, 2, 13, {0, 1}},       // samples -0.25 (failed), then exactly 0
      {"x/sqrt(x*x-0.0001)", -0.5, 0.5, 10, {}},  // -1 to 1 across a gap around 0
  };
  for (const Case& c : cases) {
    settings.RANGES.XY.XMin = c.xMin;
    settings.RANGES.XY.XMax = c.xMax;
    settings.OPTIONS.VALUES = c.values;
    TFUNCCURVE curve(c.term, nullptr, settings);
    std::unique_ptr<TPOINTLIST> P = curve.FINDZEROS(TOUCHINGZEROS, curve.GetListHead(), curve.Handle(0));
    ASSERT_NE(P, nullptr);
    ASSERT_EQ(P->COUNT(), c.expected.size()) << c.term;
    for (std::size_t j = 0; j < c.expected.size(); ++j) EXPECT_NEAR(P->VALUES()[j], c.expected[j], 1e-7) << c.term;
  }
}

TEST_F(PointSearch, FailedSamplesBreakTheScan) {
  // sqrt(x) - 1 changes sign at 1; ln(x) at 1 too, both fail below 0.
  for (const char* term : {"sqrt(x)-1", "ln(x)"}) {
    TFUNCCURVE curve(term, nullptr, settings);
    // Without TOUCHINGZEROS only the zeros where the sign changes are asked for. The step from the
    // failed samples to the first valid one must not count as such a change, and the scan has to
    // go on after it.
    std::unique_ptr<TPOINTLIST> P = curve.FINDZEROS(0, curve.GetListHead(), curve.Handle(0));
    ASSERT_EQ(P->COUNT(), 1u) << term;
    EXPECT_NEAR(P->VALUES()[0], 1.0, 1e-7);
  }
}

TEST_F(PointSearch, WithoutDerivativeTouchingZerosAreLostWithAMessage) {
  // A zero at 1/3 that touches the axis, with a part that cannot be derived:
  // without the derivative it cannot be told from a near miss.
  TFUNCCURVE curve("sqr(3*x-1)+int(0*x)", nullptr, settings);
  // int(0*x) adds nothing to the value but prevents the derivation. The command then warns and
  // still shows the result of the search by sign changes.
  curve.SHOWROOTS();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].box.title, "Parsing error: Error on deriving");
  // The checks leave out the quoted term and the error position, and so pin only the fixed parts
  // of the message.
  EXPECT_EQ(Boxes()[0].box.text.rfind("Error on deriving '", 0), 0u) << Boxes()[0].box.text;
  EXPECT_NE(Boxes()[0].box.text.find("' (Error 123 (pos. "), std::string::npos) << Boxes()[0].box.text;
  EXPECT_NE(Boxes()[0].box.text.find("Zeros which just touch the x-axis will not be found!"), std::string::npos);
  EXPECT_EQ(Boxes()[0].box.style, 0x40u);
  ASSERT_EQ(Dialogs().size(), 1u);
  // The undecided place gets a line in the list but is not counted as a root in the title.
  EXPECT_EQ(Dialogs()[0].title, "0 roots");
  const std::vector<std::string> lines = ListLines(Dialogs()[0]);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("undecided: 0.33333", 0), 0u) << lines[0];
}

TEST_F(PointSearch, TurningPointsWithoutDerivativeShowCancelOnlyMessage) {
  struct Case {
    void (TFUNCCURVE::*show)();
    // The order that the message names as missing.
    const char* order;
  };
  // Both commands report the first derivative: f'' is derived from f', so the saddle point search
  // already fails at that step.
  for (const Case& c : {Case{&TFUNCCURVE::SHOWTURNINGPOINTS, "1."}, Case{&TFUNCCURVE::SHOWSADDLEPOINTS, "1."}}) {
    boxes_->Clear();
    TFUNCCURVE curve("frac(x)", nullptr, settings);
    (curve.*c.show)();
    // The boxes were cleared before the curve was made, so this one box covers both the
    // construction and the command.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].box.style, 0x46u);
    EXPECT_NE(Boxes()[0].box.text.find(std::string("The ") + c.order + " derivation"), std::string::npos);
  }
  // With no derivative to search, neither command goes on to a result dialog.
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(PointSearch, OwnDerivativeListIsScannedWhenDrawn) {
  // Bit 1 makes the curve keep a sampled list of f'. Scanning it must find the same single zero of
  // 2*x that the search finds for sqr(x) in FindsTheExpectedPoints.
  appInfo.DERIVATIONSET = 1;
  TFUNCCURVE curve("sqr(x)", nullptr, settings);
  curve.SHOWTURNINGPOINTS();
  ASSERT_EQ(ListLines(Dialogs().back()).size(), 1u);
  // Bit 2 asks for f'' alone. For x*x*x that is 6*x, again with one zero at 0.
  appInfo.DERIVATIONSET = 2;
  TFUNCCURVE second("x*x*x", nullptr, settings);
  second.SHOWSADDLEPOINTS();
  ASSERT_EQ(ListLines(Dialogs().back()).size(), 1u);
}

}  // namespace
}  // namespace vantrel::curves::testing
