// The offscreen GUI application of programs that have none.
#include "platform/qt/gui_application.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/painter_presentation_space.h"

namespace vantrel::platform {

void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "vantrel";
  static char* argv[] = {name, nullptr};
  // Starting up offscreen, Qt complains about a missing runtime folder it
  // never needs here; that remark would only confuse a command line user.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths:"))) return;
        std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
      });
  static QGuiApplication application(argc, argv);
  (void)QFontMetrics(PainterPresentationSpace::DrawingFont());  // loads the fonts while the filter is in place
  qInstallMessageHandler(previous);
}

}  // namespace vantrel::platform
