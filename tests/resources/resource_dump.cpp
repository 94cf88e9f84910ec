// Prints every entry of a language library's resource table, one line each:
// strings, dialogs with all control fields, menus, accelerators, help tables
// and pictures as size and hash. Two dumps taken before and after a change
// to how the tables are written must be identical.
// Usage: resource_dump LIBRARY.so
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/resource_module_table.h"

namespace {

// Control characters and bytes above 0x7E as \xHH, so that a dump is one
// line per entry and shows every byte.
std::string Quoted(const char* text) {
  if (text == nullptr) return "(null)";
  std::string out = "\"";
  // The bytes are read as unsigned because plain char may be signed: a byte such as 0xC3 would
  // then be negative, pass the test for control characters and be printed by %02X with extra
  // leading F digits. Read this way, "ü" in UTF-8 becomes \xC3\xBC.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    // The backslash and the quote are escaped too. Otherwise a text that holds the four characters
    // \x41 would look like an escaped byte, and a quote inside the text could pass for its end.
    if (*p < 0x20 || *p > 0x7E || *p == '\\' || *p == '"') {
      // An escape takes four characters and the closing zero, so five of the eight bytes are used.
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", *p);
      out += hex;
    } else {
      out += static_cast<char>(*p);
    }
  }
  return out + "\"";
}

// FNV-1a, 64 bits: enough to tell two pictures apart.
std::uint64_t Hash(const unsigned char* data, std::uint32_t size) {
  std::uint64_t hash = 14695981039346656037ull;
  // Each byte is XORed in before the multiplication, which wraps modulo 2^64 as unsigned
  // arithmetic does. With size 0 the data pointer is not read and the start value comes back.
  for (std::uint32_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
  return hash;
}

void DumpPictures(const char* kind, const VantrelBinaryResource* pictures, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) {
    // The cast matches %llx on platforms where std::uint64_t is unsigned long. Zero padding to 16
    // digits keeps the hash column equally wide.
    std::printf("%s %u size=%u hash=%016llx\n", kind, pictures[i].id, pictures[i].size,
                static_cast<unsigned long long>(Hash(pictures[i].data, pictures[i].size)));
  }
}

// Entries are printed in table order and not sorted, so a mere change of order also shows up when
// two dumps are compared. Nested entries are indented by two spaces below the line of their owner,
// which also states how many follow.
void Dump(const VantrelResourceTable& table) {
  std::printf("abi %u\n", table.abiVersion);
  for (std::uint32_t i = 0; i < table.stringCount; ++i)
    std::printf("string %u %s\n", table.strings[i].id, Quoted(table.strings[i].text).c_str());
  for (std::uint32_t i = 0; i < table.dialogCount; ++i) {
    const VantrelDialogTemplate& dialog = table.dialogs[i];
    std::printf("dialog %u %s cx=%d cy=%d style=%u controls=%u\n", dialog.id, Quoted(dialog.title).c_str(), dialog.cx,
                dialog.cy, dialog.style, dialog.controlCount);
    for (std::uint32_t c = 0; c < dialog.controlCount; ++c) {
      const VantrelControlTemplate& control = dialog.controls[c];
      std::printf("  control kind=%u id=%u %s x=%d y=%d cx=%d cy=%d style=%u\n", control.kind, control.id,
                  Quoted(control.text).c_str(), control.x, control.y, control.cx, control.cy, control.style);
    }
  }
  for (std::uint32_t i = 0; i < table.menuCount; ++i) {
    const VantrelMenu& menu = table.menus[i];
    std::printf("menu %u items=%u\n", menu.id, menu.itemCount);
    for (std::uint32_t m = 0; m < menu.itemCount; ++m) {
      const VantrelMenuItem& item = menu.items[m];
      std::printf("  item id=%u %s style=%u depth=%u\n", item.id, Quoted(item.text).c_str(), item.style, item.depth);
    }
  }
  for (std::uint32_t i = 0; i < table.accelTableCount; ++i) {
    const VantrelAccelTable& accels = table.accelTables[i];
    std::printf("accelerators %u entries=%u\n", accels.id, accels.entryCount);
    for (std::uint32_t a = 0; a < accels.entryCount; ++a)
      std::printf("  key flags=%u key=%u command=%u\n", accels.entries[a].flags, accels.entries[a].key,
                  accels.entries[a].command);
  }
  for (std::uint32_t i = 0; i < table.helpTableCount; ++i) {
    const VantrelHelpTable& help = table.helpTables[i];
    std::printf("helptable %u items=%u\n", help.id, help.itemCount);
    for (std::uint32_t h = 0; h < help.itemCount; ++h)
      std::printf("  window=%u subtable=%u panel=%u\n", help.items[h].windowId, help.items[h].subtableId,
                  help.items[h].extendedPanel);
  }
  for (std::uint32_t i = 0; i < table.helpSubtableCount; ++i) {
    const VantrelHelpSubtable& sub = table.helpSubtables[i];
    std::printf("helpsubtable %u items=%u\n", sub.id, sub.itemCount);
    for (std::uint32_t h = 0; h < sub.itemCount; ++h)
      std::printf("  item=%u panel=%u\n", sub.items[h].itemId, sub.items[h].panel);
  }
  DumpPictures("bitmap", table.bitmaps, table.bitmapCount);
  DumpPictures("icon", table.icons, table.iconCount);
  DumpPictures("pointer", table.pointers, table.pointerCount);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: resource_dump LIBRARY.so\n");
    return 2;
  }
  // RTLD_NOW resolves the library's functions at once, so an unresolved one is reported here
  // through dlerror() and not in the middle of a dump. A name without a slash is looked up on the
  // loader's search path, so a library in the current directory needs "./" in front.
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  auto resources = reinterpret_cast<VantrelResourcesFunction>(dlsym(library, VANTREL_RESOURCES_SYMBOL));
  // The order matters: the function pointer is tested before it is called, and the table it
  // returns is tested before Dump dereferences it. Exit code 1 stands for a library that can't be
  // used, 2 for a wrong call.
  if (resources == nullptr || resources() == nullptr) {
    std::fprintf(stderr, "%s: no resource table\n", argv[1]);
    return 1;
  }
  // The library stays loaded until the process ends, since the table and its texts are reached
  // through pointers that it handed out.
  Dump(*resources());
  return 0;
}
