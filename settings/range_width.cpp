#include "settings/range_width.h"

#include <cmath>

#include "common/number_format.h"
#include "platform/own_strings.h"

namespace vantrel::settings {
namespace {

void PushBounds(platform::TSTRINGLIST& args, double minimum, double maximum) {
  // The stack gives the string added last first: the maximum goes in first.
  args.ADDSTRING(FormatG17(maximum));
  args.ADDSTRING(FormatG17(minimum));
}

void PushFamily(platform::TSTRINGLIST& args, const TFAMILYRANGE& family) {
  args.ADDSTRING(FormatG17(family.TMAX));
  args.ADDSTRING(FormatG17(family.TMIN));
  args.ADDSTRING(FormatG17(family.TSTEP));
}

}  // namespace

bool FamilyStepMovesT(const TFAMILYRANGE& family) {
  return family.TMIN + family.TSTEP > family.TMIN && family.TMAX + family.TSTEP > family.TMAX;
}

std::string FamilyStepMessage(const APPINFO& info, const TFAMILYRANGE& family) {
  platform::TMSGSTRING text;
  text.LOADSTRING(info.ANCHORBLOCK, platform::kOwnResources, ids::kOwnStepTooSmall + info.STRINGOFFSET);
  platform::TSTRINGLIST args;
  PushFamily(args, family);
  text.REPLACE(&args);
  return text.GETSTRING();
}

bool CheckFamilyStep(const APPINFO& info, const TFAMILYRANGE& family, platform::HWND owner) {
  if (FamilyStepMovesT(family)) return true;
  platform::TSTRINGLIST args;
  PushFamily(args, family);
  platform::ShowMessageBox(info.ANCHORBLOCK, platform::kOwnResources, owner, ids::kOwnError + info.STRINGOFFSET,
                           ids::kOwnStepTooSmall + info.STRINGOFFSET, nullptr, &args, 0,
                           platform::kMbOk | platform::kMbIconCritical);
  return false;
}

bool RangeWidthIsFinite(double minimum, double maximum) {
  return std::isfinite(minimum) && std::isfinite(maximum) && std::isfinite(maximum - minimum);
}

std::string RangeWidthMessage(const APPINFO& info, double minimum, double maximum) {
  platform::TMSGSTRING text;
  text.LOADSTRING(info.ANCHORBLOCK, platform::kOwnResources, ids::kOwnRangeTooWide + info.STRINGOFFSET);
  platform::TSTRINGLIST args;
  PushBounds(args, minimum, maximum);
  text.REPLACE(&args);
  return text.GETSTRING();
}

bool CheckRangeWidth(const APPINFO& info, double minimum, double maximum, platform::HWND owner) {
  if (RangeWidthIsFinite(minimum, maximum)) return true;
  platform::TSTRINGLIST args;
  PushBounds(args, minimum, maximum);
  platform::ShowMessageBox(info.ANCHORBLOCK, platform::kOwnResources, owner, ids::kOwnError + info.STRINGOFFSET,
                           ids::kOwnRangeTooWide + info.STRINGOFFSET, nullptr, &args, 0,
                           platform::kMbOk | platform::kMbIconCritical);
  return false;
}

}  // namespace vantrel::settings
