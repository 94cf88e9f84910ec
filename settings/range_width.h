// Ranges whose bounds are finite but whose width is not (-1e308 to 1e308):
// no pixel scale, no sampling step and no integral can be computed over
// them, so every place where a range enters (options, key files, dialogs,
// notebook pages, zoom and centring) refuses them with one message.
#pragma once
#include <string>

#include "platform/msgbox.h"
#include "settings/app_info.h"

namespace vantrel::settings {

// Both bounds finite and max - min finite (in either order).
bool RangeWidthIsFinite(double minimum, double maximum);

// The refusal in the language of info: "The range from MIN to MAX cannot be
// used: its width exceeds the largest number." (own string 8, German 72).
std::string RangeWidthMessage(const APPINFO& info, double minimum, double maximum);

// True when the range can be used; otherwise shows the message (title
// "Error", OK, error icon) owned by `owner` and returns false.
bool CheckRangeWidth(const APPINFO& info, double minimum, double maximum, platform::HWND owner = 0);

}  // namespace vantrel::settings
