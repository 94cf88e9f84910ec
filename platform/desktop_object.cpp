/*
 * Turns a setup string into a desktop entry file with an icon, and removes both again by object
 * id. CreateObject parses the keys, writes the icon first because the entry's text has to name it,
 * then renders and writes the entry. DestroyObject matches the id stored inside each entry, not
 * the file name, since different ids can map to one name. Entry and icon names both derive from
 * DesktopEntryFileName, so changing its mapping would leave existing icons unfound.
 */
#include "platform/desktop_object.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/atomic_file.h"
#include "platform/desktop_entry_text.h"
#include "platform/xdg_folders.h"

namespace vantrel::platform {

namespace fs = std::filesystem;

namespace {

std::string BaseName(std::string_view objectId) {
  const std::string file = DesktopEntryFileName(objectId);
  // Relies on DesktopEntryFileName ending each result in ".desktop"; "<VANTREL>" gives "vantrel".
  return file.substr(0, file.size() - std::string_view(".desktop").size());
}

// Icons go where the icon theme looks for them; the entry names the file.
fs::path IconPath(std::string_view objectId) {
  return fs::path(DataHomeFolder()) / "icons" / "hicolor" / "32x32" / "apps" / (BaseName(objectId) + ".png");
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::string SetupStringValue(std::string_view value) {
  std::string out;
  for (char c : value) {
    if (c == ';' || c == '^') out += '^';
    out += c;
  }
  return out;
}

// One pass fills key or value depending on inValue: "A=x^;y;B=1=2" gives A "x;y" and B "1=2", as
// only the first "=" separates. A repeated key keeps its last value, an empty key is dropped, and
// a "^" at the very end stands for itself.
std::map<std::string, std::string> ParseSetupString(std::string_view setupString) {
  std::map<std::string, std::string> result;
  std::string key, value;
  bool inValue = false;
  auto finish = [&] {
    if (!key.empty()) result[key] = value;
    key.clear();
    value.clear();
    inValue = false;
  };
  for (std::size_t i = 0; i < setupString.size(); ++i) {
    const char c = setupString[i];
    if (c == '^' && i + 1 < setupString.size()) {
      (inValue ? value : key) += setupString[++i];
    } else if (c == ';') {
      finish();
    } else if (c == '=' && !inValue) {
      inValue = true;
    } else {
      (inValue ? value : key) += c;
    }
  }
  // The last pair needs no closing ";"; after one, the key is empty and nothing is stored.
  finish();
  return result;
}

std::string DesktopEntryFolder() {
  const std::string data = DataHomeFolder();
  return data.empty() ? std::string() : (fs::path(data) / "applications").string();
}

// Works byte by byte, so a two-byte UTF-8 character becomes "__". "/" turns into "_" as well,
// which keeps the result a single path component.
std::string DesktopEntryFileName(std::string_view objectId) {
  std::string name;
  for (char c : objectId) {
    if (c == '<' || c == '>') continue;
    const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
    if (c >= 'A' && c <= 'Z') name += static_cast<char>(c - 'A' + 'a');
    else name += plain ? c : '_';
  }
  if (name.empty()) return "_.desktop";
  return name + ".desktop";
}

bool CreateObject(std::string_view className, std::string_view title, std::string_view setupString,
                  std::string_view location, CreateObjectOption option, std::span<const unsigned char> iconPng) {
  if (className != kProgramClass || location != kDesktopLocation) return false;
  const std::map<std::string, std::string> keys = ParseSetupString(setupString);
  auto value = [&keys](const char* key) {
    auto it = keys.find(key);
    return it == keys.end() ? std::string() : it->second;
  };
  const std::string objectId = value("OBJECTID");
  const std::string program = value("EXENAME");
  const std::string folder = DesktopEntryFolder();
  if (objectId.empty() || program.empty() || folder.empty()) return false;

  std::error_code ec;
  const fs::path entryPath = fs::path(folder) / DesktopEntryFileName(objectId);
  // Goes by file name, so an entry of another id that maps to the same name counts as existing.
  if (option == CreateObjectOption::kFailIfExists && fs::exists(entryPath, ec)) return false;

  DesktopEntry entry;
  entry.name = std::string(title);
  entry.program = program;
  entry.folder = value("STARTUPDIR");
  entry.objectId = objectId;
  if (!iconPng.empty()) {
    const fs::path icon = IconPath(objectId);
    fs::create_directories(icon.parent_path(), ec);
    const std::string_view bytes(reinterpret_cast<const char*>(iconPng.data()), iconPng.size());
    // An entry without its picture is still a working entry.
    if (ReplaceFileAtomically(icon.string(), bytes)) entry.icon = icon.string();
  }
  const std::optional<std::string> text = RenderDesktopEntry(entry);
  if (!text) return false;
  // ec goes unchecked: without the folder the write below fails and returns false.
  fs::create_directories(folder, ec);
  return ReplaceFileAtomically(entryPath.string(), *text);
}

bool DestroyObject(std::string_view objectId) {
  const std::string folder = DesktopEntryFolder();
  if (folder.empty() || objectId.empty()) return false;
  std::error_code ec;
  bool found = false, removed = true;
  // A missing folder sets ec, which ends the loop at once with nothing found.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    if (path.extension() != ".desktop" || !it->is_regular_file(ec)) continue;
    if (ObjectIdOfDesktopEntry(ReadText(path)) != objectId) continue;
    found = true;
    std::error_code removeError;
    // remove stands before && so that it still runs after an earlier failure; removeError keeps
    // that failure out of ec, which would stop the loop.
    removed = fs::remove(path, removeError) && removed;
  }
  if (found) {
    std::error_code iconError;
    fs::remove(IconPath(objectId), iconError);
  }
  return found && removed;
}

}  // namespace vantrel::platform
