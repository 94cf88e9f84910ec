// What the printing tests share: the English (or German) library as the
// program's resource library, message boxes and dialogs answered by script,
// and a graph view of a fixed window size holding one function.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/dialog.h"
#include "platform/message_box_service.h"
#include "settings/app_context.h"
#include "settings/app_info.h"
#include "settings/settings.h"
#include "view/graph_view.h"
#include "view/view_host.h"

namespace vantrel::testing {

platform::HMODULE LanguageLibrary(bool german = false);

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A graph view of a window width x height showing f(x) = term.
  std::unique_ptr<view::TGRAPHVIEW> MakeGraph(std::int32_t width, std::int32_t height,
                                              const std::string& term = "sin(x)");
  // Forgets the boxes and dialogs shown so far (one case of a table done).
  void ClearShown();
  // The texts of the message boxes shown, in order.
  std::vector<std::string> MessageTexts() const;

  settings::APPINFO appInfo;
  settings::TSETTINGS settings;
  platform::ScriptMessageBoxService* boxes = nullptr;
  platform::ScriptDialogService* dialogs = nullptr;

 private:
  std::vector<std::unique_ptr<view::FixedSizeHost>> hosts_;
  std::unique_ptr<platform::ScopedMessageBoxService> boxScope_;
  std::unique_ptr<platform::ScopedDialogService> dialogScope_;
  std::optional<settings::TAppScope> app_;
};

}  // namespace vantrel::testing
