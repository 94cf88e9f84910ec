/*
 * Gives each printing test scripted message boxes and dialogs plus an application scope built over
 * the fixture's own settings. The scopes take ownership of the scripted services while raw
 * pointers stay behind for the tests, so those pointers are usable only as long as the scopes
 * live. Teardown undoes setup in reverse order.
 */
#include "print_fixture.h"

#include "curves/curve_factory.h"

namespace vantrel::testing {

platform::HMODULE LanguageLibrary(bool german) {
  // Both statics are initialised on the first call, whichever language is asked for, and later
  // calls reuse the handles.
  static const platform::HMODULE english = [] {
    platform::HMODULE h = 0;
    platform::LoadResourceModule(VANTREL_ENGLISH_LIBRARY, h);
    return h;
  }();
  static const platform::HMODULE deutsch = [] {
    platform::HMODULE h = 0;
    platform::LoadResourceModule(VANTREL_GERMAN_LIBRARY, h);
    return h;
  }();
  return german ? deutsch : english;
}

void PrintTest::SetUp() {
  auto boxService = std::make_unique<platform::ScriptMessageBoxService>();
  // Taken before the move below, which leaves boxService null.
  boxes = boxService.get();
  boxScope_ = std::make_unique<platform::ScopedMessageBoxService>(std::move(boxService));
  auto dialogService = std::make_unique<platform::ScriptDialogService>();
  dialogs = dialogService.get();
  dialogScope_ = std::make_unique<platform::ScopedDialogService>(std::move(dialogService));
  appInfo.LIBRARYHANDLE = LanguageLibrary();
  appInfo.FRAMEWINDOW = 7;
  ASSERT_NE(appInfo.LIBRARYHANDLE, 0u) << "the English resource library did not load";
  app_.emplace(appInfo, settings);
}

void PrintTest::TearDown() {
  app_.reset();
  dialogScope_.reset();
  boxScope_.reset();
}

std::unique_ptr<view::TGRAPHVIEW> PrintTest::MakeGraph(std::int32_t width, std::int32_t height,
                                                       const std::string& term) {
  // The view takes the host by reference; the unique_ptr keeps its address fixed when hosts_
  // grows.
  hosts_.push_back(std::make_unique<view::FixedSizeHost>(width, height));
  auto graph = std::make_unique<view::TGRAPHVIEW>(*hosts_.back(), "Vantrel", settings,
                                                  curves::CreateCurve(curves::kKindFunction, {term}, settings));
  graph->RESCALE();
  return graph;
}

void PrintTest::ClearShown() {
  boxes->Clear();
  // Ended first so that the two scopes never overlap; assigning alone would construct the new one
  // before destroying the old.
  dialogScope_.reset();
  auto dialogService = std::make_unique<platform::ScriptDialogService>();
  dialogs = dialogService.get();
  dialogScope_ = std::make_unique<platform::ScopedDialogService>(std::move(dialogService));
}

std::vector<std::string> PrintTest::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& shown : boxes->shown()) texts.push_back(shown.box.text);
  return texts;
}

}  // namespace vantrel::testing
