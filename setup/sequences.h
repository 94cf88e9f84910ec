// The setup sequence and the install and uninstall sequences: the modal
// dialogs and questions on the main thread, with the work done by a worker
// thread behind the progress dialog.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "platform/profile.h"

namespace vantrel::setup {

struct SetupContext {
  platform::Profile* profile = nullptr;  // the user profile, open for the whole run
  std::uint32_t languageOffset = 0;      // the language's setup offset: 0 English, 700 German
  std::string sourceFolder;              // the distribution folder
  // Told the language's value once dialog 301 has chosen it (1 German, 2 English).
  std::function<void(std::int32_t language)> languageChosen;
  // Starts a worker; throws std::system_error when no thread can be made.
  std::function<std::thread(std::function<void()>)> startThread = [](std::function<void()> work) {
    return std::thread(std::move(work));
  };
};

// The whole run after the window system is up: language, user profile,
// choice, then install or uninstall. The profile is opened here unless the
// context already holds one.
void RunSetupSequence(SetupContext& context);

// installedFolder is "WorkingPath" (may be empty), installedVersion "Version".
void InstallSequence(SetupContext& context, const std::string& installedFolder, const std::string& installedVersion);
void UninstallSequence(SetupContext& context, const std::string& installedFolder);

// The folder a typed target names: a leading "~/" (or a lone "~") becomes
// the home folder; nothing else is expanded.
std::string ExpandTarget(const std::string& typed);

}  // namespace vantrel::setup
