// The application record and the application object's pointer.
#include "settings/app_info.h"

namespace vantrel::settings {

TAPPLICATIONBASE* GApplication = nullptr;

void SetLanguage(APPINFO& info, std::int32_t language) {
  info.LANGUAGE = language;
  info.STRINGOFFSET = lang::LanguageOf(language).ownStringOffset;
}

}  // namespace vantrel::settings
