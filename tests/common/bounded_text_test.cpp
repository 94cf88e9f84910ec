// Bounded text: cut at 255 bytes, never inside a UTF-8 character.
#include "common/bounded_text.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// A character that would cross the limit is dropped whole: 254 letters and a 2-byte character make
// 256 bytes, and the cut goes back to 254, not 255.
TEST(CutText, Table) {
  // The characters are kept apart from the text that follows because a hex escape takes in every
  // hex digit after it; a "b" in the same literal would become part of the escape.
  const std::string ae = "\xC3\xA4";            // 2 bytes
  const std::string euro = "\xE2\x82\xAC";      // 3 bytes
  const std::string clef = "\xF0\x9D\x84\x9E";  // 4 bytes
  struct Row {
    const char* what;
    std::string text;
    std::string cut;
  };
  const Row rows[] = {
      {"short", "abc", "abc"},
      {"empty", "", ""},
      {"exactly 255", std::string(255, 'a'), std::string(255, 'a')},
      {"256", std::string(256, 'a'), std::string(255, 'a')},
      {"300", std::string(300, 'a'), std::string(255, 'a')},
      {"2-byte character ends at 255", std::string(253, 'a') + ae + "b", std::string(253, 'a') + ae},
      {"2-byte character across 255", std::string(254, 'a') + ae, std::string(254, 'a')},
      {"3-byte character across 255", std::string(253, 'a') + euro, std::string(253, 'a')},
      {"3-byte character ends at 255", std::string(252, 'a') + euro + "b", std::string(252, 'a') + euro},
      {"4-byte character across 255", std::string(252, 'a') + clef, std::string(252, 'a')},
      {"4-byte character ends at 255", std::string(251, 'a') + clef + "b", std::string(251, 'a') + clef},
  };
  for (const Row& r : rows) EXPECT_EQ(CutText(r.text), r.cut) << r.what;
}

// The limit counts bytes. In the first text the 2-byte character fills bytes 2 and 3, so a limit
// of 2 leaves only "h" and 3 keeps both. Two 3-byte characters under a limit of 5 leave one.
TEST(CutText, OtherLimits) {
  EXPECT_EQ(CutText("h\xC3\xA4llo", 2), "h");
  EXPECT_EQ(CutText("h\xC3\xA4llo", 3), "h\xC3\xA4");
  EXPECT_EQ(CutText("abc", 0), "");
  EXPECT_EQ(Utf8Prefix("\xE2\x82\xAC\xE2\x82\xAC", 5), "\xE2\x82\xAC");
  EXPECT_EQ(Utf8Prefix("abcdef", 4), "abcd");
}

// The ellipsis takes 3 bytes of the limit. With 14 there are 11 left, 6 for the head and 5 for the
// tail. An end that would split a character gives up its bytes, so the result may be 13 long. At a
// limit of 8 the text is simply cut, with no ellipsis.
TEST(ElideMiddle, KeepsBothEndsWithinTheLimit) {
  const std::string ellipsis = "\xE2\x80\xA6";
  const std::string ae = "\xC3\xA4";
  struct Row {
    const char* what;
    std::string text;
    std::size_t limit;
    std::string elided;
  };
  const Row rows[] = {
      {"fits", "/home/u/file", 12, "/home/u/file"},
      {"middle goes", "/home/user/long/folder/file", 14, "/home/" + ellipsis + "/file"},
      {"no character split at the head", "abcde" + ae + "fghijklmnop", 14, "abcde" + ellipsis + "lmnop"},
      {"no character split at the tail", "abcdefghijklm" + ae + "wxyz", 14, "abcdef" + ellipsis + "wxyz"},
      {"too little room for the ends: cut", "abcdefghijklmnop", 8, "abcdefgh"},
      {"empty", "", 0, ""},
  };
  for (const Row& r : rows) {
    const std::string elided = ElideMiddle(r.text, r.limit);
    EXPECT_EQ(elided, r.elided) << r.what;
    // The size is in bytes, so the ellipsis counts as 3 here.
    EXPECT_LE(elided.size(), r.limit) << r.what;
  }
}

}  // namespace
}  // namespace vantrel
