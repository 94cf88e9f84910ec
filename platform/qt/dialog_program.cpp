// The Qt application of a dialog-only program.
#include "platform/dialog_program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMetaObject>
#include <QPixmap>

#include "platform/dialog.h"
#include "platform/message_box_service.h"
#include "platform/window.h"

namespace vantrel::platform {

namespace {

class QtDialogProgram : public DialogProgram {
 public:
  QtDialogProgram(int& argc, char** argv) : application_(argc, argv) {
    SetDialogService(MakeQtDialogService());
    SetMessageBoxService(MakeQtMessageBoxService());
    // A worker thread may post: the queue is run from the event loop.
    QApplication* application = &application_;
    SetQueueWaker([application] {
      QMetaObject::invokeMethod(
          application, [] { DispatchPostedMessages(); }, Qt::QueuedConnection);
    });
  }
  ~QtDialogProgram() override {
    SetQueueWaker({});
    SetDialogService(nullptr);
    SetMessageBoxService(nullptr);
  }

  void SetLanguage(std::int32_t language) override { SetMessageBoxService(MakeQtMessageBoxService(language)); }

  void SetIcon(const unsigned char* png, std::uint32_t size) override {
    QPixmap pixmap;
    if (png != nullptr && pixmap.loadFromData(png, size)) QApplication::setWindowIcon(QIcon(pixmap));
  }

 private:
  QApplication application_;
};

}  // namespace

std::unique_ptr<DialogProgram> StartDialogProgram(int& argc, char** argv) {
  // QApplication ends the process when no display can be opened; ask first.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() && qgetenv("DISPLAY").isEmpty() && qgetenv("WAYLAND_DISPLAY").isEmpty()) return nullptr;
  return std::make_unique<QtDialogProgram>(argc, argv);
}

}  // namespace vantrel::platform
