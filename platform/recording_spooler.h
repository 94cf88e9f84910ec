// A spooler that prints into memory: queues and forms as a test sets them up,
// every job recorded with its drawing. For tests of the print command
// without a print server.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/recording_presentation_space.h"
#include "platform/spooler.h"

namespace vantrel::platform {

// The job properties of the recording spooler: the queue they belong to and
// a text that stands for the driver's settings.
struct RecordedJobProperties : JOBPROPERTIES {
  std::string queue;
  std::string settings;
};

class RecordingSpooler : public Spooler {
 public:
  struct Queue {
    PRINTQUEUEINFO info;
    std::optional<FORMINFO> form;  // none: the device reports no current form
    bool opens = true;             // false: a job cannot be opened
  };
  struct Job {
    std::string queue;
    std::string formName;
    std::string documentName;
    std::string settings;  // of the job properties it was opened with
    bool ended = false;
    std::optional<RECTL> clip;
    std::unique_ptr<RecordingPresentationSpace> space;
  };
  // The job-properties dialog: may change the settings text; true for OK.
  using Editor = std::function<bool(const std::string& queue, std::string& settings)>;

  void AddQueue(Queue queue) { queues_.push_back(std::move(queue)); }
  // The listing fails after counting (the queues are counted all the same).
  void FailListing() { listingFails_ = true; }
  void SetEditor(Editor editor) { editor_ = std::move(editor); }

  const std::vector<std::unique_ptr<Job>>& Jobs() const { return jobs_; }
  // The queues whose job-properties dialog was opened, in order.
  const std::vector<std::string>& Edits() const { return edits_; }
  // Every current-form query, by queue.
  const std::vector<std::string>& FormQueries() const { return formQueries_; }

  std::size_t QueryQueueCount() override { return queues_.size(); }
  bool EnumQueues(std::vector<PRINTQUEUEINFO>& queues) override;
  std::unique_ptr<JOBPROPERTIES> QueryJobProperties(const std::string& queue) override;
  bool EditJobProperties(HWND owner, const std::string& queue, JOBPROPERTIES& properties) override;
  FormQuery QueryCurrentForm(const std::string& queue, const JOBPROPERTIES* properties, FORMINFO& form) override;
  std::unique_ptr<PrintJob> OpenJob(const std::string& queue, JOBPROPERTIES* properties, const std::string& formName,
                                    const std::string& documentName) override;

 private:
  const Queue* Find(const std::string& name) const;

  std::vector<Queue> queues_;
  bool listingFails_ = false;
  Editor editor_;
  std::vector<std::unique_ptr<Job>> jobs_;
  std::vector<std::string> edits_;
  std::vector<std::string> formQueries_;
};

}  // namespace vantrel::platform
