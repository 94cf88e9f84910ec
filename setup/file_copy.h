// Copying one file for the install worker, in pieces, so that a stop is seen
// while a large file is under way.
#pragma once
#include <atomic>
#include <string>

namespace vantrel::setup {

enum class CopyResult {
  kCopied,   // also: source and target are the same file, which is left alone
  kFailed,   // nothing changed at the target
  kStopped,  // the stop flag was raised; no part of the file is left behind
};

// Copies `source` to `target`, replacing an existing file only when the copy
// is complete (it goes to a temporary file beside the target first). The
// target gets the source's permission bits.
CopyResult CopyFileStoppable(const std::string& source, const std::string& target, const std::atomic<bool>& stop);

}  // namespace vantrel::setup
