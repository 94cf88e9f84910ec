// A help file: one UTF-8 HTML document whose panels are the sections
// <section id="panel-N">; a panel's first heading is its title, and panels
// link each other with href="#panel-N". The contents are the panels in file
// order. A section may name index terms in data-index="term; term".
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::platform {

struct HelpPanel {
  std::uint16_t number = 0;
  std::string title;                    // plain text of the first heading
  int level = 1;                        // of that heading (h1 = 1): depth in the contents
  std::string html;                     // the section's inner HTML
  std::vector<std::string> indexTerms;  // from data-index
  std::vector<std::uint16_t> links;     // panels named by href="#panel-N", in order
};

class HelpDocument {
 public:
  // Reads the panels of an HTML text. Sections whose id is not panel-N with
  // N in 1..65535, and repeats of a number already seen, are skipped and
  // noted in problems().
  static HelpDocument Parse(std::string_view html);

  const std::vector<HelpPanel>& panels() const { return panels_; }
  const HelpPanel* Find(std::uint16_t number) const;
  // The lang attribute of <html> ("en", "de"), empty when absent.
  const std::string& language() const { return language_; }
  // Faults found while reading: unreadable ids, repeats, sections without a
  // heading or without an end.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::vector<HelpPanel> panels_;
  std::vector<std::string> problems_;
  std::string language_;
};

// The plain text of an HTML fragment: tags dropped, the common entities
// (&amp; &lt; &gt; &quot; &#39; &nbsp; &#N; &#xN;) decoded, white space runs
// collapsed to one blank.
std::string HtmlToPlainText(std::string_view html);

// The panel number of a link target "#panel-N", if it is one.
std::optional<std::uint16_t> PanelOfLink(std::string_view href);

}  // namespace vantrel::platform
