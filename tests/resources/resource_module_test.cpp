// Loading the language libraries and what they hold.
#include "platform/resource_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/strings.h"
#include "loaded_module.h"
#include "settings/resources_loading.h"

namespace vantrel::platform {
namespace {

// Loads the English and German language libraries through the platform loader and checks both the
// loader's behaviour and the contents. The first tests follow a handle through its life: a load
// gives a code and a handle, lookups go through that handle, and after a free the same handle is
// refused. The later tests take the raw tables of both libraries and compare them entry by entry,
// so that code written against an id works in either language. They need both libraries to load,
// and assert on the table or template before reading through it.
const std::string kBinDir = VANTREL_BIN_DIR;

using Module = testing::LoadedModule;

TEST(ResourceModule, LoadsBothLibrariesByNameAndByPath) {
  // A bare name, a name with its suffix and a full path must all lead to a library. The creator
  // text is the same in both languages, so one expected value serves for all four.
  for (const std::string& name :
       std::vector<std::string>{"DLLVntlE", "DLLVntlD", "DLLVntlE.so", kBinDir + "/DLLVntlD.so"}) {
    SCOPED_TRACE(name);
    Module module(name);
    ASSERT_EQ(module.rc(), kNoError);
    // A handle equal to kOwnResources would send the lookups to the program's own strings instead
    // of the library's.
    EXPECT_NE(module.handle(), kOwnResources);
    EXPECT_EQ(LoadResourceString(module.handle(), ids::kStrCreator), "Vantrel v2.1 Beta 3");
  }
  // Unlike the creator text, this question differs by language, so it shows that the two names
  // give two different libraries.
  Module english("DLLVntlE");
  Module german("DLLVntlD");
  EXPECT_EQ(LoadResourceString(english.handle(), ids::kStrExitQuestion), "Do you really want to quit ?");
  EXPECT_EQ(LoadResourceString(german.handle(), ids::kStrExitQuestion), "Wollen Sie das Programm wirklich beenden?");
}

TEST(ResourceModule, FailuresGiveCodesAndTheFailingName) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "vantrel-resource-module";
  std::filesystem::create_directories(dir);
  const std::string garbage = (dir / "Garbage.so").string();
  // The unnamed stream is destroyed at the end of this statement, so the contents are written and
  // the file is closed before the loader opens it.
  std::ofstream(garbage) << "not a shared library";

  struct Case {
    std::string name;
    std::uint32_t rc;
    std::string failed;
  };
  // The cases go from a missing file, over one that cannot be loaded, to libraries that load but
  // fail the checks on their table. A bare name is reported with ".so" added, as "DLLVntlX"
  // becomes "DLLVntlX.so"; a name with a folder and the empty name are reported unchanged. The
  // second case shows that a path is taken literally: the library exists elsewhere, but not in
  // that folder.
  const std::vector<Case> cases = {
      {"DLLVntlX", kErrorFileNotFound, "DLLVntlX.so"},
      {(dir / "DLLVntlE.so").string(), kErrorFileNotFound, (dir / "DLLVntlE.so").string()},
      {"", kErrorFileNotFound, ""},
      {garbage, kErrorBadFormat, garbage},
      {"NoTableModule", kErrorProcNotFound, "NoTableModule.so"},
      {"WrongLayoutModule", kErrorInvalidData, "WrongLayoutModule.so"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A start value other than 0 makes even a handle reset to 0 on failure show up.
    HMODULE handle = 12345;
    std::string failed;
    EXPECT_EQ(LoadResourceModule(c.name, handle, &failed), c.rc);
    EXPECT_EQ(handle, 12345u) << "the handle is untouched on failure";
    EXPECT_EQ(failed, c.failed);
  }
}

TEST(ResourceModule, FreeingTwiceOrTheOwnResourcesIsRefused) {
  HMODULE handle = 0;
  ASSERT_EQ(LoadResourceModule("DLLVntlE", handle), kNoError);
  // The first free succeeds and ends the handle; the same value must then be refused like the
  // program's own resources, which cannot be freed at all.
  EXPECT_EQ(FreeResourceModule(handle), kNoError);
  EXPECT_EQ(FreeResourceModule(handle), kErrorInvalidHandle);
  EXPECT_EQ(FreeResourceModule(kOwnResources), kErrorInvalidHandle);
  EXPECT_EQ(LoadResourceString(handle, ids::kStrCreator), "") << "a freed handle holds nothing";
  EXPECT_FALSE(LoadDialogTemplate(handle, ids::kDlgPointResult).has_value());
}

TEST(ResourceModule, AFreedLibraryStaysMappedForTextsTakenBefore) {
  HMODULE handle = 0;
  ASSERT_EQ(LoadResourceModule("DLLVntlD", handle), kNoError);
  const VantrelResourceTable* table = ResourceTableOf(handle);
  ASSERT_NE(table, nullptr);
  ASSERT_GT(table->stringCount, 0u);
  // This pointer leads into the library's own memory. The copy on the next line is taken before
  // the free, so that there is something independent to compare with afterwards.
  const char* text = table->strings[0].text;
  const std::string copy = text;
  ASSERT_EQ(FreeResourceModule(handle), kNoError);
  // The handle is dead although the memory stays: new lookups stop, while pointers handed out
  // earlier remain readable.
  EXPECT_EQ(ResourceTableOf(handle), nullptr);
  EXPECT_EQ(std::string(text), copy) << "the library must not be unmapped while the process runs";
}

TEST(ResourceModule, OwnResourcesHoldTheBilingualStartUpStrings) {
  // Each text has its German form 64 ids higher, so 1 pairs with 65 and 11 with 75.
  EXPECT_EQ(LoadResourceString(kOwnResources, 1), "Error");
  EXPECT_EQ(LoadResourceString(kOwnResources, 65), "Fehler");
  // 1 to 7 for start-up, 8 for a file the program could not write, 9 for a
  // range too wide to use, 10 for a damaged key file, 11 for a family step
  // too small to change t.
  for (std::uint32_t id = 1; id <= 11; ++id) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(HasResourceString(kOwnResources, id));
    EXPECT_TRUE(HasResourceString(kOwnResources, id + 64));
  }
  // Marks the end of the range: a twelfth text needs this line and the loop's bound changed
  // together.
  EXPECT_FALSE(HasResourceString(kOwnResources, 12));
}

// Works for each kind of table because it needs only the entries' id member. A multiset ignores
// the order but keeps repeats, so {5, 5, 6} differs from {5, 6}.
template <typename Entry>
std::multiset<std::uint32_t> Ids(const Entry* entries, std::uint32_t count) {
  std::multiset<std::uint32_t> ids;
  for (std::uint32_t i = 0; i < count; ++i) ids.insert(entries[i].id);
  return ids;
}

// Collects the placeholders in order of appearance. The line break is meant as the two characters
// backslash and n, not as a real newline.
std::vector<std::string> Markers(const std::string& text) {
  std::vector<std::string> markers;
  // Writing i + 1 < size instead of i < size - 1 keeps an empty text from wrapping the unsigned
  // size around.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text.compare(i, 2, "%s") == 0 || text.compare(i, 2, "\\n") == 0) markers.push_back(text.substr(i, 2));
  }
  return markers;
}

// Walks from lead byte to lead byte, taking each sequence's length from the top bits. For "ß",
// bytes C3 9F, C3 >> 5 is 6, so the length is 2, and 9F & C0 is 80, a valid continuation. An empty
// text passes.
bool IsUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    // Length 0 means a byte that cannot start a character; going on with it would never advance i.
    // The second test keeps the loop below from reading past the end.
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

TEST(LanguageLibraries, HoldTheSameIdsOfEveryKind) {
  Module english("DLLVntlE");
  Module german("DLLVntlD");
  const VantrelResourceTable* e = ResourceTableOf(english.handle());
  const VantrelResourceTable* d = ResourceTableOf(german.handle());
  ASSERT_NE(e, nullptr);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Ids(e->strings, e->stringCount), Ids(d->strings, d->stringCount));
  EXPECT_EQ(Ids(e->dialogs, e->dialogCount), Ids(d->dialogs, d->dialogCount));
  EXPECT_EQ(Ids(e->menus, e->menuCount), Ids(d->menus, d->menuCount));
  EXPECT_EQ(Ids(e->accelTables, e->accelTableCount), Ids(d->accelTables, d->accelTableCount));
  EXPECT_EQ(Ids(e->helpTables, e->helpTableCount), Ids(d->helpTables, d->helpTableCount));
  EXPECT_EQ(Ids(e->helpSubtables, e->helpSubtableCount), Ids(d->helpSubtables, d->helpSubtableCount));
  EXPECT_EQ(Ids(e->bitmaps, e->bitmapCount), Ids(d->bitmaps, d->bitmapCount));
  EXPECT_EQ(Ids(e->icons, e->iconCount), Ids(d->icons, d->iconCount));
  EXPECT_EQ(Ids(e->pointers, e->pointerCount), Ids(d->pointers, d->pointerCount));
  // No id twice within a kind.
  const auto ids = Ids(e->strings, e->stringCount);
  // The set drops repeats, so the sizes agree only when there are none. With the string ids found
  // equal above, this covers the German library too.
  EXPECT_EQ(std::set<std::uint32_t>(ids.begin(), ids.end()).size(), ids.size());

  // Dialogs: the same controls (kind and id, in order) in both languages.
  for (std::uint32_t i = 0; i < e->dialogCount; ++i) {
    const std::uint16_t id = e->dialogs[i].id;
    SCOPED_TRACE(id);
    auto en = LoadDialogTemplate(english.handle(), id);
    auto de = LoadDialogTemplate(german.handle(), id);
    ASSERT_TRUE(en && de);
    // The loop indexes both lists with one k, so unequal lengths must stop the test here.
    ASSERT_EQ(en->controls.size(), de->controls.size());
    for (std::size_t k = 0; k < en->controls.size(); ++k) {
      // Only id, kind and style must agree; texts, positions and sizes may differ by language.
      EXPECT_EQ(en->controls[k].id, de->controls[k].id);
      EXPECT_EQ(en->controls[k].kind, de->controls[k].kind);
      EXPECT_EQ(en->controls[k].style, de->controls[k].style);
    }
  }
}

TEST(LanguageLibraries, TranslationsKeepPlaceholdersAndFitTheirSlot) {
  Module english("DLLVntlE");
  Module german("DLLVntlD");
  const VantrelResourceTable* e = ResourceTableOf(english.handle());
  ASSERT_NE(e, nullptr);
  // Ties the library to the list of string ids: a string added to one but not the other changes
  // only one count.
  EXPECT_EQ(e->stringCount, std::size(ids::kAllStrings));
  for (std::uint32_t i = 0; i < e->stringCount; ++i) {
    const std::uint32_t id = e->strings[i].id;
    SCOPED_TRACE(id);
    const std::string en = e->strings[i].text;
    const std::string de = LoadResourceString(german.handle(), id);
    // The order counts as well: "%s\n" and "\n%s" hold the same markers but do not match.
    EXPECT_EQ(Markers(en), Markers(de));
    // The size is in bytes, not characters, so each umlaut in UTF-8 uses two of the 255.
    EXPECT_LE(en.size(), 255u);
    EXPECT_LE(de.size(), 255u);
    EXPECT_TRUE(IsUtf8(en) && IsUtf8(de));
  }
}

TEST(LanguageLibraries, StyleNamesAreStrings63To86) {
  Module english("DLLVntlE");
  Module german("DLLVntlD");
  const auto en = settings::LoadStyleTableNames(english.handle());
  // Entry i is string 63 + i, so entry 7 is string 70 and entry 23 is string 86. Line styles fill
  // 0 to 7, colours 8 to 23.
  EXPECT_EQ(en[0], "None");
  EXPECT_EQ(en[7], "Dash double dot");
  EXPECT_EQ(en[8], "White");
  EXPECT_EQ(en[23], "Light gray");
  const auto de = settings::LoadStyleTableNames(german.handle());
  EXPECT_EQ(de[8], "Weiß");
  EXPECT_EQ(de[23], "Hellgrau");
  for (const std::string& name : de) EXPECT_FALSE(name.empty());
}

TEST(LanguageLibraries, ResultAndExportDialogsHaveTheirLayout) {
  Module english("DLLVntlE");
  Module german("DLLVntlD");
  // The controls are listed in template order and compared as a whole, so a missing, extra or
  // moved control fails.
  struct Expect {
    std::uint32_t dialog;
    std::string title;
    int cx, cy;
    std::vector<std::uint16_t> controls;
  };
  using namespace ids;
  const std::vector<Expect> expected = {
      // Wide enough for a turning point's kind after its line.
      {kDlgPointResult, "Please wait...", 286, 116, {kLblResultTerm, kCtlTerm, kCtlResultList, kDidOk, kDidHelp}},
      {kDlgErrors, "Please wait...", 329, 116, {kLblResultTerm, kCtlTerm, kCtlResultList, kDidOk, kDidHelp}},
      {kDlgParamErrors,
       "Please wait...",
       329,
       133,
       {kLblResultTerm, kCtlTerm, kLblResultTermY, kCtlTermY, kCtlResultList, kDidOk, kDidHelp}},
      // The bounds are entry fields; the default button computes again.
      {kDlgIntegral,
       "Integral",
       286,
       95,
       {kLblIntegralTerm, kCtlTerm, kLblIntegralFrom, kCtlLowerBound, kLblIntegralTo, kCtlUpperBound, kCtlIntegralValue,
        kCtlIntegralCompute, kDidOk, kDidHelp}},
      {kDlgChooseCurve, "Choose a curve", 260, 108, {kLblChooseCurve, kCtlChosenCurve, kDidOk, kDidCancel, kDidHelp}},
      {kDlgChooseTwoCurves,
       "Choose two function graphs",
       260,
       70,
       {kLblFirstCurve, kCtlFirstCurve, kLblSecondCurve, kCtlSecondCurve, kDidOk, kDidCancel, kDidHelp}},
      {kDlgIntersections,
       "Intersections",
       286,
       126,
       {kLblIntersectF, kCtlIntersectF, kLblIntersectG, kCtlIntersectG, kCtlResultList, kDidOk, kDidHelp}},
      {kDlgExportOptions,
       "Export to file (ASCII)",
       166,
       106,
       {kLblSeparatorGroup, kCtlSepAsciiCode, kCtlSepCodeSpin, kCtlSepTab, kCtlSepCharacter, kCtlSepCharField, kDidOk,
        kDidCancel, kDidHelp}},
  };
  for (const Expect& x : expected) {
    SCOPED_TRACE(x.dialog);
    auto layout = LoadDialogTemplate(english.handle(), x.dialog);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->title, x.title);
    EXPECT_EQ(layout->cx, x.cx);
    EXPECT_EQ(layout->cy, x.cy);
    std::vector<std::uint16_t> ids;
    for (const auto& control : layout->controls) {
      ids.push_back(control.id);
      // Every control lies inside the dialog.
      EXPECT_GE(control.x, 0);
      EXPECT_GE(control.y, 0);
      // Touching the edge is allowed: in a dialog 286 wide, a control at 280 may be 6 wide.
      EXPECT_LE(control.x + control.cx, layout->cx) << control.id;
      EXPECT_LE(control.y + control.cy, layout->cy) << control.id;
    }
    EXPECT_EQ(ids, x.controls);
  }
  auto exportEn = LoadDialogTemplate(english.handle(), kDlgExportOptions);
  auto exportDe = LoadDialogTemplate(german.handle(), kDlgExportOptions);
  ASSERT_TRUE(exportEn && exportDe);
  EXPECT_EQ(exportEn->Control(kDidCancel)->text, "~Abbruch");
  EXPECT_EQ(exportEn->Control(kDidHelp)->text, "~Hilfe");
  EXPECT_EQ(exportEn->Control(kLblSeparatorGroup)->text, "Seperator");
  EXPECT_EQ(exportEn->Control(kCtlSepCharField)->text, ";");
  EXPECT_EQ(exportDe->Control(kLblSeparatorGroup)->text, "Trennzeichen");
  EXPECT_EQ(LoadDialogTemplate(german.handle(), kDlgIntegral)->Control(kLblIntegralFrom)->text, "Integral von x =");
  // An unknown dialog id gives an empty optional.
  EXPECT_FALSE(LoadDialogTemplate(english.handle(), 999).has_value());
}

}  // namespace
}  // namespace vantrel::platform
