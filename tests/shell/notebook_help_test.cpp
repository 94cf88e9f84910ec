// The notebook makes the page on top the help's active window, so that its
// Help button shows the page's panel, and gives the main window back after.
#include <gtest/gtest.h>

#include <iterator>

#include "dialog_fixture.h"
#include "ids/commands.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "platform/help.h"
#include "shell/settings_notebook.h"
#include "tests/support/temp_folder.h"

namespace vantrel::shell::testing {
namespace {

// Help table 1000: the main window, the notebook and two Options pages.
const VantrelHelpItem kHelpItems[] = {
    {1000, 0, 6000}, {ids::kDlgNotebook, 0, 6100}, {ids::kPageScale, 0, 6117}, {ids::kPageScaleText, 0, 6116}};
// The last number in each item above is the panel to show, and it needs a section with that number
// in the help text written by SetUp. The count follows the array, so a new item needs no change
// here.
const VantrelHelpTable kHelpTable[] = {{1000, kHelpItems, static_cast<std::uint32_t>(std::size(kHelpItems))}};

// SetUp works from the inside out: the resource table is registered, the help is created from it
// and then attached. TearDown runs the other way, so that nothing is attached when the help goes
// and the table is released last.
class NotebookHelpTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    table_.abiVersion = kVantrelResourceAbi;
    table_.helpTables = kHelpTable;
    table_.helpTableCount = 1;
    module_ = platform::RegisterResourceTable(&table_);
    platform::HelpInit init;
    init.module = module_;
    init.title = "Help";
    init.fileName = folder_.Write("TEST.HLP",
                                  "<html><body>"
                                  "<section id=\"panel-6000\"><h1>Main</h1></section>"
                                  "<section id=\"panel-6100\"><h1>Notebook</h1></section>"
                                  "<section id=\"panel-6116\"><h1>Scale text</h1></section>"
                                  "<section id=\"panel-6117\"><h1>Scale</h1></section>"
                                  "</body></html>");
    ASSERT_EQ(platform::HelpInstance::Create(init, help_), platform::kNoError);
    platform::AssociateHelpInstance(help_.get());
  }
  void TearDown() override {
    platform::AssociateHelpInstance(nullptr);
    help_.reset();
    platform::FreeResourceModule(module_);
    DialogTest::TearDown();
  }

  // viewer_ is kept for reading the record, while viewerScope_ takes ownership. Members are
  // initialised in the order of their declaration, so viewer_ must stay in front of viewerScope_.
  platform::RecordingHelpViewerService* viewer_ = new platform::RecordingHelpViewerService;
  platform::ScopedHelpViewerService viewerScope_{std::unique_ptr<platform::HelpViewerService>(viewer_)};
  std::unique_ptr<platform::HelpInstance> help_;

 private:
  // Registered by address, so it has to be a member that lives until TearDown frees the module.
  // The braces zero the fields that SetUp does not fill.
  VantrelResourceTable table_{};
  platform::HMODULE module_ = 0;
  vantrel::testing::TempFolder folder_{"vantrel-dlg-help"};
};

TEST_F(NotebookHelpTest, HelpShowsThePanelOfThePageOnTop) {
  // Help is pressed on page 0, Scale, for panel 6117 and again on page 2, Scale text, for 6116.
  // The notebook's own panel 6100 must not turn up in between.
  Queue(platform::DialogScript(ids::kDlgNotebook)
            .Press(platform::kDidHelp)
            .Select(ids::kCtlSettingsNotebook, 2)
            .Press(platform::kDidHelp)
            .Escape());
  RunSettingsNotebook(ids::kCmdOptions);
  EXPECT_EQ(viewer_->PanelsShown(), (std::vector<std::uint16_t>{6117, 6116}));
  EXPECT_EQ(help_->activeWindow(), platform::kHelpMainWindow) << "the main window is active again";
}

}  // namespace
}  // namespace vantrel::shell::testing
