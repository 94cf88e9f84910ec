// CALCULATE over blocks against CALCULATE sample by sample: for every curve
// kind the lists must be the same to the bit (x, y, result code, cursor,
// names, T, curve numbers), and the parser must be left the same (the
// variables and the error state of the last evaluation). A family gives the
// same on one thread as on many.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "curve_fixture.h"
#include "curves/curve_factory.h"
#include "curves/sampling.h"
#include "curves/sampling_workers.h"
#include "engine/parser.h"

namespace vantrel::curves::testing {
namespace {

struct Snapshot {
  struct List {
    std::string name;
    std::uint8_t number;
    double t;
    std::uint32_t index;
    std::vector<double> x, y;
    std::vector<std::uint8_t> rc;
  };
  std::vector<List> lists;
  std::vector<double> variables;  // x, t, phi
  std::uint8_t code;
  std::int16_t position;
  std::string info;
};

Snapshot Take(const TCURVE& curve) {
  Snapshot s;
  for (const TVALUELIST* l : curve.Lists()) {
    const std::uint32_t n = l->GETCOUNT();
    s.lists.push_back({l->GETNAME(), l->GETCURVENUMBER(), l->GETT(), l->GETINDEX(),
                       std::vector<double>(l->XData(), l->XData() + n), std::vector<double>(l->YData(), l->YData() + n),
                       std::vector<std::uint8_t>(l->RCData(), l->RCData() + n)});
  }
  engine::TPARSER& p = engine::GlobalParser();
  for (const char* name : {"x", "t", "phi"}) {
    const engine::TVARENTRY* var = p.VARFROMNAME(name);
    s.variables.push_back(var ? var->VALUE : -999.0);
  }
  s.code = p.LASTERROR;
  s.position = p.LASTERRORPOS;
  s.info = std::string(p.LASTERRORINFO.view());
  return s;
}

bool SameDoubles(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

void ExpectSame(const Snapshot& blocks, const Snapshot& oneByOne, const std::string& what) {
  ASSERT_EQ(blocks.lists.size(), oneByOne.lists.size()) << what;
  for (std::size_t k = 0; k < blocks.lists.size(); ++k) {
    const Snapshot::List &a = blocks.lists[k], &b = oneByOne.lists[k];
    EXPECT_EQ(a.name, b.name) << what;
    EXPECT_EQ(a.number, b.number) << what << " " << a.name;
    EXPECT_EQ(std::memcmp(&a.t, &b.t, sizeof a.t), 0) << what << " " << a.name;
    EXPECT_EQ(a.index, b.index) << what << " " << a.name;
    EXPECT_TRUE(SameDoubles(a.x, b.x)) << what << " " << a.name << ": x";
    EXPECT_TRUE(SameDoubles(a.y, b.y)) << what << " " << a.name << ": y";
    EXPECT_EQ(a.rc, b.rc) << what << " " << a.name;
  }
  EXPECT_TRUE(SameDoubles(blocks.variables, oneByOne.variables)) << what << ": variables";
  EXPECT_EQ(blocks.code, oneByOne.code) << what;
  EXPECT_EQ(blocks.position, oneByOne.position) << what;
  EXPECT_EQ(blocks.info, oneByOne.info) << what;
}

class BlockSampling : public CurveTest {
 protected:
  void TearDown() override {
    SetSamplingMode(TSamplingMode::Blocks);
    SetSamplingThreads(0);
    CurveTest::TearDown();
  }
  // The curve made and sampled in one mode; its snapshot right after.
  template <typename Make>
  Snapshot Sampled(TSamplingMode mode, Make make) {
    SetSamplingMode(mode);
    auto curve = make();
    Snapshot s = Take(*curve);
    // Sampling again gives the same (the lists are made afresh).
    curve->CALCULATE();
    Snapshot again = Take(*curve);
    ExpectSame(again, s, "again");
    return s;
  }
  template <typename Make>
  void Compare(const std::string& what, Make make) {
    const Snapshot oneByOne = Sampled(TSamplingMode::PerSample, make);
    const Snapshot blocks = Sampled(TSamplingMode::Blocks, make);
    ExpectSame(blocks, oneByOne, what);
  }
};

TEST_F(BlockSampling, FunctionCurvesWithTheirDerivativesAreSampledAsOneByOne) {
  struct Case {
    const char* term;
    double xMin, xMax;
    std::uint32_t values;
    std::uint8_t derivatives;
  };
  const Case cases[] = {
      {"sin(x)*exp(-x/5)", -6, 6, 1000, 7},
      {"x^3-2*x", -6, 6, 257, 7},
      {"sqrt(1-x*x)", -6, 6, 1001, 7},  // most samples fail, in every position of a block
      {"1/(x-1)", -5, 3, 9, 3},         // x = 1 is a sample
      {"sin(x)+cos(x)+tan(x)+arctan(x)", -6, 6, 777, 5},
      {"ln(x)*x^(1/3)+arcsin(x/3)", -6, 6, 300, 2},
      {"abs(x)+int(x)*frac(x)", -6, 6, 300, 0},
      {"sqr(x)", 1, 1, 1, 7},  // one sample
      {"x", -1, 1, 2, 1},
  };
  for (const Case& c : cases) {
    settings.RANGES.XY.XMin = c.xMin;
    settings.RANGES.XY.XMax = c.xMax;
    settings.OPTIONS.VALUES = c.values;
    appInfo.DERIVATIONSET = c.derivatives;
    Compare(c.term, [&] { return CreateCurve(kKindFunction, {c.term}, settings); });
  }
}

TEST_F(BlockSampling, FamiliesAreSampledAsOneByOneOnOneThreadAndOnMany) {
  struct Case {
    const char* term;
    double tMin, tMax, tStep;
    std::uint32_t values;
  };
  const Case cases[] = {
      {"sin(x)+t", -10, 10, 0.1, 500},
      {"sqrt(t-x)/(x-t)", -3, 3, 0.5, 301},  // failures move with t
      {"x^t", -2, 2, 0.25, 100},
      {"x*t", 1, 0, 1, 10},  // one member
  };
  for (const Case& c : cases) {
    settings.RANGES.FAMILY = {c.tMin, c.tMax, c.tStep};
    settings.OPTIONS.VALUES = c.values;
    const auto make = [&] { return CreateCurve(kKindFamily, {c.term}, settings); };
    const Snapshot oneByOne = Sampled(TSamplingMode::PerSample, make);
    for (std::size_t threads : {1, 2, 5}) {
      SetSamplingThreads(threads);
      ExpectSame(Sampled(TSamplingMode::Blocks, make), oneByOne,
                 std::string(c.term) + " on " + std::to_string(threads) + " threads");
    }
  }
}

TEST_F(BlockSampling, ParameterAndPolarCurvesAreSampledAsOneByOne) {
  settings.OPTIONS.VALUES = 700;
  settings.RANGES.PARAM = {-3, 3};
  settings.RANGES.POLAR = {-1, 7};
  const char* const pairs[][2] = {{"sin(t)", "cos(t)"},
                                  {"sqrt(t-1)", "t*10"},   // x fails: y kept
                                  {"t", "1/(t-2)+ln(t)"},  // y fails
                                  {"sqrt(t)*ln(t)", "sqrt(t)*ln(t)+1"}};
  for (const auto& pair : pairs)
    Compare(std::string(pair[0]) + ", " + pair[1], [&] {
      return CreateCurve(kKindParameter, {pair[0], pair[1]}, settings);
    });
  for (const char* term : {"1", "1/(phi-2)", "sqrt(phi)*sin(3*phi)", "ln(phi-6)"})
    Compare(term, [&] { return CreateCurve(kKindPolar, {term}, settings); });
}

}  // namespace
}  // namespace vantrel::curves::testing
