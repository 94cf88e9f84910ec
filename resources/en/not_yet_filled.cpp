// Kinds of resources this library does not hold yet. Whoever adds a kind
// defines its part in a file of its own and removes the line here.
#include "resources/resource_parts.h"

namespace vantrel::resources {

const Part<VantrelBinaryResource> kPointers = NoPart<VantrelBinaryResource>();

}  // namespace vantrel::resources
