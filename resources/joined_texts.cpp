// Fills the shared layouts with a language's texts. Texts are looked up by
// (dialog, control) and (menu, item); every lookup marks its text used, so
// that what is left over at the end was never asked for.
#include "resources/joined_texts.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "ids/controls.h"
#include "ids/strings.h"

namespace vantrel::resources {
namespace {

using Key = std::pair<std::uint16_t, std::uint16_t>;

// The text is borrowed, not copied, so the language's tables must outlive every joined table.
struct Text {
  const char* text;
  bool used = false;
};

class TextTable {
 public:
  TextTable(const char* kind, std::vector<std::string>& problems) : kind_(kind), problems_(problems) {}

  // A second text for the same key is reported as "twice" and dropped, because emplace leaves the
  // first in place.
  void Add(std::uint16_t owner, std::uint16_t id, const char* text) {
    if (!texts_.emplace(Key{owner, id}, Text{text}).second) Report("twice", owner, id);
  }

  // The text of (owner, id), else that of (fallback, id) when there is one.
  const char* Find(std::uint16_t owner, std::uint16_t id, std::optional<std::uint16_t> fallback = std::nullopt) {
    auto found = texts_.find({owner, id});
    // Tried only when the dialog has no text of its own, so a special text wins over the common
    // one.
    if (found == texts_.end() && fallback) found = texts_.find({*fallback, id});
    if (found == texts_.end()) {
      // Names the dialog that asked, not the fallback.
      Report("missing", owner, id);
      return "";
    }
    // Marks the entry that was really taken; a common text counts as used once one dialog falls
    // back on it.
    found->second.used = true;
    return found->second.text;
  }

  void ReportUnused() {
    for (const auto& [key, text] : texts_)
      if (!text.used) Report("unused", key.first, key.second);
  }

 private:
  void Report(const char* what, std::uint16_t owner, std::uint16_t id) {
    problems_.push_back(std::string(what) + " " + kind_ + " text " + std::to_string(owner) + "/" + std::to_string(id));
  }

  const char* kind_;
  std::vector<std::string>& problems_;
  std::map<Key, Text> texts_;
};

void JoinDialogs(const LanguageTexts& texts, JoinedTables& joined) {
  TextTable table("dialog", joined.problems);
  for (std::uint32_t i = 0; i < texts.dialogs.count; ++i)
    table.Add(texts.dialogs.data[i].dialog, texts.dialogs.data[i].control, texts.dialogs.data[i].text);
  for (std::uint32_t d = 0; d < kDialogLayouts.count; ++d) {
    VantrelDialogTemplate dialog = kDialogLayouts.data[d];
    // Only the null marker is replaced; an empty title in the layout stays empty.
    if (dialog.title == kLanguageText) dialog.title = table.Find(dialog.id, ids::kDialogTitle);
    // The shared layouts are const, so each dialog gets its own copy to fill.
    auto controls = std::make_unique<VantrelControlTemplate[]>(dialog.controlCount);
    for (std::uint32_t c = 0; c < dialog.controlCount; ++c) {
      controls[c] = dialog.controls[c];
      if (controls[c].text == kLanguageText) controls[c].text = table.Find(dialog.id, controls[c].id, kEveryDialog);
    }
    // Must come before the move, which leaves controls null. The array itself stays put when the
    // vectors grow, so the pointer remains valid.
    dialog.controls = controls.get();
    joined.controls.push_back(std::move(controls));
    joined.dialogs.push_back(dialog);
  }
  table.ReportUnused();
}

void JoinMenus(const LanguageTexts& texts, JoinedTables& joined) {
  TextTable table("menu", joined.problems);
  for (std::uint32_t i = 0; i < texts.menus.count; ++i)
    table.Add(texts.menus.data[i].menu, texts.menus.data[i].item, texts.menus.data[i].text);
  for (std::uint32_t m = 0; m < kMenuLayouts.count; ++m) {
    VantrelMenu menu = kMenuLayouts.data[m];
    auto items = std::make_unique<VantrelMenuItem[]>(menu.itemCount);
    for (std::uint32_t i = 0; i < menu.itemCount; ++i) {
      items[i] = menu.items[i];
      // Menus have no fallback: an item in both menus needs a text for each.
      if (items[i].text == kLanguageText) items[i].text = table.Find(menu.id, items[i].id);
    }
    menu.items = items.get();
    joined.items.push_back(std::move(items));
    joined.menus.push_back(menu);
  }
  table.ReportUnused();
}

// The strings need no join; they are checked against the catalogue.
void CheckStrings(const LanguageTexts& texts, JoinedTables& joined) {
  std::set<std::uint16_t> wanted(std::begin(ids::kAllStrings), std::end(ids::kAllStrings));
  for (std::uint32_t i = 0; i < texts.strings.count; ++i) {
    const std::uint16_t id = texts.strings.data[i].id;
    // erase returns 0 for an unknown id and also for a repeated one, so a second entry is reported
    // as unused.
    if (wanted.erase(id) == 0) joined.problems.push_back("unused string text " + std::to_string(id));
  }
  for (std::uint16_t id : wanted) joined.problems.push_back("missing string text " + std::to_string(id));
}

}  // namespace

// Problems are listed by dialogs, menus, then strings. Returning moves or elides the vectors, so
// the pointers into the filled copies stay valid.
JoinedTables JoinTexts(const LanguageTexts& texts) {
  JoinedTables joined;
  JoinDialogs(texts, joined);
  JoinMenus(texts, joined);
  CheckStrings(texts, joined);
  return joined;
}

}  // namespace vantrel::resources
