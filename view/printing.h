// The print command: the user chooses a print queue in dialog 230 (and may
// edit its job properties there), and the current view is printed as one
// page, fitted to the queue's current form with the view window's aspect
// ratio and centred.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/strings.h"
#include "platform/dialog.h"
#include "platform/msgbox.h"
#include "platform/spooler.h"
#include "view/logo_view.h"

namespace vantrel::view {

// What the printer choice dialog hands to the print command.
struct PRINTERCHOICE {
  std::string description;  // the queue's comment, at most 255 bytes
  std::string queueName;    // at most 255 bytes
  std::string driverName;   // driver "." device, at most 255 bytes
  // The queue's job properties with the edits made in the dialog; none on
  // entry. Owned by the print command until printing ends.
  std::unique_ptr<platform::JOBPROPERTIES> jobProperties;
};

// The procedure of dialog 230. It lists the queues of the current spooler,
// opens the job properties of the selected queue on "Job Prop." and fills
// `choice` on OK; `choice` must outlive the dialog. `owner` owns its
// messages and the job-properties dialog.
platform::DialogProcedure PrinterChoiceProcedure(PRINTERCHOICE& choice, platform::HWND owner);

enum class PrintOutcome {
  kPrinted,
  kNoForm,     // the queue has no current form (message shown)
  kNoDevice,   // the queue could not be asked for its form (message shown)
  kNotOpened,  // the queue did not take the job
};

// Prints `view` on the chosen queue with the chosen job properties, which it
// releases when printing ends. Messages are owned by `owner`.
PrintOutcome PRINTONQUEUE(TLOGOVIEW& view, platform::HWND owner, PRINTERCHOICE& choice);

// The print command (16798) of the main window: dialog 230, then
// PRINTONQUEUE. `view` is the main window's current view (none: nothing to
// print); `owner` is the main frame window.
void PRINTGRAPH(TLOGOVIEW* view, platform::HWND owner);

}  // namespace vantrel::view
