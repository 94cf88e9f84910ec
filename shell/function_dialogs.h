// The function input dialogs: the four term dialogs (200 Function, 201
// Function family, 202 Parameter function, 228 Polar function) with their
// term histories and the sub-dialogs they open (203 Derivations and the range
// dialogs of range_pages.h). The dialogs write straight into the live
// settings; a term dialog undoes every change of its sub-dialogs on Cancel,
// except the derivatives.
#pragma once
#include <cstdint>

#include "platform/dialog.h"

namespace vantrel::shell {

// Runs term dialog 200, 201, 202 or 228 of the language library, owned by
// the main window. True when it ended with OK: entry 1 of its history (for
// 202 of both histories) is then the term to draw. False for Cancel, for
// another id and when the library lacks the dialog.
bool RunFunctionDialog(std::uint16_t dialogId);

// The procedures, for the dialogs and for tests that load them.
platform::DialogProcedure MakeTermDialogProcedure(std::uint16_t dialogId);
platform::DialogProcedure MakeDerivationsProcedure();

}  // namespace vantrel::shell
