// The argument stack and the message text substitution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/msgbox.h"

namespace vantrel::platform {
namespace {

// Exercises the two parts that build a message: a last-in, first-out list of arguments and a text
// that uses up this list to fill its "%s" places. Because the newest argument is taken first,
// callers push them in reverse reading order. The text comes from the constructor or from a loaded
// resource, and a limit of 255 bytes applies to fetched arguments, long texts and filled results
// alike.
TEST(TStringList, IsAStackThatCountsAndLeavesTheOutStringAloneWhenEmpty) {
  TSTRINGLIST list;
  EXPECT_EQ(list.QUERYCOUNT(), 0u);
  EXPECT_EQ(list.ADDSTRING("first"), 1u);
  EXPECT_EQ(list.ADDSTRING("second"), 2u);
  std::string out = "untouched";
  EXPECT_EQ(list.GETSTRING(out), 2u);  // the count before the call
  EXPECT_EQ(out, "second");
  EXPECT_EQ(list.GETSTRING(out), 1u);
  EXPECT_EQ(out, "first");
  out = "untouched";
  // A caller has to look at the count: going by the string alone, it would take the previous
  // argument for a new one.
  EXPECT_EQ(list.GETSTRING(out), 0u);
  EXPECT_EQ(out, "untouched");
  EXPECT_EQ(list.QUERYCOUNT(), 0u);
}

TEST(TStringList, CutsLongStringsAndDoneEmptiesAHugeList) {
  TSTRINGLIST list;
  list.ADDSTRING(std::string(300, 'a'));
  std::string out;
  list.GETSTRING(out);
  EXPECT_EQ(out.size(), 255u);
  // A short list would pass even with a recursive cleanup; 200000 nodes would be likely to exhaust
  // the call stack.
  for (int i = 0; i < 200000; ++i) list.ADDSTRING("x");
  list.DONE();  // must not recurse node by node
  EXPECT_EQ(list.QUERYCOUNT(), 0u);
  EXPECT_EQ(list.GETSTRING(out), 0u);
}

struct ReplaceCase {
  const char* name;
  std::string text;
  std::vector<std::string> pushed;  // in ADDSTRING order
  // Tells a null list from an empty one, which an empty pushed could not do.
  bool withList;
  std::string expected;
};

TEST(TMsgString, ReplaceFillsLineBreaksAndPlaceholders) {
  // Inserted text is searched again: "<%s>" first takes "a%sb" and becomes "<a%sb>", then "inner"
  // fills the new place, giving "<ainnerb>". Line breaks are different, as a backslash-n that
  // arrives with an argument is left alone.
  const std::vector<ReplaceCase> cases = {
      {"second pushed fills the first",
       "Value of '%s' must be smaller than value of '%s' !",
       {"Max x", "Min x"},
       true,
       "Value of 'Min x' must be smaller than value of 'Max x' !"},
      {"no list keeps the placeholder", "%s", {}, false, "%s"},
      {"empty list keeps the placeholder", "%s and %s", {}, true, "%s and %s"},
      {"missing argument keeps the rest", "%s and %s", {"one"}, true, "one and %s"},
      {"surplus arguments are discarded", "only %s", {"dropped", "kept"}, true, "only kept"},
      {"no placeholder discards all", "plain", {"a", "b"}, true, "plain"},
      {"argument with a placeholder takes the next", "<%s>", {"inner", "a%sb"}, true, "<ainnerb>"},
      {"backslash-n becomes a line break", "one\\ntwo", {}, false, "one\r\ntwo"},
      {"backslash-n in an argument stays", "text: %s", {"a\\nb"}, true, "text: a\\nb"},
      {"every backslash-n", "\\n\\n%s\\n", {"x"}, true, "\r\n\r\nx\r\n"},
      {"a lone backslash stays", "a\\b\\", {}, false, "a\\b\\"},
      {"percent without s stays", "100% %d %s", {"sure"}, true, "100% %d sure"},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSTRINGLIST list;
    for (const std::string& s : c.pushed) list.ADDSTRING(s);
    TMSGSTRING message(c.text);
    // Without a list the line breaks are still converted; just the filling is skipped.
    message.REPLACE(c.withList ? &list : nullptr);
    EXPECT_EQ(message.GETCSTRING(), c.expected);
    if (c.withList) {
      EXPECT_EQ(list.QUERYCOUNT(), 0u) << "the list is consumed";
    }
  }
}

TEST(TMsgString, SubstitutionIsCutAt255BytesNeverInsideACharacter) {
  // A long argument gives up its middle, so the text after it stays whole.
  TSTRINGLIST list;
  list.ADDSTRING(std::string(130, 'a') + std::string(124, 'z'));
  TMSGSTRING message("%sÄ tail");  // Ä is two bytes and would end at byte 256
  message.REPLACE(&list);
  const std::string shown = message.GETCSTRING();
  EXPECT_EQ(shown.size(), 255u);
  // "Ä tail" needs 7 bytes, which leaves 248 for the argument. The ellipsis takes 3 of them, and
  // the other 245 are split into 123 from the front and 122 from the back.
  EXPECT_EQ(shown, std::string(123, 'a') + "\xE2\x80\xA6" + std::string(122, 'z') + "Ä tail");

  // Arguments filled later are shortened in turn; the text still ends whole.
  TSTRINGLIST two;
  two.ADDSTRING(std::string(300, 'b'));
  two.ADDSTRING(std::string(300, 'a'));
  TMSGSTRING both("%s and %s: reason");
  both.REPLACE(&two);
  const std::string bothShown = both.GETCSTRING();
  EXPECT_LE(bothShown.size(), 255u);
  EXPECT_EQ(bothShown.substr(bothShown.size() - 8), ": reason") << bothShown;
  EXPECT_NE(bothShown.find("a and "), std::string::npos) << bothShown;

  TMSGSTRING longText(std::string(400, 'b'));
  EXPECT_EQ(longText.GETSTRING().size(), 255u);
  // The explicit length matters: a view built from the bare literal would end at the zero by
  // itself and test nothing.
  TMSGSTRING zeroTerminated(std::string_view("abc\0def", 7));
  EXPECT_EQ(zeroTerminated.GETCSTRING(), "abc");
}

TEST(TMsgString, LoadStringKeepsTheTextWhenTheIdIsMissing) {
  TMSGSTRING message("before");
  EXPECT_EQ(message.LOADSTRING(0, kOwnResources, 999), 0u);
  EXPECT_EQ(message.GETCSTRING(), "before");
  EXPECT_EQ(message.LOADSTRING(0, kOwnResources, 7), 8u);
  EXPECT_EQ(message.GETCSTRING(), "Error %s");
  // The count is in bytes, so "ö" counts as two; size() of the same literal avoids counting by
  // hand.
  EXPECT_EQ(message.LOADSTRING(0, kOwnResources, 69), std::string("Fehler beim öffnen der DLL: %s").size());
  EXPECT_EQ(message.GETCSTRING(), "Fehler beim öffnen der DLL: %s");
}

}  // namespace
}  // namespace vantrel::platform
