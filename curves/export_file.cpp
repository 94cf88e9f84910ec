/*
 * Gathers the text of exported curves in an atomic file or in a stream of the caller, and reports
 * how the export ended. A failure sticks: after it Append writes nothing more and Commit returns
 * false. ExportChain opens the file, lets the curves append through EXPORT one after another and
 * commits only when all of them succeeded.
 */
#include "curves/export_file.h"

#include <cstring>
#include <ostream>

#include "curves/curve.h"

namespace vantrel::curves {

TExportFile::TExportFile(const std::string& fileName)
    : File(std::make_unique<platform::AtomicFile>(fileName)), Name(fileName) {
  // A file that did not open counts as failed from the start, so ExportChain asks no curve to
  // export and shows no options dialog.
  Failure = !File->IsOpen();
}

TExportFile::TExportFile(std::ostream& stream) : Stream(&stream), Name("standard output") {}

bool TExportFile::Append(std::string_view text) {
  if (Failure) return false;
  if (File) {
    Failure = !File->Write(text);
  } else {
    Stream->write(text.data(), static_cast<std::streamsize>(text.size()));
    Failure = !*Stream;
  }
  return !Failure;
}

bool TExportFile::Commit() {
  if (File) {
    if (Failure) {
      File->Discard();
      return false;
    }
    // No block, for instance after a cancelled dialog: the file is dropped, yet this is a success,
    // which ExportChain reports as NothingWritten.
    if (Blocks == 0) {
      File->Discard();
      return true;
    }
    Failure = !File->Commit();
    return !Failure;
  }
  if (!Failure) {
    Stream->flush();
    Failure = !*Stream;
  }
  return !Failure;
}

std::string TExportFile::ErrorText() const {
  if (File && File->Error() != 0) return File->ErrorText();
  // A stream carries no error code of its own, so the general input/output error text stands in
  // for it.
  return Name + ": " + std::strerror(EIO);
}

namespace {

TExportOutcome ExportChain(TCURVE* first, bool chain, std::uint16_t format, const std::string& fileName,
                           std::string* errorText) {
  TExportFile file(fileName);
  bool ok = !file.Failed();
  // With `chain` false the next pointer is null and the loop ends after one curve, even if that
  // curve has a successor.
  for (TCURVE* curve = first; curve != nullptr && ok; curve = chain ? curve->GetNextCurve() : nullptr)
    ok = curve->EXPORT(format, file);
  // A failed curve leaves the file uncommitted: it is discarded with `file`.
  if (ok) ok = file.Commit();
  if (!ok) {
    if (errorText) *errorText = file.ErrorText();
    return TExportOutcome::Failed;
  }
  return file.BlockCount() == 0 ? TExportOutcome::NothingWritten : TExportOutcome::Written;
}

}  // namespace

TExportOutcome ExportCurvesToFile(TCURVE* first, std::uint16_t format, const std::string& fileName,
                                  std::string* errorText) {
  return ExportChain(first, true, format, fileName, errorText);
}

TExportOutcome ExportCurveToFile(TCURVE& curve, std::uint16_t format, const std::string& fileName,
                                 std::string* errorText) {
  return ExportChain(&curve, false, format, fileName, errorText);
}

}  // namespace vantrel::curves
