// Sampling of the four kinds: positions, steps (n - 1 against n), member
// numbering and colours, kept values after failures, and when a curve
// samples again.
#include <cmath>
#include <numbers>

#include "curve_fixture.h"
#include "curves/family_curve.h"
#include "curves/func_curve.h"
#include "curves/param_curve.h"
#include "curves/polar_curve.h"

namespace vantrel::curves::testing {
namespace {

using Sampling = CurveTest;

// Gives the names in list order, so comparisons also check the order in which the lists are
// linked.
std::vector<std::string> Names(const TCURVE& curve) {
  std::vector<std::string> names;
  for (const TVALUELIST* l : curve.Lists()) names.push_back(l->GETNAME());
  return names;
}

TEST_F(Sampling, SineOverTheDefaultRangeEndsOnXMaximum) {
  TFUNCCURVE curve("sin(x)", nullptr, settings);
  ASSERT_EQ(Names(curve), std::vector<std::string>{"f"});
  const TVALUELIST& f = *curve.GetListHead();
  EXPECT_EQ(f.GETCURVENUMBER(), 1);
  ASSERT_EQ(f.GETCOUNT(), 300u);
  EXPECT_EQ(f.XData()[0], -6.0);
  // 300 values have 299 gaps between them, so the step is 12 / 299 and the last sample falls on 6,
  // apart from the rounding that the tolerance below allows.
  EXPECT_DOUBLE_EQ(f.XData()[1], -6.0 + 12.0 / 299);
  EXPECT_NEAR(f.XData()[299], 6.0, 1e-12);
  for (std::uint32_t i = 0; i < 300; ++i) {
    ASSERT_EQ(f.RCData()[i], 0);
    ASSERT_DOUBLE_EQ(f.YData()[i], std::sin(f.XData()[i]));
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(Sampling, PositionsAreARunningSum) {
  settings.RANGES.XY.XMin = 0.1;
  settings.RANGES.XY.XMax = 1.0;
  settings.OPTIONS.VALUES = 10;
  TFUNCCURVE curve("x", nullptr, settings);
  // Ten values make nine steps over the width 0.9. The comparison is exact on purpose: adding the
  // step again and again rounds differently from start + i * step, so a curve that multiplied
  // could differ in the last bits.
  const double step = 0.9 / 9;
  double x = 0.1;
  for (std::uint32_t i = 0; i < 10; ++i, x += step) EXPECT_EQ(curve.GetListHead()->XData()[i], x) << i;
}

TEST_F(Sampling, DerivationSetChoosesTheListsAndTheirNumbers) {
  struct Case {
    std::uint8_t set;
    std::vector<std::string> names;
    std::vector<int> numbers;
  };
  // The set is a bit mask: 1 asks for f', 2 for f'' and 4 for f'''. The function itself is there
  // in each case. A curve number is the order of the derivative plus one, so set 6 gives 1, 3, 4
  // and the gap at 2 stays open.
  for (const Case& c : {Case{0, {"f"}, {1}}, Case{1, {"f", "f'"}, {1, 2}}, Case{4, {"f", "f'''"}, {1, 4}},
                        Case{7, {"f", "f'", "f''", "f'''"}, {1, 2, 3, 4}}, Case{6, {"f", "f''", "f'''"}, {1, 3, 4}}}) {
    // Has to be set before the curve is built, since the constructor decides from it which
    // derivatives to make.
    appInfo.DERIVATIONSET = c.set;
    TFUNCCURVE curve("x*x*x", nullptr, settings);
    EXPECT_EQ(Names(curve), c.names) << int(c.set);
    std::vector<int> numbers;
    for (const TVALUELIST* l : curve.Lists()) numbers.push_back(l->GETCURVENUMBER());
    EXPECT_EQ(numbers, c.numbers) << int(c.set);
    // A derivative that was not asked for has the handle 0.
    EXPECT_EQ(curve.Handle(1) != 0, (c.set & 1) != 0);
    EXPECT_EQ(curve.Handle(2) != 0, (c.set & 2) != 0);
    EXPECT_EQ(curve.Handle(3) != 0, (c.set & 4) != 0);
  }
  // f''' of x^3 is 6 everywhere.
  appInfo.DERIVATIONSET = 4;
  TFUNCCURVE curve("x*x*x", nullptr, settings);
  EXPECT_DOUBLE_EQ(curve.List(3)->YData()[17], 6.0);
}

TEST_F(Sampling, DerivativeAskedForLaterIsLinkedButNotSampled) {
  TFUNCCURVE curve("sin(x)", nullptr, settings);
  appInfo.DERIVATIONSET = 1;
  // The curve was built without derivatives, so f' is first created by this call. Its samples keep
  // the mark kNotSampled and the value 0, while f itself is sampled.
  curve.CALCULATE();
  ASSERT_EQ(Names(curve), (std::vector<std::string>{"f", "f'"}));
  const TVALUELIST& derivative = *curve.List(1);
  EXPECT_EQ(derivative.GETCURVENUMBER(), 2);
  for (std::uint32_t i = 0; i < derivative.GETCOUNT(); ++i) {
    ASSERT_EQ(derivative.RCData()[i], kNotSampled);
    ASSERT_EQ(derivative.YData()[i], 0.0);
  }
  EXPECT_EQ(curve.GetListHead()->RCData()[0], 0);
}

TEST_F(Sampling, FailedSamplesCarryTheCodeAndZero) {
  TFUNCCURVE curve("sqrt(x)", nullptr, settings);
  const TVALUELIST& f = *curve.GetListHead();
  for (std::uint32_t i = 0; i < f.GETCOUNT(); ++i) {
    if (f.XData()[i] < 0) {
      // 120 is the parser's code for a negative root. The x position stays valid on a failed
      // sample; only the value is set to 0.
      EXPECT_EQ(f.RCData()[i], 120) << f.XData()[i];
      EXPECT_EQ(f.YData()[i], 0.0);
    } else {
      EXPECT_EQ(f.RCData()[i], 0) << f.XData()[i];
    }
  }
}

TEST_F(Sampling, FamilyMembersAreNumberedAndCycleThroughTenColours) {
  struct Case {
    double tmin, tmax, step;
    std::vector<double> t;
    std::vector<int> numbers;
  };
  // Numbers run from 1 to 10 and then start over, so for 0 to 11 the eleventh and twelfth members
  // get 1 and 2 again. The names do not wrap: the last one there is f_12. The steps 0.5 and 1 are
  // exact in binary, which allows t to be compared without a tolerance.
  const Case cases[] = {
      {-1, 1, 0.5, {-1, -0.5, 0, 0.5, 1}, {1, 2, 3, 4, 5}},
      {0, 11, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}},
      {2, 1, 0.5, {2}, {1}},  // minimum above maximum: one member
      {0, 1, 0.0, {0}, {1}},  // a step that never moves t: one member, no endless loop
      {0, 1, -1.0, {0}, {1}},
  };
  for (const Case& c : cases) {
    settings.RANGES.FAMILY = {c.tmin, c.tmax, c.step};
    TFAMILYCURVE curve("x+t", nullptr, settings);
    std::vector<double> t;
    std::vector<int> numbers;
    std::vector<std::string> names;
    for (const TVALUELIST* l : curve.Lists()) {
      t.push_back(l->GETT());
      numbers.push_back(l->GETCURVENUMBER());
      names.push_back(l->GETNAME());
    }
    EXPECT_EQ(t, c.t) << c.tmin << ".." << c.tmax;
    EXPECT_EQ(numbers, c.numbers);
    EXPECT_EQ(names.front(), "f_1");
    EXPECT_EQ(names.back(), "f_" + std::to_string(c.t.size()));
    // Each member is sampled with its own t.
    const TVALUELIST& last = *curve.Lists().back();
    // The first x is -6, so x+t starts at -6 + t. In the first case the last member has t = 1 and
    // starts at -5.
    EXPECT_DOUBLE_EQ(last.YData()[0], -6.0 + c.t.back());
  }
}

TEST_F(Sampling, ParameterCurveStopsOneStepShortOfTMaximum) {
  settings.OPTIONS.VALUES = 300;
  TPARAMCURVE curve("sin(t)", "cos(t)", nullptr, settings);
  const TVALUELIST& f = *curve.GetListHead();
  EXPECT_EQ(f.GETNAME(), "f");
  EXPECT_EQ(f.GETCURVENUMBER(), 1);
  // Divides by the count, not by the count less one as the function curve does. The last of the
  // 300 samples therefore lies 299 steps in, one step before 2 * pi. The distance between the
  // circle's ends is a chord, slightly shorter than the step, hence the factor 0.99 below.
  const double step = 2 * std::numbers::pi / 300;
  double t = 0;
  for (std::uint32_t i = 0; i < 299; ++i) t += step;
  EXPECT_DOUBLE_EQ(f.XData()[299], std::sin(t));
  EXPECT_DOUBLE_EQ(f.YData()[299], std::cos(t));
  EXPECT_NEAR(t, 2 * std::numbers::pi - step, 1e-12);
  // The closed circle keeps a gap of one step.
  EXPECT_GT(std::hypot(f.XData()[299] - f.XData()[0], f.YData()[299] - f.YData()[0]), step * 0.99);
}

TEST_F(Sampling, ParameterSampleWhoseXFailsKeepsThePreviousY) {
  // x(t) = sqrt(t - 1) fails below t = 1; the first samples have no
  // previous y and keep 0.
  settings.RANGES.PARAM = {0, 2};
  settings.OPTIONS.VALUES = 4;  // t = 0, 0.5, 1, 1.5
  TPARAMCURVE curve("sqrt(t-1)", "t*10", nullptr, settings);
  const TVALUELIST& f = *curve.GetListHead();
  EXPECT_EQ(f.RCData()[0], 120);
  EXPECT_EQ(f.YData()[0], 0.0);
  EXPECT_EQ(f.RCData()[1], 120);
  EXPECT_EQ(f.RCData()[2], 0);
  // At t = 1 the root is 0 and no longer fails, so y is computed again as 1 * 10.
  EXPECT_EQ(f.YData()[2], 10.0);

  settings.RANGES.PARAM = {1, 3};  // t = 1, 1.5, 2, 2.5; x fails nowhere, y at t = 2
  TPARAMCURVE second("t", "1/(t-2)", nullptr, settings);
  const TVALUELIST& g = *second.GetListHead();
  EXPECT_EQ(g.RCData()[2], 107);
  // When only y fails, the new x is still stored, because x is evaluated first.
  EXPECT_EQ(g.XData()[2], 2.0);

  TPARAMCURVE third("1/(t-2)", "t", nullptr, settings);
  const TVALUELIST& h = *third.GetListHead();
  EXPECT_EQ(h.RCData()[2], 107);
  EXPECT_EQ(h.YData()[2], 1.5);  // kept from t = 1.5
}

TEST_F(Sampling, PolarCurveOfRadiusOneIsTheUnitCircle) {
  TPOLARCURVE curve("1", nullptr, settings);
  const TVALUELIST& f = *curve.GetListHead();
  ASSERT_EQ(f.GETCOUNT(), 300u);
  for (std::uint32_t i = 0; i < 300; ++i) ASSERT_NEAR(std::hypot(f.XData()[i], f.YData()[i]), 1.0, 1e-15);
  const double step = 2 * std::numbers::pi / 300;
  // The last angle is 2 * pi less one step, which atan2 returns as minus one step, since its
  // results lie between -pi and pi.
  EXPECT_NEAR(std::atan2(f.YData()[299], f.XData()[299]), -step, 1e-12);
}

TEST_F(Sampling, PolarSampleThatFailsKeepsThePreviousPoint) {
  settings.RANGES.POLAR = {0, 4};
  settings.OPTIONS.VALUES = 4;  // phi = 0, 1, 2, 3
  // At phi = 2 the radius cannot be computed. With no radius there is neither x nor y, so both
  // stay as they were at phi = 1.
  TPOLARCURVE curve("1/(phi-2)", nullptr, settings);
  const TVALUELIST& f = *curve.GetListHead();
  EXPECT_EQ(f.RCData()[2], 107);
  EXPECT_EQ(f.XData()[2], f.XData()[1]);
  EXPECT_EQ(f.YData()[2], f.YData()[1]);
}

TEST_F(Sampling, UpdateSamplesAgainOnlyForXRangeCountOrOwnParameters) {
  FakeOwner owner;
  // The view has to start with the x range of the settings; a difference alone would already ask
  // for an update, as the end of this test shows.
  owner.range = settings.RANGES.XY;
  TFAMILYCURVE curve("x*t", &owner, settings);
  const TVALUELIST* before = curve.GetListHead();
  EXPECT_FALSE(curve.NEEDSUPDATE(settings));

  settings.RANGES.XY.YMax = 100;  // y only
  owner.range.YMax = 100;
  curve.UPDATE();
  // An unchanged head pointer shows that UPDATE did not replace the lists.
  EXPECT_EQ(curve.GetListHead(), before);

  appInfo.DERIVATIONSET = 7;  // never by itself
  EXPECT_FALSE(curve.NEEDSUPDATE(settings));

  settings.RANGES.FAMILY.TSTEP = 0.25;
  EXPECT_TRUE(curve.NEEDSUPDATE(settings));
  curve.UPDATE();
  // A t range of width 2 at step 0.25 gives 2 / 0.25 + 1 = 9 members.
  EXPECT_EQ(curve.Lists().size(), 9u);
  EXPECT_FALSE(curve.NEEDSUPDATE(settings));

  settings.OPTIONS.VALUES = 50;
  EXPECT_TRUE(curve.NEEDSUPDATE(settings));
  curve.UPDATE();
  EXPECT_EQ(curve.GetListHead()->GETCOUNT(), 50u);

  owner.range.XMax = 3;  // the view shows another x range than the settings
  EXPECT_TRUE(curve.NEEDSUPDATE(settings));
}

TEST_F(Sampling, WithoutOwnerViewNothingSamplesAgain) {
  TFUNCCURVE curve("x", nullptr, settings);
  settings.OPTIONS.VALUES = 20;
  // The changed count would ask for new samples if an owner view were set, as in the test before.
  EXPECT_FALSE(curve.NEEDSUPDATE(settings));
}

TEST_F(Sampling, RawByteComparisonSeesTheSignOfZero) {
  FakeOwner owner;
  owner.range = settings.RANGES.XY;
  settings.RANGES.POLAR.PHIMIN = 0.0;
  TPOLARCURVE curve("phi", &owner, settings);
  // 0.0 == -0.0 holds for doubles, so a comparison by value would see no change; the bytes differ
  // in the sign bit.
  settings.RANGES.POLAR.PHIMIN = -0.0;
  EXPECT_TRUE(curve.NEEDSUPDATE(settings));
  TPARAMCURVE param("t", "t", &owner, settings);
  // The parameter curve is built after the polar change and reacts only to its own t range, set
  // below.
  EXPECT_FALSE(param.NEEDSUPDATE(settings));
  settings.RANGES.PARAM.TMAX = 1;
  EXPECT_TRUE(param.NEEDSUPDATE(settings));
}

TEST_F(Sampling, ExtentWalksTheHeadListOverEverySample) {
  settings.RANGES.XY = {-2, -1, 2, 1};
  settings.OPTIONS.VALUES = 5;  // x = -2, -1, 0, 1, 2
  TFUNCCURVE curve("1/x", nullptr, settings);
  const settings::VIEWRANGE extent = curve.GETEXTENT();
  EXPECT_EQ(extent.XMin, -2);
  EXPECT_EQ(extent.XMax, 2);
  // The outer values do not decide the y extent: 1/x is -0.5 and 0.5 at x = -2 and 2, but -1 and 1
  // at x = -1 and 1.
  EXPECT_EQ(extent.YMin, -1);  // the failed sample at 0 counts with y = 0
  EXPECT_EQ(extent.YMax, 1);
  // GETEXTENT moves the list's own position, which is left on the last of the five samples. Code
  // that relies on the current index must set it again after this call.
  EXPECT_EQ(curve.GetListHead()->GETINDEX(), 4u);
}

}  // namespace
}  // namespace vantrel::curves::testing
