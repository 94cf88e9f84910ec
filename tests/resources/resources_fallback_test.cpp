// LOADRESOURCES when the library path does not find the libraries: the
// second attempt in the working folder, and the error box when that fails.
// This program is built without a RUNPATH to the libraries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/message_box_service.h"
#include "platform/resource_module.h"
#include "resources/languages.h"
#include "settings/resources_loading.h"

namespace vantrel::settings {
namespace {

// Runs LOADRESOURCES where loading by name cannot succeed, so that its result depends on the
// working folder alone. Each test points WORKINGPATH at a folder with good, missing or damaged
// libraries, then checks the fields left in APPINFO and the message boxes that the scripted
// service recorded instead of showing.
const std::string kBinDir = VANTREL_BIN_DIR;

// script_ must stay declared before scope_: members are initialised in that order, and scope_
// takes ownership of the object script_ points to. script_ is only a view for reading the recorded
// boxes.
class FallbackTest : public ::testing::Test {
 protected:
  FallbackTest()
      : script_(new platform::ScriptMessageBoxService), scope_(std::unique_ptr<platform::MessageBoxService>(script_)) {
    empty_ = std::filesystem::path(::testing::TempDir()) / "vantrel-fallback-empty";
    std::filesystem::create_directories(empty_);
  }
  platform::ScriptMessageBoxService* script_;
  platform::ScopedMessageBoxService scope_;
  std::filesystem::path empty_;
};

TEST_F(FallbackTest, TheLibraryPathDoesNotFindTheLibraries) {
  platform::HMODULE handle = 0;
  // The other tests rely on this: if the name were found, the working folder would never be tried.
  ASSERT_EQ(platform::LoadResourceModule("DLLVntlE", handle), platform::kErrorFileNotFound)
      << "this test program must not find the libraries by name";
}

TEST_F(FallbackTest, LoadsFromTheWorkingPath) {
  APPINFO info;
  SetLanguage(info, lang::LanguageOfCode("de").value);
  info.WORKINGPATH = kBinDir;
  ASSERT_TRUE(LOADRESOURCES(info));
  EXPECT_EQ(info.LIBRARYNAME, kBinDir + "/DLLVntlD.so");
  EXPECT_EQ(platform::LoadResourceString(info.LIBRARYHANDLE, 2), "Fehler");
  // The failed first attempt must stay silent when the second succeeds.
  EXPECT_TRUE(script_->shown().empty());
  // On success the library stays loaded, and freeing it is left to the caller.
  platform::FreeResourceModule(info.LIBRARYHANDLE);
}

TEST_F(FallbackTest, ReportsTheLastNameTriedInTheProgramsLanguage) {
  struct Case {
    std::int32_t language;
    std::string title;
    std::string text;
  };
  const std::string dir = empty_.string();
  // No language library is loaded at this point, so the box's words cannot come from one. Language
  // 7 shows that an unknown number falls back to English, for the file name as well as the text.
  const Case cases[] = {
      {lang::LanguageOfCode("de").value, "Fehler 2", "Fehler beim öffnen der DLL: " + dir + "/DLLVntlD.so"},
      {lang::LanguageOfCode("en").value, "Error 2", "Error opening DLL: " + dir + "/DLLVntlE.so"},
      {7, "Error 2", "Error opening DLL: " + dir + "/DLLVntlE.so"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // The fixture lives for the whole test, so without this the second case would find two boxes.
    script_->Clear();
    APPINFO info;
    SetLanguage(info, c.language);
    info.WORKINGPATH = dir;
    EXPECT_FALSE(LOADRESOURCES(info));
    EXPECT_EQ(info.LIBRARYHANDLE, 0u);
    EXPECT_EQ(info.LIBRARYNAME,
              dir + (c.language == lang::LanguageOfCode("de").value ? "/DLLVntlD.so" : "/DLLVntlE.so"));
    ASSERT_EQ(script_->shown().size(), 1u);
    const auto& box = script_->shown()[0].box;
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.style, 0x0040u);
    EXPECT_EQ(box.owner, platform::kDesktopWindow);
  }
}

TEST_F(FallbackTest, ADamagedLibraryIsReportedWithItsCode) {
  // A folder of its own keeps the damaged file out of the one the other tests need empty.
  const auto dir = std::filesystem::path(::testing::TempDir()) / "vantrel-fallback-damaged";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "DLLVntlE.so") << "damaged";
  // No language is set here; the default leads to the English library.
  APPINFO info;
  info.WORKINGPATH = dir.string();
  EXPECT_FALSE(LOADRESOURCES(info));
  ASSERT_EQ(script_->shown().size(), 1u);
  // The code comes from the second attempt: the first ended in "not found", 2, but the file in the
  // working folder exists and cannot be loaded.
  EXPECT_EQ(script_->shown()[0].box.title, "Error 193");
}

}  // namespace
}  // namespace vantrel::settings
