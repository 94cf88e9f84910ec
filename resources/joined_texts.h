// The layouts filled with one language's texts, and what does not fit:
// a text the layouts need that the language lacks, or one they never use.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "resources/resource_parts.h"

namespace vantrel::resources {

struct JoinedTables {
  std::vector<VantrelDialogTemplate> dialogs;
  std::vector<VantrelMenu> menus;
  // The filled copies the two lists above point into.
  std::vector<std::unique_ptr<VantrelControlTemplate[]>> controls;
  std::vector<std::unique_ptr<VantrelMenuItem[]>> items;
  // One line per text that is missing ("missing ...") or never used ("unused ...").
  std::vector<std::string> problems;
};

// A missing text becomes "" in the joined tables.
JoinedTables JoinTexts(const LanguageTexts& texts);

}  // namespace vantrel::resources
