// The user's plot settings: five records that live in the key file, each
// stored as one raw value of a fixed size under ("VantrelSettings", key).
// Stored values are little-endian and packed; every one starts with a 4-byte
// type word that readers ignore. The records are serialised field by field,
// never by copying the structs, so the in-memory layout does not matter.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/app_info.h"
#include "settings/style_table.h"
#include "settings/view_range.h"

namespace vantrel::platform {
class Profile;
}

namespace vantrel::settings {

inline constexpr const char* kSettingsApplication = "VantrelSettings";
inline constexpr double kTwoPi = 6.283185307179586;

// What the five records have in common: a key, a stored size, and the
// operations INIT, LOAD and SAVE. Each record checks its own stored size: a
// shorter stored value overwrites only the leading bytes and the fields
// behind keep their values. SAVE writes the stored size into the type word,
// so that a longer value whose type word holds its length is a record a later
// program grew at its end: its leading bytes load and the rest is left. A
// value that is missing, longer without that tag or that holds values the
// program cannot use fails, and the record keeps what it had.
class TSETTINGSRECORD {
 public:
  virtual ~TSETTINGSRECORD() = default;

  virtual bool LOAD(const platform::Profile& profile);
  virtual bool SAVE(platform::Profile& profile) const;

  virtual const char* KEY() const = 0;
  virtual std::size_t STOREDSIZE() const = 0;
  // Exactly the bytes SAVE writes, type word included.
  virtual std::vector<std::uint8_t> TOBYTES() const = 0;
  // Takes every field from bytes of exactly STOREDSIZE(). Returns false, and
  // changes nothing, when a field holds a value the program cannot use.
  virtual bool FROMBYTES(const std::vector<std::uint8_t>& bytes) = 0;

 protected:
  TSETTINGSRECORD() = default;
  TSETTINGSRECORD(const TSETTINGSRECORD&) = default;
  TSETTINGSRECORD& operator=(const TSETTINGSRECORD&) = default;
};

struct TFAMILYRANGE {
  double TMIN = -1.0;
  double TMAX = 1.0;
  double TSTEP = 0.5;
  friend bool operator==(const TFAMILYRANGE&, const TFAMILYRANGE&) = default;
};

struct TPARAMRANGE {
  double TMIN = 0.0;
  double TMAX = kTwoPi;
  friend bool operator==(const TPARAMRANGE&, const TPARAMRANGE&) = default;
};

struct TPOLARRANGE {
  double PHIMIN = 0.0;
  double PHIMAX = kTwoPi;
  friend bool operator==(const TPOLARRANGE&, const TPOLARRANGE&) = default;
};

// "Ranges", 92 bytes: 4 type word, 4 x/y range (XMin, YMin, XMax, YMax),
// 36 family t min, max, step, 60 parameter t min, max, 76 phi min, max.
class TRANGES : public TSETTINGSRECORD {
 public:
  static constexpr std::size_t kStoredSize = 92;

  TRANGES() { INIT(); }
  void INIT();

  VIEWRANGE XY;
  TFAMILYRANGE FAMILY;
  TPARAMRANGE PARAM;
  TPOLARRANGE POLAR;

  const char* KEY() const override { return "Ranges"; }
  std::size_t STOREDSIZE() const override { return kStoredSize; }
  std::vector<std::uint8_t> TOBYTES() const override;
  bool FROMBYTES(const std::vector<std::uint8_t>& bytes) override;

  friend bool operator==(const TRANGES& a, const TRANGES& b) {
    return a.XY == b.XY && a.FAMILY == b.FAMILY && a.PARAM == b.PARAM && a.POLAR == b.POLAR;
  }
};

// Scale modes of TSCALEOPTIONS.MODE.
inline constexpr std::uint8_t kScaleByStep = 1;
inline constexpr std::uint8_t kScaleByQuantity = 2;
inline constexpr std::uint8_t kScaleAutomatic = 3;

struct TSCALEOPTIONS {
  bool SHOWN = true;
  std::uint8_t MODE = kScaleAutomatic;
  double STEPX = 1.0;
  double STEPY = 1.0;
  double QUANTITYX = 12.0;  // number of scale marks, a whole number held as a real
  double QUANTITYY = 9.0;
  friend bool operator==(const TSCALEOPTIONS&, const TSCALEOPTIONS&) = default;
};

struct TCAPTIONOPTIONS {
  bool SHOWN = true;
  std::uint8_t DIGITS = 2;
  friend bool operator==(const TCAPTIONOPTIONS&, const TCAPTIONOPTIONS&) = default;
};

struct TGRIDOPTIONS {
  bool SHOWN = false;
  std::int32_t LINETYPE = kLineSolid;
  friend bool operator==(const TGRIDOPTIONS&, const TGRIDOPTIONS&) = default;
};

// "Options", 50 bytes: 4 type word, 4 values per curve (u32), 8 scale shown,
// 9 scale mode, 10 step x, 18 step y, 26 quantity x, 34 quantity y,
// 42 caption shown, 43 caption digits, 44 grid shown, 45 grid line type (i32),
// 49 print in the screen's colours. The last byte came later: a stored value
// of the older 49 bytes fills the fields before it, which keeps its default.
class TOPTIONS : public TSETTINGSRECORD {
 public:
  static constexpr std::size_t kStoredSize = 50;
  static constexpr std::uint32_t kMinValues = 10;
  static constexpr std::uint32_t kMaxValues = 100000;
  // What a stored value may hold: sampling copes with these, the notebook
  // offers only kMinValues to kMaxValues.
  static constexpr std::uint32_t kMinStoredValues = 1;
  static constexpr std::uint32_t kMaxStoredValues = 1000000;

  TOPTIONS() { INIT(); }
  void INIT();

  std::uint32_t VALUES = 300;
  TSCALEOPTIONS SCALE;
  TCAPTIONOPTIONS CAPTION;
  TGRIDOPTIONS GRID;
  // Printing keeps the screen's colours; otherwise the page is white paper.
  bool PRINTSCREENCOLORS = false;

  const char* KEY() const override { return "Options"; }
  std::size_t STOREDSIZE() const override { return kStoredSize; }
  std::vector<std::uint8_t> TOBYTES() const override;
  bool FROMBYTES(const std::vector<std::uint8_t>& bytes) override;

  friend bool operator==(const TOPTIONS& a, const TOPTIONS& b) {
    return a.VALUES == b.VALUES && a.SCALE == b.SCALE && a.CAPTION == b.CAPTION && a.GRID == b.GRID &&
           a.PRINTSCREENCOLORS == b.PRINTSCREENCOLORS;
  }
};

// "Colors", 60 bytes: 4 type word, 4 axis, 8 scale text, 12 scale,
// 16 background, 20 ten curve colours; every entry a signed 32-bit colour code.
class TCOLORS : public TSETTINGSRECORD {
 public:
  static constexpr std::size_t kStoredSize = 60;
  static constexpr std::size_t kCurveColors = 10;

  TCOLORS() { INIT(); }
  void INIT();

  std::int32_t AXIS = kColorBlue;
  std::int32_t SCALETEXT = kColorRed;
  std::int32_t SCALE = kColorYellow;
  std::int32_t BACKGROUND = kColorBlack;
  std::array<std::int32_t, kCurveColors> CURVES{};  // CURVES[n - 1] is curve number n

  const char* KEY() const override { return "Colors"; }
  std::size_t STOREDSIZE() const override { return kStoredSize; }
  std::vector<std::uint8_t> TOBYTES() const override;
  bool FROMBYTES(const std::vector<std::uint8_t>& bytes) override;

  friend bool operator==(const TCOLORS& a, const TCOLORS& b) {
    return a.AXIS == b.AXIS && a.SCALETEXT == b.SCALETEXT && a.SCALE == b.SCALE && a.BACKGROUND == b.BACKGROUND &&
           a.CURVES == b.CURVES;
  }
};

// The five term histories, in stored order.
enum class TERMLIST : std::size_t { FUNCTION = 0, FAMILY = 1, PARAMX = 2, PARAMY = 3, POLAR = 4 };

// "Terms", 12804 bytes: 4 type word, then five lists of ten 256-byte string
// slots (length byte + up to 255 bytes) at 4, 2564, 5124, 7684, 10244.
class TTERMS : public TSETTINGSRECORD {
 public:
  static constexpr std::size_t kLists = 5;
  static constexpr std::size_t kEntries = 10;
  static constexpr std::size_t kSlotSize = 256;
  static constexpr std::size_t kStoredSize = 4 + kLists * kEntries * kSlotSize;

  using LIST = std::array<std::string, kEntries>;  // [0] is entry 1, the most recent

  TTERMS() { INIT(); }
  void INIT();

  // Puts term (cut to 255 bytes) in front of the list unless it is empty or
  // equal to entry 1; entry 10 falls off.
  void ADDTERM(TERMLIST list, std::string_view term);

  LIST& operator[](TERMLIST list) { return LISTS[static_cast<std::size_t>(list)]; }
  const LIST& operator[](TERMLIST list) const { return LISTS[static_cast<std::size_t>(list)]; }

  std::array<LIST, kLists> LISTS;

  const char* KEY() const override { return "Terms"; }
  std::size_t STOREDSIZE() const override { return kStoredSize; }
  std::vector<std::uint8_t> TOBYTES() const override;
  bool FROMBYTES(const std::vector<std::uint8_t>& bytes) override;

  friend bool operator==(const TTERMS& a, const TTERMS& b) { return a.LISTS == b.LISTS; }
};

// "Windows", 8 bytes: 4 type word, 4 status bar, 5 title bar, 6 menu bar,
// 7 tool bar shown.
class TWINDOWFLAGS : public TSETTINGSRECORD {
 public:
  static constexpr std::size_t kStoredSize = 8;

  TWINDOWFLAGS() { INIT(); }
  void INIT();

  bool STATUSBAR = true;
  bool TITLEBAR = true;
  bool MENUBAR = true;
  bool TOOLBAR = true;

  const char* KEY() const override { return "Windows"; }
  std::size_t STOREDSIZE() const override { return kStoredSize; }
  std::vector<std::uint8_t> TOBYTES() const override;
  bool FROMBYTES(const std::vector<std::uint8_t>& bytes) override;

  friend bool operator==(const TWINDOWFLAGS& a, const TWINDOWFLAGS& b) {
    return a.STATUSBAR == b.STATUSBAR && a.TITLEBAR == b.TITLEBAR && a.MENUBAR == b.MENUBAR && a.TOOLBAR == b.TOOLBAR;
  }
};

// "Legend", 5 bytes: 4 type word, 4 legend shown. Not one of the five
// records of old key files: a file without it keeps the default (shown).
class TLEGEND : public TSETTINGSRECORD {
 public:
  static constexpr std::size_t kStoredSize = 5;

  TLEGEND() { INIT(); }
  void INIT() { SHOWN = true; }

  bool SHOWN = true;

  const char* KEY() const override { return "Legend"; }
  std::size_t STOREDSIZE() const override { return kStoredSize; }
  std::vector<std::uint8_t> TOBYTES() const override;
  bool FROMBYTES(const std::vector<std::uint8_t>& bytes) override;

  friend bool operator==(const TLEGEND& a, const TLEGEND& b) { return a.SHOWN == b.SHOWN; }
};

// The settings object. Copyable as a whole: the function dialogs keep a copy
// to undo on Cancel.
class TSETTINGS {
 public:
  TSETTINGS() = default;  // INIT: every record at its defaults
  void INIT();

  // Loads (saves) the five records in stored order and stops at the first
  // that fails; true only if all five succeeded. Records after a failing one
  // keep what they had. LEGEND comes after them and may be missing (a file
  // of an older program); one that is stored must load.
  bool LOAD(const platform::Profile& profile);
  bool SAVE(platform::Profile& profile) const;

  TRANGES RANGES;
  TOPTIONS OPTIONS;
  TCOLORS COLORS;
  TTERMS TERMS;
  TWINDOWFLAGS WINDOWS;
  TLEGEND LEGEND;

  friend bool operator==(const TSETTINGS& a, const TSETTINGS& b) {
    return a.RANGES == b.RANGES && a.OPTIONS == b.OPTIONS && a.COLORS == b.COLORS && a.TERMS == b.TERMS &&
           a.WINDOWS == b.WINDOWS && a.LEGEND == b.LEGEND;
  }
};

}  // namespace vantrel::settings
