/*
 * Sets the process-wide handling of SIGXFSZ to ignore, nothing more.
 */
#include "platform/process_start.h"

#include <csignal>

namespace vantrel::platform {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace vantrel::platform
