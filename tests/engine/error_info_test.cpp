// The info text of the error state: an evaluation failure keeps its
// program's text by reference, other failures copy theirs. Whichever came
// last is what the state shows, and a clean start shows nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/parser.h"

namespace vantrel::engine {
namespace {

TEST(ErrorInfo, ShowsTheLastFailureWhetherKeptOrCopied) {
  TPARSER p;
  ASSERT_EQ(p.CREATEVAR("x", -1), 0);
  THandle root = 0, log = 0;
  ASSERT_EQ(p.CREATEFUNCTION("sqrt(x)", root), 0);
  ASSERT_EQ(p.CREATEFUNCTION("ln(x)", log), 0);

  EXPECT_EQ(p.RENDERFUNCTION(root), 0.0);
  EXPECT_EQ(p.LASTERRORINFO, "Sqrt");
  // A copied text after a kept one.
  EXPECT_NE(p.SETVAR("nosuchvariable", 1), 0);
  EXPECT_EQ(p.LASTERRORINFO, "nosuchvariable");
  EXPECT_EQ(p.GETLASTERRORSTR(0), "Error 101: Variable not found: \"nosuchvariable\"");
  // A kept text after a copied one, and another kept one.
  EXPECT_EQ(p.RENDERFUNCTION(log), 0.0);
  EXPECT_EQ(p.LASTERRORINFO, "Ln");
  EXPECT_EQ(p.RENDERFUNCTION(root), 0.0);
  EXPECT_EQ(p.LASTERRORINFO, "Sqrt");
  // What a reader copies stays when the state moves on.
  const std::string copy(p.LASTERRORINFO);
  p.SETLASTERRORINFO("other");
  EXPECT_EQ(copy, "Sqrt");
  EXPECT_EQ(p.LASTERRORINFO, "other");
  p.LASTERRORINFO.clear();
  EXPECT_TRUE(p.LASTERRORINFO.empty());
  EXPECT_EQ(p.LASTERRORINFO, "");
  p.CLEARALL();
}

}  // namespace
}  // namespace vantrel::engine
