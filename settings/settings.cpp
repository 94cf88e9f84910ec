// The five settings records: defaults, their stored layout and the checks a
// loaded value has to pass before the program uses it.
#include "settings/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "common/bounded_text.h"
#include "platform/profile.h"
#include "settings/range_width.h"
#include "settings/record_bytes.h"

namespace vantrel::settings {

using namespace bytes;

namespace {

bool Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

std::vector<std::uint8_t> NewRecord(std::size_t size) {
  std::vector<std::uint8_t> b(size, 0);
  // The type word is not interpreted by readers; it holds the stored size.
  PutU32(b, 0, static_cast<std::uint32_t>(size));
  return b;
}

// A value of a later program's record: its type word holds its length.
bool WrittenByALongerLayout(const std::string& stored) {
  if (stored.size() < 4) return false;
  const std::vector<std::uint8_t> typeWord(stored.begin(), stored.begin() + 4);
  return GetU32(typeWord, 0) == stored.size();
}

}  // namespace

// Starts from the record as it is, so that a shorter stored value replaces
// only the leading bytes; the fields behind keep their values. A longer
// value is taken only when its type word holds its length, as every record
// this program writes does: then a later program grew the record at its
// end, and the fields this one knows lead it.
bool TSETTINGSRECORD::LOAD(const platform::Profile& profile) {
  const std::optional<std::string> stored = profile.QueryData(kSettingsApplication, KEY());
  if (!stored) return false;
  std::vector<std::uint8_t> buffer = TOBYTES();
  if (stored->size() > buffer.size() && !WrittenByALongerLayout(*stored)) return false;
  std::memcpy(buffer.data(), stored->data(), std::min(stored->size(), buffer.size()));
  return FROMBYTES(buffer);
}

bool TSETTINGSRECORD::SAVE(platform::Profile& profile) const {
  const std::vector<std::uint8_t> buffer = TOBYTES();
  return profile.WriteData(kSettingsApplication, KEY(), buffer.data(), buffer.size());
}

void TRANGES::INIT() {
  XY = VIEWRANGE{-6.0, -4.5, 6.0, 4.5};
  FAMILY = TFAMILYRANGE{};
  PARAM = TPARAMRANGE{};
  POLAR = TPOLARRANGE{};
}

std::vector<std::uint8_t> TRANGES::TOBYTES() const {
  auto b = NewRecord(kStoredSize);
  PutF64(b, 4, XY.XMin);
  PutF64(b, 12, XY.YMin);
  PutF64(b, 20, XY.XMax);
  PutF64(b, 28, XY.YMax);
  PutF64(b, 36, FAMILY.TMIN);
  PutF64(b, 44, FAMILY.TMAX);
  PutF64(b, 52, FAMILY.TSTEP);
  PutF64(b, 60, PARAM.TMIN);
  PutF64(b, 68, PARAM.TMAX);
  PutF64(b, 76, POLAR.PHIMIN);
  PutF64(b, 84, POLAR.PHIMAX);
  return b;
}

bool TRANGES::FROMBYTES(const std::vector<std::uint8_t>& b) {
  if (b.size() != kStoredSize) return false;
  const VIEWRANGE xy{GetF64(b, 4), GetF64(b, 12), GetF64(b, 20), GetF64(b, 28)};
  const TFAMILYRANGE family{GetF64(b, 36), GetF64(b, 44), GetF64(b, 52)};
  const TPARAMRANGE param{GetF64(b, 60), GetF64(b, 68)};
  const TPOLARRANGE polar{GetF64(b, 76), GetF64(b, 84)};
  // Only what drawing or sampling cannot take is refused: bounds or widths
  // that are not finite, an x/y range without extent, a family step that is
  // not positive. A family whose t minimum lies above its maximum has one
  // member; reversed parameter and phi ranges are sampled backwards.
  if (!Finite({family.TSTEP})) return false;
  if (!RangeWidthIsFinite(xy.XMin, xy.XMax) || !RangeWidthIsFinite(xy.YMin, xy.YMax) ||
      !RangeWidthIsFinite(family.TMIN, family.TMAX) || !RangeWidthIsFinite(param.TMIN, param.TMAX) ||
      !RangeWidthIsFinite(polar.PHIMIN, polar.PHIMAX))
    return false;
  if (!(xy.XMin < xy.XMax && xy.YMin < xy.YMax && family.TSTEP > 0.0)) return false;
  XY = xy;
  FAMILY = family;
  PARAM = param;
  POLAR = polar;
  return true;
}

void TOPTIONS::INIT() {
  VALUES = 300;
  SCALE = TSCALEOPTIONS{};
  CAPTION = TCAPTIONOPTIONS{};
  GRID = TGRIDOPTIONS{};
  PRINTSCREENCOLORS = false;
}

std::vector<std::uint8_t> TOPTIONS::TOBYTES() const {
  auto b = NewRecord(kStoredSize);
  PutU32(b, 4, VALUES);
  b[8] = SCALE.SHOWN ? 1 : 0;
  b[9] = SCALE.MODE;
  PutF64(b, 10, SCALE.STEPX);
  PutF64(b, 18, SCALE.STEPY);
  PutF64(b, 26, SCALE.QUANTITYX);
  PutF64(b, 34, SCALE.QUANTITYY);
  b[42] = CAPTION.SHOWN ? 1 : 0;
  b[43] = CAPTION.DIGITS;
  b[44] = GRID.SHOWN ? 1 : 0;
  PutI32(b, 45, GRID.LINETYPE);
  b[49] = PRINTSCREENCOLORS ? 1 : 0;
  return b;
}

bool TOPTIONS::FROMBYTES(const std::vector<std::uint8_t>& b) {
  if (b.size() != kStoredSize) return false;
  const std::uint32_t values = GetU32(b, 4);
  const TSCALEOPTIONS scale{b[8] != 0, b[9], GetF64(b, 10), GetF64(b, 18), GetF64(b, 26), GetF64(b, 34)};
  const TCAPTIONOPTIONS caption{b[42] != 0, b[43]};
  const TGRIDOPTIONS grid{b[44] != 0, GetI32(b, 45)};
  // Value counts outside the notebook's range are sampled all the same, up
  // to what the memory of the lists allows. Scale steps and quantities that
  // give no usable scale draw none, and colour and line-type codes without a
  // STYLETABLE entry are drawn in the default colour and line type; only
  // what is not a number is refused.
  if (values < kMinStoredValues || values > kMaxStoredValues) return false;
  if (!Finite({scale.STEPX, scale.STEPY, scale.QUANTITYX, scale.QUANTITYY})) return false;
  VALUES = values;
  SCALE = scale;
  CAPTION = caption;
  GRID = grid;
  PRINTSCREENCOLORS = b[49] != 0;
  return true;
}

void TCOLORS::INIT() {
  AXIS = kColorBlue;
  SCALETEXT = kColorRed;
  SCALE = kColorYellow;
  BACKGROUND = kColorBlack;
  CURVES = {kColorGreen, kColorWhite, kColorPink,  kColorDarkBrown, kColorDarkGray,
            kColorGreen, kColorGreen, kColorGreen, kColorGreen,     kColorGreen};
}

std::vector<std::uint8_t> TCOLORS::TOBYTES() const {
  auto b = NewRecord(kStoredSize);
  PutI32(b, 4, AXIS);
  PutI32(b, 8, SCALETEXT);
  PutI32(b, 12, SCALE);
  PutI32(b, 16, BACKGROUND);
  for (std::size_t i = 0; i < kCurveColors; ++i) PutI32(b, 20 + 4 * i, CURVES[i]);
  return b;
}

bool TCOLORS::FROMBYTES(const std::vector<std::uint8_t>& b) {
  if (b.size() != kStoredSize) return false;
  TCOLORS loaded;
  loaded.AXIS = GetI32(b, 4);
  loaded.SCALETEXT = GetI32(b, 8);
  loaded.SCALE = GetI32(b, 12);
  loaded.BACKGROUND = GetI32(b, 16);
  for (std::size_t i = 0; i < kCurveColors; ++i) loaded.CURVES[i] = GetI32(b, 20 + 4 * i);
  *this = loaded;
  return true;
}

void TTERMS::INIT() {
  for (auto& list : LISTS) list.fill(std::string());
  (*this)[TERMLIST::FUNCTION][0] = "sin(x)";
  (*this)[TERMLIST::FAMILY][0] = "sqr(x)+t";
  (*this)[TERMLIST::PARAMX][0] = "sin(t)";
  (*this)[TERMLIST::PARAMY][0] = "cos(t)";
  (*this)[TERMLIST::POLAR][0] = "phi";
}

void TTERMS::ADDTERM(TERMLIST which, std::string_view term) {
  const std::string text = CutText(term);
  LIST& list = (*this)[which];
  if (text.empty() || text == list[0]) return;
  for (std::size_t i = kEntries - 1; i > 0; --i) list[i] = std::move(list[i - 1]);
  list[0] = text;
}

std::vector<std::uint8_t> TTERMS::TOBYTES() const {
  auto b = NewRecord(kStoredSize);
  for (std::size_t l = 0; l < kLists; ++l)
    for (std::size_t e = 0; e < kEntries; ++e) PutSlot(b, 4 + (l * kEntries + e) * kSlotSize, LISTS[l][e]);
  return b;
}

bool TTERMS::FROMBYTES(const std::vector<std::uint8_t>& b) {
  if (b.size() != kStoredSize) return false;
  for (std::size_t l = 0; l < kLists; ++l)
    for (std::size_t e = 0; e < kEntries; ++e) LISTS[l][e] = GetSlot(b, 4 + (l * kEntries + e) * kSlotSize);
  return true;
}

void TWINDOWFLAGS::INIT() { STATUSBAR = TITLEBAR = MENUBAR = TOOLBAR = true; }

std::vector<std::uint8_t> TWINDOWFLAGS::TOBYTES() const {
  auto b = NewRecord(kStoredSize);
  b[4] = STATUSBAR ? 1 : 0;
  b[5] = TITLEBAR ? 1 : 0;
  b[6] = MENUBAR ? 1 : 0;
  b[7] = TOOLBAR ? 1 : 0;
  return b;
}

bool TWINDOWFLAGS::FROMBYTES(const std::vector<std::uint8_t>& b) {
  if (b.size() != kStoredSize) return false;
  STATUSBAR = b[4] != 0;
  TITLEBAR = b[5] != 0;
  MENUBAR = b[6] != 0;
  TOOLBAR = b[7] != 0;
  return true;
}

std::vector<std::uint8_t> TLEGEND::TOBYTES() const {
  auto b = NewRecord(kStoredSize);
  b[4] = SHOWN ? 1 : 0;
  return b;
}

bool TLEGEND::FROMBYTES(const std::vector<std::uint8_t>& b) {
  if (b.size() != kStoredSize) return false;
  SHOWN = b[4] != 0;
  return true;
}

void TSETTINGS::INIT() {
  RANGES.INIT();
  OPTIONS.INIT();
  COLORS.INIT();
  TERMS.INIT();
  WINDOWS.INIT();
  LEGEND.INIT();
}

bool TSETTINGS::LOAD(const platform::Profile& profile) {
  if (!(RANGES.LOAD(profile) && OPTIONS.LOAD(profile) && COLORS.LOAD(profile) && TERMS.LOAD(profile) &&
        WINDOWS.LOAD(profile)))
    return false;
  return !profile.QueryData(kSettingsApplication, LEGEND.KEY()) || LEGEND.LOAD(profile);
}

bool TSETTINGS::SAVE(platform::Profile& profile) const {
  return RANGES.SAVE(profile) && OPTIONS.SAVE(profile) && COLORS.SAVE(profile) && TERMS.SAVE(profile) &&
         WINDOWS.SAVE(profile) && LEGEND.SAVE(profile);
}

}  // namespace vantrel::settings
