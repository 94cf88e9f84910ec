// The dialog templates of the term, range, About, notebook, page and printer
// dialogs as the plotter's dialogs list them: title, size, placement and the
// controls with kind, id and text, in order. Both libraries give each dialog
// the same controls; the German one its own texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resource_module.h"

namespace vantrel::platform {
namespace {

struct Control {
  VantrelControlKind kind;
  std::uint16_t id;
  std::string text;
};

// One row of the table below. Rows are filled by position, so the member order here is the column
// order there, and swapping cx and cy would still compile. The title is empty exactly in the
// kDsPage rows.
struct Expected {
  std::uint16_t id;
  std::string title;
  int cx, cy;
  std::uint32_t style;
  std::vector<Control> controls;
};

// Closing buttons of the titled dialogs other than About, which has just OK. They are appended
// last because the tests compare controls by index, so their place in the template counts as well
// as their ids.
const std::vector<Control> kOkCancelHelp = {
    {kCtlDefaultPushButton, 12324, "~OK"}, {kCtlPushButton, 12325, "~Cancel"}, {kCtlHelpPushButton, 12304, "~Help"}};

// Takes the first list by value and appends to that copy, so shared lists such as kFamilyT stay
// unchanged. Calls nest: the "Function graph" row joins 1 label, 4 controls of its own and 3
// closing buttons into 8 expected controls.
std::vector<Control> With(std::vector<Control> controls, const std::vector<Control>& more) {
  controls.insert(controls.end(), more.begin(), more.end());
  return controls;
}

// Ten controls shared by dialog 208 and page 214, whose first group box differs in case: "x-range"
// against "x-Range". Each then adds three more, the closing buttons or the "Tools" group, so both
// expect 13 controls. The "0" texts are checked literally in both languages.
std::vector<Control> XyRange(const char* xTitle) {
  return {{kCtlGroupBox, 109, xTitle}, {kCtlText, 103, "Min:"},      {kCtlEntryField, 16491, "0"},
          {kCtlText, 102, "Max:"},     {kCtlEntryField, 16492, "0"}, {kCtlGroupBox, 108, "y-range"},
          {kCtlText, 101, "Min:"},     {kCtlEntryField, 16489, "0"}, {kCtlText, 100, "Max:"},
          {kCtlEntryField, 16490, "0"}};
}

// Used by dialog 209, with the closing buttons, and alone by page 224. A change here therefore
// alters what both templates must contain.
const std::vector<Control> kFamilyT = {{kCtlText, 100, "Min t :"},      {kCtlEntryField, 16487, ""},
                                       {kCtlText, 101, "Max t :"},      {kCtlEntryField, 16488, ""},
                                       {kCtlText, 102, "Step width :"}, {kCtlEntryField, 16489, ""}};
// The same first four controls as kFamilyT without the step width, for dialog 212 and page 225.
const std::vector<Control> kParameterT = {
    {kCtlText, 100, "Min t :"}, {kCtlEntryField, 16487, ""}, {kCtlText, 101, "Max t :"}, {kCtlEntryField, 16488, ""}};

// The reference for both tests: the English one compares every field, the German one takes only
// the ids to visit. Control ids need to be distinct only within a dialog; 16488 is the range
// button in 200 but a check box in 203. In the phi rows 229 and 226 the minimum field is 16488 and
// the maximum 16487, the reverse of the t rows.
std::vector<Expected> ExpectedDialogs() {
  // Label shared by the three dialogs with a single term, 200, 201 and 228. Dialog 202 asks for
  // two terms and spells out its own plural text.
  const std::vector<Control> term = {{kCtlText, 102, "Please enter the function term:"}};
  return {
      {200, "Function graph", 200, 100, kDsAtPointer,
       With(With(term, {{kCtlText, 101, "f(x) = "},
                        {kCtlComboBox, 16484, ""},
                        {kCtlPushButton, 16487, "~Derivations..."},
                        {kCtlPushButton, 16488, "x/y ~range..."}}),
            kOkCancelHelp)},
      {201, "Function family graph", 200, 100, kDsAtPointer,
       With(With(term, {{kCtlText, 101, "f(x,t) = "},
                        {kCtlComboBox, 16484, ""},
                        {kCtlPushButton, 16485, "~t-Range..."},
                        {kCtlPushButton, 16488, "x/y ~range..."}}),
            kOkCancelHelp)},
      {202, "Parameter function graph", 200, 115, kDsAtPointer,
       With({{kCtlText, 102, "Please enter the function terms:"},
             {kCtlText, 101, "x(t) = "},
             {kCtlComboBox, 16484, ""},
             {kCtlText, 103, "y(t) = "},
             {kCtlComboBox, 16486, ""},
             {kCtlPushButton, 16489, "~t-range..."},
             {kCtlPushButton, 16488, "x/y ~range..."}},
            kOkCancelHelp)},
      {228, "Polar function graph", 200, 100, kDsAtPointer,
       With(With(term, {{kCtlText, 101, "r(phi) = "},
                        {kCtlComboBox, 16484, ""},
                        {kCtlPushButton, 16485, "~phi-Range..."},
                        {kCtlPushButton, 16488, "x/y ~range..."}}),
            kOkCancelHelp)},
      {203, "Derivations", 230, 89, kDsAtPointer,
       With({{kCtlText, 100, "Please mark the derivations to be rendered."},
             {kCtlGroupBox, 101, "Derivations"},
             {kCtlCheckBox, 16486, "f' (1st derivation)"},
             {kCtlCheckBox, 16487, "f'' (2nd derivation)"},
             {kCtlCheckBox, 16488, "f''' (3rd derivation)"}},
            kOkCancelHelp)},
      {208, "x/y range", 240, 84, kDsAtPointer, With(XyRange("x-range"), kOkCancelHelp)},
      {209, "t - range (function family)", 175, 92, kDsAtPointer, With(kFamilyT, kOkCancelHelp)},
      {212, "t - range (parameter function)", 175, 92, kDsAtPointer, With(kParameterT, kOkCancelHelp)},
      {229, "Phi - range", 175, 92, kDsAtPointer,
       With({{kCtlText, 100, "Min phi :"},
             {kCtlEntryField, 16488, ""},
             {kCtlText, 101, "Max phi :"},
             {kCtlEntryField, 16487, ""}},
            kOkCancelHelp)},
      {211,
       "About Vantrel",
       287,
       228,
       kDsScreenCenter,
       {{kCtlGroupBox, 16487, ""},
        {kCtlBitmap, 16484, "#700"},
        {kCtlText, 104, "Version:"},
        {kCtlText, 16489, "xxx"},
        {kCtlDefaultPushButton, 12324, "~OK"}}},
      {213, "Notebook", 450, 180, kDsAtPointer, With({{kCtlNotebook, 16484, ""}}, kOkCancelHelp)},
      {230, "Choose printer", 200, 100, kDsAtPointer,
       With({{kCtlText, 101, "Printer:"}, {kCtlListBox, 16484, ""}, {kCtlPushButton, 16486, "Job Prop."}},
            kOkCancelHelp)},
      {214, "", 240, 105, kDsPage,
       With(XyRange("x-Range"),
            {{kCtlGroupBox, 112, "Tools"}, {kCtlPushButton, 16494, "~Ratio"}, {kCtlPushButton, 16495, "~Minmax"}})},
      {224, "", 200, 90, kDsPage, kFamilyT},
      {225, "", 200, 90, kDsPage, kParameterT},
      {226,
       "",
       200,
       90,
       kDsPage,
       {{kCtlText, 100, "Min Phi :"},
        {kCtlEntryField, 16488, ""},
        {kCtlText, 101, "Max Phi :"},
        {kCtlEntryField, 16487, ""}}},
      {215,
       "",
       200,
       90,
       kDsPage,
       {{kCtlGroupBox, 100, "Grid"},
        {kCtlCheckBox, 16489, "~Grid"},
        {kCtlText, 104, "Line type:"},
        {kCtlDropDownList, 16490, ""}}},
      {216,
       "",
       200,
       90,
       kDsPage,
       {{kCtlGroupBox, 100, "Scale text"},
        {kCtlCheckBox, 16485, "~Scale caption"},
        {kCtlText, 102, "Digits:"},
        {kCtlEntryField, 16487, ""},
        {kCtlCheckBox, 16488, "~Legend of the graphs"}}},
      {217,
       "",
       200,
       90,
       kDsPage,
       {{kCtlGroupBox, 100, "Scale"},
        {kCtlGroupBox, 101, "Type"},
        {kCtlRadioButton, 16486, "~Step width"},
        {kCtlRadioButton, 16487, "~Quantity"},
        {kCtlRadioButton, 16488, "~Auto"},
        {kCtlGroupBox, 105, "Step width"},
        {kCtlText, 106, "X:"},
        {kCtlEntryField, 16492, ""},
        {kCtlText, 107, "Y:"},
        {kCtlEntryField, 16493, ""},
        {kCtlGroupBox, 110, "Quantity"},
        {kCtlText, 111, "X:"},
        {kCtlEntryField, 16497, ""},
        {kCtlText, 112, "Y:"},
        {kCtlEntryField, 16498, ""}}},
      {227,
       "",
       200,
       90,
       kDsPage,
       {{kCtlGroupBox, 101, "2D-Functions"}, {kCtlText, 102, "Quantity:"}, {kCtlSpinButton, 16484, ""}}},
      {218,
       "",
       200,
       90,
       kDsPage,
       {{kCtlGroupBox, 100, "Graph parts"},
        {kCtlRadioButton, 16485, "~Background"},
        {kCtlRadioButton, 16486, "~Axis"},
        {kCtlRadioButton, 16487, "~Scale"},
        {kCtlRadioButton, 16488, "Scale ~text"},
        {kCtlText, 106, "Color:"},
        {kCtlDropDownList, 16491, ""}}},
      {219,
       "",
       200,
       90,
       kDsPage,
       {{kCtlText, 101, "Curve No.:"},
        {kCtlDropDownList, 16492, ""},
        {kCtlText, 106, "Color:"},
        {kCtlDropDownList, 16491, ""},
        {kCtlText, 102, "Please press <Help> for more information about curve numbers!"}}},
  };
}

TEST(DialogTemplates, TheEnglishTemplatesHaveTheirLayout) {
  HMODULE english = 0;
  ASSERT_EQ(LoadResourceModule("DLLVntlE", english), kNoError);
  for (const Expected& x : ExpectedDialogs()) {
    // Adds the dialog's id to any failure below, since the checks themselves print just the
    // differing values.
    SCOPED_TRACE(x.id);
    auto layout = LoadDialogTemplate(english, x.id);
    // Has to stop the test on failure, because the lines below dereference the optional.
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->title, x.title);
    EXPECT_EQ(layout->cx, x.cx);
    EXPECT_EQ(layout->cy, x.cy);
    EXPECT_EQ(layout->style, x.style);
    // Checked before the loop, which indexes the template's controls up to the expected count. A
    // missing or extra control ends the test here instead of reading past the end.
    ASSERT_EQ(layout->controls.size(), x.controls.size());
    // Compares position by position, so two swapped controls fail even when both are present.
    for (std::size_t i = 0; i < x.controls.size(); ++i) {
      const ControlTemplate& control = layout->controls[i];
      SCOPED_TRACE(x.controls[i].id);
      EXPECT_EQ(control.kind, x.controls[i].kind);
      EXPECT_EQ(control.id, x.controls[i].id);
      EXPECT_EQ(control.text, x.controls[i].text);
    }
  }
  // Radio buttons of one choice form one group; the texts wrap where asked.
  EXPECT_NE(LoadDialogTemplate(english, 217)->Control(16486)->style & kCsGroup, 0u);
  EXPECT_NE(LoadDialogTemplate(english, 218)->Control(16485)->style & kCsGroup, 0u);
  // Compared for equality, so any further style bit on this text would fail; the neighbouring
  // checks mask one bit and ignore the rest.
  EXPECT_EQ(LoadDialogTemplate(english, 219)->Control(102)->style, kCsCenter | kCsWordWrap);
  EXPECT_NE(LoadDialogTemplate(english, 203)->Control(100)->style & kCsWordWrap, 0u);
  FreeResourceModule(english);
}

// Checks the German library against the loaded English one rather than against the table, so only
// rules that hold for any translation are tested in the loop. A few fixed German texts follow it.
TEST(DialogTemplates, GermanTextsKeepTheirMnemonicsAndTheStartingZeros) {
  HMODULE english = 0, german = 0;
  ASSERT_EQ(LoadResourceModule("DLLVntlE", english), kNoError);
  ASSERT_EQ(LoadResourceModule("DLLVntlD", german), kNoError);
  for (const Expected& x : ExpectedDialogs()) {
    SCOPED_TRACE(x.id);
    auto en = LoadDialogTemplate(english, x.id);
    auto de = LoadDialogTemplate(german, x.id);
    ASSERT_TRUE(en && de);
    // Size and style must match, so a longer German text has to fit the English dialog's frame.
    EXPECT_EQ(de->cx, en->cx);
    EXPECT_EQ(de->cy, en->cy);
    EXPECT_EQ(de->style, en->style);
    // Only presence is compared: a page without a title must stay without one, while a titled
    // dialog may be worded freely.
    EXPECT_EQ(de->title.empty(), en->title.empty());
    for (std::size_t i = 0; i < en->controls.size(); ++i) {
      const std::string& e = en->controls[i].text;
      const std::string& d = de->controls[i].text;
      SCOPED_TRACE(e);
      // Requires a mnemonic marker on both sides or on neither, but not the same letter or
      // position. "~Quantity" and "An~zahl" pass together, whereas "Anzahl" without the tilde
      // would fail.
      EXPECT_EQ(d.find('~') != std::string::npos, e.find('~') != std::string::npos) << d;
      EXPECT_EQ(d.empty(), e.empty()) << d;
      // These texts are no words of a language: the zeros that fill the x/y range fields, the
      // bitmap control's "#700" and the "xxx" in About. They must be identical in both libraries,
      // beyond the general checks above.
      if (e == "0" || e == "#700" || e == "xxx") {
        EXPECT_EQ(d, e);
      }
    }
  }
  // The loop would also pass if the German library held the English texts, so these samples prove
  // that translated ones are really there.
  EXPECT_EQ(LoadDialogTemplate(german, 200)->Control(12325)->text, "~Abbruch");
  EXPECT_EQ(LoadDialogTemplate(german, 200)->Control(12304)->text, "~Hilfe");
  EXPECT_EQ(LoadDialogTemplate(german, 217)->Control(16487)->text, "An~zahl");
  FreeResourceModule(english);
  FreeResourceModule(german);
}

}  // namespace
}  // namespace vantrel::platform
