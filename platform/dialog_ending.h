// How every dialog service ends a dialog the user left open.
#pragma once
#include "platform/dialog.h"

namespace vantrel::platform {

// Escape through the procedure, and Cancel for good when the procedure
// refuses even that.
void EndWithEscape(Dialog& dialog);

}  // namespace vantrel::platform
