// Lines of setup's answer scripts (one answer a line: a button id, a field
// id "=" its text, or a message-box result), made from the ids.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ids/controls.h"
#include "ids/setup.h"

namespace vantrel::testing {

inline std::string Press(std::uint32_t id) { return std::to_string(id) + "\n"; }
inline std::string Fill(std::uint32_t id, const std::string& text) { return std::to_string(id) + "=" + text + "\n"; }

// The way into an installation: the language, Install, the folder and OK.
inline std::string InstallInto(const std::string& folder, std::uint32_t language = ids::setup::kBtnEnglish) {
  return Press(language) + Press(ids::setup::kBtnInstall) + Fill(ids::setup::kFieldDirectory, folder) +
         Press(ids::kDidOk);
}

// The way into an uninstallation: the language and Deinstall.
inline std::string UninstallIn(std::uint32_t language = ids::setup::kBtnEnglish) {
  return Press(language) + Press(ids::setup::kBtnDeinstall);
}

// Dialog ids as the script service reports them.
inline std::vector<std::string> DialogNames(std::initializer_list<std::uint32_t> ids) {
  std::vector<std::string> names;
  for (std::uint32_t id : ids) names.push_back(std::to_string(id));
  return names;
}

}  // namespace vantrel::testing
