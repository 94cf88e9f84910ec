/*
 * Surrounds a curve test with scripted message boxes and dialogs and an application scope that
 * uses the English library, then checks that the global parser is empty afterwards.
 */
#include "curve_fixture.h"

#include "engine/parser.h"
#include "ids/controls.h"

namespace vantrel::curves::testing {

platform::HMODULE EnglishLibrary() {
  // Loaded on the first call only. Without the build define the handle stays 0, and SetUp stops at
  // its assertion.
  static platform::HMODULE handle = [] {
    platform::HMODULE h = 0;
#ifdef VANTREL_ENGLISH_LIBRARY
    platform::LoadResourceModule(VANTREL_ENGLISH_LIBRARY, h);
#endif
    return h;
  }();
  return handle;
}

void CurveTest::SetUp() {
  auto boxes = std::make_unique<platform::ScriptMessageBoxService>();
  // The scope takes ownership on the next line, so Boxes() reads through this raw pointer, valid
  // until boxScope_ is reset.
  boxes_ = boxes.get();
  boxScope_ = std::make_unique<platform::ScopedMessageBoxService>(std::move(boxes));
  auto dialogs = std::make_unique<platform::ScriptDialogService>();
  dialogs_ = dialogs.get();
  dialogScope_ = std::make_unique<platform::ScopedDialogService>(std::move(dialogs));
  appInfo.LIBRARYHANDLE = EnglishLibrary();
  ASSERT_NE(appInfo.LIBRARYHANDLE, 0u) << "the English resource library did not load";
  app_.emplace(appInfo, settings);
}

void CurveTest::TearDown() {
  // Undone in the reverse order of SetUp, the application scope before the two services it was
  // opened under.
  app_.reset();
  dialogScope_.reset();
  boxScope_.reset();
  // Every curve releases what it made: no stored function survives a test.
  EXPECT_EQ(engine::GlobalParser().PFUNCLIST, nullptr) << "a parser function was left behind";
  EXPECT_EQ(engine::GlobalParser().PVARLIST, nullptr) << "a parser variable was left behind";
}

std::vector<std::string> CurveTest::ListLines(const platform::ScriptDialogService::Shown& shown) {
  const platform::ControlState* list = shown.StartControl(ids::kCtlResultList);
  return list == nullptr ? std::vector<std::string>{} : list->items;
}

std::string CurveTest::FieldText(const platform::ScriptDialogService::Shown& shown, std::uint16_t id) {
  const platform::ControlState* control = shown.StartControl(id);
  return control == nullptr ? std::string() : control->text;
}

}  // namespace vantrel::curves::testing
