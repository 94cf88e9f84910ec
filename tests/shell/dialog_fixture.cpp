/*
 * Builds the surroundings a dialog test runs in and takes them down again. SetUp loads the English
 * library first, because the style names are read from it, then creates the windows whose handles
 * go into the application record, and then the application scope built on that record. The
 * scripted services come last: the scopes own them, while the fixture keeps raw pointers for
 * queueing answers and reading what was shown.
 */
#include "dialog_fixture.h"

#include <map>

#include "ids/messages.h"
#include "platform/resource_module.h"
#include "settings/style_table.h"

namespace vantrel::shell::testing {

void FakeView::WindowProc(platform::WINMSG& message) {
  message.handled = true;
  // The parameter is taken as a pointer before the command is known; only the two range commands
  // write through it, and with null they count as handled but fill nothing in.
  auto* range = reinterpret_cast<settings::VIEWRANGE*>(message.mp2);
  switch (message.Command()) {
    case ids::kCmdQueryGraph: message.result = queryAnswer; break;
    case ids::kCmdRatioRange:
      if (range != nullptr) *range = ratio;
      break;
    case ids::kCmdMinmaxRange:
      if (range != nullptr) *range = minmax;
      break;
    default: message.handled = false; break;
  }
}

void RecordingWindow::WindowProc(platform::WINMSG& message) {
  if (message.msg == platform::WM_COMMAND) commands.push_back(message.Command());
  message.handled = true;
}

platform::HMODULE TestLibrary(Language language) {
  static std::map<Language, platform::HMODULE> libraries;
  auto it = libraries.find(language);
  if (it == libraries.end()) {
    platform::HMODULE handle = 0;  // kept loaded for the whole run, as the program does
    platform::LoadResourceModule(language == Language::kGerman ? "DLLVntlD" : "DLLVntlE", handle);
    // The handle is stored whatever the load gave, so a 0 is returned again without a second
    // attempt.
    it = libraries.emplace(language, handle).first;
  }
  return it->second;
}

void DialogTest::SetUp() {
  appInfo.LIBRARYHANDLE = TestLibrary(Language::kEnglish);
  ASSERT_NE(appInfo.LIBRARYHANDLE, 0u) << "the English library must load";
  settings::FillStyleNames(
      [this](std::uint16_t id) { return platform::LoadResourceString(appInfo.LIBRARYHANDLE, id); });
  view = std::make_unique<FakeView>();
  client = std::make_unique<RecordingWindow>();
  frame = std::make_unique<RecordingWindow>();
  appInfo.VIEWWINDOW = view->Handle();
  appInfo.CLIENTWINDOW = client->Handle();
  appInfo.FRAMEWINDOW = frame->Handle();
  app_.emplace(appInfo, settings);
  auto boxes = std::make_unique<platform::ScriptMessageBoxService>();
  // Taken before the move, which leaves the local pointer empty.
  boxes_ = boxes.get();
  boxScope_ = std::make_unique<platform::ScopedMessageBoxService>(std::move(boxes));
  auto dialogs = std::make_unique<platform::ScriptDialogService>();
  dialogs_ = dialogs.get();
  dialogScope_ = std::make_unique<platform::ScopedDialogService>(std::move(dialogs));
  platform::ClearMessageQueue();
}

void DialogTest::TearDown() {
  // SetUp may have stopped before the services existed.
  if (dialogs_ != nullptr) {
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(dialogs_->errors().empty()) << dialogs_->errors().front();
  }
  if (boxes_ != nullptr) {
    EXPECT_TRUE(boxes_->errors().empty());
  }
  dialogScope_.reset();
  boxScope_.reset();
  platform::ClearMessageQueue();
  app_.reset();
}

std::vector<std::string> DialogTest::BoxTexts() const {
  std::vector<std::string> texts;
  for (const auto& shown : Boxes()) texts.push_back(shown.box.text);
  return texts;
}

std::vector<std::uint16_t> DialogTest::ClientCommands() {
  // Posted commands reach the client only here; the list is not cleared and grows from call to
  // call.
  platform::DispatchPostedMessages();
  return client->commands;
}

}  // namespace vantrel::shell::testing
