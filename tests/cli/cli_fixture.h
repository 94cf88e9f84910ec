// Runs the built vantrel-cli with a profile folder of its own and splits its output
// into lines; shared by the tests of the reports, the JSON output and the
// option parsing.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/temp_folder.h"

namespace vantrel::testing {

class CliTest : public ::testing::Test {
 public:
  CliResult Run(const std::vector<std::string>& args) const { return RunCli(args); }

 protected:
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

  vantrel::testing::TempFolder temp_{"vantrel-cli-reports"};
};

}  // namespace vantrel::testing
