// The setup program's own resources, compiled into it: the string table of
// every language, the dialogs, the language bitmaps, the logo and the pointers.
#pragma once
#include "platform/resource_module.h"

namespace vantrel::setup {

// The module handle of setup's resources (registered on first use).
platform::HMODULE SetupModule();

}  // namespace vantrel::setup
