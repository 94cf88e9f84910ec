// A help instance over the small help-table module and a help file written
// into a temporary folder, with a recording viewer installed.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/help.h"

namespace vantrel::platform::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-help-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string file = (path_ / name).string();
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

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
    init_.workingPath = folder_.path();
    folder_.Write("SAMPLE.HLP", SampleHelpFile());
  }
  void TearDown() override { FreeResourceModule(module_); }

  std::unique_ptr<HelpInstance> Create() {
    std::unique_ptr<HelpInstance> instance;
    EXPECT_EQ(HelpInstance::Create(init_, instance), kNoError);
    return instance;
  }

  TempFolder folder_;
  HMODULE module_ = 0;
  HelpInit init_;
  RecordingHelpViewerService* viewer_ = new RecordingHelpViewerService;
  ScopedHelpViewerService scopedViewer_{std::unique_ptr<HelpViewerService>(viewer_)};
};

}  // namespace vantrel::platform::testing
