// The tables setup_resources.cpp joins into setup's resource module.
#pragma once
#include <cstdint>

#include "platform/resource_module_table.h"

namespace vantrel::setup {

extern const VantrelStringEntry kSetupStrings[];
extern const std::uint32_t kSetupStringCount;
extern const VantrelDialogTemplate kSetupDialogs[];
extern const std::uint32_t kSetupDialogCount;

}  // namespace vantrel::setup
