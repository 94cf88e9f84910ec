// What the dialog and notebook tests share: live settings and an application
// record of their own, the language library, dialogs and message boxes
// answered by script, a view window that answers the range commands and a
// client window that records the commands it receives.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/message_box_service.h"
#include "platform/window.h"
#include "settings/app_context.h"
#include "settings/app_info.h"
#include "settings/settings.h"

namespace vantrel::shell::testing {

// Answers QUERYGRAPH with `queryAnswer` and fills RATIORANGE and MINMAXRANGE.
class FakeView : public platform::WindowObject {
 public:
  platform::MRESULT queryAnswer = 1;
  settings::VIEWRANGE ratio{-8, -4.5, 8, 4.5};
  settings::VIEWRANGE minmax{-1, -2, 3, 4};
  void WindowProc(platform::WINMSG& message) override;
};

// Records every command it receives.
class RecordingWindow : public platform::WindowObject {
 public:
  std::vector<std::uint16_t> commands;
  void WindowProc(platform::WINMSG& message) override;
};

enum class Language { kEnglish, kGerman };

// The language library, loaded once per language.
platform::HMODULE TestLibrary(Language language);

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  const std::vector<platform::ScriptMessageBoxService::Shown>& Boxes() const { return boxes_->shown(); }
  const std::vector<platform::ScriptDialogService::Shown>& Dialogs() const { return dialogs_->shown(); }
  // The texts of the message boxes shown, in order.
  std::vector<std::string> BoxTexts() const;
  void Queue(platform::DialogScript script) { dialogs_->Queue(std::move(script)); }
  // Runs the posted messages and returns the commands the client got.
  std::vector<std::uint16_t> ClientCommands();

  settings::TSETTINGS settings;
  settings::APPINFO appInfo;
  std::unique_ptr<FakeView> view;
  std::unique_ptr<RecordingWindow> client;
  std::unique_ptr<RecordingWindow> frame;
  platform::ScriptMessageBoxService* boxes_ = nullptr;
  platform::ScriptDialogService* dialogs_ = nullptr;

 private:
  std::unique_ptr<platform::ScopedMessageBoxService> boxScope_;
  std::unique_ptr<platform::ScopedDialogService> dialogScope_;
  std::optional<settings::TAppScope> app_;
};

}  // namespace vantrel::shell::testing
