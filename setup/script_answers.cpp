/*
 * Answers dialogs and message boxes from a list of script lines. The two service classes hand each
 * dialog or box to ScriptAnswers, which prints it and then takes lines through one shared cursor,
 * next_, so the order of appearance decides which line answers what. Bad or missing answers go
 * through Report, which counts them. A text too long for its field sets ended_, after which
 * RunDialog and AnswerMessage take no more lines. Work dialogs instead dispatch posted messages
 * and sleep until the platform's queue waker signals. Finish belongs at the end, since it reports
 * the lines left over.
 */
#include "setup/script_answers.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <ostream>
#include <sstream>

#include "common/bounded_text.h"
#include "ids/setup.h"
#include "platform/dialog_ending.h"
#include "platform/msgbox.h"
#include "platform/window.h"

namespace vantrel::setup {

namespace {

// The five-digit cap keeps the value at 99999 or less, so it cannot overflow before the range
// check: "65535" passes, "65536" gives nothing. Signs and spaces are refused too, which lets
// callers narrow the result to 16 bits without loss.
std::optional<std::uint32_t> ParseNumber(std::string_view text) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return value <= 0xFFFF ? std::optional(value) : std::nullopt;
}

// One line of output: line breaks of a text become spaces.
std::string OneLine(std::string text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Dropping the '\r' of a pair makes "a\r\nb" come out as "a b" with one space; a lone '\r'
    // still becomes a space of its own.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
  }
  return out;
}

std::string DialogText(const platform::Dialog& dialog) {
  std::string text;
  for (const platform::ControlState& control : dialog.Controls()) {
    if (control.layout.kind != kCtlText || control.layout.id == ids::setup::kTextStatus) continue;
    if (!text.empty()) text += ' ';
    text += control.text;
  }
  return text;
}

// The most bytes a person could type into the control: 0 for controls that
// take no typing.
std::size_t FieldLimit(const platform::Dialog& dialog, std::uint16_t id) {
  for (const platform::ControlState& control : dialog.Controls()) {
    if (control.layout.id != id) continue;
    // The control's own limit counts only while it is below kMaxText. A result of 0 makes
    // RunDialog skip its length check and leave the verdict to UserType.
    if (control.layout.kind == kCtlEntryField) return std::min(control.textLimit, kMaxText);
    if (control.layout.kind == kCtlComboBox) return kMaxText;
  }
  return 0;
}

std::string ResultName(std::uint32_t result) {
  switch (result) {
    case platform::kMbidOk: return "OK";
    case platform::kMbidCancel: return "Cancel";
    case platform::kMbidYes: return "Yes";
    case platform::kMbidNo: return "No";
    default: return std::to_string(result);
  }
}

// Tells the script of each step the progress dialog shows.
class StepWatch : public platform::DialogObserver {
 public:
  // Registers itself with the dialog and unregisters in the destructor, so the dialog must outlive
  // the watch.
  StepWatch(platform::Dialog& dialog, std::function<void(const ScriptAnswers::Step&)> observer)
      : dialog_(dialog), observer_(std::move(observer)) {
    dialog_.SetObserver(this);
  }
  ~StepWatch() override { dialog_.SetObserver(nullptr); }
  void ControlChanged(std::uint16_t id) override {
    // Only a move of the slider counts as a step; a change of the status text alone does not. The
    // text passed on is the one the dialog holds at that moment.
    if (id != ids::setup::kSliderProgress) return;
    // Counted even without an observer, because RunWorkDialog holds back its button press until
    // steps() is above 0.
    ++steps_;
    if (observer_) observer_({dialog_.Text(ids::setup::kTextStatus), dialog_.SliderArm(ids::setup::kSliderProgress)});
  }
  void TitleChanged() override {}
  void Dismissed() override {}
  int steps() const { return steps_; }

 private:
  platform::Dialog& dialog_;
  std::function<void(const ScriptAnswers::Step&)> observer_;
  int steps_ = 0;
};

}  // namespace

// Keeps only a reference, so the ScriptAnswers object must outlive the services it makes. Without
// a work dialog test set, every dialog goes to RunDialog.
class ScriptDialogAnswers : public platform::DialogService {
 public:
  explicit ScriptDialogAnswers(ScriptAnswers& script) : script_(script) {}
  void Run(platform::HWND, platform::Dialog& dialog) override {
    if (script_.isWorkDialog_ && script_.isWorkDialog_(dialog.id())) script_.RunWorkDialog(dialog);
    else script_.RunDialog(dialog);
  }

 private:
  ScriptAnswers& script_;
};

class ScriptMessageBoxAnswers : public platform::MessageBoxService {
 public:
  explicit ScriptMessageBoxAnswers(ScriptAnswers& script) : script_(script) {}
  std::uint32_t Show(const platform::MessageBoxRequest& box) override { return script_.AnswerMessage(box); }

 private:
  ScriptAnswers& script_;
};

ScriptAnswers::ScriptAnswers(std::vector<std::string> lines, std::ostream& shown, std::ostream& faults)
    : lines_(std::move(lines)), shown_(shown), faults_(faults) {
  // The flag is set under the mutex so that a wake cannot slip in between the waiter's test of
  // woken_ and its going to sleep. The waker captures this, which is why the destructor has to
  // remove it.
  platform::SetQueueWaker([this] {
    std::lock_guard lock(wakeMutex_);
    woken_ = true;
    wake_.notify_all();
  });
}

ScriptAnswers::~ScriptAnswers() { platform::SetQueueWaker({}); }

std::optional<std::vector<std::string>> ScriptAnswers::ReadLines(const std::string& path, bool* tooLong) {
  if (tooLong) *tooLong = false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // One byte more than allowed tells a script that is too long.
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A script shorter than the buffer sets the end and fail bits, which is the normal case, so only
  // the bad bit counts as a read error.
  if (in.bad()) return std::nullopt;
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes) {
    if (tooLong) *tooLong = true;
    return std::nullopt;
  }
  std::vector<std::string> lines;
  std::istringstream split(text);
  for (std::string line; std::getline(split, line);) {
    // The file is read in binary mode, so lines ending in "\r\n" still carry their '\r' here.
    // Empty lines are kept, which keeps reported line numbers equal to those in the file.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::unique_ptr<platform::DialogService> ScriptAnswers::MakeDialogService() {
  return std::make_unique<ScriptDialogAnswers>(*this);
}

std::unique_ptr<platform::MessageBoxService> ScriptAnswers::MakeMessageBoxService() {
  return std::make_unique<ScriptMessageBoxAnswers>(*this);
}

void ScriptAnswers::Report(const std::string& fault) {
  ++faultCount_;
  faults_ << "vantrel-setup: script: " << fault << '\n' << std::flush;
}

// Looks without consuming: the caller advances next_ once it has decided to use the line.
std::optional<std::uint32_t> ScriptAnswers::PeekNumber() const {
  return next_ < lines_.size() ? ParseNumber(lines_[next_]) : std::nullopt;
}

bool ScriptAnswers::PeekField(std::uint16_t& id, std::string& text) const {
  if (next_ >= lines_.size()) return false;
  const std::string& line = lines_[next_];
  // Splits at the first '=', so "101=a=b" sets field 101 to "a=b" and "101=" sets it to an empty
  // text. The out parameters are written only when the part before it is a number.
  const auto equals = line.find('=');
  if (equals == std::string::npos) return false;
  const auto number = ParseNumber(std::string_view(line).substr(0, equals));
  if (!number) return false;
  id = static_cast<std::uint16_t>(*number);
  text = line.substr(equals + 1);
  return true;
}

// Every pass consumes a line, ends the dialog or returns, so the loop finishes even if no line
// ever dismisses the dialog.
void ScriptAnswers::RunDialog(platform::Dialog& dialog) {
  const std::string name = "dialog " + std::to_string(dialog.id());
  shown_ << dialog.id() << '\t' << OneLine(dialog.Title()) << '\t' << OneLine(DialogText(dialog)) << '\n' << std::flush;
  while (!dialog.dismissed()) {
    // Tested before any line is read: it cancels the dialog in which the fault arose, on the pass
    // after the fault, and each ordinary dialog opened later.
    if (ended_) {
      platform::EndWithEscape(dialog);
      return;
    }
    if (next_ >= lines_.size()) {
      Report(name + ": no answer; took Cancel");
      platform::EndWithEscape(dialog);
      return;
    }
    const std::size_t lineNumber = next_ + 1;
    std::uint16_t id = 0;
    std::string text;
    if (lines_[next_].empty()) {
      ++next_;
    } else if (PeekField(id, text)) {
      ++next_;
      const std::size_t limit = FieldLimit(dialog, id);
      if (limit > 0 && text.size() > limit) {
        // Cut, it would name another folder than the one meant.
        Report(name + ": line " + std::to_string(lineNumber) + ": the text for entry field " + std::to_string(id) +
               " is " + std::to_string(text.size()) + " bytes long, longer than the field's " + std::to_string(limit) +
               "; setup ended without doing anything more");
        ended_ = true;
        continue;
      }
      if (!dialog.UserType(id, text))
        Report(name + ": line " + std::to_string(lineNumber) + ": no entry field " + std::to_string(id) +
               " to set; ignored");
    } else if (const auto button = PeekNumber()) {
      ++next_;
      // A press need not dismiss the dialog; the loop goes on with further lines until something
      // does.
      if (!dialog.UserPress(static_cast<std::uint16_t>(*button)))
        Report(name + ": line " + std::to_string(lineNumber) + ": button " + std::to_string(*button) +
               " is disabled or missing; ignored");
    } else {
      ++next_;
      Report("line " + std::to_string(lineNumber) + ": neither ID=TEXT nor a number; skipped");
    }
  }
}

void ScriptAnswers::RunWorkDialog(platform::Dialog& dialog) {
  shown_ << dialog.id() << '\t' << OneLine(dialog.Title()) << '\t' << OneLine(DialogText(dialog)) << '\n' << std::flush;
  // Its only answer is a button of its own, such as "~Stop".
  std::uint16_t press = 0;  // 0: nothing to press
  const auto number = PeekNumber();
  // A number is taken only if this dialog has a control with that id. Otherwise it stays in place
  // for whatever appears next, such as the closing message box.
  if (number && *number != 0 && dialog.Has(static_cast<std::uint16_t>(*number))) {
    press = static_cast<std::uint16_t>(*number);
    ++next_;
  }
  StepWatch watch(dialog, stepObserver_);
  for (;;) {
    {
      std::lock_guard lock(wakeMutex_);
      // Cleared before dispatching: a message posted during or after the dispatch sets the flag
      // again, and the wait below returns at once. Clearing it afterwards could lose that wake
      // until the timeout.
      woken_ = false;
    }
    platform::DispatchPostedMessages();
    // Comes before the press, so a dialog that has ended by itself is not pressed; press then
    // stays nonzero and is reported after the loop.
    if (dialog.dismissed()) break;
    if (press != 0 && watch.steps() > 0) {
      if (!dialog.UserPress(press))
        Report("dialog " + std::to_string(dialog.id()) + ": button " + std::to_string(press) +
               " is disabled or missing; ignored");
      // One try only. The loop then dispatches again without waiting, as the press may have
      // dismissed the dialog or posted messages.
      press = 0;
      continue;
    }
    WaitForMessages();
  }
  if (press != 0)
    Report("dialog " + std::to_string(dialog.id()) + ": ended before button " + std::to_string(press) +
           " could be pressed");
}

void ScriptAnswers::WaitForMessages() {
  std::unique_lock lock(wakeMutex_);
  // The flag covers a wake that came before the wait as well as spurious ones. The 100 ms bound
  // lets the caller look at the dialog again even if no wake comes.
  wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return woken_; });
}

std::uint32_t ScriptAnswers::AnswerMessage(const platform::MessageBoxRequest& box) {
  shown_ << "message\t" << OneLine(box.title) << '\t' << OneLine(box.text) << '\n' << std::flush;
  const std::vector<std::uint32_t> buttons = platform::MessageBoxButtons(box.style);
  auto offers = [&buttons](std::uint32_t result) {
    return std::find(buttons.begin(), buttons.end(), result) != buttons.end();
  };
  std::uint16_t fieldId = 0;
  std::string fieldText;
  // Stops at a field line without consuming it, since only a dialog can use it. With "6" and then
  // "101=/x", a Yes/No box takes the 6, and a second box gets the fallback answer below while the
  // field line waits for the next dialog.
  while (!ended_ && next_ < lines_.size() && !PeekField(fieldId, fieldText)) {
    const std::size_t lineNumber = next_ + 1;
    const auto answer = PeekNumber();
    ++next_;
    if (lines_[lineNumber - 1].empty()) continue;
    if (!answer) {
      Report("line " + std::to_string(lineNumber) + ": neither ID=TEXT nor a number; skipped");
    } else if (offers(*answer)) {
      return *answer;
    } else {
      Report("message: line " + std::to_string(lineNumber) + ": " + std::to_string(*answer) +
             " is no button of this box; ignored");
    }
  }
  // Picks the most cautious button on offer: Cancel, else No, else the box's default. A Yes/No box
  // therefore gives No.
  const std::uint32_t taken = offers(platform::kMbidCancel) ? platform::kMbidCancel
                              : offers(platform::kMbidNo)   ? platform::kMbidNo
                                                            : platform::MessageBoxDefaultResult(box.style);
  // After a fault has ended the run, unanswered boxes are not reported again.
  if (!ended_) Report("message \"" + OneLine(box.title) + "\": no answer; took " + ResultName(taken));
  return taken;
}

int ScriptAnswers::Finish() {
  // Lines left after an early end follow from the fault already reported, so they add nothing to
  // the count.
  if (ended_) return faultCount_;
  while (next_ < lines_.size() && lines_[next_].empty()) ++next_;
  if (next_ < lines_.size()) {
    Report("lines " + std::to_string(next_ + 1) + " to " + std::to_string(lines_.size()) + " were not used");
    // Marks the rest as dealt with, so a second call does not report the same lines again.
    next_ = lines_.size();
  }
  return faultCount_;
}

}  // namespace vantrel::setup
