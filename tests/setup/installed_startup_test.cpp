// What setup installs serves the plotter's start-up: the user profile holds
// the folder and language it reads, and the language library loads from the
// installed folder. This program has no RUNPATH, so the library can only come
// from "WorkingPath", as for the installed plotter started from elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "ids/controls.h"
#include "ids/setup.h"
#include "platform/dialog.h"
#include "platform/message_box_service.h"
#include "platform/resource_module.h"
#include "settings/key_file.h"
#include "settings/resources_loading.h"
#include "setup/install_files.h"
#include "setup/progress.h"
#include "setup/script_answers.h"
#include "setup/sequences.h"
#include "tests/setup/setup_environment.h"

namespace vantrel::setup {
namespace {

namespace fs = std::filesystem;
using vantrel::testing::SetupEnvironment;
using vantrel::testing::WriteFile;

TEST(InstalledFiles, ServeThePlottersStartUp) {
  SetupEnvironment env;
  // The real libraries and help files of build/dist, placeholders for what
  // the build has not made yet.
  const fs::path dist = env.Root() / "dist";
  fs::create_directories(dist);
  for (std::string_view name : kInstallFiles) {
    const fs::path built = fs::path(VANTREL_DIST_DIR) / name;
    if (fs::exists(built)) fs::copy_file(built, dist / name);
    else WriteFile(dist / name, "placeholder\n");
  }
  ASSERT_TRUE(fs::exists(fs::path(VANTREL_DIST_DIR) / "DLLVntlD.so"));
  WriteFile(dist / kSetupProgramFile, "setup\n");

  const fs::path target = env.Root() / "Installiert";
  std::ostringstream shown, faults;
  {
    const auto id = [](std::uint32_t number) { return std::to_string(number); };
    ScriptAnswers answers({id(ids::setup::kBtnGerman), id(ids::setup::kBtnInstall),
                           id(ids::setup::kFieldDirectory) + "=" + target.string(), id(ids::kDidOk), "1"},
                          shown, faults);
    answers.SetWorkDialog(IsProgressDialog);
    platform::ScopedDialogService dialogs(answers.MakeDialogService());
    platform::ScopedMessageBoxService boxes(answers.MakeMessageBoxService());
    SetupContext context;
    context.sourceFolder = dist.string();
    RunSetupSequence(context);
    EXPECT_EQ(answers.Finish(), 0) << faults.str();
  }
  fs::current_path(env.Root());

  settings::APPINFO info;
  ASSERT_TRUE(settings::ReadUserProfile(info));
  EXPECT_EQ(info.WORKINGPATH, target.string());
  EXPECT_EQ(info.LANGUAGE, 1);
  EXPECT_EQ(info.STRINGOFFSET, 64u);
  EXPECT_EQ(settings::BuildKeyFilePath(info.WORKINGPATH), (target / "Vantrel.INI").string());

  ASSERT_TRUE(settings::LOADRESOURCES(info));
  EXPECT_EQ(info.LIBRARYNAME, (target / "DLLVntlD.so").string());
  EXPECT_FALSE(platform::LoadResourceString(info.LIBRARYHANDLE, settings::kFirstStyleNameId).empty());
  platform::FreeResourceModule(info.LIBRARYHANDLE);
  for (const char* help : {"HLPVntlE.HLP", "HLPVntlD.HLP"}) {
    if (fs::exists(fs::path(VANTREL_DIST_DIR) / help)) {
      EXPECT_TRUE(fs::exists(target / help)) << help;
    }
  }
}

}  // namespace
}  // namespace vantrel::setup
