// The install and uninstall workers: thread functions that do the file,
// desktop-object and profile work and report to the progress dialog. Every
// step is tried even after errors; a raised stop flag ends the work at the
// next step (or inside a file copy), but never once "~Stop" is disabled.
#pragma once
#include "setup/progress.h"

namespace vantrel::setup {

// Copies the ten files and the setup program from sourceFolder to
// targetFolder, creates the desktop entry and writes "WorkingPath",
// "Version" and "Language" (1 German, 2 English). When the program or a
// language library could not be copied it marks the params incomplete and
// leaves the desktop entry and the profile alone.
void InstallWorker(PROGRESSPARAMS& params);

// Deletes the files of installedFiles (the program last of them) and the key
// file from sourceFolder (the installed folder), destroys the desktop entry and deletes the application "Vantrel"
// from the user profile. When the program or a language library is still
// there it marks the params incomplete and leaves both alone.
void UninstallWorker(PROGRESSPARAMS& params);

}  // namespace vantrel::setup
