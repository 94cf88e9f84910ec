// The flattened program must give exactly what the tree gives: the same bits
// of every value, and for every failure the same code, position and info.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/parser_object.h"

namespace vantrel::engine {
namespace {

struct Result {
  double value = 0;
  std::uint8_t code = 0;
  std::int16_t position = -1;
  std::string info;
};

bool SameBits(double a, double b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

Result ByTree(TPARSER& p, THandle h) {
  p.SETLASTERROR(0, -1, "");
  p.Raised = TRaise::None;
  Result r;
  r.value = p.FUNCFROMHANDLE(h)->RENDER(p);
  if (p.Raised != TRaise::None) {
    const int code = CodeOfRaise(p.Raised);
    if (code >= 0) p.LASTERROR = static_cast<std::uint8_t>(code);
    p.Raised = TRaise::None;
    r.value = 0;
  }
  r.code = p.LASTERROR;
  r.position = p.LASTERRORPOS;
  r.info = p.LASTERRORINFO;
  return r;
}

Result ByTape(TPARSER& p, THandle h) {
  p.SETLASTERROR(0, -1, "");
  Result r;
  r.value = p.RENDERFUNCTION(h);
  r.code = p.LASTERROR;
  r.position = p.LASTERRORPOS;
  r.info = p.LASTERRORINFO;
  return r;
}

// Random terms over the whole grammar, biased towards places that fail.
class TermGenerator {
 public:
  explicit TermGenerator(unsigned seed) : rng_(seed) {}
  std::string Sum(int depth) {
    std::string s = Pick(4) == 0 ? "-" : "";
    const int n = 1 + Pick(depth > 0 ? 3 : 2);
    for (int i = 0; i < n; ++i) s += (i ? (Pick(2) ? "+" : "-") : "") + Product(depth);
    return s;
  }

 private:
  std::mt19937 rng_;
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  std::string Product(int depth) {
    std::string s;
    const int n = 1 + Pick(3);
    for (int i = 0; i < n; ++i) s += (i ? (Pick(3) == 0 ? "/" : "*") : "") + Chain(depth);
    return s;
  }
  std::string Chain(int depth) {
    std::string s = Operand(depth);
    if (Pick(4) == 0) s += "^" + Operand(depth);
    if (Pick(12) == 0) s += "^" + Operand(depth);
    return s;
  }
  std::string Operand(int depth) {
    static const char* const functions[] = {"", "sin", "cos", "tan", "arcsin", "arccos", "arctan",
                                            "abs", "sqr", "sqrt", "ln", "exp", "int", "frac"};
    static const char* const numbers[] = {"0", "1", "2", "0.5", "3", "1e3", ".25", "10"};
    switch (depth > 0 ? Pick(6) : Pick(3)) {
      case 0: return numbers[Pick(8)];
      case 1:
      case 2: return Pick(5) == 0 ? "t" : "x";
      default: return std::string(functions[Pick(14)]) + "(" + Sum(depth - 1) + ")";
    }
  }
};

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
      const Result tape = ByTape(p, h);
      failures += tree.code != 0;
      ASSERT_TRUE(SameBits(tree.value, tape.value)) << term << " at x=" << x << ": " << tree.value << " vs " << tape.value;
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
        const Result tape = ByTape(p, d);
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
          const Result tape = ByTape(p, handles[j]);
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
    const Result tape = ByTape(p, h);
    EXPECT_TRUE(SameBits(tree.value, tape.value)) << term << ": " << tree.value << " vs " << tape.value;
    EXPECT_EQ(tree.code, tape.code) << term;
    p.CLEARFUNCTION(h);
  }
}

}  // namespace
}  // namespace vantrel::engine
