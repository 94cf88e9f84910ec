// The program's own resources: the strings needed before or without the
// language library (ids in ids/own_strings.h).
#pragma once
#include "ids/own_strings.h"
#include "platform/resource_module_table.h"

namespace vantrel::platform {

using ids::kOwnCannotOpenProfile;
using ids::kOwnCannotReadProfile;
using ids::kOwnCannotWriteFile;
using ids::kOwnError;
using ids::kOwnErrorClosingLibrary;
using ids::kOwnErrorClosingProfile;
using ids::kOwnErrorCode;
using ids::kOwnErrorOpeningLibrary;
using ids::kOwnKeyFileDamaged;
using ids::kOwnLanguageOffset;
using ids::kOwnRangeTooWide;
using ids::kOwnStepTooSmall;

// The table behind the handle kOwnResources.
const VantrelResourceTable* OwnResourceTable();

}  // namespace vantrel::platform
