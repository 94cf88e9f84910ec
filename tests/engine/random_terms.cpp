/*
 * Builds random formula texts by following the layers of the grammar: a sum joins products, a
 * product joins power chains, and a chain joins operands. An operand in brackets or a function
 * argument goes back to a sum with one level less, until only numbers and x are left. All choices
 * draw from one 64-bit state that moves on with each draw, so the same start and the same calls
 * give the same terms.
 */
#include "tests/engine/random_terms.h"

namespace vantrel::engine::enginetest {
namespace {

const char* const kFunctions[] = {"sin", "cos",  "tan", "arcsin", "arccos", "arctan", "abs",
                                  "sqr", "sqrt", "ln",  "exp",    "int",    "frac"};
const char* const kNumbers[] = {"0", "1", "2", "3", "0.5", "1.5", "2.25", "10", ".5", "4", "7", "0.1", "1e1", "3."};
const char* const kTameNumbers[] = {"0.5", "1", "1.5", "2", "3", ".5", "0.25"};

}  // namespace

std::uint64_t TermGenerator::Next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

unsigned TermGenerator::Below(unsigned n) { return static_cast<unsigned>(Next() % n); }

std::string TermGenerator::Term(int maxDepth, std::size_t maxLength) {
  // A term that is too long is thrown away whole, since cutting it would break the syntax. No term
  // is empty, so maxLength must be at least 1.
  for (;;) {
    std::string term = Sum(maxDepth);
    if (term.size() <= maxLength) return term;
  }
}

std::string TermGenerator::Sum(int depth) {
  std::string s;
  if (Below(6) == 0) s += Below(2) ? "-" : "+";
  const unsigned n = 1 + Below(depth > 1 ? 3 : 2);
  for (unsigned i = 0; i < n; ++i) {
    if (i > 0) s += Below(2) ? "+" : "-";
    if (Below(10) == 0) s += " ";
    s += Product(depth);
  }
  return s;
}

std::string TermGenerator::Product(int depth) {
  std::string s;
  const unsigned n = 1 + Below(depth > 1 ? 3 : 2);
  for (unsigned i = 0; i < n; ++i) {
    if (i > 0) s += Below(3) == 0 ? "/" : "*";
    s += Chain(depth);
  }
  return s;
}

std::string TermGenerator::Chain(int depth) {
  std::string s = Operand(depth);
  const unsigned r = Below(8);
  // One chain in eight gets two links, or one when tame_ is set; two in eight get one link, and
  // the rest none.
  const unsigned links = r == 0 ? (tame_ ? 1 : 2) : r < 3 ? 1 : 0;
  for (unsigned i = 0; i < links; ++i) s += "^" + Operand(depth - 1);
  return s;
}

std::string TermGenerator::Operand(int depth) {
  // At depth 0 or below r stays under 5, which leaves only a number or x and ends the recursion.
  const unsigned r = Below(depth > 0 ? 10 : 5);
  if (r < 2) return Number();
  if (r < 5) return "x";
  if (r < 7) return "(" + Sum(depth - 1) + ")";
  std::string name = kFunctions[Below(13)];
  if (Below(8) == 0)
    for (char& c : name) c = static_cast<char>(c - 'a' + 'A');
  return name + "(" + Sum(depth - 1) + ")";
}

std::string TermGenerator::Number() {
  if (tame_) return kTameNumbers[Below(sizeof kTameNumbers / sizeof kTameNumbers[0])];
  return kNumbers[Below(sizeof kNumbers / sizeof kNumbers[0])];
}

}  // namespace vantrel::engine::enginetest
