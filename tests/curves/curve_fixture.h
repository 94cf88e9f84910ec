// What every curve test needs: the default settings, an application record
// with the English library loaded, message boxes and dialogs answered by
// script, and a check that no test leaves a parser function behind.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "curves/curve_owner.h"
#include "platform/dialog.h"
#include "platform/message_box_service.h"
#include "settings/app_context.h"
#include "settings/app_info.h"
#include "settings/settings.h"

namespace vantrel::curves::testing {

// A graph view stand-in: reports a visible range, counts repaints.
class FakeOwner : public TCURVEOWNER {
 public:
  settings::VIEWRANGE range;
  int invalidated = 0;
  settings::VIEWRANGE GETRANGE() const override { return range; }
  void DRAWCURVE(const TCURVE&, const platform::RECTL&, platform::PresentationSpace&) override {}
  void INVALIDATE() override { ++invalidated; }
};

class CurveTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Message boxes shown so far.
  const std::vector<platform::ScriptMessageBoxService::Shown>& Boxes() const { return boxes_->shown(); }
  // Dialogs run so far.
  const std::vector<platform::ScriptDialogService::Shown>& Dialogs() const { return dialogs_->shown(); }
  // The list box lines of a recorded dialog.
  static std::vector<std::string> ListLines(const platform::ScriptDialogService::Shown& shown);
  static std::string FieldText(const platform::ScriptDialogService::Shown& shown, std::uint16_t id);

  settings::TSETTINGS settings;
  settings::APPINFO appInfo;
  platform::ScriptMessageBoxService* boxes_ = nullptr;
  platform::ScriptDialogService* dialogs_ = nullptr;

 private:
  std::unique_ptr<platform::ScopedMessageBoxService> boxScope_;
  std::unique_ptr<platform::ScopedDialogService> dialogScope_;
  std::optional<settings::TAppScope> app_;
};

// The English resource library, loaded once for all tests.
platform::HMODULE EnglishLibrary();

}  // namespace vantrel::curves::testing
