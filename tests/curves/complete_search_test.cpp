// The complete point searches: every root, turning point and saddle point of
// a table of functions with known values, each listed once, each enclosure
// holding the true value, the shown digits right; poles, gaps and jumps never
// points; what cannot be decided reported as undecided.
#include <cmath>
#include <functional>
#include <numbers>

#include "common/number_format.h"
#include "curve_fixture.h"
#include "curves/func_curve.h"
#include "curves/function_analysis.h"

namespace vantrel::curves::testing {
namespace {

using CompleteSearch = CurveTest;

constexpr double kPi = std::numbers::pi;

enum class Find { Roots, Turning, Saddle };

struct Expected {
  double x;
  TZeroKind kind = TZeroKind::Crossing;  // Crossing also accepts Exact
  bool proven = true;
};

struct Case {
  const char* term;
  Find find;
  std::vector<Expected> points;
  double from = -6, to = 6;
  bool undecided = false;  // an undecided stretch is expected
};

std::unique_ptr<TPOINTLIST> Search(TFUNCCURVE& curve, Find find) {
  switch (find) {
    case Find::Roots: return FindRoots(curve);
    case Find::Turning: return FindDerivativeZeros(curve, 1);
    case Find::Saddle: break;
  }
  return FindDerivativeZeros(curve, 2);
}

std::string Name(const Case& c) {
  const char* what = c.find == Find::Roots ? "roots " : c.find == Find::Turning ? "turning " : "saddle ";
  return what + std::string(c.term);
}

TEST_F(CompleteSearch, ListsEveryPointRightToItsShownDigits) {
  const double r = std::sqrt(0.0005);  // turning points of x^4-x^2/1000
  const Case cases[] = {
      // Roots closer than the samples are apart, and ones that only touch.
      {"x^2-0.0001", Find::Roots, {{-0.01}, {0.01}}},
      {"(x-1)^2*(x-1.01)", Find::Roots, {{1, TZeroKind::Exact}, {1.01}}},
      {"x^4-2*x^2+1", Find::Roots, {{-1, TZeroKind::Touching, false}, {1, TZeroKind::Touching, false}}},
      {"x*x", Find::Roots, {{0, TZeroKind::Exact}}},
      {"x^2-1e-30", Find::Roots, {{-1e-15}, {1e-15}}},
      {"x^2+1e-12", Find::Roots, {}},  // a near miss has no root
      {"x^3-x", Find::Roots, {{-1}, {0}, {1}}},
      {"x^4-x^2/1000", Find::Turning, {{-r}, {0}, {r}}},
      {"x^3-2*x", Find::Saddle, {{0}}},
      // Poles and gaps are never points; a zero at the edge of the domain is.
      {"1/(x-1)", Find::Roots, {}},
      {"tan(x)", Find::Roots, {{-kPi}, {0}, {kPi}}},
      {"tan(x)", Find::Turning, {}},
      {"sqrt(x)*sin(x)", Find::Roots, {{0, TZeroKind::Exact}, {kPi}}},
      {"sqrt(x-1)", Find::Roots, {{1, TZeroKind::Exact}}},
      {"ln(x)", Find::Roots, {{1}}},
      {"ln(x)", Find::Turning, {}},
      // A kink: the root touches, the minimum is a kink of f'.
      {"abs(3*x-1)", Find::Roots, {{1.0 / 3, TZeroKind::Touching, false}}},
      {"abs(3*x-1)", Find::Turning, {{1.0 / 3, TZeroKind::Kink}}},
      // A jump is no root; the whole numbers where frac is 0 are.
      {"int(x)+0.5", Find::Roots, {}, 0.5, 3.5},
      {"frac(x)-0.5", Find::Roots, {{0.5}, {1.5}, {2.5}}, 0.2, 2.8},
      // Far from 0 and far out.
      {"x-12345678901.5", Find::Roots, {{12345678901.5}}, 1e10, 2e10},
      {"x-1e290", Find::Roots, {{1e290}}, -1e300, 1e300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c));
    settings.RANGES.XY = {c.from, -1, c.to, 1};
    TFUNCCURVE curve(c.term, nullptr, settings);
    const std::unique_ptr<TPOINTLIST> P = Search(curve, c.find);
    ASSERT_NE(P, nullptr);
    std::string listed;
    for (const TZERO& z : P->ZEROS()) listed += " " + FormatG17(z.x);
    for (const TSTRETCH& s : P->UNDECIDED) listed += " undecided " + FormatG17(s.from) + ".." + FormatG17(s.to);
    ASSERT_EQ(P->COUNT(), c.points.size()) << listed;
    EXPECT_EQ(!P->UNDECIDED.empty(), c.undecided) << listed;
    for (std::size_t j = 0; j < c.points.size(); ++j) {
      const TZERO& z = P->ZEROS()[j];
      const Expected& e = c.points[j];
      EXPECT_EQ(FormatFixed(z.x, 7), FormatFixed(e.x, 7)) << "shown digits";
      EXPECT_LE(z.lo, z.x);
      EXPECT_LE(z.x, z.hi);
      // The enclosure holds the true point (up to the double nearest to it).
      EXPECT_LE(z.lo, std::nextafter(e.x, INFINITY)) << FormatG17(z.lo) << " " << FormatG17(e.x);
      EXPECT_GE(z.hi, std::nextafter(e.x, -INFINITY)) << FormatG17(z.hi) << " " << FormatG17(e.x);
      if (e.kind == TZeroKind::Crossing) {
        EXPECT_TRUE(z.kind == TZeroKind::Crossing || z.kind == TZeroKind::Exact) << static_cast<int>(z.kind);
      } else {
        EXPECT_EQ(z.kind, e.kind);
      }
      EXPECT_EQ(z.proven, e.proven);
    }
  }
}

TEST_F(CompleteSearch, ManyRootsBetweenTheSamples) {
  struct Many {
    const char* term;
    double k;  // sin(k x): the roots are the multiples of pi / k
  } cases[] = {{"sin(50*x)", 50}, {"sin(100*x)", 100}};
  for (const Many& c : cases) {
    SCOPED_TRACE(c.term);
    TFUNCCURVE curve(c.term, nullptr, settings);
    const std::unique_ptr<TPOINTLIST> P = FindRoots(curve);
    ASSERT_NE(P, nullptr);
    const int first = static_cast<int>(std::ceil(-6 * c.k / kPi));
    const int last = static_cast<int>(std::floor(6 * c.k / kPi));
    ASSERT_EQ(P->COUNT(), static_cast<std::uint32_t>(last - first + 1));
    EXPECT_TRUE(P->UNDECIDED.empty());
    for (std::uint32_t j = 0; j < P->COUNT(); ++j) {
      const double truth = (first + static_cast<int>(j)) * kPi / c.k;
      EXPECT_NEAR(P->ZEROS()[j].x, truth, 1e-13) << j;
      EXPECT_TRUE(P->ZEROS()[j].proven);
    }
  }
}

// Rounding noise that cannot be told from 0, or a function that oscillates
// ever faster, ends within the budget as undecided stretches, never as a
// list of points or an end of the range.
TEST_F(CompleteSearch, WhatCannotBeDecidedIsUndecided) {
  settings.RANGES.XY = {-1, -1, 1, 1};
  TFUNCCURVE wild("sin(1/x)", nullptr, settings);
  const std::unique_ptr<TPOINTLIST> roots = FindRoots(wild);
  ASSERT_NE(roots, nullptr);
  ASSERT_EQ(roots->UNDECIDED.size(), 1u);
  const TSTRETCH around = roots->UNDECIDED[0];
  EXPECT_LT(around.from, 0.0);
  EXPECT_GT(around.to, 0.0);
  EXPECT_LT(around.to - around.from, 1e-3);
  // The roots 1/(k pi) away from 0 are listed, each once.
  std::uint32_t outside = 0;
  for (const TZERO& z : roots->ZEROS()) {
    EXPECT_FALSE(around.from <= z.x && z.x <= around.to);
    const double k = 1 / (z.x * kPi);
    EXPECT_NEAR(k, std::round(k), 1e-6 * std::fabs(k)) << FormatG17(z.x);
    outside += z.x > 0.01 || z.x < -0.01;
  }
  EXPECT_EQ(outside, 2u * 31u);  // 1/(k pi) > 0.01 for k = 1 .. 31

  settings.RANGES.XY = {-6, -1, 6, 1};
  TFUNCCURVE line("(x^2-4)/(x-2)", nullptr, settings);
  const std::unique_ptr<TPOINTLIST> saddle = FindDerivativeZeros(line, 2);
  ASSERT_NE(saddle, nullptr);
  EXPECT_EQ(saddle->COUNT(), 0u) << "f'' is 0 up to rounding: no saddle point";
}

// A function that is 0 on a whole stretch has no separate roots there; the
// list says where it is 0 instead of listing none or every sample.
TEST_F(CompleteSearch, AStretchWhereTheFunctionIsZeroIsNamed) {
  TFUNCCURVE curve("int(x)", nullptr, settings);
  curve.SHOWROOTS();
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].title, "0 roots");
  EXPECT_EQ(ListLines(Dialogs()[0]), std::vector<std::string>{"zero throughout: -1.0000000 \xE2\x80\xA6 1.0000000"});
}

TEST_F(CompleteSearch, ResultListShowsMarksAndUndecidedLinesInOrder) {
  TFUNCCURVE curve("abs(3*x-1)", nullptr, settings);
  curve.SHOWTURNINGPOINTS();
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(ListLines(Dialogs()[0]), std::vector<std::string>{"P_1(      0.3333333|      0.0000000) kink minimum"});

  settings.RANGES.XY = {-1, -1, 1, 1};
  TFUNCCURVE wild("sin(1/x)", nullptr, settings);
  wild.SHOWROOTS();
  ASSERT_EQ(Dialogs().size(), 2u);
  const std::vector<std::string> lines = ListLines(Dialogs()[1]);
  std::size_t undecided = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("undecided: ", 0) == 0) undecided = i;
  ASSERT_LT(undecided, lines.size());
  // Between the negative and the positive roots, where it lies.
  ASSERT_GT(undecided, 0u);
  ASSERT_LT(undecided + 1, lines.size());
  EXPECT_NE(lines[undecided - 1].find("(     -0.0"), std::string::npos) << lines[undecided - 1];
  EXPECT_NE(lines[undecided + 1].find("(      0.0"), std::string::npos) << lines[undecided + 1];
  EXPECT_NE(lines[undecided].find(" \xE2\x80\xA6 "), std::string::npos) << lines[undecided];
}

}  // namespace
}  // namespace vantrel::curves::testing
