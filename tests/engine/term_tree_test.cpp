// The term tree: neutral-node test, constant test, copying, child lists and
// the use counts that TVAR nodes hold on their variables.
#include <gtest/gtest.h>

#include "engine/parser_object.h"
#include "tests/engine/tree_shape.h"

namespace vantrel::engine {
namespace {

using enginetest::Shape;

// A number node at start 1, for tests in which the position does not matter.
TTermPtr Num(double v) { return TZAHL::QUICKINIT(1, v); }

// Two siblings, so that a node built on them has two children.
TTermPtr Pair() {
  // Only the first node is returned. The second is released into the chain, so whoever adopts the
  // first takes over both. The links are set in both directions because child lists are doubly
  // linked.
  TTermPtr first = Num(1);
  TTermPtr second = Num(2);
  first->NEXTSISTER = second.release();
  first->NEXTSISTER->PREVSISTER = first.get();
  return first;
}

// make is a plain function pointer, so its lambdas cannot capture anything. A variable node needs
// a parser and is therefore tested after the table.
struct RemovableCase {
  const char* name;
  TTermPtr (*make)();
  bool removable;
};

// A node is removable when it has at most one child and does nothing to it. P0[2] is just 2, but
// P1[2] is -2, M1[2] is 1/2 and a sin bracket changes the value. Numbers are operands themselves
// and stay.
const RemovableCase kRemovable[] = {
    {"bracket, one child, no function", [] { return TBRACKET::QUICKINIT(1, Num(2), kFuncNone); }, true},
    {"bracket, one child, sin", [] { return TBRACKET::QUICKINIT(1, Num(2), kFuncSin); }, false},
    {"bracket, two children", [] { return TBRACKET::QUICKINIT(1, Pair(), kFuncNone); }, false},
    {"bracket, no child", [] { return TBRACKET::QUICKINIT(1, nullptr, kFuncNone); }, true},
    {"summand, one child, plus", [] { return TPLUSMINUS::QUICKINIT(1, Num(2), 0); }, true},
    {"summand, one child, minus", [] { return TPLUSMINUS::QUICKINIT(1, Num(2), 1); }, false},
    {"summand, two children", [] { return TPLUSMINUS::QUICKINIT(1, Pair(), 0); }, false},
    {"factor, one child, multiplies", [] { return TMALGET::QUICKINIT(1, Num(2), 0); }, true},
    {"factor, one child, divides", [] { return TMALGET::QUICKINIT(1, Num(2), 1); }, false},
    {"factor, two children", [] { return TMALGET::QUICKINIT(1, Pair(), 0); }, false},
    {"number", [] { return Num(2); }, false},
};

TEST(TermTree, IsRemovableTable) {
  for (const RemovableCase& c : kRemovable) {
    TTermPtr node = c.make();
    EXPECT_EQ(node->ISREMOVABLE(), c.removable) << c.name;
  }
  TPARSER p;
  p.CREATEVAR("x", 0);
  TTermPtr var = TVAR::QUICKINIT(p, 1, "x");
  EXPECT_FALSE(var->ISREMOVABLE());
}

// A tree is constant when no variable occurs at any depth: in "(1+(2*(3^x)))" the x lies inside
// the innermost bracket and still makes the root variable.
TEST(TermTree, CanPrerenderTable) {
  struct Row {
    const char* text;
    bool constant;
  };
  const Row rows[] = {
      {"2^3+sin(1)", true},        {"2*x", false}, {"5", true}, {"sin(x)", false}, {"(1+(2*(3^x)))", false},
      {"ln(2)/3-arctan(4)", true}, {"t", false},
  };
  for (const Row& r : rows) {
    TPARSER p;
    p.CREATEVAR("x", 0);
    p.CREATEVAR("t", 0);
    const std::string text = r.text;
    // Parsed directly, because CREATEFUNCTION would already have folded the constant parts.
    TTermPtr root = TBRACKET::INIT(p, text, 1, static_cast<int>(text.size()));
    ASSERT_EQ(p.LASTERROR, 0) << text;
    EXPECT_EQ(root->CANPRERENDER(), r.constant) << text;
  }
  // With no child there is nothing that could vary.
  EXPECT_TRUE(TBRACKET::QUICKINIT(1, nullptr, 0)->CANPRERENDER()) << "no children";
}

// Compares with literal numbers, so renumbering the type constants fails here even if their names
// still match everywhere else.
TEST(TermTree, GetTypeCodes) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  EXPECT_EQ(TBRACKET::QUICKINIT(1, nullptr, 0)->GETTYPE(), 1);
  EXPECT_EQ(TPLUSMINUS::QUICKINIT(1, nullptr, 0)->GETTYPE(), 2);
  EXPECT_EQ(TMALGET::QUICKINIT(1, nullptr, 0)->GETTYPE(), 3);
  EXPECT_EQ(Num(1)->GETTYPE(), 4);
  EXPECT_EQ(TVAR::QUICKINIT(p, 1, "x")->GETTYPE(), 5);
}

TEST(TermTree, AddKeepsTheListDoublyLinked) {
  TTermPtr node = TPLUSMINUS::QUICKINIT(7, nullptr, 0);
  TTermPtr a = TZAHL::QUICKINIT(1, 1);
  // The address is never followed; it only has to differ from null, so that the checks below prove
  // that ADD overwrites both links.
  a->NEXTSISTER = reinterpret_cast<TTERMITEM*>(0x1);  // stale links are cleared
  a->PREVSISTER = reinterpret_cast<TTERMITEM*>(0x1);
  // Kept because the owning pointer is empty after the move.
  TTERMITEM* ra = a.get();
  node->ADD(std::move(a));
  EXPECT_EQ(ra->PREVSISTER, nullptr);
  EXPECT_EQ(ra->NEXTSISTER, nullptr);
  node->ADD(Num(2));
  node->ADD(Num(3));
  EXPECT_EQ(Shape(node.get()), "P0[1,2,3]");
  const TTERMITEM* last = node->FIRSTCHILD->NEXTSISTER->NEXTSISTER;
  // Two steps back from the third child must reach the first, which tests the backward links that
  // Shape alone would not name.
  EXPECT_EQ(last->PREVSISTER->PREVSISTER, node->FIRSTCHILD);
  EXPECT_EQ(last->NEXTSISTER, nullptr);
}

TEST(TermTree, QuickInitAdoptsTheSiblingChain) {
  TTermPtr node = TMALGET::QUICKINIT(4, Pair(), 1);
  // The new node takes start 4 and the division flag, while the adopted children keep their own
  // start 1.
  EXPECT_EQ(Shape(node.get(), true), "M1@4[1@1,2@1]");
  EXPECT_EQ(node->PREVSISTER, nullptr);
  EXPECT_EQ(node->NEXTSISTER, nullptr);
}

TEST(TermTree, CopyIsDeepAndKeepsStartsFlagsAndOrder) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  const std::string text = "-2*x/sin(x)^3+x";
  TTermPtr root = TBRACKET::INIT(p, text, 1, static_cast<int>(text.size()));
  ASSERT_EQ(p.LASTERROR, 0);
  const TVARENTRY* x = p.VARFROMNAME("x");
  // x occurs as a factor, inside sin and as the last summand.
  EXPECT_EQ(x->USECOUNT, 3u);
  TTermPtr copy = root->COPY();
  EXPECT_EQ(Shape(copy.get(), true), Shape(root.get(), true));
  EXPECT_NE(copy->FIRSTCHILD, root->FIRSTCHILD);
  EXPECT_EQ(x->USECOUNT, 6u);
  // The copy goes first: the count falls from 6 to 3, so the original still holds its own uses.
  copy.reset();
  EXPECT_EQ(x->USECOUNT, 3u);
  root.reset();
  EXPECT_EQ(x->USECOUNT, 0u);
}

TEST(TermTree, CopyOfAVariableBindsTheSameEntry) {
  TPARSER p;
  p.CREATEVAR("x", 1.5);
  TTermPtr var = TVAR::QUICKINIT(p, 3, "x");
  TVARENTRY* x = p.VARFROMNAME("x");
  EXPECT_EQ(x->USECOUNT, 1u);
  TTermPtr copy = var->COPY();
  // The copy must share the entry, or later changes of x would not reach it.
  EXPECT_EQ(static_cast<TVAR&>(*copy).THEVAR, x);
  EXPECT_EQ(copy->START, 3);
  EXPECT_EQ(x->USECOUNT, 2u);
  copy.reset();
  EXPECT_EQ(x->USECOUNT, 1u);
}

TEST(TermTree, QuickInitOfAVariableReportsLikeTheParser) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  // A failed lookup still returns a node, but one whose THEVAR is null. Callers have to look at
  // LASTERROR, not at the pointer.
  TTermPtr bad = TVAR::QUICKINIT(p, 9, "a b");
  EXPECT_EQ(p.LASTERROR, kErrVarNotFound);
  EXPECT_EQ(p.LASTERRORPOS, 9);
  EXPECT_EQ(p.LASTERRORINFO, "a b");
  EXPECT_EQ(static_cast<TVAR&>(*bad).THEVAR, nullptr);
  p.SETLASTERROR(0, -1, "");
  // Variable names are case sensitive, so "X" does not find x.
  TTermPtr missing = TVAR::QUICKINIT(p, 2, "X");
  EXPECT_EQ(p.LASTERROR, kErrVarNotFound);
  EXPECT_EQ(p.LASTERRORINFO, "X");
}

TEST(TermTree, DoneReleasesEveryUseOfAVariable) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  p.CREATEVAR("y", 0);
  THandle h = 0;
  ASSERT_EQ(p.CREATEFUNCTION("x*x+y-sin(x)", h), 0);
  EXPECT_EQ(p.VARFROMNAME("x")->USECOUNT, 3u);
  EXPECT_EQ(p.VARFROMNAME("y")->USECOUNT, 1u);
  // A variable cannot be cleared while a stored tree uses it. Once CLEARFUNCTION has released the
  // three uses, the same call succeeds.
  EXPECT_EQ(p.CLEARVAR("x"), kErrVarInUse);
  p.CLEARFUNCTION(h);
  EXPECT_EQ(p.VARFROMNAME("x")->USECOUNT, 0u);
  EXPECT_EQ(p.VARFROMNAME("y")->USECOUNT, 0u);
  EXPECT_EQ(p.CLEARVAR("x"), 0);
}

TEST(TermTree, RemoveFreesTheNodeAloneAndReleasesItsVariable) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  TTermPtr node = TPLUSMINUS::QUICKINIT(1, TVAR::QUICKINIT(p, 1, "x"), 0);
  TTERMITEM* child = node->FIRSTCHILD;
  // Unhooks the child first, so that the node can be freed without it.
  node->FIRSTCHILD = nullptr;
  // REMOVE frees the node itself, so the smart pointer has to give up ownership first or the node
  // would be freed twice.
  node.release()->REMOVE();
  EXPECT_EQ(p.VARFROMNAME("x")->USECOUNT, 1u) << "the child lives on";
  // No parent owns the child any more, so it must be removed by hand, while the parser with its
  // variable still exists.
  child->REMOVE();
  EXPECT_EQ(p.VARFROMNAME("x")->USECOUNT, 0u);
}

}  // namespace
}  // namespace vantrel::engine
