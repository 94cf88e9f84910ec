// A help instance over the small help-table module and a help file written
// into a temporary folder, with a recording viewer installed.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/help.h"
#include "tests/support/temp_folder.h"

namespace vantrel::platform::testing {

using vantrel::testing::TempFolder;

// Panels of the sample file: the main window's, a few commands, two dialogs,
// a page, keys and help on help.
inline std::string SampleHelpFile() {
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><body>\n";
  for (int panel : {6000, 6002, 6020, 6029, 6100, 6112, 6113, 1000, 6900, 4711})
    html += "<section id=\"panel-" + std::to_string(panel) + "\"><h1>Panel " + std::to_string(panel) +
            "</h1><p>Text of " + std::to_string(panel) + ".</p></section>\n";
  return html + "</body></html>\n";
}

class HelpFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(LoadResourceModule(std::string(VANTREL_BIN_DIR) + "/HelpTableModule.so", module_), kNoError);
    init_.module = module_;
    init_.title = "Vantrel v2.1 online help";
    init_.fileName = "SAMPLE.HLP";
    init_.workingPath = folder_.Path().string();
    folder_.Write("SAMPLE.HLP", SampleHelpFile());
  }
  void TearDown() override { FreeResourceModule(module_); }

  std::unique_ptr<HelpInstance> Create() {
    std::unique_ptr<HelpInstance> instance;
    EXPECT_EQ(HelpInstance::Create(init_, instance), kNoError);
    return instance;
  }

  TempFolder folder_{"vantrel-help"};
  HMODULE module_ = 0;
  HelpInit init_;
  RecordingHelpViewerService* viewer_ = new RecordingHelpViewerService;
  ScopedHelpViewerService scopedViewer_{std::unique_ptr<HelpViewerService>(viewer_)};
};

}  // namespace vantrel::platform::testing
