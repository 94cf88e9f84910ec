// The application record and the settings the running code works with. The
// application object installs its own for its whole life; vantrel-cli
// installs what its options built, a test its own fixture's. Code outside
// every scope (a benchmark, a test of a single function) sees a record and
// settings at their start-up values, so that no caller has to ask first.
#pragma once

#include "settings/app_info.h"
#include "settings/settings.h"

namespace vantrel::settings {

class TAppScope {
 public:
  // Installs info and settings until the scope ends; the scope installed
  // before comes back then. Scopes end in the reverse order of their start.
  TAppScope(APPINFO& info, TSETTINGS& settings);
  ~TAppScope();
  TAppScope(const TAppScope&) = delete;
  TAppScope& operator=(const TAppScope&) = delete;

  APPINFO& info;
  TSETTINGS& settings;

 private:
  struct StartUpValues {};
  TAppScope(StartUpValues, APPINFO& info, TSETTINGS& settings);
  friend TAppScope& App();

  TAppScope* previous_ = nullptr;
  bool installed_ = false;
};

// The innermost installed scope, or the start-up values outside every scope.
TAppScope& App();

}  // namespace vantrel::settings
