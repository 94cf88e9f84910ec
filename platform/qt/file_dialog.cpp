// The file dialog over QFileDialog. The file types become name filters;
// the pattern of the initial name ("*.DAT") filters the list as well.
#include "platform/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace vantrel::platform {

namespace {

QString FromText(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class QtFileDialogService : public FileDialogService {
 public:
  // Fills fullFile and type after the user accepts; a cancelled dialog leaves both as they were
  // and returns false.
  bool ShowSave(HWND, FILEDLG& dialog) override {
    QFileDialog window;
    window.setAcceptMode(QFileDialog::AcceptSave);
    window.setFileMode(QFileDialog::AnyFile);
    window.setOption(QFileDialog::DontConfirmOverwrite, true);  // the caller asks itself
    window.setWindowTitle(FromText(dialog.title));
    const QString pattern = FromText(dialog.initialName);
    const bool isPattern = pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?'));
    QStringList filters;
    // With the pattern "*.DAT" the type "Data" becomes the filter "Data (*.DAT)"; without a
    // pattern the type name alone is the filter.
    for (const std::string& type : dialog.types)
      filters << (isPattern ? FromText(type) + QStringLiteral(" (") + pattern + QStringLiteral(")") : FromText(type));
    // Added last, so that positions in filters match those in dialog.types.
    filters << QStringLiteral("* (*)");
    window.setNameFilters(filters);
    if (!dialog.initialFolder.empty()) window.setDirectory(FromText(dialog.initialFolder));
    if (!isPattern) window.selectFile(pattern);
    if (window.exec() != QDialog::Accepted || window.selectedFiles().isEmpty()) return false;
    dialog.fullFile = window.selectedFiles().front().toStdString();
    // With two types the catch-all filter has index 2, which lies past the types and gives an
    // empty type; so does a filter that is not found, with its -1.
    const int chosen = filters.indexOf(window.selectedNameFilter());
    dialog.type = chosen >= 0 && chosen < static_cast<int>(dialog.types.size()) ? dialog.types[chosen] : std::string();
    return true;
  }
};

}  // namespace

std::unique_ptr<FileDialogService> MakeQtFileDialogService() { return std::make_unique<QtFileDialogService>(); }

}  // namespace vantrel::platform
