// The settings notebooks: Ranges (16685), Colors (16686) and Options
// (16402), each dialog 213 with tabbed pages. OK writes all pages or none:
// Ranges and Options first check every page against a scratch record and
// stay open on the first invalid page; then every page writes into the live
// settings and SETTINGSCHANGED is posted to the main window's client. Cancel
// writes and sends nothing.
#pragma once
#include <cstdint>

namespace vantrel::shell {

// Runs the notebook of a command; another command does nothing.
void RunSettingsNotebook(std::uint16_t command);

}  // namespace vantrel::shell
