// The spooler: the print queues of the system, the current form of a queue,
// job properties and print jobs. The program prints through CUPS queues
// (platform/qt); tests may put a recording spooler in its place.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/msgbox.h"
#include "platform/presentation_space.h"

namespace vantrel::platform {

// One print queue as the spooler lists it.
struct PRINTQUEUEINFO {
  std::string name;        // the queue's name, used to open it
  std::string comment;     // its description for people
  std::string driverName;  // driver "." device, or the driver alone
  bool isDefault = false;  // the application default queue
};

// A form (paper) of a device, in device units.
struct FORMINFO {
  std::string name;     // the form's key, e.g. "A4" or "Letter"
  std::int32_t cx = 0;  // paper width and height
  std::int32_t cy = 0;
  RECTL clip{};                 // the part of the paper the device can print on
  std::int32_t resolution = 0;  // device units per inch
};

// A queue's job properties: opaque data of the spooler that made them. Whoever
// holds the pointer owns the copy; it is only ever given back to the spooler
// that made it.
class JOBPROPERTIES {
 public:
  virtual ~JOBPROPERTIES() = default;
};

// One page on its way to a queue. Drawing goes into Space(): device units,
// y up, (0, 0) the lower-left corner of the printable part of the page. Once
// opened, a job always reaches the queue: CUPS through Qt cannot take back a
// page it has begun, so a job destroyed without End is ended.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual PresentationSpace& Space() = 0;
  // Nothing is drawn outside `rect` (device units of Space()) from now on:
  // the page has room around the picture that the drawing must not spill into.
  virtual void ClipTo(const RECTL& rect) = 0;
  // Hands the page to the queue. False when it could not be handed over.
  virtual bool End() = 0;
};

enum class FormQuery {
  kFound,          // the current form was found
  kNoCurrentForm,  // the device reports no current form
  kNoDevice,       // the queue cannot be asked (unknown, gone)
};

class Spooler {
 public:
  virtual ~Spooler() = default;
  // The number of queues on this computer.
  virtual std::size_t QueryQueueCount() = 0;
  // Every queue, in the spooler's order. False when the listing failed.
  virtual bool EnumQueues(std::vector<PRINTQUEUEINFO>& queues) = 0;
  // The queue's job properties as the queue has them now; null when the queue
  // is unknown.
  virtual std::unique_ptr<JOBPROPERTIES> QueryJobProperties(const std::string& queue) = 0;
  // The job-properties dialog of the queue, modal to `owner`. True when the
  // user accepted it; the changes are then in `properties`. False (and
  // `properties` unchanged in effect) when cancelled or not possible.
  virtual bool EditJobProperties(HWND owner, const std::string& queue, JOBPROPERTIES& properties) = 0;
  // The form a job with these properties (null: the queue's own) would print
  // on.
  virtual FormQuery QueryCurrentForm(const std::string& queue, const JOBPROPERTIES* properties, FORMINFO& form) = 0;
  // Opens a job of one page on the queue with the properties (null: the
  // queue's own), printed on the form named `formName`, under the document
  // name. The properties must outlive the job. Null when the queue cannot be
  // opened; then no job exists.
  virtual std::unique_ptr<PrintJob> OpenJob(const std::string& queue, JOBPROPERTIES* properties,
                                            const std::string& formName, const std::string& documentName) = 0;
};

// The spooler the program prints through: the system's (CUPS through Qt)
// until another is set. Implemented in platform/qt.
Spooler& CurrentSpooler();
// Installs `spooler` and returns the previous one; null installs the system's.
std::unique_ptr<Spooler> SetSpooler(std::unique_ptr<Spooler> spooler);
std::unique_ptr<Spooler> MakeQtSpooler();

// Installs a spooler for the lifetime of this object (tests), then restores
// the previous one.
class ScopedSpooler {
 public:
  explicit ScopedSpooler(std::unique_ptr<Spooler> spooler) : previous_(SetSpooler(std::move(spooler))) {}
  ~ScopedSpooler() { SetSpooler(std::move(previous_)); }
  ScopedSpooler(const ScopedSpooler&) = delete;
  ScopedSpooler& operator=(const ScopedSpooler&) = delete;

 private:
  std::unique_ptr<Spooler> previous_;
};

}  // namespace vantrel::platform
