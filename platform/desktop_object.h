// Desktop objects: a program object is an XDG desktop entry in
// $XDG_DATA_HOME/applications (~/.local/share/applications), the desktop's
// application menu. The file is named after the object id in lower case
// without the angle brackets ("<VANTREL>" gives vantrel.desktop) and keeps
// the id as X-Vantrel-Object-Id, by which the object is found again.
#pragma once
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace vantrel::platform {

inline constexpr std::string_view kProgramClass = "WPProgram";
inline constexpr std::string_view kDesktopLocation = "<WP_DESKTOP>";

enum class CreateObjectOption {
  kFailIfExists,
  kReplaceIfExists,  // the file is replaced atomically
};

// Setup strings are "KEY=VALUE;KEY=VALUE;...". A value that may hold ";"
// or "^" is written through SetupStringValue, which puts "^" before each.
std::string SetupStringValue(std::string_view value);
// The keys and values of a setup string, "^" escapes undone.
std::map<std::string, std::string> ParseSetupString(std::string_view setupString);

// Creates a program object of class "WPProgram" at "<WP_DESKTOP>" from the
// keys EXENAME (the program), STARTUPDIR (its working folder) and OBJECTID
// of the setup string; `iconPng` becomes the entry's icon. False when the
// class, location or setup string is not one of these, the texts cannot
// stand in a desktop entry, or the files cannot be written.
bool CreateObject(std::string_view className, std::string_view title, std::string_view setupString,
                  std::string_view location, CreateObjectOption option, std::span<const unsigned char> iconPng = {});

// Destroys every desktop entry that carries the object id, and its icon.
// False when there is none or one cannot be removed.
bool DestroyObject(std::string_view objectId);

// $XDG_DATA_HOME/applications, or ~/.local/share/applications; empty
// without a home folder.
std::string DesktopEntryFolder();
// "<VANTREL>" -> "vantrel.desktop"; characters a desktop file id cannot
// hold become "_".
std::string DesktopEntryFileName(std::string_view objectId);

}  // namespace vantrel::platform
