// The data layout a resource module hands to the program. A module is a shared
// library that holds nothing but constant tables; it exports one C function,
// VantrelResources, returning a pointer to its VantrelResourceTable. Plain
// structs only, so that the layout is the same on both sides of dlopen.
#pragma once
#include <cstdint>

extern "C" {

// Raised whenever the layout below changes; the loader refuses other versions.
inline constexpr std::uint32_t kVantrelResourceAbi = 1;

// The name of the exported function.
#define VANTREL_RESOURCES_SYMBOL "VantrelResources"

struct VantrelStringEntry {
  std::uint16_t id;
  const char* text;  // UTF-8, at most 255 bytes
};

// Kinds of dialog controls.
enum VantrelControlKind : std::uint16_t {
  kCtlText = 1,        // fixed label
  kCtlEntryField = 2,  // one-line entry field
  kCtlListBox = 3,
  kCtlComboBox = 4,      // drop-down combination box with an editable field
  kCtlDropDownList = 5,  // drop-down list without an entry field
  kCtlCheckBox = 6,
  kCtlRadioButton = 7,
  kCtlSpinButton = 8,  // numeric spin button
  kCtlPushButton = 9,
  kCtlDefaultPushButton = 10,  // pressed by Enter
  kCtlHelpPushButton = 11,     // asks for help instead of sending a command
  kCtlGroupBox = 12,
  kCtlBitmap = 13,  // text "#<id>" names a bitmap of the same module
  kCtlNotebook = 14,
  kCtlSlider = 15,  // read-only slider; its arm shows a value
};

// Control style bits.
enum VantrelControlStyle : std::uint32_t {
  kCsGroup = 0x0001,     // starts a group: its radio buttons exclude each other
  kCsWordWrap = 0x0002,  // text wraps at the control's width
  kCsCenter = 0x0004,    // text centred
  kCsRight = 0x0008,     // text right-aligned
  kCsHScroll = 0x0010,   // list box scrolls horizontally
  kCsReadOnly = 0x0020,  // entry field cannot be edited
  kCsDisabled = 0x0040,  // starts disabled
  kCsImage = 0x0080,     // push button: text "#<id>\t<label>" shows bitmap or pointer <id>
};

// Dialog style bits.
enum VantrelDialogStyle : std::uint32_t {
  kDsAtPointer = 0x0001,     // centred near the mouse pointer when it opens
  kDsScreenCenter = 0x0002,  // centred on the screen
  kDsPage = 0x0004,          // no frame; fills a notebook page
};

// Geometry in dialog units: x and cx in quarters of the average character
// width, y and cy in eighths of the character height. The origin is the
// top left corner of the dialog's client area, y grows downwards.
struct VantrelControlTemplate {
  std::uint16_t kind;  // VantrelControlKind
  std::uint16_t id;
  const char* text;
  std::int16_t x, y, cx, cy;
  std::uint32_t style;  // VantrelControlStyle bits
};

struct VantrelDialogTemplate {
  std::uint16_t id;
  const char* title;
  std::int16_t cx, cy;
  std::uint32_t style;  // VantrelDialogStyle bits
  const VantrelControlTemplate* controls;
  std::uint32_t controlCount;
};

// Menus: items in order; a submenu's items follow it with depth + 1.
enum VantrelMenuItemStyle : std::uint16_t {
  kMisText = 0x0000,
  kMisSubmenu = 0x0001,
  kMisSeparator = 0x0002,
  kMisStatic = 0x0004,    // a framed label that cannot be chosen
  kMisChecked = 0x0008,   // starts with a check mark
  kMisDisabled = 0x0010,  // starts disabled
};
struct VantrelMenuItem {
  std::uint16_t id;
  const char* text;     // "~" marks the mnemonic; a tab separates the key label
  std::uint16_t style;  // VantrelMenuItemStyle bits
  std::uint16_t depth;
};
struct VantrelMenu {
  std::uint16_t id;
  const VantrelMenuItem* items;
  std::uint32_t itemCount;
};

// Accelerators: a key with modifier bits, giving a command id. A virtual-key
// entry holds a Qt key code without its 0x01000000 bit (Qt::Key_F5 is
// stored as 0x0034; VantrelAccelQtKey puts the bit back). A character entry
// holds the character as typed ('m' for Ctrl+m); it matches the key that
// carries that letter whatever the case, so compare it with Qt's key code of
// the letter (Qt::Key_M == 'M'), which VantrelAccelQtKey gives as well.
enum VantrelAccelFlags : std::uint16_t {
  kAfVirtualKey = 0x0001,
  kAfChar = 0x0002,
  kAfShift = 0x0004,
  kAfCtrl = 0x0008,
  kAfAlt = 0x0010,
};
struct VantrelAccelEntry {
  std::uint16_t flags;  // VantrelAccelFlags bits
  std::uint16_t key;    // Qt key code less 0x01000000 for virtual keys, else the character
  std::uint16_t command;
};
struct VantrelAccelTable {
  std::uint16_t id;
  const VantrelAccelEntry* entries;
  std::uint32_t entryCount;
};

// Help tables: window id -> subtable and extended-help panel; subtables map
// item ids (menu items, controls) to panels.
struct VantrelHelpItem {
  std::uint16_t windowId;
  std::uint16_t subtableId;
  std::uint16_t extendedPanel;
};
struct VantrelHelpTable {
  std::uint16_t id;
  const VantrelHelpItem* items;
  std::uint32_t itemCount;
};
struct VantrelHelpSubitem {
  std::uint16_t itemId;
  std::uint16_t panel;
};
struct VantrelHelpSubtable {
  std::uint16_t id;
  const VantrelHelpSubitem* items;
  std::uint32_t itemCount;
};

// Bitmaps, icons and pointers: the bytes of an image file (PNG or BMP).
struct VantrelBinaryResource {
  std::uint16_t id;
  const unsigned char* data;
  std::uint32_t size;
};

struct VantrelResourceTable {
  std::uint32_t abiVersion;  // kVantrelResourceAbi
  const VantrelStringEntry* strings;
  std::uint32_t stringCount;
  const VantrelDialogTemplate* dialogs;
  std::uint32_t dialogCount;
  const VantrelMenu* menus;
  std::uint32_t menuCount;
  const VantrelAccelTable* accelTables;
  std::uint32_t accelTableCount;
  const VantrelHelpTable* helpTables;
  std::uint32_t helpTableCount;
  const VantrelHelpSubtable* helpSubtables;
  std::uint32_t helpSubtableCount;
  const VantrelBinaryResource* bitmaps;
  std::uint32_t bitmapCount;
  const VantrelBinaryResource* icons;
  std::uint32_t iconCount;
  const VantrelBinaryResource* pointers;
  std::uint32_t pointerCount;
};

using VantrelResourcesFunction = const VantrelResourceTable* (*)();

}  // extern "C"

// The Qt key code an accelerator entry stands for (modifiers not included).
inline constexpr int VantrelAccelQtKey(const VantrelAccelEntry& entry) {
  if ((entry.flags & kAfVirtualKey) != 0) return 0x01000000 | entry.key;
  const int key = entry.key;
  return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}
