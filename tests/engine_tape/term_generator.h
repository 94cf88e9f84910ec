// Random terms over the whole grammar for the tests of the compiled programs.
#pragma once
#include <random>
#include <string>

namespace vantrel::engine::tapecheck {

// Random terms over the whole grammar, biased towards places that fail.
class TermGenerator {
 public:
  // The generator holds no other state than rng_, so each call to Sum carries on the random
  // sequence where the last one stopped.
  explicit TermGenerator(unsigned seed) : rng_(seed) {}
  std::string Sum(int depth) {
    std::string s = Pick(4) == 0 ? "-" : "";
    const int n = 1 + Pick(depth > 0 ? 3 : 2);
    for (int i = 0; i < n; ++i) s += (i ? (Pick(2) ? "+" : "-") : "") + Product(depth);
    return s;
  }

 private:
  std::mt19937 rng_;
  // Gives 0 to n-1; n must be above zero.
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  std::string Product(int depth) {
    std::string s;
    const int n = 1 + Pick(3);
    for (int i = 0; i < n; ++i) s += (i ? (Pick(3) == 0 ? "/" : "*") : "") + Chain(depth);
    return s;
  }
  // The two exponents are drawn independently, so about one chain in 48 is a double power such as
  // x^2^3. An exponent can be any operand, zero and nested sums included.
  std::string Chain(int depth) {
    std::string s = Operand(depth);
    if (Pick(4) == 0) s += "^" + Operand(depth);
    if (Pick(12) == 0) s += "^" + Operand(depth);
    return s;
  }
  std::string Operand(int depth) {
    static const char* const functions[] = {"",    "sin", "cos",  "tan", "arcsin", "arccos", "arctan",
                                            "abs", "sqr", "sqrt", "ln",  "exp",    "int",    "frac"};
    static const char* const numbers[] = {"0", "1", "2", "0.5", "3", "1e3", ".25", "10"};
    // At depth 0 the default case is out of reach, which ends the recursion. Above it half of the
    // operands nest, one level lower; the empty function name gives plain parentheses.
    switch (depth > 0 ? Pick(6) : Pick(3)) {
      case 0: return numbers[Pick(8)];
      case 1:
      case 2: return Pick(5) == 0 ? "t" : "x";
      default: return std::string(functions[Pick(14)]) + "(" + Sum(depth - 1) + ")";
    }
  }
};

}  // namespace vantrel::engine::tapecheck
