// Reading the user profile at start-up and the settings from and into the key
// file, with the program's own messages 2 (cannot open), 3 (cannot read) and
// 4 (cannot save) when something goes wrong.
#pragma once
#include <string>
#include <string_view>

#include "platform/profile.h"
#include "settings/settings.h"

namespace vantrel::settings {

inline constexpr const char* kUserApplication = "Vantrel";
inline constexpr const char* kControlPanelApplication = "PM_ControlPanel";
inline constexpr const char* kKeyFileName = "Vantrel.INI";

// Start-up steps 2 and 3: reads "WorkingPath", "Language"
// (default 2) and "LogoDisplayTime" of "PM_ControlPanel" (default -1) into
// info and sets the string offset from the language. A "WorkingPath" that is
// missing or names no folder gives $XDG_DATA_HOME/vantrel (created; "." only
// without a home folder). When the user profile
// cannot be opened, shows message 2 with its path and returns false.
bool ReadUserProfile(APPINFO& info);

// The working path, a "/" and "Vantrel.INI", joined without looking at a
// trailing "/" of the working path.
std::string BuildKeyFilePath(std::string_view workingPath);

enum class KeyFileLoad { Loaded, Created, NotFound, OpenFailed, LoadFailed, LoadFailedNotKept };

// Opens the key file at path and loads the settings from it. Created: there
// was none (CreateOrOpen), and one holding the settings as they are was
// written, without a message. OpenFailed: the
// file could not be opened (message 2); LoadFailed: a record could not be
// loaded (message 3), the records before it keep their loaded values and a
// copy of a file that held settings is kept as PATH.damaged before anything
// overwrites it; LoadFailedNotKept: the same, but the copy could not be made.
// NotFound only in ReadOnly mode, without a message.
KeyFileLoad LoadKeyFile(TSETTINGS& settings, const APPINFO& info, const std::string& path,
                        platform::ProfileOpenMode mode = platform::ProfileOpenMode::CreateOrOpen);

// Opens (creating) the key file at path and saves the settings into it: false
// after message 2 (cannot open) or message 4 (cannot save).
bool SaveKeyFile(const TSETTINGS& settings, const APPINFO& info, const std::string& path);

// Start-up steps 4 to 6: builds info.KEYFILEPATH from the working path and
// loads the settings from it (creating the file on first start). When the
// settings in it could neither be read nor kept aside, KEYFILEPATH is left
// empty, so that the save at exit does not overwrite them.
void LoadSettings(TSETTINGS& settings, APPINFO& info);

// At exit: saves the settings into info.KEYFILEPATH. Does nothing when
// start-up ended before the path was built, since nothing was loaded then.
bool SaveSettings(const TSETTINGS& settings, const APPINFO& info);

}  // namespace vantrel::settings
