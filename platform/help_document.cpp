/*
 * Turns one HTML text into a list of numbered panels by scanning for a few tags as plain text,
 * without building a tree. Parse walks the sections from front to back; for each it checks the id,
 * takes heading, index terms and links from the tag and the inner text, and appends a finished
 * panel. The helpers work on views into the caller's text, while what the document stores is
 * copied, so the input may go away after Parse. A malformed section adds a line to problems_
 * instead of failing the whole parse.
 */
#include "platform/help_document.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vantrel::platform {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Position of `needle` in `text` from `from` on, ignoring ASCII case.
std::size_t FindNoCase(std::string_view text, std::string_view needle, std::size_t from = 0) {
  // An empty needle counts as not found, unlike in std::string_view::find.
  if (needle.empty() || text.size() < needle.size()) return std::string_view::npos;
  for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
    bool same = true;
    for (std::size_t k = 0; k < needle.size() && same; ++k) same = Lower(text[i + k]) == Lower(needle[k]);
    if (same) return i;
  }
  return std::string_view::npos;
}

std::optional<std::uint16_t> ParsePanelNumber(std::string_view digits) {
  unsigned value = 0;
  // Five digits are enough for 65535 and cannot overflow `value`; 65536 to 99999 pass here and
  // fail the range check below. Leading zeros count as digits: 00012 gives 12, but 000012 is
  // refused.
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first non-digit, so comparing `end` refuses 12a as a whole instead of
  // reading it as 12.
  if (ec != std::errc() || end != digits.data() + digits.size() || value == 0 || value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

// The value of attribute `name` in the tag text `tag` ("<section id=...>").
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
  std::size_t pos = 0;
  while ((pos = FindNoCase(tag, name, pos)) != std::string_view::npos) {
    // Requires white space before the name, so a search for id passes over the id in data-id and
    // goes on to the real attribute.
    const bool startsWord = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
    std::size_t i = pos + name.size();
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (!startsWord || i >= tag.size() || tag[i] != '=') {
      pos += name.size();
      continue;
    }
    ++i;
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (i >= tag.size()) return std::nullopt;
    // A quoted value runs to the next quote of the same kind, so the other kind may appear inside
    // it. Without a closing quote the attribute counts as absent. Entities in the value stay
    // encoded.
    if (tag[i] == '"' || tag[i] == '\'') {
      const char quote = tag[i];
      const std::size_t end = tag.find(quote, i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      return std::string(tag.substr(i + 1, end - i - 1));
    }
    std::size_t end = i;
    while (end < tag.size() && !std::isspace(static_cast<unsigned char>(tag[end])) && tag[end] != '>') ++end;
    return std::string(tag.substr(i, end - i));
  }
  return std::nullopt;
}

void AppendUtf8(std::string& out, unsigned code) {
  // Zero, surrogates and numbers beyond the Unicode range become the replacement character U+FFFD,
  // so the bytes appended are valid UTF-8.
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    // The lead byte takes the high bits and the following byte the low six: 0xE4 gives 0xC3 0xA4.
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Decodes the entity at text[i] == '&'; returns the characters consumed
// (0 when it is no entity we know, and the '&' stands for itself).
std::size_t DecodeEntity(std::string_view text, std::size_t i, std::string& out) {
  const std::size_t semicolon = text.find(';', i);
  // The distance limit keeps a bare '&' from pairing with a semicolon much further on. In "&amp;"
  // the ';' is 4 characters away and 5 are consumed.
  if (semicolon == std::string_view::npos || semicolon - i > 10) return 0;
  const std::string_view name = text.substr(i + 1, semicolon - i - 1);
  static constexpr std::pair<std::string_view, unsigned> kNamed[] = {{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                                                     {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
  for (const auto& [entity, code] : kNamed) {
    if (name == entity) {
      // A named nbsp is written as a plain blank, so that HtmlToPlainText folds it into the white
      // space around it.
      AppendUtf8(out, code == 0xA0 ? ' ' : code);
      return semicolon - i + 1;
    }
  }
  if (name.size() >= 2 && name[0] == '#') {
    unsigned code = 0;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // "&#x;" and "&#12a;" are not complete numbers, so nothing is appended and the caller copies
    // the '&' literally.
    if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
    AppendUtf8(out, code);
    return semicolon - i + 1;
  }
  return 0;
}

// Entities are decoded before the split: "&amp;" holds a ';' of its own.
std::vector<std::string> SplitTerms(const std::string& attribute) {
  const std::string list = HtmlToPlainText(attribute);
  std::vector<std::string> terms;
  std::size_t start = 0;
  // The bound is <= so that the piece after the last ';' is handled too; there `end` becomes
  // list.size() and `start` moves one past it, which ends the loop. "a; b;" gives a and b, because
  // the empty piece at the end is dropped.
  while (start <= list.size()) {
    std::size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    std::string_view term = std::string_view(list).substr(start, end - start);
    while (!term.empty() && term.front() == ' ') term.remove_prefix(1);
    while (!term.empty() && term.back() == ' ') term.remove_suffix(1);
    if (!term.empty()) terms.emplace_back(term);
    start = end + 1;
  }
  return terms;
}

struct Heading {
  std::string text;
  int level = 1;
};

// The first <h1>..<h6> in a section, or nullopt.
std::optional<Heading> FirstHeading(std::string_view html) {
  std::size_t pos = 0;
  while ((pos = html.find('<', pos)) != std::string_view::npos) {
    // The digit test rules out hr and header, and the character after the digit must end the tag
    // name. The size checks come before the indexing they protect.
    if (pos + 3 <= html.size() && Lower(html[pos + 1]) == 'h' && html[pos + 2] >= '1' && html[pos + 2] <= '6' &&
        pos + 3 < html.size() && (html[pos + 3] == '>' || std::isspace(static_cast<unsigned char>(html[pos + 3])))) {
      const std::size_t open = html.find('>', pos);
      if (open == std::string_view::npos) return std::nullopt;
      const std::string close = std::string("</h") + html[pos + 2];
      // Only a closing tag of the same level ends the heading. Without one the search gives up and
      // does not try a later heading.
      const std::size_t end = FindNoCase(html, close, open);
      if (end == std::string_view::npos) return std::nullopt;
      return Heading{HtmlToPlainText(html.substr(open + 1, end - open - 1)), html[pos + 2] - '0'};
    }
    ++pos;
  }
  return std::nullopt;
}

std::vector<std::uint16_t> LinksOf(std::string_view html) {
  std::vector<std::uint16_t> links;
  std::size_t pos = 0;
  // This also hits longer tag names such as abbr, which add nothing unless they carry an href to a
  // panel. Repeated targets are kept.
  while ((pos = FindNoCase(html, "<a", pos)) != std::string_view::npos) {
    const std::size_t end = html.find('>', pos);
    if (end == std::string_view::npos) break;
    const std::string_view tag = html.substr(pos, end - pos + 1);
    if (auto href = Attribute(tag, "href")) {
      if (auto panel = PanelOfLink(*href)) links.push_back(*panel);
    }
    pos = end;
  }
  return links;
}

}  // namespace

std::optional<std::uint16_t> PanelOfLink(std::string_view href) {
  constexpr std::string_view kPrefix = "#panel-";
  // The prefix must match exactly, including case: "#panel-12" gives 12, while "#Panel-12" and
  // "#panel-" give nullopt.
  if (href.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  return ParsePanelNumber(href.substr(kPrefix.size()));
}

std::string HtmlToPlainText(std::string_view html) {
  std::string text;
  text.reserve(html.size());
  // White space and tags only set this flag; the blank is written when the next visible piece
  // arrives. That collapses runs and leaves no blank at either end.
  bool pendingBlank = false;
  for (std::size_t i = 0; i < html.size();) {
    const char c = html[i];
    if (c == '<') {
      const std::size_t end = html.find('>', i);
      // A '<' that is never closed drops the rest of the text.
      if (end == std::string_view::npos) break;
      pendingBlank = true;  // tags separate words ("<br>", "</td><td>")
      i = end + 1;
      continue;
    }
    // Decoded characters go into `piece` and never back through the '<' test, so an encoded "&lt;"
    // comes out as a literal '<' and starts no tag.
    std::string piece;
    if (c == '&') {
      const std::size_t used = DecodeEntity(html, i, piece);
      i += used == 0 ? 1 : used;
      if (used == 0) piece = "&";
    } else {
      piece = std::string(1, c);
      ++i;
    }
    if (piece == " " || piece == "\n" || piece == "\t" || piece == "\r") {
      pendingBlank = true;
      continue;
    }
    if (pendingBlank && !text.empty()) text += ' ';
    pendingBlank = false;
    text += piece;
  }
  return text;
}

HelpDocument HelpDocument::Parse(std::string_view html) {
  HelpDocument document;
  const std::size_t htmlTag = FindNoCase(html, "<html");
  if (htmlTag != std::string_view::npos) {
    const std::size_t end = html.find('>', htmlTag);
    if (end != std::string_view::npos)
      document.language_ = Attribute(html.substr(htmlTag, end - htmlTag + 1), "lang").value_or("");
  }
  std::size_t pos = 0;
  while ((pos = FindNoCase(html, "<section", pos)) != std::string_view::npos) {
    const std::size_t tagEnd = html.find('>', pos);
    if (tagEnd == std::string_view::npos) {
      document.problems_.push_back("a section tag without an end");
      break;
    }
    const std::string_view tag = html.substr(pos, tagEnd - pos + 1);
    const std::size_t close = FindNoCase(html, "</section>", tagEnd);
    // Ends the scan, but the panels read so far are kept.
    if (close == std::string_view::npos) {
      document.problems_.push_back("a section without </section>");
      break;
    }
    const std::string_view inner = html.substr(tagEnd + 1, close - tagEnd - 1);
    // Moves past the 10 characters of the closing tag before the checks, so that each `continue`
    // below goes on to the next section instead of finding this one again.
    pos = close + 10;

    const std::optional<std::string> id = Attribute(tag, "id");
    std::optional<std::uint16_t> number;
    // With '#' in front the id becomes a link target, so an id is accepted exactly when a link can
    // name it.
    if (id) number = PanelOfLink("#" + *id);
    if (!number) {
      document.problems_.push_back("a section whose id is no panel number: " + id.value_or("(none)"));
      continue;
    }
    // The first panel with a number wins; Find sees the panels appended so far.
    if (document.Find(*number) != nullptr) {
      document.problems_.push_back("panel " + std::to_string(*number) + " appears twice");
      continue;
    }
    // `inner` stops at the first closing tag, which here belongs to the nested section. The panel
    // is still kept with that shortened content, and the nested section gets no panel of its own.
    if (FindNoCase(inner, "<section") != std::string_view::npos)
      document.problems_.push_back("panel " + std::to_string(*number) + " holds a section of its own");
    HelpPanel panel;
    panel.number = *number;
    if (auto heading = FirstHeading(inner)) {
      panel.title = heading->text;
      panel.level = heading->level;
    } else {
      document.problems_.push_back("panel " + std::to_string(*number) + " has no heading");
      panel.title = "Panel " + std::to_string(*number);
    }
    panel.html = std::string(inner);
    if (auto terms = Attribute(tag, "data-index")) panel.indexTerms = SplitTerms(*terms);
    panel.links = LinksOf(inner);
    document.panels_.push_back(std::move(panel));
  }
  return document;
}

// Searches linearly. The pointer refers into panels_, so it is valid only while this document
// lives and is not assigned to.
const HelpPanel* HelpDocument::Find(std::uint16_t number) const {
  auto it = std::find_if(panels_.begin(), panels_.end(), [number](const HelpPanel& p) { return p.number == number; });
  return it == panels_.end() ? nullptr : &*it;
}

}  // namespace vantrel::platform
