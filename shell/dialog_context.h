// The entry-field messages of the dialogs and notebook pages. The rest they
// need of the running application (settings, record, strings and dialogs of
// the language library) is curves/curve_environment.h.
#pragma once
#include <cstdint>
#include <vector>

#include "curves/curve_environment.h"

namespace vantrel::shell {

// What a notebook page answers to APPLYPAGE.
inline constexpr std::uintptr_t kPageValid = 0;
inline constexpr std::uintptr_t kPageInvalid = 1;

// The first fault found in a dialog's fields: a message and the string ids
// of the field names it names, in reading order.
struct FieldFault {
  std::uint32_t message = 0;
  std::vector<std::uint32_t> names;
  friend bool operator==(const FieldFault&, const FieldFault&) = default;
};
// "Entry field error" box with the names filled in, owned by the main window.
void ShowFieldFault(const FieldFault& fault);

}  // namespace vantrel::shell
