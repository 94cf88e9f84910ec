// The term dialogs, the derivations dialog and the range dialogs, answered
// by script.
#include "shell/function_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "ids/controls.h"
#include "ids/dialogs.h"

namespace vantrel::shell::testing {
namespace {

using platform::DialogScript;
using settings::TERMLIST;

using FunctionDialogTest = DialogTest;

// Each test queues its scripts before calling RunFunctionDialog, because the dialog runs to its
// end inside that call. A script is used up by the next dialog to open. Here Escape makes the call
// return false, and what the boxes held on opening can still be read from the record afterwards.
TEST_F(FunctionDialogTest, TermBoxesShowTheHistoryWithTheLatestTermSelected) {
  // The new term goes to entry 0 and pushes the preset sin(x) to entry 1.
  settings.TERMS.ADDTERM(TERMLIST::FUNCTION, "cos(x)");
  Queue(DialogScript(ids::kDlgFunction).Escape());
  EXPECT_FALSE(RunFunctionDialog(ids::kDlgFunction));
  ASSERT_EQ(Dialogs().size(), 1u);
  // StartControl gives the control as it was when the dialog opened, before the script acted on
  // it.
  const platform::ControlState* box = Dialogs()[0].StartControl(ids::kCtlTermBox);
  // The pointer is read on the lines below, so a missing control must end the test here.
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->items.size(), 10u) << "empty entries are listed too";
  EXPECT_EQ(box->items[0], "cos(x)");
  EXPECT_EQ(box->items[1], "sin(x)");
  EXPECT_EQ(box->items[9], "");
  EXPECT_EQ(box->selection, 0);
  EXPECT_EQ(box->text, "cos(x)");
  EXPECT_EQ(box->textLimit, 256u);

  // Dialogs() keeps growing within a test, so this second dialog is entry 1. The parameter dialog
  // has two term boxes, each filled from a list of its own.
  Queue(DialogScript(ids::kDlgParameter).Escape());
  RunFunctionDialog(ids::kDlgParameter);
  EXPECT_EQ(Dialogs()[1].StartControl(ids::kCtlTermBox)->text, "sin(t)");
  EXPECT_EQ(Dialogs()[1].StartControl(ids::kCtlTermBoxY)->text, "cos(t)");
}

TEST_F(FunctionDialogTest, OkAddsTheTermToItsHistory) {
  struct Case {
    // The dialog to open, and the key by which a failing row is told apart in the messages below.
    std::uint16_t dialog;
    TERMLIST list;
    // Null and "" are different inputs. Null types nothing, so the box still holds the latest term
    // when OK is pressed, while "" replaces that term with an empty text.
    const char* typed;  // null: leave the box as it opened
    // Entries 0 and 1 of the list after OK. A real addition shows the old first term in second;
    // when nothing is added, sin(x) stays first and the entry after it is empty.
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {ids::kDlgFunction, TERMLIST::FUNCTION, "x^2", "x^2", "sin(x)"},
      {ids::kDlgFunction, TERMLIST::FUNCTION, "", "sin(x)", ""},       // an empty entry adds nothing
      {ids::kDlgFunction, TERMLIST::FUNCTION, nullptr, "sin(x)", ""},  // equal to entry 1: nothing moves
      {ids::kDlgFamily, TERMLIST::FAMILY, "x*t", "x*t", "sqr(x)+t"},
      {ids::kDlgPolar, TERMLIST::POLAR, "2*phi", "2*phi", "phi"},
  };
  for (const Case& c : cases) {
    // Each row counts on the preset history. Without this reset, the x^2 added by the first row
    // would still be entry 0 when the second row expects sin(x).
    settings.TERMS.INIT();
    DialogScript script(c.dialog);
    if (c.typed != nullptr) script.Type(ids::kCtlTermBox, c.typed);
    Queue(script.Press(platform::kDidOk));
    // The result tells that OK was pressed, not that a term was added, so it is true for the empty
    // and the unchanged entry too.
    EXPECT_TRUE(RunFunctionDialog(c.dialog)) << c.dialog;
    EXPECT_EQ(settings.TERMS[c.list][0], c.first) << c.dialog;
    EXPECT_EQ(settings.TERMS[c.list][1], c.second) << c.dialog;
  }
}

// One OK stores two terms, each in the list of its own box. The old cos(t) moving to entry 1 of
// PARAMY shows that the second list is pushed down like the first and not overwritten.
TEST_F(FunctionDialogTest, ParameterDialogAddsBothTerms) {
  Queue(DialogScript(ids::kDlgParameter)
            .Type(ids::kCtlTermBox, "t^2")
            .Type(ids::kCtlTermBoxY, "t^3")
            .Press(platform::kDidOk));
  EXPECT_TRUE(RunFunctionDialog(ids::kDlgParameter));
  EXPECT_EQ(settings.TERMS[TERMLIST::PARAMX][0], "t^2");
  EXPECT_EQ(settings.TERMS[TERMLIST::PARAMY][0], "t^3");
  EXPECT_EQ(settings.TERMS[TERMLIST::PARAMY][1], "cos(t)");
}

TEST_F(FunctionDialogTest, CancelRestoresTheRangesChangedInSubDialogs) {
  // A copy of the whole settings, so that the comparison after Cancel covers the term lists as
  // well as the ranges: the typed tan(x) must not turn up in the history either.
  const settings::TSETTINGS before = settings;
  // The outer script comes first in the queue because its dialog opens first. Its button press
  // opens the range dialog, which takes the next script and runs to its end; then the outer script
  // goes on with Escape.
  Queue(DialogScript(ids::kDlgFunction).Type(ids::kCtlTermBox, "tan(x)").Press(ids::kCtlXYRangeButton).Escape());
  // This inner dialog ends with OK, so its new limits are accepted at first. It is the Escape of
  // the term dialog afterwards that has to bring the old ones back.
  Queue(DialogScript(ids::kDlgXYRange).Type(ids::kCtlXMin, "-1").Type(ids::kCtlYMax, "10").Press(platform::kDidOk));
  EXPECT_FALSE(RunFunctionDialog(ids::kDlgFunction));
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[1].dialogId, ids::kDlgXYRange);
  EXPECT_TRUE(settings == before);

  // The same with OK keeps the new range.
  Queue(
      DialogScript(ids::kDlgFamily).Press(ids::kCtlXYRangeButton).Press(ids::kCtlTRangeButton).Press(platform::kDidOk));
  // The range scripts must stand in the order in which the family script presses its buttons, the
  // x and y range before the t range.
  Queue(DialogScript(ids::kDlgXYRange).Type(ids::kCtlXMin, "-1").Press(platform::kDidOk));
  Queue(DialogScript(ids::kDlgFamilyRange).Type(ids::kCtlTStep, "0.25").Press(platform::kDidOk));
  EXPECT_TRUE(RunFunctionDialog(ids::kDlgFamily));
  EXPECT_EQ(settings.RANGES.XY.XMin, -1.0);
  EXPECT_EQ(settings.RANGES.FAMILY.TSTEP, 0.25);
}

// The derivation choice is kept in appInfo and not in settings, so the Cancel of a term dialog,
// which brings back the settings, leaves it alone. Cancel in the derivations dialog itself does
// drop the clicks made there.
TEST_F(FunctionDialogTest, DerivationsSurviveCancel) {
  // Bit 1 stands for the second derivative, so its box opens checked and the other two open clear.
  appInfo.DERIVATIONSET = 2;
  Queue(DialogScript(ids::kDlgFunction).Press(ids::kCtlDerivationsButton).Escape());
  Queue(DialogScript(ids::kDlgDerivations)
            .Click(ids::kCtlFirstDerivative)
            .Click(ids::kCtlSecondDerivative)
            .Click(ids::kCtlThirdDerivative)
            .Press(platform::kDidOk));
  EXPECT_FALSE(RunFunctionDialog(ids::kDlgFunction));
  const platform::ControlState* second = Dialogs()[1].StartControl(ids::kCtlSecondDerivative);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->check, 1) << "bit 1 was set when it opened";
  // Each click toggles one bit: 2 is binary 010, and toggling all three gives 101, which is 5. The
  // value stays although the term dialog was left with Escape.
  EXPECT_EQ(appInfo.DERIVATIONSET, 5);

  Queue(DialogScript(ids::kDlgFunction).Press(ids::kCtlDerivationsButton).Press(platform::kDidOk));
  // The click alone would clear bit 0 and turn 5 into 4; Escape discards it, even though the term
  // dialog then closes with OK.
  Queue(DialogScript(ids::kDlgDerivations).Click(ids::kCtlFirstDerivative).Escape());
  EXPECT_TRUE(RunFunctionDialog(ids::kDlgFunction));
  EXPECT_EQ(appInfo.DERIVATIONSET, 5) << "Cancel in the derivations dialog changes nothing";
}

TEST_F(FunctionDialogTest, OtherIdsAndMissingTemplatesGiveFalse) {
  // The range dialogs are reached through the buttons of a term dialog, so their ids are refused
  // here. No script is queued, as no dialog may open in this test.
  EXPECT_FALSE(RunFunctionDialog(ids::kDlgXYRange));
  appInfo.LIBRARYHANDLE = 0;  // the program's own resources hold no dialogs
  EXPECT_FALSE(RunFunctionDialog(ids::kDlgFunction));
  EXPECT_TRUE(Dialogs().empty());
}

// A range dialog opened from a term dialog: what is typed, what is shown, what is kept.
struct RangeCase {
  // Becomes the last part of the test's name, so it has to be unique in the list and made of
  // characters that GoogleTest accepts there.
  const char* name;
  // The term dialog to start from, then its button to press, then the range dialog which that
  // button must open. The three have to match, or the scripts meet the wrong dialog.
  std::uint16_t term;
  std::uint16_t button;
  std::uint16_t range;
  // Fields not listed keep the value they opened with, and that value still takes part in the
  // checks.
  std::vector<std::pair<std::uint16_t, const char*>> typed;
  const char* message;  // null: valid
};

// GoogleTest finds this by argument lookup when it describes a parameter; without it the struct
// would be printed as raw bytes.
void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class RangeDialogTest : public DialogTest, public ::testing::WithParamInterface<RangeCase> {};

// Runs one row through both dialogs. The term dialog is closed with OK on purpose: its Cancel
// would restore the ranges anyway, and unchanged ranges would then not prove that the range dialog
// refused the input.
TEST_P(RangeDialogTest, ChecksItsFieldsInOrder) {
  const RangeCase& c = GetParam();
  const settings::TRANGES before = settings.RANGES;
  Queue(DialogScript(c.term).Press(c.button).Press(platform::kDidOk));
  DialogScript range(c.range);
  for (const auto& [id, text] : c.typed) range.Type(id, text);
  Queue(range.Press(platform::kDidOk));
  // True also for rejected input, since a bad range does not stop the term dialog from being
  // closed with OK.
  EXPECT_TRUE(RunFunctionDialog(c.term));
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_EQ(Dialogs()[1].result, platform::kDidOk) << "a range dialog closes whether or not its fields were valid";
  if (c.message == nullptr) {
    EXPECT_TRUE(Boxes().empty());
    // A valid row must type at least one value that differs from the preset, or this check fails.
    EXPECT_FALSE(settings.RANGES == before);
    return;
  }
  // One box even when several fields are wrong: checking stops at the first fault.
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].box.title, "Entry field error");
  EXPECT_EQ(Boxes()[0].box.text, c.message);
  EXPECT_EQ(Boxes()[0].box.style, 0x0040u);
  EXPECT_EQ(Boxes()[0].box.owner, frame->Handle());
  EXPECT_TRUE(settings.RANGES == before) << "nothing is written";
}

// The rows fix the order of the checks: number format first, then minimum below maximum, then the
// step. With Min t 3 and step -1 the order of the limits is reported, and with two malformed
// fields the earlier one is named. Equal limits such as 2 and 2 are refused, as is a step of 0. A
// single typed limit is compared with the stored other one: Min phi 7 is above the preset 6.283. A
// leading blank and a missing leading zero, as in " .5", are accepted, but a decimal comma is not.
INSTANTIATE_TEST_SUITE_P(Cases, RangeDialogTest,
                         ::testing::Values(RangeCase{"XMinEqualsXMax",
                                                     ids::kDlgFunction,
                                                     ids::kCtlXYRangeButton,
                                                     ids::kDlgXYRange,
                                                     {{ids::kCtlXMin, "2"}, {ids::kCtlXMax, "2"}},
                                                     "Value of 'Min x' must be smaller than value of 'Max x' !"},
                                           RangeCase{"YReversed",
                                                     ids::kDlgFunction,
                                                     ids::kCtlXYRangeButton,
                                                     ids::kDlgXYRange,
                                                     {{ids::kCtlYMin, "5"}, {ids::kCtlYMax, "-5"}},
                                                     "Value of 'Min y' must be smaller than value of 'Max y' !"},
                                           RangeCase{"FormatBeforeOrder",
                                                     ids::kDlgFunction,
                                                     ids::kCtlXYRangeButton,
                                                     ids::kDlgXYRange,
                                                     {{ids::kCtlXMin, "9"}, {ids::kCtlYMax, "x"}},
                                                     "Illegal numeric format in entry field 'Max y'."},
                                           RangeCase{"FirstBadFieldNamed",
                                                     ids::kDlgPolar,
                                                     ids::kCtlXYRangeButton,
                                                     ids::kDlgXYRange,
                                                     {{ids::kCtlXMax, "1,5"}, {ids::kCtlYMin, ""}},
                                                     "Illegal numeric format in entry field 'Max x'."},
                                           RangeCase{"XYValid",
                                                     ids::kDlgFamily,
                                                     ids::kCtlXYRangeButton,
                                                     ids::kDlgXYRange,
                                                     {{ids::kCtlXMin, "-1e2"}, {ids::kCtlXMax, " .5"}},
                                                     nullptr},
                                           RangeCase{"LettersInMaxT",
                                                     ids::kDlgFamily,
                                                     ids::kCtlTRangeButton,
                                                     ids::kDlgFamilyRange,
                                                     {{ids::kCtlTMax, "abc"}},
                                                     "Illegal numeric format in entry field 'Max t'."},
                                           RangeCase{"StepZero",
                                                     ids::kDlgFamily,
                                                     ids::kCtlTRangeButton,
                                                     ids::kDlgFamilyRange,
                                                     {{ids::kCtlTStep, "0"}},
                                                     "Value of 'Step width' must be greater than zero."},
                                           RangeCase{"OrderBeforeStep",
                                                     ids::kDlgFamily,
                                                     ids::kCtlTRangeButton,
                                                     ids::kDlgFamilyRange,
                                                     {{ids::kCtlTMin, "3"}, {ids::kCtlTStep, "-1"}},
                                                     "Value of 'Min t' must be smaller than value of 'Max t' !"},
                                           RangeCase{"FamilyValid",
                                                     ids::kDlgFamily,
                                                     ids::kCtlTRangeButton,
                                                     ids::kDlgFamilyRange,
                                                     {{ids::kCtlTStep, "0.1"}},
                                                     nullptr},
                                           RangeCase{"ParameterReversed",
                                                     ids::kDlgParameter,
                                                     ids::kCtlParameterRangeButton,
                                                     ids::kDlgParameterRange,
                                                     {{ids::kCtlTMin, "7"}},
                                                     "Value of 'Min t' must be smaller than value of 'Max t' !"},
                                           RangeCase{"ParameterValid",
                                                     ids::kDlgParameter,
                                                     ids::kCtlParameterRangeButton,
                                                     ids::kDlgParameterRange,
                                                     {{ids::kCtlTMax, "3"}},
                                                     nullptr},
                                           RangeCase{"PhiMinIsTheSecondField",
                                                     ids::kDlgPolar,
                                                     ids::kCtlTRangeButton,
                                                     ids::kDlgPhiRange,
                                                     {{ids::kCtlPhiMin, "y"}, {ids::kCtlPhiMax, "z"}},
                                                     "Illegal numeric format in entry field 'Min phi'."},
                                           RangeCase{"PhiReversed",
                                                     ids::kDlgPolar,
                                                     ids::kCtlTRangeButton,
                                                     ids::kDlgPhiRange,
                                                     {{ids::kCtlPhiMin, "7"}},
                                                     "Value of 'Min phi' must be smaller than value of 'Max phi' !"}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// Both limits are valid doubles in the right order, but their distance of 2e308 is above the
// largest double, about 1.8e308, and would overflow to infinity. The check on the width is thus
// separate from those on format and order.
TEST_F(FunctionDialogTest, RangeWiderThanTheLargestNumberIsRefused) {
  const settings::TRANGES before = settings.RANGES;
  Queue(DialogScript(ids::kDlgFunction).Press(ids::kCtlXYRangeButton).Press(platform::kDidOk));
  Queue(DialogScript(ids::kDlgXYRange)
            .Type(ids::kCtlXMin, "-1e308")
            .Type(ids::kCtlXMax, "1e308")
            .Press(platform::kDidOk));
  EXPECT_TRUE(RunFunctionDialog(ids::kDlgFunction));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].box.text.find("cannot be used"), std::string::npos) << Boxes()[0].box.text;
  EXPECT_TRUE(settings.RANGES == before) << "nothing is written";
}

TEST_F(FunctionDialogTest, RangeFieldsShowThreeDecimalsAndKeepUntouchedValuesExact) {
  // Set directly, not typed, so that the dialog has to show a value it did not receive through its
  // own field.
  settings.RANGES.XY.XMax = 1.23456789e30;  // too long for the field with three decimals
  Queue(
      DialogScript(ids::kDlgPolar).Press(ids::kCtlTRangeButton).Press(ids::kCtlXYRangeButton).Press(platform::kDidOk));
  Queue(DialogScript(ids::kDlgPhiRange).Press(platform::kDidOk));
  Queue(DialogScript(ids::kDlgXYRange).Press(platform::kDidOk));
  EXPECT_TRUE(RunFunctionDialog(ids::kDlgPolar));
  // Entry 0 is the term dialog; the two range dialogs follow in the order in which they were
  // opened.
  const auto& phi = Dialogs()[1];
  EXPECT_EQ(phi.StartControl(ids::kCtlPhiMin)->text, "0.000");
  EXPECT_EQ(phi.StartControl(ids::kCtlPhiMax)->text, "6.283");
  EXPECT_EQ(phi.StartControl(ids::kCtlPhiMax)->textLimit, 24u);
  // The field shows 6.283, and reading that text back would store exactly 6.283. Equality with
  // kTwoPi therefore shows that an untouched field is not parsed again on OK.
  EXPECT_EQ(settings.RANGES.POLAR.PHIMAX, settings::kTwoPi) << "an untouched field keeps the exact value";
  const auto& xy = Dialogs()[2];
  EXPECT_EQ(xy.StartControl(ids::kCtlXMin)->text, "-6.000");
  // With three decimals this number would need 31 digits, a point and three zeros, 35 characters
  // against a limit of 24, so scientific notation is used.
  EXPECT_EQ(xy.StartControl(ids::kCtlXMax)->text, "1.23456789e+30") << "shown in full, not cut";
  EXPECT_EQ(settings.RANGES.XY.XMax, 1.23456789e30);
  EXPECT_TRUE(Boxes().empty());
}

// Ranges of any size and scale are typed, kept and shown so that their ends
// read apart.
TEST_F(FunctionDialogTest, RangeFieldsTakeAnyDoubleInFixedOrScientificNotation) {
  struct Case {
    // The texts as typed. The longest ones here have 24 characters, just what the field takes.
    const char* min;
    const char* max;
    // Compared exactly, without a tolerance. In the last row both spellings, 4.94...e-324 and
    // 5e-324, round to the same smallest double above zero, so the limits differ in sign alone.
    double minValue, maxValue;
    // The texts on reopening, which need not match what was typed. Three decimals are used where
    // they tell the value apart, as in 0.000 beside 1e-09; otherwise the text has as many digits
    // as are needed to read back the same double.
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
    // The first pass types and stores the range. Both limits are typed, so what the row before
    // left in the settings does not matter.
    Queue(DialogScript(ids::kDlgFunction).Press(ids::kCtlXYRangeButton).Press(platform::kDidOk));
    Queue(DialogScript(ids::kDlgXYRange).Type(ids::kCtlXMin, c.min).Type(ids::kCtlXMax, c.max).Press(platform::kDidOk));
    EXPECT_TRUE(RunFunctionDialog(ids::kDlgFunction));
    EXPECT_TRUE(Boxes().empty()) << (Boxes().empty() ? "" : Boxes()[0].box.text);
    EXPECT_EQ(settings.RANGES.XY.XMin, c.minValue);
    EXPECT_EQ(settings.RANGES.XY.XMax, c.maxValue);
    // The record goes on growing from row to row, so positions are counted from here: the term
    // dialog comes at shown and its range dialog at shown + 1. In the first row shown is 2, in the
    // second 6.
    const std::size_t shown = Dialogs().size();
    Queue(DialogScript(ids::kDlgFunction).Press(ids::kCtlXYRangeButton).Press(platform::kDidOk));
    // The second pass presses OK with nothing typed, which shows the stored range and also tests
    // that closing the dialog does not round it.
    Queue(DialogScript(ids::kDlgXYRange).Press(platform::kDidOk));
    EXPECT_TRUE(RunFunctionDialog(ids::kDlgFunction));
    ASSERT_EQ(Dialogs().size(), shown + 2);
    EXPECT_EQ(Dialogs()[shown + 1].StartControl(ids::kCtlXMin)->text, c.minShown);
    EXPECT_EQ(Dialogs()[shown + 1].StartControl(ids::kCtlXMax)->text, c.maxShown);
    EXPECT_EQ(settings.RANGES.XY.XMin, c.minValue) << "shown and kept exactly";
    EXPECT_EQ(settings.RANGES.XY.XMax, c.maxValue);
  }
}

}  // namespace
}  // namespace vantrel::shell::testing
