// Resource modules: the language libraries (DLLVntlE.so, DLLVntlD.so) loaded
// by name with dlopen, and the program's own resources under the handle 0.
// Everything is fetched by numeric id.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/resource_module_table.h"

namespace vantrel::platform {

// A loaded module; 0 stands for the program's own resources.
using HMODULE = std::uint32_t;
inline constexpr HMODULE kOwnResources = 0;

// Return codes of LoadResourceModule / FreeResourceModule.
inline constexpr std::uint32_t kNoError = 0;
inline constexpr std::uint32_t kErrorFileNotFound = 2;
inline constexpr std::uint32_t kErrorInvalidHandle = 6;
inline constexpr std::uint32_t kErrorInvalidData = 13;    // wrong table layout version
inline constexpr std::uint32_t kErrorProcNotFound = 127;  // no VantrelResources function
inline constexpr std::uint32_t kErrorBadFormat = 193;     // exists but cannot be loaded

// Loads a module. A name without "/" is a module name: ".so" is appended
// when missing and the library path is searched (the program's RUNPATH
// $ORIGIN finds the modules beside it). A name with "/" is a file path used
// as it stands. On failure `failedName` receives the name that failed and
// `handle` stays untouched; "file not found" is kErrorFileNotFound.
std::uint32_t LoadResourceModule(const std::string& name, HMODULE& handle, std::string* failedName = nullptr);

// Forgets a module loaded by LoadResourceModule: its handle is no longer
// valid, while the library itself stays mapped until the process ends.
// Freeing kOwnResources or an unknown handle gives kErrorInvalidHandle.
std::uint32_t FreeResourceModule(HMODULE handle);

// Makes a table that lives in this process a module (tests build their own
// templates this way, the setup program holds its resources so) and returns its handle; FreeResourceModule forgets it.
// The table must outlive the handle.
HMODULE RegisterResourceTable(const VantrelResourceTable* table);

// The table of a module, or null for an unknown handle.
const VantrelResourceTable* ResourceTableOf(HMODULE handle);

// The string with that id, cut to 255 bytes; empty when the module does not
// hold it (as the program treats a missing string).
std::string LoadResourceString(HMODULE module, std::uint32_t id);

// Whether the module holds a string with that id (an empty string counts).
bool HasResourceString(HMODULE module, std::uint32_t id);

// Dialog templates in C++ form.
struct ControlTemplate {
  VantrelControlKind kind = kCtlText;
  std::uint16_t id = 0;
  std::string text;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units, origin top left
  std::uint32_t style = 0;           // VantrelControlStyle bits
};

struct DialogTemplate {
  std::uint16_t id = 0;
  std::string title;
  int cx = 0, cy = 0;       // dialog units
  std::uint32_t style = 0;  // VantrelDialogStyle bits
  std::vector<ControlTemplate> controls;

  const ControlTemplate* Control(std::uint16_t controlId) const;
};

std::optional<DialogTemplate> LoadDialogTemplate(HMODULE module, std::uint32_t id);

// The parts of a push button text with the kCsImage style: "#<id>\t<label>".
// Without the image part the whole text is the label and the id 0.
struct ImageButtonText {
  std::uint32_t imageId = 0;
  std::string label;
};
ImageButtonText SplitImageButtonText(const std::string& text);
// The picture of an image button: the module's bitmap with that id, else
// its pointer; null when it has neither.
const VantrelBinaryResource* FindImage(HMODULE module, std::uint32_t id);

// The raw entries of the other kinds, or null when the module lacks the id.
const VantrelMenu* FindMenu(HMODULE module, std::uint32_t id);
const VantrelAccelTable* FindAccelTable(HMODULE module, std::uint32_t id);
const VantrelHelpTable* FindHelpTable(HMODULE module, std::uint32_t id);
const VantrelHelpSubtable* FindHelpSubtable(HMODULE module, std::uint32_t id);
const VantrelBinaryResource* FindBitmap(HMODULE module, std::uint32_t id);
const VantrelBinaryResource* FindIcon(HMODULE module, std::uint32_t id);
const VantrelBinaryResource* FindPointer(HMODULE module, std::uint32_t id);

}  // namespace vantrel::platform
