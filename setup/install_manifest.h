// The list of what an install put into its folder, kept in that folder. The
// uninstall acts only on a folder that holds one and deletes only what it
// lists, so a wrong or foreign "WorkingPath" can never cost the user files.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::setup {

inline constexpr std::string_view kManifestFile = "vantrel-setup.installed";

// Writes the manifest of `files` (plain names of the installed file set and
// the key file) into folder, replacing an older one as a whole.
bool WriteInstallManifest(const std::string& folder, const std::vector<std::string>& files);

// The files of the installation in folder, in the order of the file set;
// nothing unless folder is absolute, holds the installed program and a
// manifest of ours, and every name in it belongs to the file set.
std::optional<std::vector<std::string>> ReadInstallManifest(const std::string& folder);

// Removes what copies of the file set that were killed half-way left in
// folder (only names of our own temporary files).
void RemoveLeftoverCopies(const std::string& folder);

}  // namespace vantrel::setup
