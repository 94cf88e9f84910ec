// VANTREL_ASSERT(condition): a check of an invariant of the code, compiled
// only into the sanitizer and fuzz builds (VANTREL_CHECK_INVARIANTS, set by
// the VANTREL_SANITIZE and VANTREL_FUZZ options). When it fails it names the
// file, line and condition on stderr and aborts. In the normal build the
// condition is not evaluated at all, so it must have no side effects.
#pragma once

namespace vantrel {

[[noreturn]] void InvariantFailed(const char* file, int line, const char* condition);

}  // namespace vantrel

#ifdef VANTREL_CHECK_INVARIANTS
#define VANTREL_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : ::vantrel::InvariantFailed(__FILE__, __LINE__, #condition))
#else
#define VANTREL_ASSERT(condition) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif
