/*
 * Tests ranges and family steps in plain double arithmetic and turns a refusal into a text or a
 * message box. The Check functions run the test first and build arguments only when it fails; the
 * Message functions format the same text without testing anything. Both routes push the numbers in
 * reverse order of the text's placeholders and add info.STRINGOFFSET to the text id to pick the
 * language.
 */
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
  // Added last, TSTEP fills the first "%s", then TMIN, then TMAX: the defaults read as step 0.5
  // between -1 and 1.
  args.ADDSTRING(FormatG17(family.TMAX));
  args.ADDSTRING(FormatG17(family.TMIN));
  args.ADDSTRING(FormatG17(family.TSTEP));
}

// The own string `textId` in the language of info, its "%s" filled by args.
std::string OwnText(const APPINFO& info, std::uint32_t textId, platform::TSTRINGLIST& args) {
  platform::TMSGSTRING text;
  text.LOADSTRING(info.ANCHORBLOCK, platform::kOwnResources, textId + info.STRINGOFFSET);
  text.REPLACE(&args);
  return text.GETSTRING();
}

// The same text in a critical box ("Error", OK) owned by `owner`.
void ShowOwnError(const APPINFO& info, std::uint32_t textId, platform::TSTRINGLIST& args, platform::HWND owner) {
  platform::ShowMessageBox(info.ANCHORBLOCK, platform::kOwnResources, owner, ids::kOwnError + info.STRINGOFFSET,
                           textId + info.STRINGOFFSET, nullptr, &args, 0, platform::kMbOk | platform::kMbIconCritical);
}

}  // namespace

bool FamilyStepMovesT(const TFAMILYRANGE& family) {
  // The sums are rounded, so a step far below the spacing of doubles at a bound gives the bound
  // back: at 1e16 neighbours lie 2 apart and a step of 0.5 is lost. Zero, negative and NaN steps
  // fail as well.
  return family.TMIN + family.TSTEP > family.TMIN && family.TMAX + family.TSTEP > family.TMAX;
}

std::string FamilyStepMessage(const APPINFO& info, const TFAMILYRANGE& family) {
  platform::TSTRINGLIST args;
  PushFamily(args, family);
  return OwnText(info, ids::kOwnStepTooSmall, args);
}

bool CheckFamilyStep(const APPINFO& info, const TFAMILYRANGE& family, platform::HWND owner) {
  if (FamilyStepMovesT(family)) return true;
  platform::TSTRINGLIST args;
  PushFamily(args, family);
  ShowOwnError(info, ids::kOwnStepTooSmall, args, owner);
  return false;
}

bool RangeWidthIsFinite(double minimum, double maximum) {
  // Finite bounds can still overflow when subtracted: 1e308 minus -1e308 exceeds the largest
  // double and becomes infinity. Equal or reversed bounds pass, so a caller that needs an extent
  // tests for it separately, as TRANGES::FROMBYTES does.
  return std::isfinite(minimum) && std::isfinite(maximum) && std::isfinite(maximum - minimum);
}

std::string RangeWidthMessage(const APPINFO& info, double minimum, double maximum) {
  platform::TSTRINGLIST args;
  PushBounds(args, minimum, maximum);
  return OwnText(info, ids::kOwnRangeTooWide, args);
}

bool CheckRangeWidth(const APPINFO& info, double minimum, double maximum, platform::HWND owner) {
  if (RangeWidthIsFinite(minimum, maximum)) return true;
  platform::TSTRINGLIST args;
  PushBounds(args, minimum, maximum);
  ShowOwnError(info, ids::kOwnRangeTooWide, args, owner);
  return false;
}

}  // namespace vantrel::settings
