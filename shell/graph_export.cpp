// Export to file: asks for the file, confirms overwriting, writes.
#include "shell/graph_export.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_dialog.h"
#include "platform/resource_module.h"
#include "settings/app_info.h"

namespace vantrel::shell {

namespace {

constexpr std::uint32_t kTitleDataOutput = 106;
constexpr std::uint32_t kTitleSecurityQuery = 107;
constexpr std::uint32_t kTextOverwrite = 108;
constexpr std::uint32_t kPlainTextName = 160;
constexpr std::uint32_t kOwnTitleError = 1;
constexpr std::uint32_t kOwnTextCannotWrite = 8;

// The file counts as existing unless it is plainly not there.
bool FileExists(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (in.is_open()) return true;
  return errno != ENOENT;
}

void ReportWriteFailure(const std::string& path) {
  const settings::APPINFO& info = *settings::GAppInfo;
  platform::TSTRINGLIST args;
  args.ADDSTRING(path);
  platform::ShowMessageBox(0, platform::kOwnResources, info.FRAMEWINDOW, kOwnTitleError + info.STRINGOFFSET,
                           kOwnTextCannotWrite + info.STRINGOFFSET, nullptr, &args, 0, platform::kMbIconCritical);
}

}  // namespace

void ExportGraph(view::TGRAPHVIEW& graph, platform::HWND owner) {
  if (graph.CurveCount() == 0) return;
  graph.RESCALE();
  std::vector<std::string> formats;
  graph.HeadCurve()->GETEXPORTFORMATS(formats);
  if (formats.empty()) return;

  const settings::APPINFO& info = *settings::GAppInfo;
  platform::FILEDLG dialog;
  dialog.title = platform::LoadResourceString(info.LIBRARYHANDLE, kTitleDataOutput);
  dialog.types = formats;
  dialog.initialFolder = info.WORKINGPATH;
  dialog.initialName = "*.DAT";
  if (!platform::ShowSaveFileDialog(owner, dialog) || dialog.fullFile.empty()) return;
  const std::string type = dialog.type.empty() ? formats.front() : dialog.type;
  if (type != platform::LoadResourceString(info.LIBRARYHANDLE, kPlainTextName)) return;
  const std::uint16_t format = 0;

  if (FileExists(dialog.fullFile)) {
    platform::TSTRINGLIST args;
    args.ADDSTRING(dialog.fullFile);
    if (platform::ShowMessageBox(0, info.LIBRARYHANDLE, owner, kTitleSecurityQuery, kTextOverwrite, nullptr, &args, 0,
                                 platform::kMbYesNo | platform::kMbIconQuestion) == platform::kMbidNo)
      return;
  }
  {
    std::ofstream create(dialog.fullFile, std::ios::binary | std::ios::trunc);
    if (!create) {
      ReportWriteFailure(dialog.fullFile);
      return;
    }
  }
  for (curves::TCURVE* curve = graph.HeadCurve(); curve != nullptr; curve = curve->GetNextCurve()) {
    if (!curve->EXPORT(format, dialog.fullFile)) {
      ReportWriteFailure(dialog.fullFile);
      return;
    }
  }
}

}  // namespace vantrel::shell
