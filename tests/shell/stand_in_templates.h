// Templates of the input dialogs, the notebook and its pages as the language
// library describes them, for the ids the library does not hold yet.
#pragma once
#include <cstddef>

#include "platform/resource_module_table.h"

namespace vantrel::shell::testing {

const VantrelDialogTemplate* StandInTemplates(std::size_t& count);

}  // namespace vantrel::shell::testing
