// LOADRESOURCES when the libraries are found by name (beside the program).
#include "settings/resources_loading.h"

#include <gtest/gtest.h>

#include "platform/message_box_service.h"
#include "platform/resource_module.h"
#include "resources/languages.h"

namespace vantrel::settings {
namespace {

// Loads the string library for four language settings and checks which one was picked, by its name
// and by the text of string 39. Each pass runs in a fixed order: SetLanguage prepares a new
// APPINFO, LOADRESOURCES fills in the language, library name and handle, one string is read
// through that handle, and the handle is freed. The values 7 and 0 must both end as English, with
// info.LANGUAGE rewritten to match. A scripted message box service stands in for the whole loop,
// so a message raised by any pass is still recorded at the end.
TEST(LoadResources, ChoosesTheLibraryByLanguage) {
  struct Case {
    std::int32_t language;
    std::int32_t languageAfter;
    const char* library;
    const char* string39;
  };
  const Case cases[] = {
      {lang::LanguageOfCode("en").value, lang::LanguageOfCode("en").value, "DLLVntlE", "Do you really want to quit ?"},
      {lang::LanguageOfCode("de").value, lang::LanguageOfCode("de").value, "DLLVntlD",
       "Wollen Sie das Programm wirklich beenden?"},
      {7, lang::LanguageOfCode("en").value, "DLLVntlE", "Do you really want to quit ?"},
      {0, lang::LanguageOfCode("en").value, "DLLVntlE", "Do you really want to quit ?"},
  };
  // The scope takes ownership through the unique_ptr; the raw pointer is kept only to ask for the
  // recorded messages, and is valid no longer than the scope.
  auto* script = new platform::ScriptMessageBoxService;
  platform::ScopedMessageBoxService scope{std::unique_ptr<platform::MessageBoxService>(script)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    APPINFO info;
    SetLanguage(info, c.language);
    // Read after SetLanguage and before loading, so the later comparison isolates what
    // LOADRESOURCES itself does to the offset.
    const std::uint32_t offset = info.STRINGOFFSET;
    // No library can come from this folder, so a successful load must have found it by its name.
    info.WORKINGPATH = "/nonexistent";
    // An assertion rather than an expectation: the lines below use the handle, which means nothing
    // after a failed load.
    ASSERT_TRUE(LOADRESOURCES(info));
    EXPECT_EQ(info.LANGUAGE, c.languageAfter);
    EXPECT_EQ(info.STRINGOFFSET, offset) << "loading leaves the offset as the profile set it";
    EXPECT_EQ(info.LIBRARYNAME, c.library);
    EXPECT_NE(info.LIBRARYHANDLE, 0u);
    EXPECT_EQ(platform::LoadResourceString(info.LIBRARYHANDLE, 39), c.string39);
    platform::FreeResourceModule(info.LIBRARYHANDLE);
  }
  // Falling back to English for 7 and 0 has to happen silently, just like the two direct matches.
  EXPECT_TRUE(script->shown().empty());
}

}  // namespace
}  // namespace vantrel::settings
