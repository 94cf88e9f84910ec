// Folding and packing: the shape of every stored tree, and unpacking back to
// the canonical shape.
#include <gtest/gtest.h>

#include <functional>

#include "engine/parser_object.h"
#include "tests/engine/tree_shape.h"

namespace vantrel::engine {
namespace {

using enginetest::Shape;
using enginetest::StoredShape;

struct FoldRow {
  const char* term;
  const char* stored;  // shape after folding and packing
  std::uint8_t code = 0;
  std::int16_t position = -1;
};

const FoldRow kRows[] = {
    // The documented cases.
    {"2+3", "B0[5]"},
    {"0", "B0[0]"},
    {"x+0", "B0[x]"},
    {"x*1", "B0[x]"},
    {"x*2*3", "B0[P0[6,x]]"},
    {"x-3", "B0[-3,x]"},
    {"-2*x", "B0[P1[2,x]]"},
    {"0*x", "B0[P0[0,x]]"},
    {"x-x", "B0[x,P1[x]]"},
    {"2^3^x", "B0[M0[8,x]]"},
    {"x^(2+3)", "B0[M0[x,B0[2,3]]]"},
    {"sin(2+3+x)", "B0[B1[2,3,x]]"},
    {"sin(2)*x", "B0[P0[0.90929742682568171,x]]"},
    {"x^2", "B0[M0[x,2]]"},
    // Further folds.
    {"x+2+3", "B0[5,x]"},
    {"x-2+2", "B0[x]"},
    {"2-2", "B0[0]"},
    {"-2", "B0[-2]"},
    {"x/2", "B0[P0[0.5,x]]"},
    {"2/x", "B0[P0[2,M1[x]]]"},
    {"1/x", "B0[M1[x]]"},
    {"-x", "B0[P1[x]]"},
    {"-1*x", "B0[P1[x]]"},
    {"2^x^3", "B0[M0[2,x,3]]"},
    {"x^2^3", "B0[M0[x,2,3]]"},
    {"2^x^(1+2)", "B0[M0[2,x,3]]"},  // after the first variable the rest folds on its own
    {"(1+2)*x", "B0[P0[3,x]]"},
    {"sin(x)+cos(0)", "B0[1,B1[x]]"},
    {"sqr(3)^x", "B0[M0[9,x]]"},
    {"(x)", "B0[x]"},
    {"((x+1))", "B0[B0[x,1]]"},  // a chain that starts non-constant folds nothing inside
    {"x*(2*3)", "B0[P0[6,x]]"},
    {"2^(1+x)", "B0[M0[2,B0[1,x]]]"},
    {"(-8)^3^x", "B0[M0[-512,x]]"},
    {"x*y/y", "B0[P0[x,y,M1[y]]]"},
    // A failing step of a chain's constant start is recorded; the partly
    // folded chain is stored with a valid handle.
    {"0^(-1)^x", "B0[M0[0,x]]", kErrDivByZero, 4},
    {"(-8)^0.5^x", "B0[M0[-8,x]]", kErrNegTrunc, 6},
};

TEST(Simplification, StoredShapes) {
  for (const FoldRow& r : kRows) {
    SCOPED_TRACE(r.term);
    TPARSER p;
    p.CREATEVAR("x", 0);
    p.CREATEVAR("y", 0);
    p.SETLASTERROR(0, -1, "");
    THandle h = 0;
    EXPECT_EQ(p.CREATEFUNCTION(r.term, h), r.code);
    ASSERT_NE(h, 0u);
    EXPECT_EQ(StoredShape(p, h), r.stored);
    if (r.code != 0) {
      EXPECT_EQ(p.LASTERRORPOS, r.position);
    }
  }
}

TEST(Simplification, FoldedNumbersTakeTheStartOfTheFoldedNode) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  THandle h = 0;
  ASSERT_EQ(p.CREATEFUNCTION("x+2*3*x+4", h), 0);
  // 2*3 folds to 6 at the summand's start 3; 4 folds at the root's start 1.
  EXPECT_EQ(StoredShape(p, h, true), "B0@1[4@1,x@1,P0@3[6@3,x@7]]");
}

TEST(Simplification, UnpackRestoresTheCanonicalShapeAndPackUndoesIt) {
  const char* terms[] = {"x-3", "2^3^x", "sin(2+3+x)", "1/x", "x*y/y", "-2*x", "0*x+sqr(x)^2"};
  for (const char* term : terms) {
    SCOPED_TRACE(term);
    TPARSER p;
    p.CREATEVAR("x", 0);
    p.CREATEVAR("y", 0);
    THandle h = 0;
    ASSERT_EQ(p.CREATEFUNCTION(term, h), 0);
    TTERMITEM* root = p.FUNCFROMHANDLE(h);
    const std::string packed = Shape(root, true);
    root->UNPACK();
    // Canonical: brackets hold summands, summands factors, factors operands.
    std::function<void(const TTERMITEM*)> check = [&](const TTERMITEM* n) {
      for (const TTERMITEM* c = n->FIRSTCHILD; c; c = c->NEXTSISTER) {
        switch (n->GETTYPE()) {
          case kBracket: EXPECT_EQ(c->GETTYPE(), kPlusMinus) << Shape(root); break;
          case kPlusMinus: EXPECT_EQ(c->GETTYPE(), kMalGet) << Shape(root); break;
          case kMalGet:
            EXPECT_TRUE(c->GETTYPE() == kZahl || c->GETTYPE() == kVar || c->GETTYPE() == kBracket) << Shape(root);
            break;
        }
        check(c);
      }
    };
    check(root);
    root->PACK();
    EXPECT_EQ(Shape(root, true), packed);
  }
}

TEST(Simplification, UnpackedShapeOfXMinus3) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  THandle h = 0;
  ASSERT_EQ(p.CREATEFUNCTION("x-3", h), 0);
  TTERMITEM* root = p.FUNCFROMHANDLE(h);
  root->UNPACK();
  EXPECT_EQ(Shape(root, true), "B0@1[P0@1[M0@1[-3@1]],P0@1[M0@1[x@1]]]");
  root->PACK();
}

}  // namespace
}  // namespace vantrel::engine
