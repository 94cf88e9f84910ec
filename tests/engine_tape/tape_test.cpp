// The flattened program must give exactly what the tree gives: the same bits
// of every value, and for every failure the same code, position and info.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/parser_object.h"
#include "tests/engine_tape/term_generator.h"
#include "tests/engine_tape/tree_and_program.h"

namespace vantrel::engine {
namespace {

using tapecheck::ByTree;
using tapecheck::Result;
using tapecheck::SameBits;
using tapecheck::TermGenerator;

TEST(FunctionTape, AgreesWithTheTreeOnGeneratedTerms) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  p.CREATEVAR("t", 0.5);
  TermGenerator gen(20261216);
  const double xs[] = {-3, -2, -1.5, -1, -0.5, -0.0, 0, 0.5, 1, 1.5707963267948966, 2, 2.5, 1e-300, 1e300, -1e300};
  int stored = 0, failures = 0;
  for (int i = 0; i < 4000; ++i) {
    const std::string term = gen.Sum(3);
    THandle h = 0;
    p.SETLASTERROR(0, -1, "");
    if (p.CREATEFUNCTION(term, h) != 0 || h == 0) {
      if (h) p.CLEARFUNCTION(h);
      continue;
    }
    ++stored;
    for (double x : xs) {
      p.SETVAR("x", x);
      const Result tree = ByTree(p, h);
      const Result tape = tapecheck::ByProgram(p, h);
      failures += tree.code != 0;
      ASSERT_TRUE(SameBits(tree.value, tape.value))
          << term << " at x=" << x << ": " << tree.value << " vs " << tape.value;
      ASSERT_EQ(tree.code, tape.code) << term << " at x=" << x;
      ASSERT_EQ(tree.position, tape.position) << term << " at x=" << x;
      ASSERT_EQ(tree.info, tape.info) << term << " at x=" << x;
    }
    // Derivatives are bigger trees with nodes made by differentiation.
    const THandle d = p.DERIVATEFUNCTION(h, "x");
    if (d) {
      for (double x : xs) {
        p.SETVAR("x", x);
        const Result tree = ByTree(p, d);
        const Result tape = tapecheck::ByProgram(p, d);
        ASSERT_TRUE(SameBits(tree.value, tape.value)) << "d/dx " << term << " at x=" << x;
        ASSERT_EQ(tree.code, tape.code) << "d/dx " << term << " at x=" << x;
        ASSERT_EQ(tree.position, tape.position) << "d/dx " << term << " at x=" << x;
        ASSERT_EQ(tree.info, tape.info) << "d/dx " << term << " at x=" << x;
      }
      p.CLEARFUNCTION(d);
    }
    p.CLEARFUNCTION(h);
  }
  // The generator must really reach both stored terms and failing samples.
  EXPECT_GT(stored, 1000);
  EXPECT_GT(failures, 1000);
}

// A curve evaluates f and its derivatives one after the other at each x; the
// subtrees they share are computed once. Each program must still give what
// its own tree gives, in either order, failures included.
TEST(FunctionTape, ProgramsSharingSubtreesAgreeWithTheirTrees) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  p.CREATEVAR("t", 0.5);
  TermGenerator gen(7);
  const double xs[] = {-3, -1, -0.5, -0.0, 0.5, 1, 1.5707963267948966, 2.5, 1e300};
  int sets = 0;
  for (int i = 0; i < 500; ++i) {
    std::string term = gen.Sum(2);
    if (i % 5 == 0) term = "sin(x)*exp(-x/5)+" + term;
    std::vector<THandle> handles;
    THandle h = 0;
    if (p.CREATEFUNCTION(term, h) != 0 || h == 0) continue;
    handles.push_back(h);
    while (handles.size() < 4) {
      const THandle d = p.DERIVATEFUNCTION(handles.back(), "x");
      if (d == 0) break;
      handles.push_back(d);
    }
    sets += handles.size() == 4;
    for (int order = 0; order < 2; ++order) {
      for (double x : xs) {
        p.SETVAR("x", x);
        std::vector<Result> trees;
        for (THandle f : handles) trees.push_back(ByTree(p, f));
        for (std::size_t k = 0; k < handles.size(); ++k) {
          const std::size_t j = order == 0 ? k : handles.size() - 1 - k;
          const Result tape = tapecheck::ByProgram(p, handles[j]);
          ASSERT_TRUE(SameBits(trees[j].value, tape.value)) << term << " program " << j << " at x=" << x;
          ASSERT_EQ(trees[j].code, tape.code) << term << " program " << j << " at x=" << x;
          ASSERT_EQ(trees[j].position, tape.position) << term << " program " << j << " at x=" << x;
          ASSERT_EQ(trees[j].info, tape.info) << term << " program " << j << " at x=" << x;
        }
      }
    }
    for (THandle f : handles) p.CLEARFUNCTION(f);
  }
  EXPECT_GT(sets, 80);
}

TEST(FunctionTape, NegativeZeroSurvivesExactlyAsInTheTree) {
  TPARSER p;
  p.CREATEVAR("x", -0.0);
  for (const char* term : {"x", "sin(x)", "x*1", "x+0*x", "1/x", "1/(x+x)", "-x", "x^1"}) {
    THandle h = 0;
    ASSERT_EQ(p.CREATEFUNCTION(term, h), 0) << term;
    const Result tree = ByTree(p, h);
    const Result tape = tapecheck::ByProgram(p, h);
    EXPECT_TRUE(SameBits(tree.value, tape.value)) << term << ": " << tree.value << " vs " << tape.value;
    EXPECT_EQ(tree.code, tape.code) << term;
    p.CLEARFUNCTION(h);
  }
}

// The zero a sum adds matters only for -0; it is added once after the last
// summand and left out where the step before or the function after cannot
// tell -0 from +0. Every function and sum shape meets -0 here.
TEST(FunctionTape, SumsAndFunctionsOfNegativeZeroKeepTheTreesBits) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  // A zero keeps its sign up to the result, where the outermost sum adds its
  // zero unless the last step cannot give -0; on its way, 1/v and powers fail
  // alike for both zeros.
  const char* const terms[] = {
      "(0*x)*(x*x)", "0*x*sin(x)",  "sin(x)*(0*x)", "(0*x)*exp(x)", "exp(x)*0*x", "-(0*x)",     "-(0*x)*cos(x)",
      "(0*x)-(0*x)", "(0*x)+(0*x)", "0*x+0-0*x",    "-0*x-0*x",     "0*x-0",      "sin(0*x)",   "cos(0*x)",
      "tan(0*x)",    "arcsin(0*x)", "arccos(0*x)",  "arctan(0*x)",  "abs(0*x)",   "sqr(0*x)",   "sqrt(0*x)",
      "ln(0*x)",     "exp(0*x)",    "int(0*x)",     "frac(0*x)",    "sin(x)*0",   "exp(x)*0",   "cos(x)*0+0*x",
      "frac(x)*0",   "x-x",         "1/sin(0*x)",   "1/(0*x+0*x)",  "(0*x)^3",    "(0*x)^(-1)", "x*x*(x*x)",
  };
  for (const char* term : terms) {
    THandle h = 0;
    ASSERT_EQ(p.CREATEFUNCTION(term, h), 0) << term;
    for (double x : {-0.0, 0.0, -1.0, 1.0, -HUGE_VAL}) {
      p.SETVAR("x", x);
      const Result tree = ByTree(p, h);
      const Result tape = tapecheck::ByProgram(p, h);
      EXPECT_TRUE(SameBits(tree.value, tape.value))
          << term << " at x=" << x << ": " << tree.value << " vs " << tape.value;
      EXPECT_EQ(tree.code, tape.code) << term << " at x=" << x;
      EXPECT_EQ(tree.position, tape.position) << term << " at x=" << x;
      EXPECT_EQ(tree.info, tape.info) << term << " at x=" << x;
    }
    p.CLEARFUNCTION(h);
  }
}

// Programs share a subtree also where its form differs but its value cannot:
// operands of a sum or product of two in the other order, a part without
// variables written another way. Where such forms fail, each program still
// reports its own failure, in whichever order the programs run.
TEST(FunctionTape, ProgramsSharingEqualValuesOfOtherFormsKeepTheirOwnFailures) {
  struct Pair {
    const char *a, *b;
  };
  const Pair pairs[] = {
      {"exp(-x/5)", "exp(-0.2*x)"},
      {"sin(x)*ln(x)+1", "ln(x)*sin(x)+2"},
      {"sqrt(x)*ln(x-2)", "ln(x-2)*sqrt(x)"},
      {"arcsin(x)+tan(x)", "tan(x)+arcsin(x)"},
      {"1/(x-1)*(x-2)^(-1)", "(x-2)^(-1)*(1/(x-1))"},
  };
  for (const Pair& pair : pairs) {
    TPARSER p;
    p.CREATEVAR("x", 0);
    THandle a = 0, b = 0;
    ASSERT_EQ(p.CREATEFUNCTION(pair.a, a), 0) << pair.a;
    ASSERT_EQ(p.CREATEFUNCTION(pair.b, b), 0) << pair.b;
    EXPECT_NE(p.FUNCFROMHANDLE(a), nullptr);
    for (int order = 0; order < 2; ++order) {
      for (double x : {-3.0, -1.0, -0.0, 0.5, 1.0, 1.5707963267948966, 2.0, 3.0}) {
        p.SETVAR("x", x);
        const Result treeA = ByTree(p, a), treeB = ByTree(p, b);
        const Result first = tapecheck::ByProgram(p, order == 0 ? a : b);
        const Result second = tapecheck::ByProgram(p, order == 0 ? b : a);
        const Result& tapeA = order == 0 ? first : second;
        const Result& tapeB = order == 0 ? second : first;
        for (const auto& [tree, tape, term] : {std::tuple{treeA, tapeA, pair.a}, std::tuple{treeB, tapeB, pair.b}}) {
          EXPECT_TRUE(SameBits(tree.value, tape.value)) << term << " at x=" << x;
          EXPECT_EQ(tree.code, tape.code) << term << " at x=" << x;
          EXPECT_EQ(tree.position, tape.position) << term << " at x=" << x;
          EXPECT_EQ(tree.info, tape.info) << term << " at x=" << x;
        }
      }
    }
  }
}

// What the plan shares: the exponential of f(x) = sin(x)*exp(-x/5) and of its
// derivatives (written exp(-0.2*x) there) is one slot; a subtree that only
// occurs inside a shared one gets no slot of its own.
TEST(FunctionTape, PlanSharesEqualValuesOnceAndNothingInsideThemTwice) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  THandle f = 0;
  ASSERT_EQ(p.CREATEFUNCTION("sin(x)*exp(-x/5)", f), 0);
  THandle d = p.DERIVATEFUNCTION(f, "x");
  ASSERT_NE(d, 0u);
  const TTERMITEM* roots[] = {p.FUNCFROMHANDLE(f), p.FUNCFROMHANDLE(d)};
  TSharingPlan plan({roots[0], roots[1]});
  // The plan refers to the programs compiled with it, so they live as long.
  std::vector<std::unique_ptr<TFunctionTape>> tapes;
  const auto listing = [&](const TTERMITEM* root) {
    tapes.push_back(TFunctionTape::Compile(*root, &plan));
    return tapes.back()->Listing();
  };
  const auto count = [](const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
  };
  // Every exp and sin is computed behind a slot of its own: the line before
  // it loads its operand, the one before that is the slot's check.
  for (const std::string& text : {listing(roots[0]), listing(roots[1])}) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
      lines.push_back(text.substr(text.find(' ', at) + 1, end - text.find(' ', at) - 1));
    int calls = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] != "Exp" && lines[i] != "Sin") continue;
      ++calls;
      ASSERT_LT(i + 1, lines.size());
      EXPECT_EQ(lines[i + 1], "MemoStore") << text;
      std::size_t check = i;
      while (check > 0 && lines[check].rfind("MemoLoad", 0) != 0) --check;
      EXPECT_GE(check + 4, i) << "more than the operand between the check and the call:\n" << text;
    }
    EXPECT_GE(calls, 2) << text;
  }
  // In f' exp(-0.2*x) occurs twice; the second time this run has it already.
  const std::string ld = listing(roots[1]);
  EXPECT_GE(count(ld, "SlotLoad") + count(ld, "MulSlot") + count(ld, "AddSlot"), 1) << ld;
  // Alone, f shares nothing.
  TSharingPlan alone({roots[0]});
  EXPECT_EQ(count(TFunctionTape::Compile(*roots[0], &alone)->Listing(), "MemoLoad"), 0);
}

// Nesting as deep as a term allows, and the derivatives of it (deeper still):
// the program's stack must hold whatever it pushes, or the tree evaluates.
TEST(FunctionTape, DeepTermsAndTheirDerivativesAgreeWithTheirTrees) {
  for (const char* step : {"x+x*(", "sin(x)+x*(", "1-exp(x)*(", "x*x+x*("}) {
    TPARSER p;
    p.CREATEVAR("x", 0);
    std::string term = "x";
    while (term.size() + std::strlen(step) + 1 + term.size() / 8 < 240) term = step + term + ")";
    THandle h = 0;
    ASSERT_EQ(p.CREATEFUNCTION(term, h), 0) << term;
    std::vector<THandle> handles{h};
    // Derivatives stop where they would grow past the engine's budget.
    for (int order = 1; order <= 3; ++order) {
      const THandle d = p.DERIVATEFUNCTION(handles.back(), "x");
      if (d == 0) break;
      handles.push_back(d);
    }
    EXPECT_GE(handles.size(), 2u) << term;
    for (double x : {-1.5, -0.0, 0.25, 1.0}) {
      p.SETVAR("x", x);
      for (THandle f : handles) {
        const Result tree = ByTree(p, f);
        const Result tape = tapecheck::ByProgram(p, f);
        EXPECT_TRUE(SameBits(tree.value, tape.value)) << term << " at x=" << x;
        EXPECT_EQ(tree.code, tape.code) << term << " at x=" << x;
      }
    }
  }
}

}  // namespace
}  // namespace vantrel::engine
