// The recording spooler.
#include "platform/recording_spooler.h"

namespace vantrel::platform {

namespace {

// A handle on a record that the spooler owns. Tests can still read the record once the handle is
// gone, but the spooler has to outlive the handle.
class RecordedPrintJob : public PrintJob {
 public:
  explicit RecordedPrintJob(RecordingSpooler::Job& job) : job_(job) {}
  // Destruction counts as ending, so a job dropped without End() is marked ended too. End() may be
  // called repeatedly.
  ~RecordedPrintJob() override { End(); }
  PresentationSpace& Space() override { return *job_.space; }
  // Keeps just the latest rectangle and doesn't pass it on to the space.
  void ClipTo(const RECTL& rect) override { job_.clip = rect; }
  bool End() override {
    job_.ended = true;
    return true;
  }

 private:
  RecordingSpooler::Job& job_;
};

}  // namespace

// The first queue of that name wins. The pointer goes into queues_, so don't hold it across
// AddQueue().
const RecordingSpooler::Queue* RecordingSpooler::Find(const std::string& name) const {
  for (const Queue& queue : queues_)
    if (queue.info.name == name) return &queue;
  return nullptr;
}

bool RecordingSpooler::EnumQueues(std::vector<PRINTQUEUEINFO>& queues) {
  // Emptied before the failure check, so a failed listing leaves no old entries with the caller.
  queues.clear();
  if (listingFails_) return false;
  for (const Queue& queue : queues_) queues.push_back(queue.info);
  return true;
}

std::unique_ptr<JOBPROPERTIES> RecordingSpooler::QueryJobProperties(const std::string& queue) {
  if (Find(queue) == nullptr) return nullptr;
  auto properties = std::make_unique<RecordedJobProperties>();
  properties->queue = queue;
  return properties;
}

bool RecordingSpooler::EditJobProperties(HWND, const std::string& queue, JOBPROPERTIES& properties) {
  // Noted before the checks, so a refused or cancelled edit is listed as well.
  edits_.push_back(queue);
  auto* recorded = dynamic_cast<RecordedJobProperties*>(&properties);
  if (recorded == nullptr || recorded->queue != queue || !editor_) return false;
  // The editor works on a copy; if it changes the text and then returns false, the properties keep
  // their old settings.
  std::string settings = recorded->settings;
  if (!editor_(queue, settings)) return false;
  recorded->settings = settings;
  return true;
}

// The form depends on the queue alone, and the caller's `form` is written only when the result is
// kFound.
FormQuery RecordingSpooler::QueryCurrentForm(const std::string& queue, const JOBPROPERTIES*, FORMINFO& form) {
  formQueries_.push_back(queue);
  const Queue* found = Find(queue);
  if (found == nullptr) return FormQuery::kNoDevice;
  if (!found->form) return FormQuery::kNoCurrentForm;
  form = *found->form;
  return FormQuery::kFound;
}

std::unique_ptr<PrintJob> RecordingSpooler::OpenJob(const std::string& queue, JOBPROPERTIES* properties,
                                                    const std::string& formName, const std::string& documentName) {
  const Queue* found = Find(queue);
  if (found == nullptr || !found->opens || !found->form) return nullptr;
  auto job = std::make_unique<Job>();
  job->queue = queue;
  job->formName = formName;
  job->documentName = documentName;
  // Null or foreign properties fail the cast, and the job's settings stay empty.
  if (const auto* recorded = dynamic_cast<const RecordedJobProperties*>(properties)) job->settings = recorded->settings;
  const RECTL& clip = found->form->clip;
  // The space covers the printable area moved to the origin: a clip from (10, 20) to (110, 220)
  // gives bounds of (0, 0) to (100, 200).
  job->space =
      std::make_unique<RecordingPresentationSpace>(RECTL{0, 0, clip.xRight - clip.xLeft, clip.yTop - clip.yBottom});
  jobs_.push_back(std::move(job));
  // Each job sits behind its own pointer, so this reference stays valid when jobs_ grows.
  return std::make_unique<RecordedPrintJob>(*jobs_.back());
}

}  // namespace vantrel::platform
