// Reading help files: panels, titles, levels, links, index terms, and what a
// damaged file gives.
#include "platform/help_document.h"

#include <gtest/gtest.h>

namespace vantrel::platform {
namespace {

// Feeds HTML strings to HelpDocument::Parse, HtmlToPlainText and PanelOfLink and checks what comes
// back, without reading a file. This sample serves the first two tests together: one checks the
// panels kept from it, the other the faults noted on the way. Both go by position in panels() and
// problems(), so adding or moving a section here shifts the expectations of both. The later tests
// bring their own short inputs.
constexpr const char* kSample = R"(<!DOCTYPE html>
<html lang="de"><head><title>t</title></head><body>
<section id="panel-10" data-index="Tasten; Strg &amp; Co">
  <h1>Erste <i>Seite</i></h1><p>Siehe <a href="#panel-20">zwei</a> und <A HREF='#panel-30'>drei</A>.</p>
</section>
<SECTION class="x" id="panel-20"><h2 class="t">Zweite</h2><p>x &lt; y</p></SECTION>
<section id="panel-10"><h1>Wiederholt</h1></section>
<section id="intro"><h1>Ohne Nummer</h1></section>
<section id="panel-70000"><h1>Zu groß</h1></section>
<section id="panel-30"><p>keine Überschrift</p></section>
</body></html>)";

TEST(HelpDocument, ReadsPanelsInFileOrderWithTitleLevelLinksAndIndexTerms) {
  const HelpDocument document = HelpDocument::Parse(kSample);
  // Of the six sections, the second panel-10, intro and panel-70000 are dropped, while panel-30
  // stays although it has no heading.
  ASSERT_EQ(document.panels().size(), 3u);
  EXPECT_EQ(document.language(), "de");

  const HelpPanel& first = document.panels()[0];
  EXPECT_EQ(first.number, 10);
  EXPECT_EQ(first.title, "Erste Seite");
  EXPECT_EQ(first.level, 1);
  // The 30 comes from a link written with upper-case A HREF and single quotes, so neither case nor
  // quote style may matter.
  EXPECT_EQ(first.links, (std::vector<std::uint16_t>{20, 30}));
  // The attribute holds two semicolons, one of them inside &amp;. Cutting at semicolons before
  // decoding the entity would tear "Strg & Co" apart.
  EXPECT_EQ(first.indexTerms, (std::vector<std::string>{"Tasten", "Strg & Co"}));

  const HelpPanel& second = document.panels()[1];
  EXPECT_EQ(second.number, 20);
  EXPECT_EQ(second.title, "Zweite");
  EXPECT_EQ(second.level, 2);
  // The panel's html keeps its entities as written; only titles and index terms are decoded.
  EXPECT_NE(second.html.find("x &lt; y"), std::string::npos);

  EXPECT_EQ(document.panels()[2].number, 30);
  EXPECT_EQ(document.Find(30), &document.panels()[2]);
  EXPECT_EQ(document.Find(40), nullptr);
}

TEST(HelpDocument, NotesEveryFaultAndKeepsTheFirstOfARepeatedPanel) {
  const HelpDocument document = HelpDocument::Parse(kSample);
  ASSERT_EQ(document.problems().size(), 4u);
  EXPECT_NE(document.problems()[0].find("panel 10 appears twice"), std::string::npos);
  EXPECT_NE(document.problems()[1].find("intro"), std::string::npos);
  EXPECT_NE(document.problems()[2].find("panel-70000"), std::string::npos);
  EXPECT_NE(document.problems()[3].find("panel 30 has no heading"), std::string::npos);
  EXPECT_EQ(document.Find(10)->title, "Erste Seite");
}

TEST(HelpDocument, DamagedOrForeignTextGivesNoPanelsAndNoCrash) {
  for (const char* text : {"", "plain text", "<section id=\"panel-1\"><h1>open", "<section id=\"panel-1\"",
                           "<html lang=", "<section id=panel-5><h1>x</h1></section>"}) {
    const HelpDocument document = HelpDocument::Parse(text);
    if (std::string(text).find("panel-5") != std::string::npos) {
      ASSERT_EQ(document.panels().size(), 1u) << text;  // unquoted id is fine
      EXPECT_EQ(document.panels()[0].title, "x");
    } else {
      // A section that is never closed gives no panel, even when its heading has begun.
      EXPECT_TRUE(document.panels().empty()) << text;
    }
  }
}

TEST(HelpDocument, NestedSectionsAreAFault) {
  const HelpDocument document = HelpDocument::Parse(
      "<section id=\"panel-1\"><h1>Outer</h1><section id=\"panel-2\"><h2>Inner</h2></section></section>");
  ASSERT_EQ(document.problems().size(), 1u);
  EXPECT_NE(document.problems()[0].find("panel 1 holds a section"), std::string::npos);
}

TEST(HelpDocument, PlainTextOfHtml) {
  const struct {
    const char* html;
    const char* text;
  } cases[] = {
      {"<p>a  <b>b</b>\n c</p>", "a b c"},
      {"x&lt;y &amp;&amp; y&gt;z", "x<y && y>z"},
      {"&#228;&#xF6;&uuml;", "äö&uuml;"},  // unknown named entities stay as written
      {"A&nbsp;B", "A B"},
      {"<td>1</td><td>2</td>", "1 2"},
      {"a & b", "a & b"},
      {"cut <b", "cut"},
  };
  // Numeric entities are read as decimal or hexadecimal: &#228; is ä and &#xF6; (246) is ö.
  for (const auto& c : cases) EXPECT_EQ(HtmlToPlainText(c.html), c.text) << c.html;
}

TEST(HelpDocument, PanelOfLink) {
  // Panel numbers run from 1 to 65535, the range of a 16-bit number without zero.
  EXPECT_EQ(PanelOfLink("#panel-6020"), 6020);
  EXPECT_EQ(PanelOfLink("#panel-1"), 1);
  EXPECT_EQ(PanelOfLink("#panel-65535"), 65535);
  for (const char* bad : {"#panel-", "#panel-0", "#panel-65536", "#panel-12a", "panel-12", "#Panel-12", "#panel--1",
                          "#panel-123456", "http://x/#panel-1"})
    EXPECT_FALSE(PanelOfLink(bad).has_value()) << bad;
}

}  // namespace
}  // namespace vantrel::platform
