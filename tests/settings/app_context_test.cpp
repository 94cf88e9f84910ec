// The installed application record and settings: fixtures and vantrel-cli
// nest their scopes, and code outside every scope still gets a record.
#include "settings/app_context.h"

#include <gtest/gtest.h>

namespace vantrel::settings {
namespace {

TEST(AppScope, TheInnermostScopeIsCurrentAndTheOuterComesBackAfterIt) {
  APPINFO outerInfo, innerInfo;
  TSETTINGS outerSettings, innerSettings;
  TAppScope& none = App();
  EXPECT_EQ(none.info.LANGUAGE, lang::Fallback().value) << "start-up values outside every scope";
  EXPECT_EQ(none.info.LIBRARYHANDLE, 0u);
  {
    const TAppScope outer(outerInfo, outerSettings);
    EXPECT_EQ(&App().info, &outerInfo);
    EXPECT_EQ(&App().settings, &outerSettings);
    {
      const TAppScope inner(innerInfo, innerSettings);
      EXPECT_EQ(&App().info, &innerInfo);
      EXPECT_EQ(&App().settings, &innerSettings);
      App().info.DERIVATIONSET = 5;  // written through the accessor, kept by the owner
    }
    EXPECT_EQ(innerInfo.DERIVATIONSET, 5);
    EXPECT_EQ(&App().info, &outerInfo);
    EXPECT_EQ(&App().settings, &outerSettings);
  }
  EXPECT_EQ(&App().info, &none.info);
  EXPECT_EQ(&App().settings, &none.settings);
}

}  // namespace
}  // namespace vantrel::settings
