// What every program of ours sets up before anything else.
#pragma once

namespace vantrel::platform {

// A write past the file-size limit (ulimit -f) then fails with EFBIG, is
// reported like any failed write and leaves the old file as it was, instead
// of the signal ending the program without a word half-way through.
void IgnoreFileSizeSignal();

}  // namespace vantrel::platform
