// The tables setup_resources.cpp joins into setup's resource module, made
// from every language's setup texts (resources/<xx>/program_texts.cpp) at
// the language's setup offset.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/resource_module_table.h"
#include "resources/languages.h"

namespace vantrel::setup {

const std::vector<VantrelStringEntry>& SetupStrings();
const std::vector<VantrelDialogTemplate>& SetupDialogs();

// The language a button of the language choice (dialog 301) stands for;
// null for any other result.
const lang::Language* LanguageOfButton(std::uint32_t button);

}  // namespace vantrel::setup
