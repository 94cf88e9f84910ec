// The two help files as built beside the programs: they read without a
// fault, hold the same panels, every link leads to a panel, and every panel
// the help tables and the program name is there.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "ids/help.h"
#include "platform/help.h"

namespace vantrel::platform {
namespace {

HelpDocument ReadBuilt(const std::string& name) {
  std::ifstream in(std::string(VANTREL_BIN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name << " is not beside the programs";
  std::ostringstream text;
  text << in.rdbuf();
  return HelpDocument::Parse(text.str());
}

std::vector<std::uint16_t> Numbers(const HelpDocument& document) {
  std::vector<std::uint16_t> numbers;
  for (const HelpPanel& panel : document.panels()) numbers.push_back(panel.number);
  return numbers;
}

class HelpFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(HelpFiles, ReadWithoutFaultAndEveryLinkLeadsToAPanel) {
  const HelpDocument document = ReadBuilt(GetParam());
  EXPECT_TRUE(document.problems().empty()) << document.problems().front();
  EXPECT_GT(document.panels().size(), 40u);
  for (const HelpPanel& panel : document.panels()) {
    EXPECT_FALSE(panel.title.empty()) << panel.number;
    for (std::uint16_t link : panel.links)
      EXPECT_NE(document.Find(link), nullptr) << "panel " << panel.number << " links to missing " << link;
  }
}

TEST_P(HelpFiles, HoldEveryPanelTheProgramNames) {
  const HelpDocument document = ReadBuilt(GetParam());
  for (std::uint16_t panel : ids::kAllPanels)
    EXPECT_NE(document.Find(panel), nullptr) << GetParam() << " lacks panel " << panel;
}

TEST_P(HelpFiles, EveryPanelCanBeReachedFromTheContentsPage) {
  // The first panel is where the contents start; every other panel must be
  // reachable by links from it, or the reader finds it only by searching.
  const HelpDocument document = ReadBuilt(GetParam());
  ASSERT_FALSE(document.panels().empty());
  std::set<std::uint16_t> reached = {document.panels().front().number};
  std::vector<std::uint16_t> open = {document.panels().front().number};
  while (!open.empty()) {
    const HelpPanel* panel = document.Find(open.back());
    open.pop_back();
    if (panel == nullptr) continue;
    for (std::uint16_t link : panel->links)
      if (reached.insert(link).second) open.push_back(link);
  }
  for (const HelpPanel& panel : document.panels())
    EXPECT_TRUE(reached.count(panel.number)) << GetParam() << ": panel " << panel.number << " has no way in";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpFiles, ::testing::Values("HLPVntlE.HLP", "HLPVntlD.HLP"));

TEST(HelpFilesTogether, EnglishAndGermanHoldTheSamePanelsInTheSameOrderAndLevels) {
  const HelpDocument english = ReadBuilt("HLPVntlE.HLP");
  const HelpDocument german = ReadBuilt("HLPVntlD.HLP");
  EXPECT_EQ(english.language(), "en");
  EXPECT_EQ(german.language(), "de");
  ASSERT_EQ(Numbers(english), Numbers(german));
  for (std::size_t i = 0; i < english.panels().size(); ++i)
    EXPECT_EQ(english.panels()[i].level, german.panels()[i].level) << english.panels()[i].number;
}

}  // namespace
}  // namespace vantrel::platform
