// The command states a curve sets, and the services it hands to its view.
#include "ids/commands.h"

#include <map>

#include "curve_fixture.h"
#include "curves/curve_environment.h"
#include "curves/family_curve.h"
#include "curves/func_curve.h"
#include "curves/param_curve.h"
#include "curves/polar_curve.h"

namespace vantrel::curves::testing {
namespace {

// Records which commands a curve switches on or off. SetUp leaves the application object
// uninstalled, so each test decides whether the curves see one.
class Commands : public CurveTest {
 protected:
  void SetUp() override {
    CurveTest::SetUp();
    SetCommandEnabler([this](std::uint16_t command, bool enabled) { states[command] = enabled; });
  }
  // The enabler captures this and application is a member, so both global references must be
  // dropped before the fixture is destroyed.
  void TearDown() override {
    SetCommandEnabler({});
    settings::GApplication = nullptr;
    CurveTest::TearDown();
  }
  std::map<std::uint16_t, bool> states;
  settings::TAPPLICATIONBASE application;
};

TEST_F(Commands, OnlyTheFunctionCurveOffersTheAnalyses) {
  settings::GApplication = &application;
  const std::map<std::uint16_t, bool> function{{ids::kCmdExport, true},       {ids::kCmdErrors, true},
                                               {ids::kCmdRoots, true},        {ids::kCmdTurningPoints, true},
                                               {ids::kCmdSaddlePoints, true}, {ids::kCmdIntegral, true}};
  const std::map<std::uint16_t, bool> other{{ids::kCmdExport, true},        {ids::kCmdErrors, true},
                                            {ids::kCmdRoots, false},        {ids::kCmdTurningPoints, false},
                                            {ids::kCmdSaddlePoints, false}, {ids::kCmdIntegral, false}};
  TFUNCCURVE f("x", nullptr, settings);
  f.SETCOMMANDS();
  // Comparing whole maps also fails when a command beyond these six is touched.
  EXPECT_EQ(states, function);
  TFAMILYCURVE family("x+t", nullptr, settings);
  TPARAMCURVE param("t", "t", nullptr, settings);
  TPOLARCURVE polar("phi", nullptr, settings);
  for (TCURVE* curve : std::initializer_list<TCURVE*>{&family, &param, &polar}) {
    // Without clearing, entries set by the curve before could hide that this one left a command
    // out.
    states.clear();
    curve->SETCOMMANDS();
    EXPECT_EQ(states, other) << curve->GETKIND();
  }
  // The curve factory takes these same numbers as its kinds, so changing one changes which class
  // is built.
  EXPECT_EQ(f.GETKIND(), 1);
  EXPECT_EQ(family.GETKIND(), 2);
  EXPECT_EQ(param.GETKIND(), 3);
  EXPECT_EQ(polar.GETKIND(), 4);
}

TEST_F(Commands, WithoutApplicationObjectNothingChanges) {
  TFUNCCURVE f("x", nullptr, settings);
  f.SETCOMMANDS();
  // The enabler is installed here too, so an empty map shows that SETCOMMANDS never called it.
  EXPECT_TRUE(states.empty());
}

TEST_F(Commands, RepaintAndExportFormatsGoThroughTheView) {
  FakeOwner owner;
  TPOLARCURVE curve("phi", &owner, settings);
  curve.INVALIDATE();
  // The request has to reach the owner exactly once, since a second repaint would be counted as
  // well.
  EXPECT_EQ(owner.invalidated, 1);
  std::vector<std::string> formats;
  curve.GETEXPORTFORMATS(formats);
  EXPECT_EQ(formats, std::vector<std::string>{"Plain Text (ASCII)"});
}

}  // namespace
}  // namespace vantrel::curves::testing
