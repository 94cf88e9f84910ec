// The export file while it is being written. Every curve's EXPORT appends its
// block to it; the caller commits it once all curves are done. A file is
// replaced as a whole at the commit (platform/atomic_file.h): a failed write,
// a cancelled options dialog or a program killed half-way leave the old file
// exactly as it was. A stream (standard output of vantrel-cli) gets the text
// as it comes.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "platform/atomic_file.h"

namespace vantrel::curves {

class TCURVE;

class TExportFile {
 public:
  explicit TExportFile(const std::string& fileName);
  explicit TExportFile(std::ostream& stream);

  // Appends text; false after any failure (it stays failed).
  bool Append(std::string_view text);
  // Counts a finished curve block.
  void EndBlock() { ++Blocks; }
  std::uint32_t BlockCount() const { return Blocks; }

  // Puts the file in place (a file without any block is left untouched) or
  // flushes the stream. False when anything could not be written.
  bool Commit();
  bool Failed() const { return Failure; }
  // The reason of a failure, "FILE: reason".
  std::string ErrorText() const;

 private:
  std::unique_ptr<platform::AtomicFile> File;  // null for a stream
  std::ostream* Stream = nullptr;
  std::string Name;
  std::uint32_t Blocks = 0;
  bool Failure = false;
};

enum class TExportOutcome {
  Written,         // the file holds the blocks of the curves
  NothingWritten,  // every curve's options dialog was cancelled: the file is as it was
  Failed,          // see the error text; the file is as it was
};

// The export of the view's curves: every curve from `first` on, in chain
// order, appends its block (format number `format`, each after its own
// options dialog) to one new file, which then replaces fileName as a whole.
// Never truncates the old file first, so a failed export loses nothing;
// the overwrite question comes before this call.
TExportOutcome ExportCurvesToFile(TCURVE* first, std::uint16_t format, const std::string& fileName,
                                  std::string* errorText = nullptr);
// The same for one curve of the view alone.
TExportOutcome ExportCurveToFile(TCURVE& curve, std::uint16_t format, const std::string& fileName,
                                 std::string* errorText = nullptr);

}  // namespace vantrel::curves
