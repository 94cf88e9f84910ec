// The system's spooler: CUPS queues through Qt. Job properties are a QPrinter
// set up for the queue; the job-properties dialog is Qt's page set-up dialog
// for that printer, the public dialog that edits one printer's job without
// letting the user switch printers. A job is painted into that QPrinter.
#include "platform/spooler.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <type_traits>

#include "platform/qt/gui_application.h"
#include "platform/qt/painter_presentation_space.h"

namespace vantrel::platform {

namespace {

std::string ToStd(const QString& text) { return text.toUtf8().toStdString(); }

// The job properties of a queue: a printer in the queue's settings. `hasForm`
// stays false while the queue names no current page size and nobody chose
// one in the dialog.
class QtJobProperties : public JOBPROPERTIES {
 public:
  explicit QtJobProperties(const QPrinterInfo& info)
      : queue(ToStd(info.printerName())), printer(info, QPrinter::HighResolution) {
    const QPageSize current = info.defaultPageSize();
    hasForm = current.isValid();
    if (hasForm) printer.setPageSize(current);
  }

  std::string queue;
  QPrinter printer;
  bool hasForm = false;
};

// The properties when they are ours and for this queue, else null.
template <typename Properties>
auto OwnProperties(Properties* properties, const std::string& queue) {
  using Own = std::conditional_t<std::is_const_v<Properties>, const QtJobProperties, QtJobProperties>;
  auto* own = dynamic_cast<Own*>(properties);
  return own != nullptr && own->queue == queue ? own : nullptr;
}

QPrinterInfo FindQueue(const std::string& queue) {
  EnsureGuiApplication();
  return QPrinterInfo::printerInfo(QString::fromStdString(queue));
}

// The page size of the form named `formName` among those the queue offers.
QPageSize FormPageSize(const QPrinterInfo& info, const std::string& formName) {
  const QString key = QString::fromStdString(formName);
  for (const QPageSize& size : info.supportedPageSizes())
    if (size.key() == key) return size;
  return {};
}

class QtPrintJob : public PrintJob {
 public:
  // `own` is null when the printer belongs to the caller's job properties.
  QtPrintJob(std::unique_ptr<QtJobProperties> own, QPrinter& printer) : own_(std::move(own)), printer_(printer) {}
  ~QtPrintJob() override { End(); }

  // Starts the page; false when the printer cannot be opened.
  bool Begin() {
    if (!painter_.begin(&printer_)) return false;
    space_ = std::make_unique<PainterPresentationSpace>(painter_);
    return true;
  }

  PresentationSpace& Space() override { return *space_; }

  void ClipTo(const RECTL& rect) override {
    space_->Flush();
    const int height = space_->Bounds().yTop;
    painter_.setClipRect(QRect(rect.xLeft, height - rect.yTop, rect.xRight - rect.xLeft, rect.yTop - rect.yBottom));
  }

  bool End() override {
    if (ended_ || !painter_.isActive()) return false;
    ended_ = true;
    space_.reset();
    return painter_.end();
  }

 private:
  std::unique_ptr<QtJobProperties> own_;
  QPrinter& printer_;
  QPainter painter_;
  std::unique_ptr<PainterPresentationSpace> space_;
  bool ended_ = false;
};

class QtSpooler : public Spooler {
 public:
  std::size_t QueryQueueCount() override {
    EnsureGuiApplication();
    return static_cast<std::size_t>(QPrinterInfo::availablePrinterNames().size());
  }

  bool EnumQueues(std::vector<PRINTQUEUEINFO>& queues) override {
    EnsureGuiApplication();
    queues.clear();
    const QStringList names = QPrinterInfo::availablePrinterNames();
    for (const QString& name : names) {
      const QPrinterInfo info = QPrinterInfo::printerInfo(name);
      if (info.isNull()) continue;  // gone since it was listed
      PRINTQUEUEINFO queue;
      queue.name = ToStd(info.printerName());
      queue.comment = ToStd(info.description());
      // The driver is CUPS for every queue; the device is the make and model
      // the queue's driver names.
      const std::string model = ToStd(info.makeAndModel());
      queue.driverName = model.empty() ? "CUPS" : "CUPS." + model;
      queue.isDefault = info.isDefault();
      queues.push_back(std::move(queue));
    }
    return names.isEmpty() || !queues.empty();
  }

  std::unique_ptr<JOBPROPERTIES> QueryJobProperties(const std::string& queue) override {
    const QPrinterInfo info = FindQueue(queue);
    if (info.isNull()) return nullptr;
    return std::make_unique<QtJobProperties>(info);
  }

  bool EditJobProperties(HWND owner, const std::string& queue, JOBPROPERTIES& properties) override {
    QtJobProperties* own = OwnProperties(&properties, queue);
    // The dialog needs widgets; without them (vantrel-cli) there is none.
    if (own == nullptr || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return false;
    QWidget* parent = owner == 0 || owner == kDesktopWindow ? nullptr : QApplication::activeWindow();
    QPageSetupDialog dialog(&own->printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    own->hasForm = own->printer.pageLayout().pageSize().isValid();
    return true;
  }

  FormQuery QueryCurrentForm(const std::string& queue, const JOBPROPERTIES* properties, FORMINFO& form) override {
    const QPrinterInfo info = FindQueue(queue);
    if (info.isNull()) return FormQuery::kNoDevice;
    std::unique_ptr<QtJobProperties> queueOwn;
    const QtJobProperties* chosen = OwnProperties(properties, queue);
    if (chosen == nullptr) {
      queueOwn = std::make_unique<QtJobProperties>(info);
      chosen = queueOwn.get();
    }
    if (!chosen->hasForm) return FormQuery::kNoCurrentForm;
    const QPageLayout layout = chosen->printer.pageLayout();
    const int resolution = chosen->printer.resolution();
    const QRect paper = layout.fullRectPixels(resolution);
    const QRect paint = layout.paintRectPixels(resolution);
    form.name = ToStd(layout.pageSize().key());
    form.cx = paper.width();
    form.cy = paper.height();
    // Qt counts rows from the top; device units count from the bottom.
    form.clip = {paint.left(), paper.height() - paint.top() - paint.height(), paint.left() + paint.width(),
                 paper.height() - paint.top()};
    form.resolution = resolution;
    return FormQuery::kFound;
  }

  std::unique_ptr<PrintJob> OpenJob(const std::string& queue, JOBPROPERTIES* properties, const std::string& formName,
                                    const std::string& documentName) override {
    const QPrinterInfo info = FindQueue(queue);
    if (info.isNull()) return nullptr;
    std::unique_ptr<QtJobProperties> own;
    QtJobProperties* chosen = OwnProperties(properties, queue);
    if (chosen == nullptr) {
      own = std::make_unique<QtJobProperties>(info);
      chosen = own.get();
    }
    QPrinter& printer = chosen->printer;
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat) return nullptr;
    const QPageSize form = FormPageSize(info, formName);
    if (form.isValid() && form.key() != printer.pageLayout().pageSize().key()) printer.setPageSize(form);
    printer.setDocName(QString::fromStdString(documentName));
    auto job = std::make_unique<QtPrintJob>(std::move(own), printer);
    // A page that never began never reaches the queue.
    if (!job->Begin()) return nullptr;
    return job;
  }
};

std::unique_ptr<Spooler>& CurrentSlot() {
  static std::unique_ptr<Spooler> current = MakeQtSpooler();
  return current;
}

}  // namespace

std::unique_ptr<Spooler> MakeQtSpooler() { return std::make_unique<QtSpooler>(); }

Spooler& CurrentSpooler() { return *CurrentSlot(); }

std::unique_ptr<Spooler> SetSpooler(std::unique_ptr<Spooler> spooler) {
  if (!spooler) spooler = MakeQtSpooler();
  std::swap(CurrentSlot(), spooler);
  return spooler;
}

}  // namespace vantrel::platform
