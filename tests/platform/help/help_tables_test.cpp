// The help tables of the two language libraries against the help files:
// every panel they name is in the file of the same language, and the Help
// button of every dialog and page shows the panel its entry names.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "help_fixture.h"
#include "ids/commands.h"
#include "platform/dialog.h"

namespace vantrel::platform {
namespace {

// Runs the same checks once for each language, pairing a resource module with its help file. SetUp
// loads the module, creates a help instance on the file and associates it, so that Help buttons of
// dialogs loaded from the module reach it. The recording viewer then tells which panel each press
// or call showed. One test walks the tables directly and compares them with the document; the
// others go through dialogs and menu items as the program does.
struct Language {
  const char* module;
  const char* helpFile;
};

class HelpTables : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    ASSERT_EQ(LoadResourceModule(std::string(VANTREL_BIN_DIR) + "/" + GetParam().module + ".so", module_), kNoError);
    HelpInit init;
    init.module = module_;
    init.title = LoadResourceString(module_, 4);
    init.fileName = GetParam().helpFile;
    // No working folder is set here; the help file is expected beside the programs.
    ASSERT_EQ(HelpInstance::Create(init, help_), kNoError);
    AssociateHelpInstance(help_.get());
  }
  void TearDown() override {
    // The instance was created on the module, so it goes first and the module is freed after it.
    help_.reset();
    FreeResourceModule(module_);
  }

  HMODULE module_ = 0;
  std::unique_ptr<HelpInstance> help_;
  // Owned by scopedViewer_, whose initialiser reads this pointer; it must therefore stay declared
  // before it.
  RecordingHelpViewerService* viewer_ = new RecordingHelpViewerService;
  ScopedHelpViewerService scopedViewer_{std::unique_ptr<HelpViewerService>(viewer_)};
};

TEST_P(HelpTables, EveryPanelTheTablesNameIsInTheHelpFile) {
  const VantrelHelpTable* table = FindHelpTable(module_, 1000);
  ASSERT_NE(table, nullptr);
  std::set<std::uint16_t> named;
  for (std::uint32_t i = 0; i < table->itemCount; ++i) {
    named.insert(table->items[i].extendedPanel);
    // Subtable id 0 means that the window has no menu items to look up.
    if (table->items[i].subtableId == 0) continue;
    const VantrelHelpSubtable* subtable = FindHelpSubtable(module_, table->items[i].subtableId);
    ASSERT_NE(subtable, nullptr) << table->items[i].subtableId;
    for (std::uint32_t k = 0; k < subtable->itemCount; ++k) named.insert(subtable->items[k].panel);
  }
  // Keeps the loop below from passing on a table that is nearly empty.
  EXPECT_GT(named.size(), 60u);
  for (std::uint16_t panel : named)
    EXPECT_NE(help_->document().Find(panel), nullptr) << GetParam().helpFile << " lacks panel " << panel;
  const VantrelHelpSubtable* empty = FindHelpSubtable(module_, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->itemCount, 0u);
}

TEST_P(HelpTables, HelpButtonsShowTheirDialogsPanel) {
  const VantrelHelpTable* table = FindHelpTable(module_, 1000);
  ASSERT_NE(table, nullptr);
  int pressed = 0;
  for (std::uint32_t i = 0; i < table->itemCount; ++i) {
    const VantrelHelpItem& entry = table->items[i];
    SCOPED_TRACE(entry.windowId);
    if (entry.windowId == ids::kMainResources) continue;
    const std::optional<DialogTemplate> layout = LoadDialogTemplate(module_, entry.windowId);
    ASSERT_TRUE(layout.has_value());
    // A page has no button of its own: the notebook's shows its panel (below).
    if (layout->style & kDsPage) continue;
    std::unique_ptr<Dialog> dialog = LoadDialog(module_, entry.windowId);
    ASSERT_TRUE(dialog && dialog->Has(kDidHelp)) << "a dialog with help but no Help button";
    viewer_->Clear();
    EXPECT_TRUE(dialog->UserPress(kDidHelp));
    EXPECT_EQ(viewer_->PanelsShown(), std::vector<std::uint16_t>{entry.extendedPanel});
    ++pressed;
  }
  EXPECT_GT(pressed, 0);
}

TEST_P(HelpTables, TheNotebooksHelpButtonShowsThePageOnTop) {
  std::unique_ptr<Dialog> notebook = LoadDialog(module_, 213);
  ASSERT_TRUE(notebook);
  const struct {
    std::uint16_t page, panel;
  } pages[] = {{214, 6113}, {224, 6125}, {225, 6126}, {226, 6127}, {215, 6114},
               {216, 6115}, {217, 6116}, {227, 6128}, {218, 6117}, {219, 6118}};
  for (const auto& page : pages) {
    viewer_->Clear();
    // Lives for one pass of the loop, so each page is taken off again before the next goes on top.
    const ScopedHelpActiveWindow onTop(page.page);
    notebook->UserPress(kDidHelp);
    EXPECT_EQ(viewer_->PanelsShown(), std::vector<std::uint16_t>{page.panel}) << page.page;
  }
  viewer_->Clear();
  notebook->UserPress(kDidHelp);  // no page on top any more
  // Without a page on top, the notebook's own entry for dialog 213 answers.
  EXPECT_EQ(viewer_->PanelsShown(), std::vector<std::uint16_t>{6112});
}

TEST_P(HelpTables, MenuItemsAndTheMainWindow) {
  // The last row, 4711, is no menu item of the subtable, so the main window's extended panel 6000
  // is expected.
  const struct {
    std::uint16_t item, panel;
  } items[] = {{16786, 6020}, {16803, 6020}, {16802, 6039}, {16797, 6039}, {16799, 6035},
               {12310, 6032}, {17297, 6033}, {16484, 6001}, {16792, 6027}, {4711, 6000}};
  for (const auto& item : items) {
    viewer_->Clear();
    help_->ShowMenuItemHelp(item.item);
    EXPECT_EQ(viewer_->PanelsShown(), std::vector<std::uint16_t>{item.panel}) << item.item;
  }
  viewer_->Clear();
  help_->ShowExtendedHelp();
  help_->ShowKeysHelp();
  EXPECT_EQ(viewer_->PanelsShown(), (std::vector<std::uint16_t>{6000, 1000}));
}

// The module name becomes the test's suffix, so a failure names the language instead of an index;
// it must stay letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpTables,
                         ::testing::Values(Language{"DLLVntlE", "HLPVntlE.HLP"}, Language{"DLLVntlD", "HLPVntlD.HLP"}),
                         [](const auto& info) { return std::string(info.param.module); });

}  // namespace
}  // namespace vantrel::platform
