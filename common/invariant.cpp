/*
 * Prints the failed condition and its place to stderr, then ends the process with abort.
 */
#include "common/invariant.h"

#include <cstdio>
#include <cstdlib>

namespace vantrel {

void InvariantFailed(const char* file, int line, const char* condition) {
  std::fprintf(stderr, "%s:%d: invariant failed: %s\n", file, line, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace vantrel
