// The five settings records: stored layout byte by byte, the short-value and
// stop-at-first-failure rules of loading, the checks of loaded values and the
// term histories.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "settings/record_bytes.h"
#include "settings/settings.h"
#include "tests/support/temp_folder.h"

namespace vantrel::settings {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Hex text of bytes, without the type word (readers ignore it).
std::string HexAfterTypeWord(const Bytes& b) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  // The type word takes the first four bytes, so the hex text starts with the first field.
  for (std::size_t i = 4; i < b.size(); ++i) {
    // The high half of a byte comes first, so 0x2c becomes "2c" and the text reads in storage
    // order.
    out += kHex[b[i] >> 4];
    out += kHex[b[i] & 15];
  }
  return out;
}

// Little-endian double and int32 at an offset, decoded independently of the
// code under test.
double F64At(const Bytes& b, std::size_t at) {
  std::uint64_t bits = 0;
  // Starting at the highest offset puts the last stored byte into the top bits, whatever the byte
  // order of the machine. The at() call throws if the value would reach past the end.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | b.at(at + i);
  double v;
  // Copying the bits gives the double without reading an integer through a pointer of another
  // type.
  std::memcpy(&v, &bits, 8);
  return v;
}
std::int32_t I32At(const Bytes& b, std::size_t at) {
  std::uint32_t v = 0;
  // For example, the bytes 2c 01 00 00 build up to 0x12c, which is 300.
  for (int i = 3; i >= 0; --i) v = (v << 8) | b.at(at + i);
  return static_cast<std::int32_t>(v);
}

TEST(RecordLayout, DefaultsAsStored) {
  // IEEE doubles little-endian: -6.0 = c018..., 2pi = 401921fb54442d18.
  const std::string ranges =
      "00000000000018c0"
      "00000000000012c0"
      "0000000000001840"
      "0000000000001240"
      "000000000000f0bf"
      "000000000000f03f"
      "000000000000e03f"
      "0000000000000000"
      "182d4454fb211940"
      "0000000000000000"
      "182d4454fb211940";
  // The fields are packed without padding: the type word and the count take 8 bytes, two single
  // bytes 2, four doubles 32, three single bytes 3, the line type 4 and the last flag 1, which
  // makes 50.
  const std::string options =
      "2c010000"
      "01"
      "03"
      "000000000000f03f"
      "000000000000f03f"
      "0000000000002840"
      "0000000000002240"
      "01"
      "02"
      "00"
      "07000000"
      "00";
  // Fourteen 32-bit values: four single colours and then ten curve colours, so 4 + 14 * 4 = 60
  // bytes. Negative codes are stored in two's complement, so feffffff is -2.
  const std::string colors =
      "01000000"
      "02000000"
      "06000000"
      "ffffffff"
      "04000000"
      "feffffff"
      "03000000"
      "0e000000"
      "08000000"
      "04000000"
      "04000000"
      "04000000"
      "04000000"
      "04000000";
  // Four flags of one byte each, 8 bytes with the type word.
  const std::string windows = "01010101";

  const TSETTINGS s;
  // The cases hold references, so the settings and the hex strings must outlive the table. The
  // term record is not among them; its slots are checked in TermSlots.
  struct Case {
    const TSETTINGSRECORD& record;
    const char* key;
    std::size_t size;
    const std::string& hex;
  } cases[] = {{s.RANGES, "Ranges", 92, ranges},
               {s.OPTIONS, "Options", 50, options},
               {s.COLORS, "Colors", 60, colors},
               {s.WINDOWS, "Windows", 8, windows}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_STREQ(c.record.KEY(), c.key);
    EXPECT_EQ(c.record.STOREDSIZE(), c.size);
    const Bytes b = c.record.TOBYTES();
    ASSERT_EQ(b.size(), c.size);
    EXPECT_EQ(HexAfterTypeWord(b), c.hex);
  }
}

TEST(RecordLayout, RangesFieldOffsets) {
  TRANGES r;
  // Every number in this test is different, so two swapped fields would show. Eleven doubles
  // behind the type word give offsets 4 to 84 and a size of 92.
  r.XY = {-1.25, -2.5, 3.75, 5.125};
  r.FAMILY = {-7.0, 8.0, 0.0625};
  r.PARAM = {-9.5, 10.25};
  r.POLAR = {-11.0, 12.5};
  const Bytes b = r.TOBYTES();
  const std::pair<std::size_t, double> expected[] = {{4, -1.25},  {12, -2.5},  {20, 3.75},   {28, 5.125},
                                                     {36, -7.0},  {44, 8.0},   {52, 0.0625}, {60, -9.5},
                                                     {68, 10.25}, {76, -11.0}, {84, 12.5}};
  for (const auto& [offset, value] : expected) EXPECT_EQ(F64At(b, offset), value) << "offset " << offset;
}

TEST(RecordLayout, OptionsFieldOffsets) {
  TOPTIONS o;
  // Its bytes differ from one another and so reveal the byte order: they are stored as 45 23 01
  // 00.
  o.VALUES = 0x00012345;
  o.SCALE = {false, 2, 0.25, 0.5, 20.0, 30.0};
  o.CAPTION = {false, 7};
  o.GRID = {true, kLineDashDot};
  o.PRINTSCREENCOLORS = true;
  const Bytes b = o.TOBYTES();
  EXPECT_EQ(I32At(b, 4), 0x12345);
  EXPECT_EQ(b[8], 0);
  EXPECT_EQ(b[9], 2);
  EXPECT_EQ(F64At(b, 10), 0.25);
  EXPECT_EQ(F64At(b, 18), 0.5);
  EXPECT_EQ(F64At(b, 26), 20.0);
  EXPECT_EQ(F64At(b, 34), 30.0);
  EXPECT_EQ(b[42], 0);
  EXPECT_EQ(b[43], 7);
  EXPECT_EQ(b[44], 1);
  // Offset 45 is not a multiple of four because single bytes precede it. I32At reads byte by byte
  // and needs no alignment.
  EXPECT_EQ(I32At(b, 45), kLineDashDot);
  EXPECT_EQ(b[49], 1);
}

TEST(RecordLayout, ColorsAndWindowsFieldOffsets) {
  TCOLORS c;
  c.AXIS = kColorWhite;
  c.SCALETEXT = kColorDarkBlue;
  c.SCALE = kColorLightGray;
  c.BACKGROUND = kColorCyan;
  // The colours start at entry 8 of the style table, so the ten curves get the codes -2, -1, 1 to
  // 6, 8 and 9, each of them once.
  for (std::size_t i = 0; i < 10; ++i) c.CURVES[i] = STYLETABLE[8 + i].VALUE;
  const Bytes b = c.TOBYTES();
  // The plain numbers tie the named colours to their stored codes. Changing a constant would alter
  // the meaning of files already saved, and this test would fail.
  EXPECT_EQ(I32At(b, 4), -2);
  EXPECT_EQ(I32At(b, 8), 9);
  EXPECT_EQ(I32At(b, 12), 15);
  EXPECT_EQ(I32At(b, 16), 5);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(I32At(b, 20 + 4 * i), STYLETABLE[8 + i].VALUE) << i;

  TWINDOWFLAGS w;
  w.STATUSBAR = false;
  w.MENUBAR = false;
  // Clearing the two flags changes the first and third byte and leaves the other two at 1.
  EXPECT_EQ(HexAfterTypeWord(w.TOBYTES()), "00010001");
}

TEST(RecordLayout, TermSlots) {
  TTERMS t;
  // A slot is 256 bytes: one length byte and at most 255 bytes of text. Cutting this term at 255
  // would split its last character, so 254 bytes are kept.
  const std::string longTerm = std::string(254, 'a') + "\xC3\xB6";  // 256 bytes, ends in a 2-byte character
  t[TERMLIST::POLAR][9] = longTerm;
  t[TERMLIST::PARAMX][4] = "t*t";
  const Bytes b = t.TOBYTES();
  // Five lists of ten slots: 4 + 5 * 10 * 256 = 12804.
  ASSERT_EQ(b.size(), 12804u);
  // List n begins at 4 + n * 2560, and entry e lies e * 256 further on. The fifth PARAMX entry is
  // therefore at 5124 + 1024 = 6148.
  struct Slot {
    std::size_t offset;
    std::string text;
  } slots[] = {{4, "sin(x)"},  {2564, "sqr(x)+t"},      {5124, "sin(t)"}, {7684, "cos(t)"},
               {10244, "phi"}, {5124 + 4 * 256, "t*t"}, {4 + 256, ""},    {10244 + 9 * 256, std::string(254, 'a')}};
  for (const auto& s : slots) {
    SCOPED_TRACE(s.offset);
    // The byte at the slot's start is the text length, 0 for an empty entry; the text follows
    // directly behind it.
    EXPECT_EQ(b[s.offset], s.text.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[s.offset + 1]), s.text.size()), s.text);
  }
}

TEST(RecordLayout, EveryRecordSurvivesItsOwnBytes) {
  TSETTINGS s;
  s.RANGES.XY = {-1, -2, 3, 4};
  s.OPTIONS.VALUES = 1234;
  // The largest number that fits the single byte in which the digits are stored.
  s.OPTIONS.CAPTION.DIGITS = 255;
  s.COLORS.CURVES[9] = kColorDarkRed;
  s.TERMS.ADDTERM(TERMLIST::FAMILY, "x*t");
  s.WINDOWS.TOOLBAR = false;
  TSETTINGS copy;
  // Both arrays must list the records in the same order, as they are paired by index. The legend
  // is not among them and keeps its default on both sides, so the full comparison still holds.
  TSETTINGSRECORD* from[] = {&s.RANGES, &s.OPTIONS, &s.COLORS, &s.TERMS, &s.WINDOWS};
  TSETTINGSRECORD* to[] = {&copy.RANGES, &copy.OPTIONS, &copy.COLORS, &copy.TERMS, &copy.WINDOWS};
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(to[i]->FROMBYTES(from[i]->TOBYTES())) << from[i]->KEY();
  EXPECT_EQ(copy, s);
}

class RecordLoading : public ::testing::Test {
 protected:
  // Each test gets a new folder and so starts with a profile that holds no records. If the open
  // fails here, the test body does not run.
  void SetUp() override {
    profile_ = platform::Profile::Open(folder_.File("Vantrel.INI"));
    ASSERT_TRUE(profile_);
  }
  // Writes bytes directly under a key, bypassing SAVE, so that tests can store shortened, extended
  // or altered records. A failed assertion leaves only this method; the calling test goes on,
  // marked as failed.
  void Store(const char* key, const Bytes& b) {
    ASSERT_TRUE(profile_->WriteData(kSettingsApplication, key, b.data(), b.size()));
  }
  // Members are destroyed in reverse order, so the folder must stay declared before the profile
  // for the profile to go first.
  testing::TempFolder folder_;
  std::unique_ptr<platform::Profile> profile_;
};

TEST_F(RecordLoading, ShortRangesReplacesOnlyTheLeadingBytes) {
  TRANGES stored;
  stored.XY = {-1.0, -2.0, 3.0, 4.0};
  stored.FAMILY = {-5.0, 5.0, 1.0};
  Bytes b = stored.TOBYTES();
  // 36 is the type word plus four doubles. The family range set above is cut off, and the defaults
  // expected for it below come from the record being loaded.
  b.resize(36);  // type word and the x/y range
  Store("Ranges", b);

  TRANGES r;
  EXPECT_TRUE(r.LOAD(*profile_));
  EXPECT_EQ(r.XY, (VIEWRANGE{-1.0, -2.0, 3.0, 4.0}));
  EXPECT_EQ(r.FAMILY, TFAMILYRANGE{});
  EXPECT_EQ(r.PARAM, TPARAMRANGE{});
  EXPECT_EQ(r.POLAR, TPOLARRANGE{});
}

// A key file of the time before the print colours byte: its 49-byte
// "Options" still loads every field it has and the records behind it, and
// the new field keeps its default; saved again, it has the new size.
TEST_F(RecordLoading, OptionsOfTheOlderSizeLoadWithEverythingBehindThem) {
  TSETTINGS stored;
  stored.OPTIONS.VALUES = 777;
  stored.OPTIONS.GRID = {true, kLineDot};
  stored.OPTIONS.PRINTSCREENCOLORS = true;
  stored.COLORS.BACKGROUND = kColorWhite;
  stored.TERMS.ADDTERM(TERMLIST::FUNCTION, "cos(x)");
  stored.WINDOWS.TOOLBAR = false;
  Bytes old = stored.OPTIONS.TOBYTES();
  // The print colours flag is byte 49, the last one, so 49 bytes end just before it. It was set to
  // true above, so reading false later proves that the default was kept.
  old.resize(49);
  Store("Ranges", stored.RANGES.TOBYTES());
  Store("Options", old);
  Store("Colors", stored.COLORS.TOBYTES());
  Store("Terms", stored.TERMS.TOBYTES());
  Store("Windows", stored.WINDOWS.TOBYTES());

  TSETTINGS s;
  ASSERT_TRUE(s.LOAD(*profile_));
  EXPECT_EQ(s.OPTIONS.VALUES, 777u);
  EXPECT_EQ(s.OPTIONS.GRID, stored.OPTIONS.GRID);
  EXPECT_FALSE(s.OPTIONS.PRINTSCREENCOLORS);
  EXPECT_EQ(s.COLORS, stored.COLORS);
  EXPECT_EQ(s.TERMS, stored.TERMS);
  EXPECT_EQ(s.WINDOWS, stored.WINDOWS);

  ASSERT_TRUE(s.SAVE(*profile_));
  std::size_t length = 0;
  // Larger than the 50 bytes expected, because QueryData fails when the value does not fit.
  Bytes buffer(64);
  ASSERT_TRUE(profile_->QueryData(kSettingsApplication, "Options", buffer.data(), buffer.size(), &length));
  EXPECT_EQ(length, TOPTIONS::kStoredSize);
}

TEST_F(RecordLoading, LongerValueFailsAndKeepsTheRecord) {
  TRANGES stored;
  stored.XY = {-1.0, -2.0, 3.0, 4.0};
  Bytes b = stored.TOBYTES();
  // The value is now 93 bytes while its type word is unchanged, so it does not count as a record
  // grown by a later program and none of it is used.
  b.push_back(0);
  Store("Ranges", b);
  TRANGES r;
  EXPECT_FALSE(r.LOAD(*profile_));
  EXPECT_EQ(r, TRANGES{});
}

// The term record as a later program might grow it for a new curve kind:
// one more list of ten slots behind the five, saved like every record with
// its stored size in the type word.
class GrownTerms : public TSETTINGSRECORD {
 public:
  // 12804 + 10 * 256 = 15364 bytes.
  static constexpr std::size_t kStoredSize = TTERMS::kStoredSize + TTERMS::kEntries * TTERMS::kSlotSize;
  TTERMS known;
  TTERMS::LIST added{"spiral(t)"};

  // The same key as TTERMS, so both read and write the same stored value.
  const char* KEY() const override { return "Terms"; }
  std::size_t STOREDSIZE() const override { return kStoredSize; }
  Bytes TOBYTES() const override {
    // The known part comes out at its own size with its own type word, so the buffer is extended
    // and the word rewritten before the new slots go in behind it.
    Bytes b = known.TOBYTES();
    b.resize(kStoredSize);
    bytes::PutU32(b, 0, kStoredSize);
    for (std::size_t e = 0; e < TTERMS::kEntries; ++e)
      bytes::PutSlot(b, TTERMS::kStoredSize + e * TTERMS::kSlotSize, added[e]);
    return b;
  }
  bool FROMBYTES(const Bytes& b) override {
    // Only the full size is accepted, and testing it first keeps the iterator range within the
    // bytes. A 12804-byte value can load only because LOAD fills it up to the record's size before
    // calling this.
    if (b.size() != kStoredSize || !known.FROMBYTES(Bytes(b.begin(), b.begin() + TTERMS::kStoredSize))) return false;
    for (std::size_t e = 0; e < TTERMS::kEntries; ++e)
      added[e] = bytes::GetSlot(b, TTERMS::kStoredSize + e * TTERMS::kSlotSize);
    return true;
  }
};

// Settings away from their defaults in every record.
TSETTINGS Changed() {
  // Every record gets a change, the legend included, so a record that a load skips shows up in the
  // comparison.
  TSETTINGS s;
  s.RANGES.XY = {-1.0, -2.0, 3.0, 4.0};
  s.RANGES.POLAR = {0.5, 1.5};
  s.OPTIONS.VALUES = 777;
  s.COLORS.BACKGROUND = kColorWhite;
  // Each term ends in the number of its list, which exposes terms that land in the wrong one.
  for (TERMLIST list : {TERMLIST::FUNCTION, TERMLIST::FAMILY, TERMLIST::PARAMX, TERMLIST::PARAMY, TERMLIST::POLAR})
    s.TERMS.ADDTERM(list, "x+" + std::to_string(static_cast<int>(list)));
  s.WINDOWS.MENUBAR = false;
  s.LEGEND.SHOWN = false;
  return s;
}

// A key file of today is read by a program whose term record grew: every
// old value is there, the new list keeps its default.
TEST_F(RecordLoading, TodaysFileLoadsWholeIntoAGrownRecord) {
  const TSETTINGS stored = Changed();
  ASSERT_TRUE(stored.SAVE(*profile_));
  TSETTINGS s;
  ASSERT_TRUE(s.LOAD(*profile_));
  EXPECT_EQ(s, stored);
  GrownTerms grown;
  // Differs from the initial "spiral(t)", so the check below shows that LOAD keeps what the record
  // held at that moment.
  grown.added[0] = "default";
  ASSERT_TRUE(grown.LOAD(*profile_));
  EXPECT_EQ(grown.known, stored.TERMS);
  EXPECT_EQ(grown.added[0], "default");
}

// A file of the later program in this one: a value longer than the record
// whose type word holds its length loads its leading fields, and every
// record behind it loads too. Longer without that tag, it is damage: the
// record fails, keeps what it had, and the load stops as for any failure.
TEST_F(RecordLoading, ALongerTermRecordLoadsOnlyWhenItsTypeWordHoldsItsLength) {
  const TSETTINGS stored = Changed();
  GrownTerms grown;
  grown.known = stored.TERMS;
  // The grown value has 15364 bytes and the same number in its type word. The other cases break
  // that match: an old tag of 12804, a tag of 15365, and a 15365-byte value still tagged 15364.
  struct Case {
    const char* what;
    std::function<void(Bytes&)> spoil;
    bool loads;
  } cases[] = {
      {"grown by a later program", [](Bytes&) {}, true},
      {"type word of the old size", [](Bytes& b) { bytes::PutU32(b, 0, TTERMS::kStoredSize); }, false},
      {"type word one more than the length", [](Bytes& b) { bytes::PutU32(b, 0, b.size() + 1); }, false},
      {"a byte more behind a tagged value", [](Bytes& b) { b.push_back(0); }, false},
  };
  for (const Case& c : cases) {
    // Saving first restores all records in each round. Storing the terms afterwards replaces just
    // that one, so the order matters.
    ASSERT_TRUE(stored.SAVE(*profile_));
    Bytes b = grown.TOBYTES();
    c.spoil(b);
    Store("Terms", b);
    TSETTINGS s;
    EXPECT_EQ(s.LOAD(*profile_), c.loads) << c.what;
    // Ranges and colours are loaded before the terms, so they arrive whether or not the terms do.
    EXPECT_EQ(s.RANGES, stored.RANGES) << c.what;
    EXPECT_EQ(s.COLORS, stored.COLORS) << c.what;
    if (c.loads) {
      EXPECT_EQ(s, stored) << c.what;
    } else {
      EXPECT_EQ(s.TERMS, TTERMS{}) << c.what;
      // The window flags come after the terms and are not reached once the terms fail.
      EXPECT_EQ(s.WINDOWS, TWINDOWFLAGS{}) << c.what;
    }
  }
}

TEST_F(RecordLoading, FailureInTheMiddleStopsTheLoad) {
  TSETTINGS stored;
  stored.RANGES.XY = {-1.0, -2.0, 3.0, 4.0};
  stored.OPTIONS.VALUES = 777;
  stored.TERMS.ADDTERM(TERMLIST::FUNCTION, "cos(x)");
  stored.WINDOWS.STATUSBAR = false;
  Store("Ranges", stored.RANGES.TOBYTES());
  Store("Options", stored.OPTIONS.TOBYTES());
  // no "Colors"
  Store("Terms", stored.TERMS.TOBYTES());
  Store("Windows", stored.WINDOWS.TOBYTES());

  TSETTINGS s;
  // The missing colours end the load. What was read before them stays in place with no rollback,
  // and the terms and windows keep their defaults although the file holds valid ones.
  EXPECT_FALSE(s.LOAD(*profile_));
  EXPECT_EQ(s.RANGES, stored.RANGES);
  EXPECT_EQ(s.OPTIONS, stored.OPTIONS);
  EXPECT_EQ(s.COLORS, TCOLORS{});
  EXPECT_EQ(s.TERMS, TTERMS{});
  EXPECT_EQ(s.WINDOWS, TWINDOWFLAGS{});
}

TEST_F(RecordLoading, SaveWritesEveryRecordAtItsSizeAndLoadReadsItBack) {
  TSETTINGS s;
  s.RANGES.POLAR = {1.0, 2.0};
  s.OPTIONS.GRID = {true, kLineDot};
  s.COLORS.BACKGROUND = kColorWhite;
  s.TERMS.ADDTERM(TERMLIST::PARAMY, "sin(2*t)");
  s.WINDOWS.TITLEBAR = false;
  s.LEGEND.SHOWN = false;
  ASSERT_TRUE(s.SAVE(*profile_));
  // The legend's 5 bytes are the type word and one flag.
  const std::pair<const char*, std::size_t> sizes[] = {{"Ranges", 92},   {"Options", 50}, {"Colors", 60},
                                                       {"Terms", 12804}, {"Windows", 8},  {"Legend", 5}};
  for (const auto& [key, size] : sizes) {
    const auto value = profile_->QueryData(kSettingsApplication, key);
    ASSERT_TRUE(value) << key;
    EXPECT_EQ(value->size(), size) << key;
  }
  // A second Profile on the same file makes the load come from disk rather than from the memory of
  // the one that saved.
  auto reopened = platform::Profile::Open(folder_.File("Vantrel.INI"));
  ASSERT_TRUE(reopened);
  TSETTINGS loaded;
  EXPECT_TRUE(loaded.LOAD(*reopened));
  EXPECT_EQ(loaded, s);
}

// The legend switch came after the five records: a key file written before
// it loads whole and shows the legend; a stored switch is read; a damaged one
// fails the load like any other record.
TEST_F(RecordLoading, LegendSwitchIsOptionalButNotDamaged) {
  TSETTINGS stored;
  stored.OPTIONS.VALUES = 555;
  stored.LEGEND.SHOWN = false;
  // The records are stored one by one because SAVE would write the legend too. The list type is
  // spelled out since pointers to different record classes give the compiler no common type to
  // deduce.
  for (TSETTINGSRECORD* r : std::initializer_list<TSETTINGSRECORD*>{&stored.RANGES, &stored.OPTIONS, &stored.COLORS,
                                                                    &stored.TERMS, &stored.WINDOWS})
    Store(r->KEY(), r->TOBYTES());
  {
    TSETTINGS s;
    s.LEGEND.SHOWN = true;
    // Only a missing legend record is accepted like this; missing colours fail the load in
    // FailureInTheMiddleStopsTheLoad.
    EXPECT_TRUE(s.LOAD(*profile_)) << "a key file without the legend record";
    EXPECT_EQ(s.OPTIONS.VALUES, 555u);
    EXPECT_TRUE(s.LEGEND.SHOWN);
  }
  Store("Legend", stored.LEGEND.TOBYTES());
  {
    TSETTINGS s;
    EXPECT_TRUE(s.LOAD(*profile_));
    EXPECT_EQ(s, stored);
  }
  // Six bytes under a type word for five: too long without a matching tag, as with the other
  // records.
  Bytes tooLong = stored.LEGEND.TOBYTES();
  tooLong.push_back(1);
  Store("Legend", tooLong);
  {
    TSETTINGS s;
    EXPECT_FALSE(s.LOAD(*profile_));
    // The stored flag was false, so a shown legend means that nothing of the bad value was taken
    // over.
    EXPECT_TRUE(s.LEGEND.SHOWN) << "keeps what it had";
  }
}

// Values the program could not work with fail the record, which keeps what
// it had; the load stops there.
TEST_F(RecordLoading, UnusableValuesFailTheRecord) {
  struct Case {
    const char* what;
    std::function<void(TSETTINGS&)> spoil;
  } cases[] = {
      {"x min not below x max", [](TSETTINGS& s) { s.RANGES.XY.XMin = s.RANGES.XY.XMax; }},
      {"y range NaN", [](TSETTINGS& s) { s.RANGES.XY.YMax = std::nan(""); }},
      {"infinite phi", [](TSETTINGS& s) { s.RANGES.POLAR.PHIMAX = INFINITY; }},
      {"x width not finite",
       [](TSETTINGS& s) {
         // Both ends are finite, but their distance of 2e308 exceeds the largest double, about
         // 1.8e308, and becomes infinite.
         s.RANGES.XY = {-1e308, -1.0, 1e308, 1.0};
       }},
      {"parameter t width not finite",
       [](TSETTINGS& s) {
         s.RANGES.PARAM = {-1e308, 1e308};
       }},
      {"family t width not finite",
       [](TSETTINGS& s) {
         // A reversed family range is allowed in itself; here it is again the width that
         // overflows.
         s.RANGES.FAMILY = {1e308, -1e308, 1.0};
       }},
      {"family step 0", [](TSETTINGS& s) { s.RANGES.FAMILY.TSTEP = 0.0; }},
      {"0 values", [](TSETTINGS& s) { s.OPTIONS.VALUES = 0; }},
      {"1000001 values", [](TSETTINGS& s) { s.OPTIONS.VALUES = 1000001; }},
      {"step width NaN", [](TSETTINGS& s) { s.OPTIONS.SCALE.STEPX = std::nan(""); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TSETTINGS stored;
    c.spoil(stored);
    ASSERT_TRUE(stored.SAVE(*profile_));
    TSETTINGS s;
    // The file holds the default terms, so "kept" survives only if the load stops before it
    // reaches them.
    s.TERMS.ADDTERM(TERMLIST::FUNCTION, "kept");
    const TSETTINGS before = s;
    EXPECT_FALSE(s.LOAD(*profile_));
    EXPECT_EQ(s, before);  // the failing record is the first that differs from the defaults
  }
}

// Values that have a meaning, or that drawing and sampling handle,
// load as they are.
TEST_F(RecordLoading, ValuesWithAMeaningAreKept) {
  struct Case {
    const char* what;
    std::function<void(TSETTINGS&)> change;
  } cases[] = {
      {"grid line type 0, the default", [](TSETTINGS& s) { s.OPTIONS.GRID.LINETYPE = 0; }},
      {"line type without a table entry", [](TSETTINGS& s) { s.OPTIONS.GRID.LINETYPE = 99; }},
      {"colour 7", [](TSETTINGS& s) { s.COLORS.AXIS = 7; }},
      {"curve colour 16", [](TSETTINGS& s) { s.COLORS.CURVES[4] = 16; }},
      {"family t minimum above its maximum",
       [](TSETTINGS& s) {
         // Order does not matter for the family and parameter ranges, unlike the x range, where
         // the minimum must lie below the maximum.
         s.RANGES.FAMILY = {1.0, -1.0, 0.5};
       }},
      {"reversed parameter range",
       [](TSETTINGS& s) {
         s.RANGES.PARAM = {1.0, 0.0};
       }},
      {"1 value", [](TSETTINGS& s) { s.OPTIONS.VALUES = 1; }},
      {"9 values", [](TSETTINGS& s) { s.OPTIONS.VALUES = 9; }},
      {"1000000 values", [](TSETTINGS& s) { s.OPTIONS.VALUES = 1000000; }},
      {"quantity 2", [](TSETTINGS& s) { s.OPTIONS.SCALE.QUANTITYY = 2.0; }},
      {"negative step width", [](TSETTINGS& s) { s.OPTIONS.SCALE.STEPX = -1.0; }},
      {"widest finite x range",
       [](TSETTINGS& s) {
         // The width is 1.6e308, still below the largest double.
         s.RANGES.XY = {-8e307, -1.0, 8e307, 1.0};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TSETTINGS stored;
    c.change(stored);
    ASSERT_TRUE(stored.SAVE(*profile_));
    TSETTINGS s;
    EXPECT_TRUE(s.LOAD(*profile_));
    // Comparing everything shows that the values come back exactly as stored and are not clamped
    // or replaced by defaults.
    EXPECT_EQ(s, stored);
  }
}

TEST(TermHistory, AddTerm) {
  // Fills a list from the front; entries beyond those given stay as a new list has them.
  auto list = [](std::initializer_list<const char*> entries) {
    TTERMS::LIST l;
    std::size_t i = 0;
    for (const char* e : entries) l[i++] = e;
    return l;
  };
  // Only the front entry is compared with the new term, and by exact bytes. That is why "c" in
  // third place is entered again, while "a" in front changes nothing.
  struct Case {
    const char* what;
    TTERMS::LIST before;
    std::string term;
    TTERMS::LIST after;
  } cases[] = {
      {"new term goes in front", list({"a", "b"}), "c", list({"c", "a", "b"})},
      {"equal to entry 1: nothing moves", list({"a", "b"}), "a", list({"a", "b"})},
      {"empty term: nothing moves", list({"a", "b"}), "", list({"a", "b"})},
      {"case matters", list({"a"}), "A", list({"A", "a"})},
      {"already in entry 3: a second copy", list({"a", "b", "c"}), "c", list({"c", "a", "b", "c"})},
      {"eleventh term drops the oldest", list({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}), "new",
       list({"new", "1", "2", "3", "4", "5", "6", "7", "8", "9"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TTERMS t;
    t[TERMLIST::FAMILY] = c.before;
    t.ADDTERM(TERMLIST::FAMILY, c.term);
    EXPECT_EQ(t[TERMLIST::FAMILY], c.after);
    EXPECT_EQ(t[TERMLIST::FUNCTION], TTERMS{}[TERMLIST::FUNCTION]);  // other lists untouched
  }
}

TEST(TermHistory, LongTermIsCutAtACharacterBoundary) {
  TTERMS t;
  // The term has 260 bytes, and byte 255 is the first half of the two-byte character, so the cut
  // moves back to 254.
  const std::string term = std::string(254, 'x') + "\xC3\xB6" + "tail";
  t.ADDTERM(TERMLIST::POLAR, term);
  // The cut is made when the term is added, so the list in memory already matches what a slot can
  // store.
  EXPECT_EQ(t[TERMLIST::POLAR][0], std::string(254, 'x'));
  // The former front entry, the default "phi", has moved down by one.
  EXPECT_EQ(t[TERMLIST::POLAR][1], "phi");
}

TEST(StyleTable, CodesAndNames) {
  // Entries 0 to 7 are line types and 8 to 23 are colours. Codes such as 1 and 8 occur in both
  // parts, so a code alone does not identify an entry.
  const std::int32_t codes[24] = {8, 7, 1, 2, 3, 4, 5, 6, -2, -1, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(STYLETABLE[i].VALUE, codes[i]) << i;
  EXPECT_EQ(LineTypeIndex(kLineSolid), 1u);
  EXPECT_EQ(ColorIndex(kColorDarkBrown), 22u);
  // 7 is a line type but no colour, and -1 is a colour but no line type, so each lookup must
  // search its own part of the table.
  EXPECT_FALSE(ColorIndex(7));
  EXPECT_FALSE(LineTypeIndex(-1));

  // The table is shared by the whole program, so it is copied before the names change and put back
  // at the end. The checks between are EXPECT, since a failing ASSERT would leave before the
  // restore.
  const TSTYLETABLE saved = STYLETABLE;
  // Entry i asks for the string with id 63 + i, so the last one, 23, gets "s86". The 300-byte
  // answer for the first entry tests the cut to 255.
  FillStyleNames([](std::uint16_t id) { return id == 63 ? std::string(300, 'n') : "s" + std::to_string(id); });
  EXPECT_EQ(STYLETABLE[0].NAME, std::string(255, 'n'));
  EXPECT_EQ(STYLETABLE[23].NAME, "s86");
  STYLETABLE = saved;
}

}  // namespace
}  // namespace vantrel::settings
