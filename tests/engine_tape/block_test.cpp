// The programs over blocks of samples must give every sample exactly what the
// tree gives it alone: value bits, code, position and info, wherever in a
// block it fails, for blocks of any length, with the family parameter fixed
// per sampler, and on several threads at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/block_sampler.h"
#include "engine/parser_object.h"
#include "tests/engine_tape/term_generator.h"
#include "tests/engine_tape/tree_and_program.h"

namespace vantrel::engine {
namespace {

using tapecheck::BlockMismatch;
using tapecheck::SameBits;
using tapecheck::TermGenerator;
using tapecheck::WithDerivatives;

// x values that reach every guard: poles, domain edges, zeros of both signs,
// huge and tiny values.
double RandomX(std::mt19937& rng) {
  static const double special[] = {-0.0,  0.0,    1.0,    -1.0, 2.0,  1.0000001, -1.0000001, 1.5707963267948966,
                                   1e300, -1e300, 1e-310, 0.5,  -2.5, 3.0,       1e10};
  if (rng() % 3 == 0) return special[rng() % std::size(special)];
  return std::uniform_real_distribution<double>(-4.0, 4.0)(rng);
}

std::vector<double> RandomBlock(std::mt19937& rng, std::size_t n) {
  std::vector<double> xs(n);
  for (double& x : xs) x = RandomX(rng);
  return xs;
}

TEST(BlockEvaluation, AgreesWithTheTreeOnGeneratedTermsAndTheirDerivatives) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  p.CREATEVAR("t", 0.5);
  TermGenerator gen(20261217);
  std::mt19937 rng(5);
  // Lengths around the block size and single samples.
  const std::size_t lengths[] = {1, 2, 7, 255, 256, 257, 600};
  int stored = 0;
  for (int i = 0; i < 400; ++i) {
    const std::string term = gen.Sum(2);
    THandle h = 0;
    if (p.CREATEFUNCTION(term, h) != 0 || h == 0) {
      if (h) p.CLEARFUNCTION(h);
      continue;
    }
    ++stored;
    const std::vector<THandle> handles = WithDerivatives(p, h);
    const std::vector<double> xs = RandomBlock(rng, lengths[i % std::size(lengths)]);
    const double t = (i % 4 == 0) ? -0.0 : RandomX(rng);
    ASSERT_EQ(BlockMismatch(p, handles, xs, t), "") << term;
    // Each function on its own: nothing shared with the others.
    ASSERT_EQ(BlockMismatch(p, {handles.back()}, xs, t), "") << term;
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) p.CLEARFUNCTION(*it);
  }
  EXPECT_GT(stored, 150);
}

// A failure anywhere in a block, between good samples, alone in a block, in
// its last sample: each sample keeps its own outcome.
TEST(BlockEvaluation, FailingSamplesInTheMiddleOfABlockKeepTheirOwnOutcomes) {
  struct Case {
    const char* term;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {"sqrt(x)", {1, 4, -4, 9, -0.0, -1e-300, 2}},
      {"x/(x-2)", {1, 2, 3, 2, 2}},
      {"x^(1/3)", {8, -8, 27, -1}},
      {"arcsin(x)+arccos(x/2)", {0.5, 1.0000001, -3, 0.25, 1}},
      {"ln(x)*sqrt(1-x*x)", {0.5, 0, -1, 2, 1, 0.75}},
      {"1/(x-1)+ln(x-3)", {0, 1, 4, 2, 3}},
      {"(x-2)^(-1)*x^0.5", {2, -1, 3, 4}},
      {"tan(x)/x", {0, 1, 1.5707963267948966, -0.0}},
      {"(x*x-4)^x", {-2.5, -2, 2, 0.5, -3}},
      {"sqrt(x)", {-5}},
      {"sqrt(x)", {5}},
  };
  for (const Case& c : cases) {
    TPARSER p;
    p.CREATEVAR("x", 0);
    p.CREATEVAR("t", 0);
    THandle h = 0;
    ASSERT_EQ(p.CREATEFUNCTION(c.term, h), 0) << c.term;
    EXPECT_EQ(BlockMismatch(p, WithDerivatives(p, h), c.xs, 0), "") << c.term;
    // The failing pattern in every position of a full block.
    std::vector<double> full(kBlockSize + 3);
    for (std::size_t i = 0; i < full.size(); ++i) full[i] = c.xs[i % c.xs.size()];
    EXPECT_EQ(BlockMismatch(p, {h}, full, 0), "") << c.term;
  }
}

// The family parameter: each sampler has its own t, the parser's stays.
TEST(BlockEvaluation, FixedParameterIsTheSamplersOwn) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  p.CREATEVAR("t", 100);
  THandle h = 0;
  ASSERT_EQ(p.CREATEFUNCTION("sin(x)+t*sqrt(x-t)", h), 0);
  const std::vector<double> xs{-1, 0, 0.5, 1, 2, 3};
  for (double t : {-1.0, 0.0, 0.5, 1.5, 4.0}) EXPECT_EQ(BlockMismatch(p, WithDerivatives(p, h), xs, t), "") << t;

  p.SETVAR("t", 100);
  TBlockSampler sampler(p, {h}, "x");
  ASSERT_EQ(sampler.Fix("t", 0.5), 0);
  EXPECT_EQ(sampler.Fix("nothing", 1), kErrVarNotFound);
  double y = 0;
  std::uint8_t code = 0;
  double* ys = &y;
  std::uint8_t* codes = &code;
  const double x = 2;
  sampler.Sample(&x, 1, &ys, &codes);
  EXPECT_EQ(y, std::sin(2.0) + 0.5 * std::sqrt(1.5));
  EXPECT_EQ(p.VARFROMNAME("t")->VALUE, 100);
}

TEST(BlockEvaluation, MissingFunctionOrVariableIsReported) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  THandle h = 0;
  ASSERT_EQ(p.CREATEFUNCTION("x", h), 0);
  EXPECT_EQ(TBlockSampler(p, {h}, "x").Error(), 0);
  EXPECT_EQ(TBlockSampler(p, {h + 1}, "x").Error(), kErrBadHandle);
  EXPECT_EQ(TBlockSampler(p, {h}, "y").Error(), kErrVarNotFound);
}

// A tree that no program could be compiled for (one nested deeper than the
// program's stack) is evaluated through the tree, with the same results;
// such a sampler must stay on the parser's thread.
TEST(BlockEvaluation, TreeWithoutProgramGivesTheSameAndIsNotIndependent) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  p.CREATEVAR("t", 0);
  THandle h = 0;
  ASSERT_EQ(p.CREATEFUNCTION("sqrt(x)*exp(-x/5)+t", h), 0);
  const std::vector<THandle> handles = WithDerivatives(p, h);
  ASSERT_EQ(handles.size(), 4u);
  for (TFUNCENTRY* e = p.PFUNCLIST; e; e = e->NEXT)
    if (e->HANDLE == handles[1] || e->HANDLE == handles[3]) e->TAPE.reset();
  EXPECT_FALSE(TBlockSampler(p, handles, "x").Independent());
  EXPECT_TRUE(TBlockSampler(p, {handles[0], handles[2]}, "x").Independent());
  std::mt19937 rng(3);
  EXPECT_EQ(BlockMismatch(p, handles, RandomBlock(rng, 300), 0.5), "");
  EXPECT_EQ(BlockMismatch(p, handles, {-1, 0, 0.5, 2}, 0), "");
}

// Several samplers at once on threads of their own give what one gives.
TEST(BlockEvaluation, SamplersOnSeveralThreadsGiveWhatOneGives) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  p.CREATEVAR("t", 0);
  THandle h = 0;
  ASSERT_EQ(p.CREATEFUNCTION("sin(x)*exp(-x/5)+sqrt(t-x)/(x-t)", h), 0);
  const std::vector<THandle> handles = WithDerivatives(p, h);
  std::mt19937 rng(9);
  const std::vector<double> xs = RandomBlock(rng, 3000);
  constexpr int kMembers = 8;
  const std::size_t size = handles.size() * xs.size();
  std::vector<std::vector<double>> ys(kMembers, std::vector<double>(size));
  std::vector<std::vector<std::uint8_t>> codes(kMembers, std::vector<std::uint8_t>(size));
  const auto sample = [&](TBlockSampler& sampler, int member) {
    sampler.Fix("t", member * 0.75 - 2);
    std::vector<double*> yp;
    std::vector<std::uint8_t*> cp;
    for (std::size_t k = 0; k < handles.size(); ++k) {
      yp.push_back(ys[member].data() + k * xs.size());
      cp.push_back(codes[member].data() + k * xs.size());
    }
    sampler.Sample(xs.data(), static_cast<std::uint32_t>(xs.size()), yp.data(), cp.data());
  };
  TBlockSampler one(p, handles, "x");
  std::vector<std::vector<double>> ysAlone;
  std::vector<std::vector<std::uint8_t>> codesAlone;
  for (int m = 0; m < kMembers; ++m) sample(one, m);
  ysAlone = ys;
  codesAlone = codes;
  for (auto& v : ys) std::fill(v.begin(), v.end(), -1.0);
  TBlockSampler a(p, handles, "x"), b(p, handles, "x");
  ASSERT_TRUE(a.Independent());
  std::thread other([&] {
    for (int m = 1; m < kMembers; m += 2) sample(b, m);
  });
  for (int m = 0; m < kMembers; m += 2) sample(a, m);
  other.join();
  for (int m = 0; m < kMembers; ++m) {
    EXPECT_EQ(std::memcmp(ys[m].data(), ysAlone[m].data(), size * sizeof(double)), 0) << m;
    EXPECT_EQ(codes[m], codesAlone[m]) << m;
  }
}

}  // namespace
}  // namespace vantrel::engine
