// Runs the built vantrel-cli in a folder of its own and splits its output
// into lines; shared by the tests of the reports, the JSON output and the
// option parsing.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/robustness/cli_run.h"

namespace vantrel::testing {

class CliTest : public ::testing::Test {
 public:
  CliResult Run(const std::vector<std::string>& args) const { return RunCli(args, folder_); }

 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vantrel-cli-reports-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The lines after the one that ends with `title` up to the next empty line.
  static std::vector<std::string> Section(const std::string& text, const std::string& title) {
    std::vector<std::string> lines = Lines(text), section;
    bool inside = false;
    for (const std::string& line : lines) {
      if (inside && line.empty()) break;
      if (inside) section.push_back(line);
      if (!inside && line.size() >= title.size() && line.compare(line.size() - title.size(), title.size(), title) == 0)
        inside = true;
    }
    return section;
  }

  std::string folder_;
};

}  // namespace vantrel::testing
