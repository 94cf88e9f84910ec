// The term dialogs, the derivations dialog and the range dialogs, answered
// by script.
#include "shell/function_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "shell/dialog_ids.h"

namespace vantrel::shell::testing {
namespace {

using platform::DialogScript;
using settings::TERMLIST;

using FunctionDialogTest = DialogTest;

TEST_F(FunctionDialogTest, TermBoxesShowTheHistoryWithTheLatestTermSelected) {
  settings.TERMS.ADDTERM(TERMLIST::FUNCTION, "cos(x)");
  Queue(DialogScript(kDlgFunction).Escape());
  EXPECT_FALSE(RunFunctionDialog(kDlgFunction));
  ASSERT_EQ(Dialogs().size(), 1u);
  const platform::ControlState* box = Dialogs()[0].StartControl(kCtlTermBox);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->items.size(), 10u) << "empty entries are listed too";
  EXPECT_EQ(box->items[0], "cos(x)");
  EXPECT_EQ(box->items[1], "sin(x)");
  EXPECT_EQ(box->items[9], "");
  EXPECT_EQ(box->selection, 0);
  EXPECT_EQ(box->text, "cos(x)");
  EXPECT_EQ(box->textLimit, 256u);

  Queue(DialogScript(kDlgParameter).Escape());
  RunFunctionDialog(kDlgParameter);
  EXPECT_EQ(Dialogs()[1].StartControl(kCtlTermBox)->text, "sin(t)");
  EXPECT_EQ(Dialogs()[1].StartControl(kCtlTermBoxY)->text, "cos(t)");
}

TEST_F(FunctionDialogTest, OkAddsTheTermToItsHistory) {
  struct Case {
    std::uint16_t dialog;
    TERMLIST list;
    const char* typed;  // null: leave the box as it opened
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {kDlgFunction, TERMLIST::FUNCTION, "x^2", "x^2", "sin(x)"},
      {kDlgFunction, TERMLIST::FUNCTION, "", "sin(x)", ""},       // an empty entry adds nothing
      {kDlgFunction, TERMLIST::FUNCTION, nullptr, "sin(x)", ""},  // equal to entry 1: nothing moves
      {kDlgFamily, TERMLIST::FAMILY, "x*t", "x*t", "sqr(x)+t"},
      {kDlgPolar, TERMLIST::POLAR, "2*phi", "2*phi", "phi"},
  };
  for (const Case& c : cases) {
    settings.TERMS.INIT();
    DialogScript script(c.dialog);
    if (c.typed != nullptr) script.Type(kCtlTermBox, c.typed);
    Queue(script.Press(platform::kDidOk));
    EXPECT_TRUE(RunFunctionDialog(c.dialog)) << c.dialog;
    EXPECT_EQ(settings.TERMS[c.list][0], c.first) << c.dialog;
    EXPECT_EQ(settings.TERMS[c.list][1], c.second) << c.dialog;
  }
}

TEST_F(FunctionDialogTest, ParameterDialogAddsBothTerms) {
  Queue(DialogScript(kDlgParameter).Type(kCtlTermBox, "t^2").Type(kCtlTermBoxY, "t^3").Press(platform::kDidOk));
  EXPECT_TRUE(RunFunctionDialog(kDlgParameter));
  EXPECT_EQ(settings.TERMS[TERMLIST::PARAMX][0], "t^2");
  EXPECT_EQ(settings.TERMS[TERMLIST::PARAMY][0], "t^3");
  EXPECT_EQ(settings.TERMS[TERMLIST::PARAMY][1], "cos(t)");
}

TEST_F(FunctionDialogTest, CancelRestoresTheRangesChangedInSubDialogs) {
  const settings::TSETTINGS before = settings;
  Queue(DialogScript(kDlgFunction).Type(kCtlTermBox, "tan(x)").Press(kCtlXYRangeButton).Escape());
  Queue(DialogScript(kDlgXYRange).Type(kCtlXMin, "-1").Type(kCtlYMax, "10").Press(platform::kDidOk));
  EXPECT_FALSE(RunFunctionDialog(kDlgFunction));
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[1].dialogId, kDlgXYRange);
  EXPECT_TRUE(settings == before);

  // The same with OK keeps the new range.
  Queue(DialogScript(kDlgFamily).Press(kCtlXYRangeButton).Press(kCtlTRangeButton).Press(platform::kDidOk));
  Queue(DialogScript(kDlgXYRange).Type(kCtlXMin, "-1").Press(platform::kDidOk));
  Queue(DialogScript(kDlgFamilyRange).Type(kCtlTStep, "0.25").Press(platform::kDidOk));
  EXPECT_TRUE(RunFunctionDialog(kDlgFamily));
  EXPECT_EQ(settings.RANGES.XY.XMin, -1.0);
  EXPECT_EQ(settings.RANGES.FAMILY.TSTEP, 0.25);
}

TEST_F(FunctionDialogTest, DerivationsSurviveCancel) {
  appInfo.DERIVATIONSET = 2;
  Queue(DialogScript(kDlgFunction).Press(kCtlDerivationsButton).Escape());
  Queue(DialogScript(kDlgDerivations)
            .Click(kCtlFirstDerivative)
            .Click(kCtlSecondDerivative)
            .Click(kCtlThirdDerivative)
            .Press(platform::kDidOk));
  EXPECT_FALSE(RunFunctionDialog(kDlgFunction));
  const platform::ControlState* second = Dialogs()[1].StartControl(kCtlSecondDerivative);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->check, 1) << "bit 1 was set when it opened";
  EXPECT_EQ(appInfo.DERIVATIONSET, 5);

  Queue(DialogScript(kDlgFunction).Press(kCtlDerivationsButton).Press(platform::kDidOk));
  Queue(DialogScript(kDlgDerivations).Click(kCtlFirstDerivative).Escape());
  EXPECT_TRUE(RunFunctionDialog(kDlgFunction));
  EXPECT_EQ(appInfo.DERIVATIONSET, 5) << "Cancel in the derivations dialog changes nothing";
}

TEST_F(FunctionDialogTest, OtherIdsAndMissingTemplatesGiveFalse) {
  EXPECT_FALSE(RunFunctionDialog(kDlgXYRange));
  appInfo.LIBRARYHANDLE = 0;  // the program's own resources hold no dialogs
  EXPECT_FALSE(RunFunctionDialog(kDlgFunction));
  EXPECT_TRUE(Dialogs().empty());
}

// A range dialog opened from a term dialog: what is typed, what is shown, what is kept.
struct RangeCase {
  const char* name;
  std::uint16_t term;
  std::uint16_t button;
  std::uint16_t range;
  std::vector<std::pair<std::uint16_t, const char*>> typed;
  const char* message;  // null: valid
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class RangeDialogTest : public DialogTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeDialogTest, ChecksItsFieldsInOrder) {
  const RangeCase& c = GetParam();
  const settings::TRANGES before = settings.RANGES;
  Queue(DialogScript(c.term).Press(c.button).Press(platform::kDidOk));
  DialogScript range(c.range);
  for (const auto& [id, text] : c.typed) range.Type(id, text);
  Queue(range.Press(platform::kDidOk));
  EXPECT_TRUE(RunFunctionDialog(c.term));
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[1].result, platform::kDidOk) << "a range dialog closes whether or not its fields were valid";
  if (c.message == nullptr) {
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(settings.RANGES == before);
    return;
  }
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].box.title, "Entry field error");
  EXPECT_EQ(Boxes()[0].box.text, c.message);
  EXPECT_EQ(Boxes()[0].box.style, 0x0040u);
  EXPECT_EQ(Boxes()[0].box.owner, frame->Handle());
  EXPECT_TRUE(settings.RANGES == before) << "nothing is written";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeDialogTest,
    ::testing::Values(
        RangeCase{"XMinEqualsXMax",
                  kDlgFunction,
                  kCtlXYRangeButton,
                  kDlgXYRange,
                  {{kCtlXMin, "2"}, {kCtlXMax, "2"}},
                  "Value of 'Min x' must be smaller than value of 'Max x' !"},
        RangeCase{"YReversed",
                  kDlgFunction,
                  kCtlXYRangeButton,
                  kDlgXYRange,
                  {{kCtlYMin, "5"}, {kCtlYMax, "-5"}},
                  "Value of 'Min y' must be smaller than value of 'Max y' !"},
        RangeCase{"FormatBeforeOrder",
                  kDlgFunction,
                  kCtlXYRangeButton,
                  kDlgXYRange,
                  {{kCtlXMin, "9"}, {kCtlYMax, "x"}},
                  "Illegal numeric format in entry field 'Max y'."},
        RangeCase{"FirstBadFieldNamed",
                  kDlgPolar,
                  kCtlXYRangeButton,
                  kDlgXYRange,
                  {{kCtlXMax, "1,5"}, {kCtlYMin, ""}},
                  "Illegal numeric format in entry field 'Max x'."},
        RangeCase{
            "XYValid", kDlgFamily, kCtlXYRangeButton, kDlgXYRange, {{kCtlXMin, "-1e2"}, {kCtlXMax, " .5"}}, nullptr},
        RangeCase{"LettersInMaxT",
                  kDlgFamily,
                  kCtlTRangeButton,
                  kDlgFamilyRange,
                  {{kCtlTMax, "abc"}},
                  "Illegal numeric format in entry field 'Max t'."},
        RangeCase{"StepZero",
                  kDlgFamily,
                  kCtlTRangeButton,
                  kDlgFamilyRange,
                  {{kCtlTStep, "0"}},
                  "Value of 'Step width' must be greater than zero."},
        RangeCase{"OrderBeforeStep",
                  kDlgFamily,
                  kCtlTRangeButton,
                  kDlgFamilyRange,
                  {{kCtlTMin, "3"}, {kCtlTStep, "-1"}},
                  "Value of 'Min t' must be smaller than value of 'Max t' !"},
        RangeCase{"FamilyValid", kDlgFamily, kCtlTRangeButton, kDlgFamilyRange, {{kCtlTStep, "0.1"}}, nullptr},
        RangeCase{"ParameterReversed",
                  kDlgParameter,
                  kCtlParameterRangeButton,
                  kDlgParameterRange,
                  {{kCtlTMin, "7"}},
                  "Value of 'Min t' must be smaller than value of 'Max t' !"},
        RangeCase{
            "ParameterValid", kDlgParameter, kCtlParameterRangeButton, kDlgParameterRange, {{kCtlTMax, "3"}}, nullptr},
        RangeCase{"PhiMinIsTheSecondField",
                  kDlgPolar,
                  kCtlTRangeButton,
                  kDlgPhiRange,
                  {{kCtlPhiMin, "y"}, {kCtlPhiMax, "z"}},
                  "Illegal numeric format in entry field 'Min phi'."},
        RangeCase{"PhiReversed",
                  kDlgPolar,
                  kCtlTRangeButton,
                  kDlgPhiRange,
                  {{kCtlPhiMin, "7"}},
                  "Value of 'Min phi' must be smaller than value of 'Max phi' !"}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST_F(FunctionDialogTest, RangeWiderThanTheLargestNumberIsRefused) {
  const settings::TRANGES before = settings.RANGES;
  Queue(DialogScript(kDlgFunction).Press(kCtlXYRangeButton).Press(platform::kDidOk));
  Queue(DialogScript(kDlgXYRange).Type(kCtlXMin, "-1e308").Type(kCtlXMax, "1e308").Press(platform::kDidOk));
  EXPECT_TRUE(RunFunctionDialog(kDlgFunction));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].box.text.find("cannot be used"), std::string::npos) << Boxes()[0].box.text;
  EXPECT_TRUE(settings.RANGES == before) << "nothing is written";
}

TEST_F(FunctionDialogTest, RangeFieldsShowThreeDecimalsAndKeepUntouchedValuesExact) {
  settings.RANGES.XY.XMax = 1.23456789e30;  // too long for the field with three decimals
  Queue(DialogScript(kDlgPolar).Press(kCtlTRangeButton).Press(kCtlXYRangeButton).Press(platform::kDidOk));
  Queue(DialogScript(kDlgPhiRange).Press(platform::kDidOk));
  Queue(DialogScript(kDlgXYRange).Press(platform::kDidOk));
  EXPECT_TRUE(RunFunctionDialog(kDlgPolar));
  const auto& phi = Dialogs()[1];
  EXPECT_EQ(phi.StartControl(kCtlPhiMin)->text, "0.000");
  EXPECT_EQ(phi.StartControl(kCtlPhiMax)->text, "6.283");
  EXPECT_EQ(phi.StartControl(kCtlPhiMax)->textLimit, 24u);
  EXPECT_EQ(settings.RANGES.POLAR.PHIMAX, settings::kTwoPi) << "an untouched field keeps the exact value";
  const auto& xy = Dialogs()[2];
  EXPECT_EQ(xy.StartControl(kCtlXMin)->text, "-6.000");
  EXPECT_EQ(xy.StartControl(kCtlXMax)->text, "1.23456789e+30") << "shown in full, not cut";
  EXPECT_EQ(settings.RANGES.XY.XMax, 1.23456789e30);
  EXPECT_TRUE(Boxes().empty());
}

// Ranges of any size and scale are typed, kept and shown so that their ends
// read apart.
TEST_F(FunctionDialogTest, RangeFieldsTakeAnyDoubleInFixedOrScientificNotation) {
  struct Case {
    const char* min;
    const char* max;
    double minValue, maxValue;
    const char* minShown;
    const char* maxShown;
  } cases[] = {
      {"1", "1.000000001", 1, 1.000000001, "1", "1.000000001"},  // 1.000 twice would read alike
      {"0", "1e-9", 0, 1e-9, "0.000", "1e-09"},                  // 0.000 would hide it
      {"-1E+300", "2.5e300", -1e300, 2.5e300, "-1e+300", "2.5e+300"},
      {"  -0.000000000000000001", "123456789012345678901234", -1e-18, 123456789012345678901234.0, "-1e-18",
       "1.2345678901234569e+23"},
      {"-4.9406564584124654e-324", "5e-324", -5e-324, 5e-324, "-5e-324", "5e-324"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.min) + " " + c.max);
    Queue(DialogScript(kDlgFunction).Press(kCtlXYRangeButton).Press(platform::kDidOk));
    Queue(DialogScript(kDlgXYRange).Type(kCtlXMin, c.min).Type(kCtlXMax, c.max).Press(platform::kDidOk));
    EXPECT_TRUE(RunFunctionDialog(kDlgFunction));
    EXPECT_TRUE(Boxes().empty()) << (Boxes().empty() ? "" : Boxes()[0].box.text);
    EXPECT_EQ(settings.RANGES.XY.XMin, c.minValue);
    EXPECT_EQ(settings.RANGES.XY.XMax, c.maxValue);
    const std::size_t shown = Dialogs().size();
    Queue(DialogScript(kDlgFunction).Press(kCtlXYRangeButton).Press(platform::kDidOk));
    Queue(DialogScript(kDlgXYRange).Press(platform::kDidOk));
    EXPECT_TRUE(RunFunctionDialog(kDlgFunction));
    ASSERT_EQ(Dialogs().size(), shown + 2);
    EXPECT_EQ(Dialogs()[shown + 1].StartControl(kCtlXMin)->text, c.minShown);
    EXPECT_EQ(Dialogs()[shown + 1].StartControl(kCtlXMax)->text, c.maxShown);
    EXPECT_EQ(settings.RANGES.XY.XMin, c.minValue) << "shown and kept exactly";
    EXPECT_EQ(settings.RANGES.XY.XMax, c.maxValue);
  }
}

}  // namespace
}  // namespace vantrel::shell::testing
