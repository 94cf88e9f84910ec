// Whole powers take a product path instead of the exp/ln rule. Over ten
// million random cases it must give the rule's result almost always, and
// where the two differ the product path's result must be the nearer one to
// the exact power (computed with 113-bit floats).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "engine/guarded_math.h"
#include "engine/parser_object.h"

namespace vantrel::engine {
namespace {

__float128 ExactPower(double base, int n) {
  __float128 r = 1;
  for (int i = 0; i < std::abs(n); ++i) r *= static_cast<__float128>(base);
  return n < 0 ? 1 / r : r;
}

__float128 Distance(double value, __float128 exact) {
  const __float128 d = static_cast<__float128>(value) - exact;
  return d < 0 ? -d : d;
}

// Bases of every kind a term can meet: plot ranges, magnitudes over many
// decades, and doubles with arbitrary bits in their significand.
double RandomBase(std::mt19937_64& random, int kind) {
  switch (kind) {
    case 0: return std::uniform_real_distribution<double>(-10.0, 10.0)(random);
    case 1: {
      const double magnitude = std::exp(std::uniform_real_distribution<double>(-60.0, 60.0)(random));
      return (random() & 1) ? -magnitude : magnitude;
    }
    default: {
      const double significand = std::uniform_real_distribution<double>(1.0, 2.0)(random);
      return std::ldexp(significand, static_cast<int>(random() % 200) - 100);
    }
  }
}

TEST(PowerProof, ProductPathIsNeverFartherAndAgreesWithTheRule) {
  constexpr long kCases = 10'000'000;
  std::mt19937_64 random(20261216);
  long differ = 0;
  long farther = 0;
  for (long i = 0; i < kCases; ++i) {
    const double base = RandomBase(random, static_cast<int>(i % 3));
    int n = static_cast<int>(random() % 16) - 8;  // -8 to 7, without 0
    if (n >= 0) ++n;
    TPARSER parser;
    const double fast = CalcPower(parser, base, n);
    ASSERT_EQ(parser.Raised, TRaise::None);
    const double rule = PowerByLogarithm(base, n);
    if (fast == rule || (std::isnan(fast) && std::isnan(rule))) continue;
    ++differ;
    const __float128 exact = ExactPower(base, n);
    if (Distance(fast, exact) > Distance(rule, exact)) {
      ++farther;
      ADD_FAILURE() << "base " << base << " exponent " << n << ": product " << fast << ", rule " << rule;
      if (farther > 10) break;
    }
  }
  RecordProperty("differ", std::to_string(differ));
  EXPECT_EQ(farther, 0);
  EXPECT_LE(differ, kCases / 10000) << differ << " of " << kCases << " differ";
}

// The products run with fused multiply-add where the processor has it and
// with split products elsewhere; a result must never depend on which.
TEST(PowerProof, FusedAndSplitProductsGiveTheSame) {
  ASSERT_TRUE(HasFusedMultiplyAdd()) << "this machine cannot compare the two ways";
  std::mt19937_64 random(7);
  long decided = 0;
  for (long i = 0; i < 2'000'000; ++i) {
    const double base = RandomBase(random, static_cast<int>(i % 3));
    int n = static_cast<int>(random() % 14) - 8;  // -8 to -2 and 2 to 8
    if (n >= -1) n += 3;
    double fused = 0, split = 0;
    const bool byFused = SmallPowerByProducts(base, n, true, fused);
    const bool bySplit = SmallPowerByProducts(base, n, false, split);
    ASSERT_EQ(byFused, bySplit) << base << "^" << n;
    if (!byFused) continue;
    ++decided;
    ASSERT_EQ(std::memcmp(&fused, &split, sizeof fused), 0) << base << "^" << n << ": " << fused << " vs " << split;
  }
  EXPECT_GT(decided, 1'500'000);  // the rest lies near a midpoint or beyond the range
  // Just below a power of two the rule decides; at one exactly, the products.
  double r = 0;
  EXPECT_TRUE(SmallPowerByProducts(2.0, 3, false, r));
  EXPECT_EQ(r, 8.0);
  EXPECT_TRUE(SmallPowerByProducts(0.5, -8, true, r));
  EXPECT_EQ(r, 256.0);
  EXPECT_FALSE(SmallPowerByProducts(1e200, 2, true, r));
  EXPECT_FALSE(SmallPowerByProducts(1e-200, -2, false, r));
  EXPECT_FALSE(SmallPowerByProducts(NAN, 2, true, r));
}

// The product path must not change what the rule answers at the edges.
TEST(PowerProof, EdgesKeepTheRulesResults) {
  struct Case {
    double base, exponent;
  };
  const Case cases[] = {{2, 3},      {-2, 3},      {-2, -1},
                        {10, 8},     {0.5, -8},    {1e300, 2},
                        {1e-300, 2}, {1e-200, -2}, {2.2250738585072014e-308, 1},
                        {1e308, 1},  {1e308, -1},  {-1.5, 7},
                        {3, -8},     {1, 8}};
  for (const Case& c : cases) {
    TPARSER parser;
    EXPECT_EQ(CalcPower(parser, c.base, c.exponent), PowerByLogarithm(c.base, c.exponent))
        << c.base << "^" << c.exponent;
  }
  TPARSER parser;
  EXPECT_TRUE(std::isinf(CalcPower(parser, 1e200, 2)));
  EXPECT_EQ(CalcPower(parser, std::ldexp(1.0, -600), 2), 0.0);
  EXPECT_TRUE(std::isnan(CalcPower(parser, NAN, 2)));
}

}  // namespace
}  // namespace vantrel::engine
