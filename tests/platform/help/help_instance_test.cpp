// The help manager: finding the help file, and which panel each help request
// of the program shows.
#include <gtest/gtest.h>

#include "help_fixture.h"
#include "platform/dialog.h"

namespace vantrel::platform {
namespace {

using testing::HelpFixture;

// Drives HelpInstance through HelpFixture, whose recording viewer stores each request instead of
// opening a window, so the tests read back which page or panel was asked for. Requests for the
// contents, index, keys and help on help need no table. Extended, menu item and dialog help are
// looked up in the module's help table, starting from the active window; this enum picks which of
// those three a row of the case table makes. The last tests cover creation: where the file is
// looked for and which return code a bad one gives.
enum class Ask { kExtended, kMenuItem, kDialog };

TEST_F(HelpFixture, RequestsWithoutTablesShowContentsIndexAndOurOwnPanels) {
  auto help = Create();
  ASSERT_TRUE(help);
  help->ShowContents();
  help->ShowIndex();
  help->ShowHelpOnHelp();
  help->ShowKeysHelp();
  help->SetKeysPanel(4711);
  help->ShowKeysHelp();
  help->DisplayPanel(6020);

  const auto& shown = viewer_->requests();
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[0].kind, HelpRequestKind::kContents);
  EXPECT_EQ(shown[0].page, HelpPage::kContents);
  EXPECT_EQ(shown[1].page, HelpPage::kIndex);
  EXPECT_EQ(shown[2].kind, HelpRequestKind::kHelpOnHelp);
  EXPECT_EQ(shown[3].kind, HelpRequestKind::kKeysHelp);
  EXPECT_EQ(shown[5].kind, HelpRequestKind::kDisplayPanel);
  EXPECT_EQ(viewer_->PanelsShown(), (std::vector<std::uint16_t>{ids::kHelpOnHelpPanel, 1000, 4711, 6020}));
  for (const HelpViewRequest& request : shown) {
    EXPECT_EQ(request.title, "Vantrel v2.1 online help");
    EXPECT_EQ(request.filePath, folder_.Path().string() + "/SAMPLE.HLP");
    ASSERT_TRUE(request.document);
    EXPECT_EQ(request.document.get(), &help->document());
  }
}

TEST_F(HelpFixture, TableRequestsFollowTheActiveWindow) {
  auto help = Create();
  ASSERT_TRUE(help);
  // For window 1000 the table entry leads to subtable 6000, where item 16786 gives panel 6020.
  // Item 9 is not there, so the entry's extended panel 6000 answers. For a dialog, the active
  // page's entry wins: with 214 active, dialog 213 shows 6113 and not its own 6112. With nothing
  // to go by, the contents page is shown and the panel is 0.
  const struct {
    std::uint16_t active;
    Ask what;
    std::uint16_t id;
    HelpPage page;
    std::uint16_t panel;
  } cases[] = {
      {1000, Ask::kExtended, 0, HelpPage::kPanel, 6000},
      {214, Ask::kExtended, 0, HelpPage::kPanel, 6113},
      {999, Ask::kExtended, 0, HelpPage::kContents, 0},  // no entry in the table
      {1000, Ask::kMenuItem, 16786, HelpPage::kPanel, 6020},
      {1000, Ask::kMenuItem, 16803, HelpPage::kPanel, 6020},  // add shares the panel of create
      {1000, Ask::kMenuItem, 12298, HelpPage::kPanel, 6002},
      {1000, Ask::kMenuItem, 9, HelpPage::kPanel, 6000},     // not in the subtable: extended help
      {200, Ask::kMenuItem, 16786, HelpPage::kPanel, 6100},  // dialog 200 has no subtable
      {1000, Ask::kDialog, 200, HelpPage::kPanel, 6100},
      {1000, Ask::kDialog, 213, HelpPage::kPanel, 6112},
      {214, Ask::kDialog, 213, HelpPage::kPanel, 6113},  // the page on top answers
      {215, Ask::kDialog, 213, HelpPage::kPanel, 6114},
      {999, Ask::kDialog, 200, HelpPage::kPanel, 6100},  // an active window without entry
      {1000, Ask::kDialog, 777, HelpPage::kContents, 0},
  };
  for (const auto& c : cases) {
    // Cleared for each row, so that the one request counted below belongs to this row.
    viewer_->Clear();
    help->SetActiveWindow(c.active);
    HelpViewRequest request;
    if (c.what == Ask::kExtended) request = help->ShowExtendedHelp();
    if (c.what == Ask::kMenuItem) request = help->ShowMenuItemHelp(c.id);
    if (c.what == Ask::kDialog) request = help->ShowDialogHelp(c.id);
    ASSERT_EQ(viewer_->requests().size(), 1u);
    EXPECT_EQ(viewer_->requests()[0].page, c.page) << c.active << " " << c.id;
    EXPECT_EQ(viewer_->requests()[0].panel, c.panel) << c.active << " " << c.id;
    EXPECT_EQ(request.panel, c.panel);
  }
}

TEST_F(HelpFixture, DialogHelpButtonsReachTheAssociatedInstance) {
  DialogTemplate layout;
  layout.id = 200;
  layout.controls.push_back({kCtlHelpPushButton, kDidHelp, "~Help", 0, 0, 40, 14, 0});
  Dialog dialog(module_, layout);

  dialog.UserPress(kDidHelp);  // no instance yet: nothing happens
  EXPECT_TRUE(viewer_->requests().empty());
  {
    auto help = Create();
    ASSERT_TRUE(help);
    // The dialog knows nothing of the instance; its Help button finds it through this association.
    AssociateHelpInstance(help.get());
    EXPECT_EQ(CurrentHelpInstance(), help.get());
    EXPECT_TRUE(dialog.UserPress(kDidHelp));
    {
      const ScopedHelpActiveWindow page(214);
      EXPECT_EQ(help->activeWindow(), 214);
      dialog.UserPress(kDidHelp);
    }
    // The end of the ScopedHelpActiveWindow block puts the main window back as the active one.
    EXPECT_EQ(help->activeWindow(), kHelpMainWindow);
    EXPECT_FALSE(dialog.dismissed());
  }
  // The destroyed instance ended its association.
  EXPECT_EQ(CurrentHelpInstance(), nullptr);
  // A press after the instance is gone must add nothing, so the list below holds just the two
  // presses made while it lived: 6100 for dialog 200 and 6113 for page 214.
  dialog.UserPress(kDidHelp);
  EXPECT_EQ(viewer_->PanelsShown(), (std::vector<std::uint16_t>{6100, 6113}));
}

TEST_F(HelpFixture, MissingFileGivesReturnCodeTwoAndNoInstance) {
  for (const std::string& name : {std::string("NOSUCH.HLP"), folder_.Path().string() + "/NOSUCH.HLP", std::string()}) {
    init_.fileName = name;
    std::unique_ptr<HelpInstance> help;
    EXPECT_EQ(HelpInstance::Create(init_, help), kErrorFileNotFound) << name;
    EXPECT_FALSE(help);
  }
  // Here the working folder itself does not exist, which must give the same code as a missing
  // file.
  init_.fileName = "NOSUCH.HLP";
  init_.workingPath = folder_.Path().string() + "/missing-folder";
  std::unique_ptr<HelpInstance> help;
  EXPECT_EQ(HelpInstance::Create(init_, help), kErrorFileNotFound);
  EXPECT_TRUE(viewer_->requests().empty());
}

TEST_F(HelpFixture, FileWithoutPanelsOrUnreadableIsRefused) {
  folder_.Write("EMPTY.HLP", "<html><body><p>nothing</p></body></html>");
  init_.fileName = "EMPTY.HLP";
  std::unique_ptr<HelpInstance> help;
  // The file is found but holds no panel, so the code differs from that of a missing file.
  EXPECT_EQ(HelpInstance::Create(init_, help), kErrorInvalidData);
  EXPECT_FALSE(help);

  // A folder of that name is not a help file.
  std::filesystem::create_directory(folder_.Path().string() + "/DIR.HLP");
  init_.fileName = "DIR.HLP";
  EXPECT_EQ(HelpInstance::Create(init_, help), kErrorFileNotFound);
  EXPECT_FALSE(help);
}

TEST_F(HelpFixture, ModuleWithoutTheHelpTableStillGivesHelp) {
  // Has to be set before Create, which takes its settings from init_. The ids asked for below are
  // in table 1000, so the contents page shows that no other table steps in.
  init_.helpTableId = 4242;
  auto help = Create();
  ASSERT_TRUE(help);
  help->ShowExtendedHelp();
  help->ShowMenuItemHelp(16786);
  help->ShowDialogHelp(200);
  for (const HelpViewRequest& request : viewer_->requests()) EXPECT_EQ(request.page, HelpPage::kContents);
}

TEST_F(HelpFixture, TheFileBesideTheProgramComesBeforeTheWorkingFolder) {
  // The build puts the English help file beside the programs; a working
  // folder file of the same name is not taken.
  folder_.Write("HLPVntlE.HLP", testing::SampleHelpFile());
  EXPECT_EQ(FindHelpFile("HLPVntlE.HLP", folder_.Path().string()), std::string(VANTREL_BIN_DIR) + "/HLPVntlE.HLP");
  EXPECT_EQ(FindHelpFile("SAMPLE.HLP", folder_.Path().string()), folder_.Path().string() + "/SAMPLE.HLP");
  // A name found in neither place gives an empty path.
  EXPECT_EQ(FindHelpFile("SAMPLE.HLP", folder_.Path().string() + "/elsewhere"), "");
}

}  // namespace
}  // namespace vantrel::platform
