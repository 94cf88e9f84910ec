// The settings notebooks answered by script: all-or-nothing OK, the page
// turned to the first fault, the pages' own rules.
#include "shell/settings_notebook.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "ids/commands.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/messages.h"

namespace vantrel::shell::testing {
namespace {

using platform::DialogScript;

using NotebookTest = DialogTest;

// Scripts choose colours by these positions, whereas the settings are compared with the kColor
// constants; the two are not interchangeable. kRed stands for table entry 8 + 3 = 11, kCyan for 8
// + 6 = 14.
constexpr int kRed = 3;  // positions in the colour lists: table entries 8 to 23
constexpr int kCyan = 6;

// The page on top when the dialog closed, counted from 0. The control is used without a check, so
// the dialog passed in must be a notebook.
int TopPageAtEnd(const platform::ScriptDialogService::Shown& shown) {
  return shown.EndControl(ids::kCtlSettingsNotebook)->selection;
}

TEST_F(NotebookTest, EachNotebookHasItsPagesInTabOrder) {
  // tabs and probes run side by side: probe i is looked up on page i. A page in the wrong place
  // fails even if its tab title is right.
  struct Case {
    std::uint16_t command;
    const char* title;
    std::vector<std::string> tabs;
    std::vector<std::uint16_t> probes;  // a control only that page has
  };
  const Case cases[] = {
      {ids::kCmdRanges,
       "Ranges",
       {"2D-Graph", "Function family", "Parameter function", "Polar function"},
       {ids::kCtlRatio, ids::kCtlTStep, ids::kCtlTMin, ids::kCtlPhiMin}},
      {ids::kCmdColors, "Colors", {"Function", "Graph elements"}, {ids::kCtlCurveList, ids::kCtlPartAxis}},
      {ids::kCmdOptions,
       "Options",
       {"Scale", "Grid", "Scale text", "Quantity", "Printing"},
       {ids::kCtlModeAuto, ids::kCtlGridLineType, ids::kCtlCaptionShown, ids::kCtlValues, ids::kCtlPrintScreenColors}},
  };
  for (const Case& c : cases) {
    Queue(DialogScript(ids::kDlgNotebook).Escape());
    RunSettingsNotebook(c.command);
    const auto& shown = Dialogs().back();
    EXPECT_EQ(shown.title, c.title);
    const platform::ControlState* notebook = shown.StartControl(ids::kCtlSettingsNotebook);
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(notebook->items, c.tabs);
    EXPECT_EQ(notebook->selection, 0);
    // The page count is asserted before the loop, which goes through the pages by index.
    ASSERT_EQ(shown.pagesAtStart.size(), c.tabs.size());
    for (std::size_t i = 0; i < c.probes.size(); ++i)
      EXPECT_NE(shown.PageStartControl(i, c.probes[i]), nullptr) << c.title << " page " << i;
  }
  // The count is still the three from the loop, so an id that belongs to no notebook must return
  // without showing a dialog.
  RunSettingsNotebook(4711);
  EXPECT_EQ(Dialogs().size(), 3u) << "another command opens nothing";
}

// Three of the four pages are changed, and one OK must store them together and send a single
// message. The third page is left alone to show that its limit of two pi is not read back from the
// shown text, which would round it.
TEST_F(NotebookTest, RangesOkWritesEveryPageAndTellsTheClient) {
  Queue(DialogScript(ids::kDlgNotebook)
            .Type(ids::kCtlXMin, "-1")
            .Select(ids::kCtlSettingsNotebook, 1)
            .Type(ids::kCtlTStep, "0.125")
            .Select(ids::kCtlSettingsNotebook, 3)
            .Type(ids::kCtlPhiMax, "3")
            .Press(platform::kDidOk));
  RunSettingsNotebook(ids::kCmdRanges);
  EXPECT_EQ(Dialogs().back().result, platform::kDidOk);
  // -1, 0.125 and 3 have exact binary forms, so they can be compared without a tolerance.
  EXPECT_EQ(settings.RANGES.XY.XMin, -1.0);
  EXPECT_EQ(settings.RANGES.FAMILY.TSTEP, 0.125);
  EXPECT_EQ(settings.RANGES.POLAR.PHIMAX, 3.0);
  EXPECT_EQ(settings.RANGES.PARAM.TMAX, settings::kTwoPi) << "an untouched page keeps its exact values";
  EXPECT_EQ(ClientCommands(), std::vector<std::uint16_t>{ids::kCmdSettingsChanged});
}

// The pages are checked before anything is stored: the valid -1 on the first page must not reach
// the settings when a later page is wrong. The script goes back to page 0 before OK, so ending on
// page 1 is the work of the check. The dialog stays open after the message and needs the Escape to
// end.
TEST_F(NotebookTest, AFaultOnALaterPageTurnsToItAndWritesNothing) {
  const settings::TSETTINGS before = settings;
  Queue(DialogScript(ids::kDlgNotebook)
            .Type(ids::kCtlXMin, "-1")  // valid on the first page
            .Select(ids::kCtlSettingsNotebook, 1)
            .Type(ids::kCtlTMax, "abc")
            .Select(ids::kCtlSettingsNotebook, 0)
            .Press(platform::kDidOk)
            .Escape());
  RunSettingsNotebook(ids::kCmdRanges);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Illegal numeric format in entry field 'Max t'."});
  EXPECT_EQ(TopPageAtEnd(Dialogs().back()), 1);
  EXPECT_EQ(Dialogs().back().PageEndControl(0, ids::kCtlXMin)->text, "-1") << "the other pages keep what was typed";
  EXPECT_EQ(Dialogs().back().result, platform::kDidCancel);
  EXPECT_TRUE(settings == before);
  EXPECT_TRUE(ClientCommands().empty());
}

// One faulty set of entries with the message and page expected for it. The clicks are made before
// any typing, while the Scale page is still on top.
struct OptionsCase {
  const char* name;
  std::vector<std::pair<int, std::pair<std::uint16_t, const char*>>> typed;  // page, field, text
  std::vector<std::uint16_t> clicked;                                        // on the Scale page
  const char* message;
  int page;
};

// GoogleTest finds this function by the type of its argument and prints the case's name instead of
// its raw bytes.
void PrintTo(const OptionsCase& c, std::ostream* out) { *out << c.name; }

// DialogTest is already a fixture, so only the parameter interface is added. The leading :: is
// needed because the enclosing namespace is itself called testing.
class OptionsFaultTest : public DialogTest, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(OptionsFaultTest, ShowsTheFirstFaultOnItsPage) {
  const OptionsCase& c = GetParam();
  const settings::TSETTINGS before = settings;
  DialogScript script(ids::kDlgNotebook);
  for (std::uint16_t id : c.clicked) script.Click(id);
  for (const auto& [page, field] : c.typed)
    script.Select(ids::kCtlSettingsNotebook, page).Type(field.first, field.second);
  // Page 3 is put on top and no case has its fault there, so the page at the end shows that OK
  // turned to the fault.
  script.Select(ids::kCtlSettingsNotebook, 3).Press(platform::kDidOk);
  Queue(script.Escape());
  RunSettingsNotebook(ids::kCmdOptions);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message});
  EXPECT_EQ(TopPageAtEnd(Dialogs().back()), c.page);
  EXPECT_TRUE(settings == before);
  EXPECT_TRUE(ClientCommands().empty());
}

// Several cases fix the order of the checks. A well-formed 0 in one quantity loses to the
// ill-formed \"1.5\" in the other, so formats are checked before ranges, and a quantity of 1 is
// reported before a step of -1. The limit itself is refused: 2 is too small, also written in
// hexadecimal as \"$2\". Step 0 is a fault even in automatic mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsFaultTest,
    ::testing::Values(
        OptionsCase{
            "QuantityTwo", {{0, {ids::kCtlQuantityX, "2"}}}, {}, "Value of 'Quantity x' must be greater than 2.", 0},
        OptionsCase{"QuantityNegative",
                    {{0, {ids::kCtlQuantityX, "-5"}}},
                    {},
                    "Value of 'Quantity x' must be greater than 2.",
                    0},
        OptionsCase{"QuantityYHexTwo",
                    {{0, {ids::kCtlQuantityY, "$2"}}},
                    {{ids::kCtlModeQuantity}},
                    "Value of 'Quantity y' must be greater than 2.",
                    0},
        OptionsCase{"StepZeroInAutoMode",
                    {{0, {ids::kCtlStepX, "0"}}},
                    {{ids::kCtlModeAuto}},
                    "Value of 'Step width x'.' must be greater than zero.",
                    0},
        OptionsCase{"QuantityCheckedBeforeStep",
                    {{0, {ids::kCtlStepY, "-1"}}, {0, {ids::kCtlQuantityY, "1"}}},
                    {},
                    "Value of 'Quantity y' must be greater than 2.",
                    0},
        OptionsCase{"FormatBeforeRange",
                    {{0, {ids::kCtlQuantityX, "0"}}, {0, {ids::kCtlQuantityY, "1.5"}}},
                    {},
                    "Illegal numeric format in entry field 'Quantity y'.",
                    0},
        OptionsCase{"LettersInStepY",
                    {{0, {ids::kCtlStepY, "a"}}},
                    {},
                    "Illegal numeric format in entry field 'Step width y'.'.",
                    0},
        OptionsCase{
            "LettersInDigits", {{2, {ids::kCtlDigits, "a"}}}, {}, "Illegal numeric format in entry field 'Digits'.", 2},
        OptionsCase{
            "EmptyDigits", {{2, {ids::kCtlDigits, ""}}}, {}, "Illegal numeric format in entry field 'Digits'.", 2}),
    [](const ::testing::TestParamInfo<OptionsCase>& info) { return std::string(info.param.name); });

// Values are stored whether or not the chosen mode uses them: the step 0.5 is kept although the
// scale goes by quantity. \"$A\" is hexadecimal for 10, and the untouched quantity y stays 9. One
// click flips a check box, so the grid ends on and the caption off.
TEST_F(NotebookTest, OptionsOkWritesScaleGridCaptionAndQuantity) {
  Queue(DialogScript(ids::kDlgNotebook)
            .Click(ids::kCtlModeQuantity)
            .Type(ids::kCtlStepX, "0.5")
            .Type(ids::kCtlQuantityX, "$A")
            .Select(ids::kCtlSettingsNotebook, 1)
            .Click(ids::kCtlGridShown)
            .Select(ids::kCtlGridLineType, 2)  // "Dot"
            .Select(ids::kCtlSettingsNotebook, 2)
            .Click(ids::kCtlCaptionShown)
            .Type(ids::kCtlDigits, "4")
            .Select(ids::kCtlSettingsNotebook, 3)
            .Spin(ids::kCtlValues, 5000)
            .Press(platform::kDidOk));
  RunSettingsNotebook(ids::kCmdOptions);
  const settings::TOPTIONS& o = settings.OPTIONS;
  EXPECT_EQ(o.SCALE.MODE, settings::kScaleByQuantity);
  EXPECT_EQ(o.SCALE.STEPX, 0.5);
  EXPECT_EQ(o.SCALE.QUANTITYX, 10.0);
  EXPECT_EQ(o.SCALE.QUANTITYY, 9.0);
  EXPECT_TRUE(o.GRID.SHOWN);
  EXPECT_EQ(o.GRID.LINETYPE, settings::kLineDot);
  EXPECT_FALSE(o.CAPTION.SHOWN);
  EXPECT_EQ(o.CAPTION.DIGITS, 4);
  EXPECT_EQ(o.VALUES, 5000u);
  EXPECT_EQ(ClientCommands(), std::vector<std::uint16_t>{ids::kCmdSettingsChanged});
}

// The settings are changed before the notebook opens, and the pages must show those values rather
// than defaults.
TEST_F(NotebookTest, OptionsPagesShowTheLiveOptions) {
  settings.OPTIONS.SCALE.MODE = settings::kScaleByStep;
  settings.OPTIONS.SCALE.STEPY = 12.5;
  Queue(DialogScript(ids::kDlgNotebook).Escape());
  RunSettingsNotebook(ids::kCmdOptions);
  const auto& shown = Dialogs().back();
  EXPECT_EQ(shown.PageStartControl(0, ids::kCtlModeStep)->check, 1);
  EXPECT_EQ(shown.PageStartControl(0, ids::kCtlModeAuto)->check, 0);
  // A step field has room for five characters: 1 with three decimals just fits as \"1.000\", while
  // 12.5 would need six and loses its trailing zeros.
  EXPECT_EQ(shown.PageStartControl(0, ids::kCtlStepX)->text, "1.000");
  EXPECT_EQ(shown.PageStartControl(0, ids::kCtlStepY)->text, "12.5") << "12.500 does not fit five characters";
  EXPECT_EQ(shown.PageStartControl(0, ids::kCtlQuantityX)->text, "12");
  EXPECT_EQ(shown.PageStartControl(0, ids::kCtlQuantityX)->textLimit, 3u);
  EXPECT_EQ(shown.PageStartControl(1, ids::kCtlGridLineType)->items.size(), 8u);
  EXPECT_EQ(shown.PageStartControl(1, ids::kCtlGridLineType)->items[1], "Solid");
  EXPECT_EQ(shown.PageStartControl(1, ids::kCtlGridLineType)->selection, 1);
  EXPECT_EQ(shown.PageStartControl(2, ids::kCtlDigits)->text, "2");
  const platform::ControlState* spin = shown.PageStartControl(3, ids::kCtlValues);
  EXPECT_EQ(spin->spinMin, 10);
  EXPECT_EQ(spin->spinMax, 100000);
  EXPECT_EQ(spin->spinValue, 300);
}

// A stored line type outside the list has no entry to select. OK must then leave the value alone
// instead of storing the missing selection, while the other fields of the page are still written.
TEST_F(NotebookTest, UnknownGridLineTypeShowsNoSelectionAndStays) {
  settings.OPTIONS.GRID.LINETYPE = 99;
  Queue(DialogScript(ids::kDlgNotebook)
            .Select(ids::kCtlSettingsNotebook, 1)
            .Click(ids::kCtlGridShown)
            .Press(platform::kDidOk));
  RunSettingsNotebook(ids::kCmdOptions);
  EXPECT_EQ(Dialogs().back().PageStartControl(1, ids::kCtlGridLineType)->selection, -1);
  EXPECT_EQ(settings.OPTIONS.GRID.LINETYPE, 99);
  EXPECT_TRUE(settings.OPTIONS.GRID.SHOWN);

  // Entry 0 is a real choice and must be stored; taking 0 for \"nothing selected\" would lose it.
  Queue(DialogScript(ids::kDlgNotebook)
            .Select(ids::kCtlSettingsNotebook, 1)
            .Select(ids::kCtlGridLineType, 0)
            .Press(platform::kDidOk));
  RunSettingsNotebook(ids::kCmdOptions);
  EXPECT_EQ(settings.OPTIONS.GRID.LINETYPE, settings::kLineInvisible);
}

// The page has one colour list for many curves, so a chosen colour must be put away when another
// curve is selected. Curve 3 is merely looked at and keeps its dark brown; storing the list's old
// position for it would turn it red.
TEST_F(NotebookTest, CurveColourIsKeptWhenSwitchingCurves) {
  Queue(DialogScript(ids::kDlgNotebook)
            .Select(ids::kCtlCurveList, 2)
            .Select(ids::kCtlColorList, kRed)
            .Select(ids::kCtlCurveList, 3)
            .Press(platform::kDidOk));
  RunSettingsNotebook(ids::kCmdColors);
  const auto& shown = Dialogs().back();
  EXPECT_EQ(shown.PageStartControl(0, ids::kCtlColorList)->items.size(), 16u);
  EXPECT_EQ(shown.PageStartControl(0, ids::kCtlColorList)->selection, 5) << "curve 1 is green";
  EXPECT_EQ(settings.COLORS.CURVES[2], settings::kColorRed);
  EXPECT_EQ(settings.COLORS.CURVES[3], settings::kColorDarkBrown);
  EXPECT_EQ(ClientCommands(), std::vector<std::uint16_t>{ids::kCmdSettingsChanged});

  // The colour chosen for the curve shown last is stored by OK itself.
  Queue(DialogScript(ids::kDlgNotebook)
            .Select(ids::kCtlCurveList, 9)
            .Select(ids::kCtlColorList, kCyan)
            .Press(platform::kDidOk));
  RunSettingsNotebook(ids::kCmdColors);
  EXPECT_EQ(settings.COLORS.CURVES[9], settings::kColorCyan);
  // The second run starts from the settings the first one wrote, so the red of curve 2 must come
  // through unchanged.
  EXPECT_EQ(settings.COLORS.CURVES[2], settings::kColorRed);
}

// The same rule for the graph elements: the colour belongs to the part that is marked when it is
// chosen. The first script relies on OK to store the last choice, and the background, marked at
// first, must stay black.
TEST_F(NotebookTest, PartColourChosenWithoutAnotherClickIsKept) {
  Queue(DialogScript(ids::kDlgNotebook)
            .Select(ids::kCtlSettingsNotebook, 1)
            .Click(ids::kCtlPartAxis)
            .Select(ids::kCtlColorList, kCyan)
            .Press(platform::kDidOk));
  RunSettingsNotebook(ids::kCmdColors);
  EXPECT_EQ(settings.COLORS.AXIS, settings::kColorCyan);
  EXPECT_EQ(settings.COLORS.BACKGROUND, settings::kColorBlack);

  // Two parts are coloured in a row, and each click on another part stores the one before it.
  // Scale is marked last without a new colour, so it must keep its yellow and not take over the
  // cyan.
  Queue(DialogScript(ids::kDlgNotebook)
            .Select(ids::kCtlSettingsNotebook, 1)
            .Select(ids::kCtlColorList, kRed)  // the background, shown first
            .Click(ids::kCtlPartScaleText)
            .Select(ids::kCtlColorList, kCyan)
            .Click(ids::kCtlPartScale)
            .Press(platform::kDidOk));
  RunSettingsNotebook(ids::kCmdColors);
  EXPECT_EQ(settings.COLORS.BACKGROUND, settings::kColorRed);
  EXPECT_EQ(settings.COLORS.SCALETEXT, settings::kColorCyan);
  EXPECT_EQ(settings.COLORS.SCALE, settings::kColorYellow);
}

TEST_F(NotebookTest, CancelWritesAndSendsNothing) {
  // One copy serves for three notebooks in turn, which are left by the Cancel button or by Escape.
  // Changes are made in each, so a page that wrote at once would show up in the comparison.
  const settings::TSETTINGS before = settings;
  Queue(DialogScript(ids::kDlgNotebook).Type(ids::kCtlXMin, "-1").Press(platform::kDidCancel));
  RunSettingsNotebook(ids::kCmdRanges);
  Queue(DialogScript(ids::kDlgNotebook).Select(ids::kCtlCurveList, 2).Select(ids::kCtlColorList, kRed).Escape());
  RunSettingsNotebook(ids::kCmdColors);
  Queue(DialogScript(ids::kDlgNotebook)
            .Select(ids::kCtlSettingsNotebook, 3)
            .Spin(ids::kCtlValues, 50)
            .Press(platform::kDidCancel));
  RunSettingsNotebook(ids::kCmdOptions);
  EXPECT_TRUE(settings == before);
  EXPECT_TRUE(ClientCommands().empty());
  EXPECT_TRUE(Boxes().empty());
}

// Both buttons take their ranges from the graph view and put them into the fields. The settings
// follow only with OK: Ratio is confirmed and stored, Minmax is left with Escape and changes
// nothing.
TEST_F(NotebookTest, RatioAndMinmaxAskTheGraphView) {
  Queue(DialogScript(ids::kDlgNotebook).Press(ids::kCtlRatio).Press(platform::kDidOk));
  RunSettingsNotebook(ids::kCmdRanges);
  EXPECT_EQ(Dialogs().back().PageEndControl(0, ids::kCtlXMin)->text, "-8.000");
  EXPECT_TRUE(settings.RANGES.XY == view->ratio);

  Queue(DialogScript(ids::kDlgNotebook).Press(ids::kCtlMinmax).Escape());
  RunSettingsNotebook(ids::kCmdRanges);
  EXPECT_EQ(Dialogs().back().PageEndControl(0, ids::kCtlYMax)->text, "4.000");
  EXPECT_TRUE(settings.RANGES.XY == view->ratio) << "Minmax fills the fields only";

  // With an answer of 0 there is no graph to ask, so the two buttons must be disabled from the
  // moment the page opens.
  view->queryAnswer = 0;  // the logo view
  Queue(DialogScript(ids::kDlgNotebook).Escape());
  RunSettingsNotebook(ids::kCmdRanges);
  EXPECT_FALSE(Dialogs().back().PageStartControl(0, ids::kCtlRatio)->enabled);
  EXPECT_FALSE(Dialogs().back().PageStartControl(0, ids::kCtlMinmax)->enabled);
}

}  // namespace
}  // namespace vantrel::shell::testing
