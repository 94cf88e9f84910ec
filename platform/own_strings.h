// The program's own resources: the strings needed before or without the
// language library (their ids are ids::kOwn... of ids/own_strings.h).
#pragma once
#include "ids/own_strings.h"
#include "platform/resource_module_table.h"

namespace vantrel::platform {

// The table behind the handle kOwnResources.
const VantrelResourceTable* OwnResourceTable();

}  // namespace vantrel::platform
