/*
 * Looks up the library text for each field name id and passes the names, in order, to a critical
 * message box.
 */
#include "shell/dialog_context.h"

#include "ids/strings.h"
#include "platform/msgbox.h"

namespace vantrel::shell {

void ShowFieldFault(const FieldFault& fault) {
  std::vector<std::string> names;
  for (std::uint32_t name : fault.names) names.push_back(curves::LibraryString(name));
  curves::LibraryMessage(ids::kStrFieldErrorTitle, fault.message, names, platform::kMbIconCritical);
}

}  // namespace vantrel::shell
