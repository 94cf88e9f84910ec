// The application record and the global pointers.
#include "settings/app_info.h"

namespace vantrel::settings {

TAPPLICATIONBASE* GApplication = nullptr;
APPINFO* GAppInfo = nullptr;

void SetLanguage(APPINFO& info, std::int32_t language) {
  info.LANGUAGE = language;
  info.STRINGOFFSET = lang::LanguageOf(language).ownStringOffset;
}

}  // namespace vantrel::settings
