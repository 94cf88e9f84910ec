// The text of an XDG desktop entry: values escaped as the desktop-entry
// rules require, program paths quoted for the Exec key.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::platform {

// A value of type string or localestring: "\" as "\\", line feed, tab and
// carriage return as "\n", "\t", "\r", a leading space as "\s".
std::string EscapeDesktopValue(std::string_view value);

// One argument of an Exec line, before the string escaping above: quoted in
// double quotes (with ", `, $ and \ escaped by a backslash) when it holds a
// reserved character; "%" doubled as the field-code rule demands.
std::string QuoteExecArgument(std::string_view argument);

struct DesktopEntry {
  std::string name;      // the object's title
  std::string program;   // absolute path of the program
  std::string folder;    // working folder (Path), may be empty
  std::string icon;      // absolute path of the icon file, may be empty
  std::string objectId;  // X-Vantrel-Object-Id
};

// The whole file; nothing when a text is not valid UTF-8 (a desktop entry
// cannot hold it) or the program path is empty.
std::optional<std::string> RenderDesktopEntry(const DesktopEntry& entry);

// The object id that a desktop entry file's text carries, or empty.
std::string ObjectIdOfDesktopEntry(std::string_view text);

}  // namespace vantrel::platform
