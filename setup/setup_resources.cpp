/*
 * Joins the strings, dialogs and pictures compiled into setup into one resource table and
 * registers it with the platform layer. SetupModule does this on its first call and hands out the
 * same handle from then on. The table holds only pointers and counts, so what it points to has to
 * stay in place after registration.
 */
#include "setup/setup_resources.h"

#include "ids/setup.h"
#include "setup/setup_tables.h"

// The pictures, generated from the PNG files in artwork/.
#define SETUP_PICTURE(NAME)          \
  extern const unsigned char NAME[]; \
  extern const unsigned long NAME##_size;
// Each use declares a byte array and its size, both defined in generated sources.
SETUP_PICTURE(vantrel_setup_bitmap_701)
SETUP_PICTURE(vantrel_setup_bitmap_702)
SETUP_PICTURE(vantrel_setup_bitmap_703)
SETUP_PICTURE(vantrel_setup_pointer_801)
SETUP_PICTURE(vantrel_setup_pointer_802)
SETUP_PICTURE(vantrel_setup_pointer_803)
SETUP_PICTURE(vantrel_setup_pointer_804)
#undef SETUP_PICTURE

namespace vantrel::setup {

namespace {

VantrelBinaryResource Picture(std::uint32_t id, const unsigned char* data, unsigned long size) {
  // The casts are needed because braces refuse an implicit narrowing; the picture bytes are
  // pointed to, not copied.
  return {static_cast<std::uint16_t>(id), data, static_cast<std::uint32_t>(size)};
}

const VantrelResourceTable* SetupTable() {
  // Static, as the table keeps the address of this array after the function returns.
  static const VantrelBinaryResource bitmaps[] = {
      Picture(ids::setup::kBmpEnglish, vantrel_setup_bitmap_701, vantrel_setup_bitmap_701_size),
      Picture(ids::setup::kBmpGerman, vantrel_setup_bitmap_702, vantrel_setup_bitmap_702_size),
      Picture(ids::setup::kBmpLogo, vantrel_setup_bitmap_703, vantrel_setup_bitmap_703_size),
  };
  static const VantrelBinaryResource pointers[] = {
      Picture(ids::setup::kPtrSetup, vantrel_setup_pointer_801, vantrel_setup_pointer_801_size),
      Picture(ids::setup::kPtrInstall, vantrel_setup_pointer_802, vantrel_setup_pointer_802_size),
      Picture(ids::setup::kPtrDeinstall, vantrel_setup_pointer_803, vantrel_setup_pointer_803_size),
      Picture(ids::setup::kPtrLeave, vantrel_setup_pointer_804, vantrel_setup_pointer_804_size),
  };
  static const VantrelResourceTable table = [] {
    // The braces zero the table first, so a field not set below is null or 0.
    VantrelResourceTable t{};
    t.abiVersion = kVantrelResourceAbi;
    t.strings = SetupStrings().data();
    t.stringCount = static_cast<std::uint32_t>(SetupStrings().size());
    t.dialogs = SetupDialogs().data();
    t.dialogCount = static_cast<std::uint32_t>(SetupDialogs().size());
    t.bitmaps = bitmaps;
    t.bitmapCount = static_cast<std::uint32_t>(std::size(bitmaps));
    t.pointers = pointers;
    t.pointerCount = static_cast<std::uint32_t>(std::size(pointers));
    return t;
  }();
  return &table;
}

}  // namespace

platform::HMODULE SetupModule() {
  // A local static registers the table once, even if two threads make the first call together.
  static const platform::HMODULE module = platform::RegisterResourceTable(SetupTable());
  return module;
}

}  // namespace vantrel::setup
