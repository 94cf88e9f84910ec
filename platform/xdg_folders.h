// The user's folders after the XDG base directory rules, for what the program
// keeps of its own when nobody told it where: the settings of a plotter
// installed for every user go into $XDG_DATA_HOME/vantrel.
#pragma once
#include <string>

namespace vantrel::platform {

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; empty
// without a home folder.
std::string DataHomeFolder();

// DataHomeFolder()/vantrel, created (with its parents) when missing. Empty
// when there is no data home or the folder cannot be made.
std::string MakeDefaultWorkingFolder();

// Whether path names a folder (following links).
bool IsFolder(const std::string& path);

}  // namespace vantrel::platform
