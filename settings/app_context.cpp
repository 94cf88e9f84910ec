// The installed application record and settings.
#include "settings/app_context.h"

#include "common/invariant.h"

namespace vantrel::settings {
namespace {

// Keeps the installed scopes as a stack: current is the innermost one, and previous_ in each leads
// to the scope it displaced, or to null at the bottom.
TAppScope* current = nullptr;

}  // namespace

TAppScope::TAppScope(APPINFO& info, TSETTINGS& settings)
    : info(info), settings(settings), previous_(current), installed_(true) {
  current = this;
}

TAppScope::TAppScope(StartUpValues, APPINFO& info, TSETTINGS& settings) : info(info), settings(settings) {}

TAppScope::~TAppScope() {
  // The start-up scope was never put on the stack, so its destruction at program exit must leave
  // current alone.
  if (!installed_) return;
  VANTREL_ASSERT(current == this);
  current = previous_;
}

TAppScope& App() {
  if (current != nullptr) return *current;
  static APPINFO startUpInfo;
  static TSETTINGS startUpSettings;
  static TAppScope startUp(TAppScope::StartUpValues{}, startUpInfo, startUpSettings);
  return startUp;
}

}  // namespace vantrel::settings
