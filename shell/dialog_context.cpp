#include "shell/dialog_context.h"

#include "shell/dialog_ids.h"

namespace vantrel::shell {

void ShowFieldFault(const FieldFault& fault) {
  std::vector<std::string> names;
  for (std::uint32_t name : fault.names) names.push_back(curves::LibraryString(name));
  curves::LibraryMessage(kStrFieldErrorTitle, fault.message, names, kStyleFieldError);
}

}  // namespace vantrel::shell
