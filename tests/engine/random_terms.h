// A small deterministic generator of function terms over the whole grammar:
// numbers, x, + - * / ^, the 13 functions in any letter case, brackets and
// blanks. The same seed gives the same terms on every machine.
#pragma once
#include <cstdint>
#include <string>

namespace vantrel::engine::enginetest {

class TermGenerator {
 public:
  // Tame terms use only small numbers and at most one power per chain, so
  // that their values stay moderate near the origin (for numerical checks).
  explicit TermGenerator(std::uint64_t seed, bool tame = false) : state_(seed), tame_(tame) {}

  // A term of at most `maxDepth` nested bracket levels and `maxLength` characters.
  std::string Term(int maxDepth = 2, std::size_t maxLength = 60);

  // Uniform in [0, n).
  unsigned Below(unsigned n);

 private:
  std::string Sum(int depth);
  std::string Product(int depth);
  std::string Chain(int depth);
  std::string Operand(int depth);
  std::string Number();
  std::uint64_t Next();

  std::uint64_t state_;
  bool tame_;
};

}  // namespace vantrel::engine::enginetest
