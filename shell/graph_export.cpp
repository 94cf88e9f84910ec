// Export to file: asks for the file, confirms overwriting, writes.
#include "shell/graph_export.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "curves/export_file.h"
#include "ids/strings.h"
#include "platform/file_dialog.h"
#include "platform/own_strings.h"
#include "platform/resource_module.h"
#include "settings/app_info.h"

namespace vantrel::shell {

namespace {

constexpr std::uint32_t kTitleDataOutput = ids::kStrDataOutput;
constexpr std::uint32_t kTitleSecurityQuery = ids::kStrSecurityQuery;
constexpr std::uint32_t kTextOverwrite = ids::kStrOverwrite;
constexpr std::uint32_t kPlainTextName = ids::kStrPlainTextFormat;
constexpr std::uint32_t kOwnTitleError = 1;
constexpr std::uint32_t kOwnTextCannotWrite = ids::kOwnCannotWriteFile;

// The file counts as existing unless it is plainly not there.
bool FileExists(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (in.is_open()) return true;
  return errno != ENOENT;
}

// A name typed without a suffix gets the one of the plain-text type; a name
// with any suffix is kept as typed.
std::string WithDataSuffix(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  if (nameStart >= path.size()) return path;
  const std::size_t dot = path.find_last_of('.');
  // A dot that starts the name ("/tmp/.curve") marks a hidden file, not a suffix.
  if (dot != std::string::npos && dot > nameStart) return path;
  return path + ".DAT";
}

void ReportWriteFailure(const settings::APPINFO& info, const std::string& path) {
  platform::TSTRINGLIST args;
  args.ADDSTRING(path);
  platform::ShowMessageBox(0, platform::kOwnResources, info.FRAMEWINDOW, kOwnTitleError + info.STRINGOFFSET,
                           kOwnTextCannotWrite + info.STRINGOFFSET, nullptr, &args, 0, platform::kMbIconCritical);
}

}  // namespace

void ExportGraph(view::TGRAPHVIEW& graph, platform::HWND owner, const settings::APPINFO& info, curves::TCURVE& curve) {
  graph.RESCALE();
  std::vector<std::string> formats;
  curve.GETEXPORTFORMATS(formats);
  if (formats.empty()) return;

  platform::FILEDLG dialog;
  dialog.title = platform::LoadResourceString(info.LIBRARYHANDLE, kTitleDataOutput);
  dialog.types = formats;
  dialog.initialFolder = info.WORKINGPATH;
  dialog.initialName = "*.DAT";
  if (!platform::ShowSaveFileDialog(owner, dialog) || dialog.fullFile.empty()) return;
  const std::string type = dialog.type.empty() ? formats.front() : dialog.type;
  if (type != platform::LoadResourceString(info.LIBRARYHANDLE, kPlainTextName)) return;
  const std::uint16_t format = 0;
  dialog.fullFile = WithDataSuffix(dialog.fullFile);

  if (FileExists(dialog.fullFile)) {
    platform::TSTRINGLIST args;
    args.ADDSTRING(dialog.fullFile);
    if (platform::ShowMessageBox(0, info.LIBRARYHANDLE, owner, kTitleSecurityQuery, kTextOverwrite, nullptr, &args, 0,
                                 platform::kMbYesNo | platform::kMbIconQuestion) == platform::kMbidNo)
      return;
  }
  // The curve's block goes into a new file that replaces the old one only
  // when all of it is written: a cancelled options dialog or a failed write
  // leaves the old file as it was.
  if (curves::ExportCurveToFile(curve, format, dialog.fullFile) == curves::TExportOutcome::Failed)
    ReportWriteFailure(info, dialog.fullFile);
}

}  // namespace vantrel::shell
