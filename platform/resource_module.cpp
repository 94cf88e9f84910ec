/*
 * Gives resource tables a handle and finds their entries by numeric id. A table comes either from
 * a shared library, whose exported function returns it and whose layout version is checked first,
 * or from a caller that already holds it in memory; both kinds share one registry behind a mutex.
 * Lookups go from handle to table and then search one of its arrays. Strings and dialog templates
 * are returned as copies, while the other kinds are pointers into the table itself. Those pointers
 * survive the freeing of a handle, as libraries stay mapped and registered tables belong to their
 * caller.
 */
#include "platform/resource_module.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "common/bounded_text.h"
#include "platform/own_strings.h"

namespace vantrel::platform {

namespace {

// A null library marks a table added by RegisterResourceTable, which has nothing to close.
struct LoadedModule {
  void* library = nullptr;
  const VantrelResourceTable* table = nullptr;
};

// Handles start at 1 because 0 means the program's own resources. They count upwards, so a freed
// handle is not given out again at the next load.
struct Registry {
  std::mutex mutex;
  std::map<HMODULE, LoadedModule> modules;
  HMODULE next = 1;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// "DLLVntlE" becomes "DLLVntlE.so", while "DLLVntlE.so" and "./DLLVntlE" stay as they are. The
// size test keeps the subtraction from wrapping on names shorter than the suffix.
std::string FileNameFor(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return name;
  const std::string suffix = ".so";
  if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    return name;
  return name + suffix;
}

// Searches from the front, so the first of two entries with the same id wins and the array needs
// no order. A null array counts as empty whatever its count.
template <typename Entry>
const Entry* FindById(const Entry* entries, std::uint32_t count, std::uint32_t id) {
  if (entries == nullptr) return nullptr;
  for (std::uint32_t i = 0; i < count; ++i)
    if (entries[i].id == id) return &entries[i];
  return nullptr;
}

}  // namespace

std::uint32_t LoadResourceModule(const std::string& name, HMODULE& handle, std::string* failedName) {
  const std::string file = FileNameFor(name);
  auto fail = [&](std::uint32_t rc) {
    if (failedName != nullptr) *failedName = CutText(file);
    return rc;
  };
  if (name.empty()) return fail(kErrorFileNotFound);
  if (file.find('/') != std::string::npos) {
    // A path is checked before dlopen so that a missing file is told apart without reading the
    // error text. The error_code form reports trouble as false and does not throw.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return fail(kErrorFileNotFound);
  }

  // Clears any older error, so that the text read after a failure belongs to this dlopen.
  dlerror();
  // Never unmapped: texts and pictures handed out may outlive their handle.
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (library == nullptr) {
    const char* why = dlerror();
    // dlopen has no error codes; a search that found no file says so.
    const bool notFound = why != nullptr && std::string_view(why).find("No such file") != std::string_view::npos;
    return fail(notFound ? kErrorFileNotFound : kErrorBadFormat);
  }
  auto entry = reinterpret_cast<VantrelResourcesFunction>(dlsym(library, VANTREL_RESOURCES_SYMBOL));
  if (entry == nullptr) {
    dlclose(library);
    return fail(kErrorProcNotFound);
  }
  const VantrelResourceTable* table = entry();
  // The version is read before any other field, since a table of another version may be laid out
  // differently from there on.
  if (table == nullptr || table->abiVersion != kVantrelResourceAbi) {
    dlclose(library);
    return fail(kErrorInvalidData);
  }

  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  // The caller's handle is written only here, after every check has passed. Loading the same
  // module twice gives two handles, each with its own dlopen reference to give back.
  handle = registry.next++;
  registry.modules[handle] = LoadedModule{library, table};
  return kNoError;
}

// Stores the pointer without copying the table or checking its version.
HMODULE RegisterResourceTable(const VantrelResourceTable* table) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  const HMODULE handle = registry.next++;
  registry.modules[handle] = LoadedModule{nullptr, table};
  return handle;
}

std::uint32_t FreeResourceModule(HMODULE handle) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto it = registry.modules.find(handle);
  // kOwnResources ends here too, as handle 0 is not in the map.
  if (it == registry.modules.end()) return kErrorInvalidHandle;
  void* library = it->second.library;
  registry.modules.erase(it);
  if (library == nullptr) return kNoError;  // a registered table
  return dlclose(library) == 0 ? kNoError : kErrorInvalidHandle;
}

const VantrelResourceTable* ResourceTableOf(HMODULE handle) {
  // The program's own table is not in the registry and needs no lock. For other handles the lock
  // covers only the lookup, not the later use of the table.
  if (handle == kOwnResources) return OwnResourceTable();
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto it = registry.modules.find(handle);
  return it == registry.modules.end() ? nullptr : it->second.table;
}

namespace {
// An entry with null text counts as missing, one with empty text as found. LoadResourceString
// returns an empty string for both, so only HasResourceString tells them apart.
const VantrelStringEntry* FindString(HMODULE module, std::uint32_t id) {
  const VantrelResourceTable* table = ResourceTableOf(module);
  if (table == nullptr) return nullptr;
  const VantrelStringEntry* entry = FindById(table->strings, table->stringCount, id);
  return entry != nullptr && entry->text != nullptr ? entry : nullptr;
}
}  // namespace

std::string LoadResourceString(HMODULE module, std::uint32_t id) {
  const VantrelStringEntry* entry = FindString(module, id);
  return entry == nullptr ? std::string() : CutText(entry->text);
}

bool HasResourceString(HMODULE module, std::uint32_t id) { return FindString(module, id) != nullptr; }

const ControlTemplate* DialogTemplate::Control(std::uint16_t controlId) const {
  auto it = std::find_if(controls.begin(), controls.end(),
                         [controlId](const ControlTemplate& c) { return c.id == controlId; });
  return it == controls.end() ? nullptr : &*it;
}

// Builds a copy that no longer depends on the module. Null texts become empty strings, and a null
// control array gives a dialog without controls whatever its count says.
std::optional<DialogTemplate> LoadDialogTemplate(HMODULE module, std::uint32_t id) {
  const VantrelResourceTable* table = ResourceTableOf(module);
  if (table == nullptr) return std::nullopt;
  const VantrelDialogTemplate* raw = FindById(table->dialogs, table->dialogCount, id);
  if (raw == nullptr) return std::nullopt;
  DialogTemplate result;
  result.id = raw->id;
  result.title = CutText(raw->title != nullptr ? raw->title : "");
  result.cx = raw->cx;
  result.cy = raw->cy;
  result.style = raw->style;
  for (std::uint32_t i = 0; raw->controls != nullptr && i < raw->controlCount; ++i) {
    const VantrelControlTemplate& c = raw->controls[i];
    ControlTemplate control;
    control.kind = static_cast<VantrelControlKind>(c.kind);
    control.id = c.id;
    control.text = CutText(c.text != nullptr ? c.text : "");
    control.x = c.x;
    control.y = c.y;
    control.cx = c.cx;
    control.cy = c.cy;
    control.style = c.style;
    result.controls.push_back(std::move(control));
  }
  return result;
}

namespace {
// The two member pointers choose an array and its length, so they must name the same kind of
// entry; otherwise the search could run past the array.
template <typename Entry>
const Entry* FindIn(HMODULE module, const Entry* VantrelResourceTable::*entries,
                    std::uint32_t VantrelResourceTable::*count, std::uint32_t id) {
  const VantrelResourceTable* table = ResourceTableOf(module);
  return table == nullptr ? nullptr : FindById(table->*entries, table->*count, id);
}
}  // namespace

const VantrelMenu* FindMenu(HMODULE module, std::uint32_t id) {
  return FindIn(module, &VantrelResourceTable::menus, &VantrelResourceTable::menuCount, id);
}
const VantrelAccelTable* FindAccelTable(HMODULE module, std::uint32_t id) {
  return FindIn(module, &VantrelResourceTable::accelTables, &VantrelResourceTable::accelTableCount, id);
}
const VantrelHelpTable* FindHelpTable(HMODULE module, std::uint32_t id) {
  return FindIn(module, &VantrelResourceTable::helpTables, &VantrelResourceTable::helpTableCount, id);
}
const VantrelHelpSubtable* FindHelpSubtable(HMODULE module, std::uint32_t id) {
  return FindIn(module, &VantrelResourceTable::helpSubtables, &VantrelResourceTable::helpSubtableCount, id);
}
const VantrelBinaryResource* FindBitmap(HMODULE module, std::uint32_t id) {
  return FindIn(module, &VantrelResourceTable::bitmaps, &VantrelResourceTable::bitmapCount, id);
}
const VantrelBinaryResource* FindIcon(HMODULE module, std::uint32_t id) {
  return FindIn(module, &VantrelResourceTable::icons, &VantrelResourceTable::iconCount, id);
}
const VantrelBinaryResource* FindPointer(HMODULE module, std::uint32_t id) {
  return FindIn(module, &VantrelResourceTable::pointers, &VantrelResourceTable::pointerCount, id);
}

// "#120\tOpen" gives image 120 and label "Open". Without the leading "#" or a tab, or with
// anything but digits between them, the whole text is the label and the id is 0.
ImageButtonText SplitImageButtonText(const std::string& text) {
  ImageButtonText parts;
  const auto tab = text.find('\t');
  if (text.size() < 2 || text[0] != '#' || tab == std::string::npos) {
    parts.label = text;
    return parts;
  }
  std::uint32_t id = 0;
  for (std::size_t i = 1; i < tab; ++i) {
    // Testing the id before the next digit keeps the sum from overflowing: it can reach at most
    // 65535 * 10 + 9 = 655359.
    if (text[i] < '0' || text[i] > '9' || id > 0xFFFF) return {0, text};
    id = id * 10 + static_cast<std::uint32_t>(text[i] - '0');
  }
  parts.imageId = id;
  parts.label = text.substr(tab + 1);
  return parts;
}

// A bitmap hides a pointer with the same id.
const VantrelBinaryResource* FindImage(HMODULE module, std::uint32_t id) {
  const VantrelBinaryResource* bitmap = FindBitmap(module, id);
  return bitmap != nullptr ? bitmap : FindPointer(module, id);
}

}  // namespace vantrel::platform
