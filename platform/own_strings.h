// The program's own resources: the strings needed before or without the
// language library (ids in ids/own_strings.h).
#pragma once
#include "ids/own_strings.h"
#include "platform/resource_module_table.h"

namespace vantrel::platform {

using ids::kOwnGermanOffset;
using ids::kOwnError;
using ids::kOwnCannotOpenProfile;
using ids::kOwnCannotReadProfile;
using ids::kOwnErrorClosingProfile;
using ids::kOwnErrorOpeningLibrary;
using ids::kOwnErrorClosingLibrary;
using ids::kOwnErrorCode;
using ids::kOwnCannotWriteFile;
using ids::kOwnRangeTooWide;

// The table behind the handle kOwnResources.
const VantrelResourceTable* OwnResourceTable();

}  // namespace vantrel::platform
