// Ranges whose bounds are finite but whose width is not (-1e308 to 1e308):
// no pixel scale, no sampling step and no integral can be computed over
// them, so every place where a range enters (options, key files, dialogs,
// notebook pages, zoom and centring) refuses them with one message.
#pragma once
#include <string>

#include "platform/msgbox.h"
#include "settings/app_info.h"
#include "settings/settings.h"

namespace vantrel::settings {

// Both bounds finite and max - min finite (in either order).
bool RangeWidthIsFinite(double minimum, double maximum);

// The refusal in the language of info: "The range from MIN to MAX cannot be
// used: its width exceeds the largest number." (own string 8, German 72).
std::string RangeWidthMessage(const APPINFO& info, double minimum, double maximum);

// True when the range can be used; otherwise shows the message (title
// "Error", OK, error icon) owned by `owner` and returns false.
bool CheckRangeWidth(const APPINFO& info, double minimum, double maximum, platform::HWND owner = 0);

// A family step that changes t everywhere in the family's range: t + step
// differs from t at both ends (in between the spacing of doubles is no
// wider). Otherwise the family would be one member, or never end.
bool FamilyStepMovesT(const TFAMILYRANGE& family);

// The refusal in the language of info: "The step width STEP cannot change t
// between MIN and MAX. ..." (own string 11, German 75).
std::string FamilyStepMessage(const APPINFO& info, const TFAMILYRANGE& family);

// True when the step can be used; otherwise shows the message owned by
// `owner` and returns false.
bool CheckFamilyStep(const APPINFO& info, const TFAMILYRANGE& family, platform::HWND owner = 0);

}  // namespace vantrel::settings
