// The export options dialog (223): chooses the separator character that the
// next export writes between its columns.
#pragma once

namespace vantrel::curves {

// Runs dialog 223 owned by the main window. On OK it sets EXPORTSEPARATOR:
// the spin button's code for "ASCII-Code:", 9 for "TAB" (preselected), or the
// first character of the "Character:" field (0 when empty). Returns false
// only when the dialog ended with its Cancel button.
bool RunExportOptionsDialog();

}  // namespace vantrel::curves
