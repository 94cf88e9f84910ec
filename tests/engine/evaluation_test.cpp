// Evaluation through the unit functions: values, domain guards, and the code,
// position and info that the nodes leave on the way up the packed tree.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/parser.h"
#include "tests/engine/tree_shape.h"

namespace vantrel::engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;

// Each test starts with an empty global parser that knows only x; any other variable has to be
// created by the test itself.
class Evaluation : public ::testing::Test {
 protected:
  void SetUp() override {
    enginetest::ResetGlobalParser();
    ASSERT_EQ(ParserCreateVar("x", 0), 0);
  }
  void TearDown() override { enginetest::ResetGlobalParser(); }
};

// Position and info matter only for a failing row, where the result must be 0.0 whatever value
// says. Failures that belong to no function or power, such as a division by zero, leave the info
// empty.
struct EvalRow {
  const char* term;
  double x;
  double value;  // compared when code is 0
  std::uint8_t code = 0;
  std::int16_t position = -1;
  const char* info = "";
  bool exact = true;  // bit-exact value, else within 4 ulps
};

// Positions count from 1 and point at the failing operand: in x/(x-2) the divisor starts at 3. A
// negative base needs a whole exponent, whose parity sets the sign: (-2)^-3 is -(2^-3) = -0.125,
// while 2.5 is refused.
const EvalRow kRows[] = {
    // The documented evaluation cases.
    {"sqrt(x)", -4, 0, kErrNegTrunc, 6, "Sqrt"},
    {"x/(x-2)", 2, 0, kErrDivByZero, 3, ""},
    {"x^(1/3)", -8, 0, kErrNegTrunc, 4, "^"},
    {"arcsin(x)", 1.0000001, 0, kErrBadFunctionCall, 8, "ArcSin"},
    {"x^3", -2, -8},
    {"x^(-1)", -2, -0.5},
    {"x^2", -2, 4},
    {"x^0", 0, 1},
    {"x^2", 0, 0},
    {"x^(-1)", 0, 0, kErrDivByZero, 5, ""},  // the packed exponent is the summand -1 at 5
    {"2^3^2", 0, 64},
    {"arcsin(1)", 0, kHalfPi},
    {"arccos(-1)", 0, kPi},
    {"arccos(0)", 0, kHalfPi},
    {"int(-2.5)", 0, -2},
    {"frac(-2.5)", 0, -0.5},
    {"exp(1000)", 0, kInf},
    // Powers.
    {"2^x", 3, 8},
    {"x^0.5", 4, 2, 0, -1, "", false},
    {"(-2)^x", 2, 4},
    {"(-2)^x", 3, -8},
    {"(-2)^x", -3, -0.125},
    {"(-2)^x", 2.5, 0, kErrNegTrunc, 6, "^"},
    // Range check: the chain records 118 at x, the root sum moves it to the chain.
    {"(-2)^x", 2147483648.0, 0, kErrOutOfRange, 1, ""},
    {"(-2)^x", -2147483648.0, 0, kErrOutOfRange, 1, ""},
    {"x+(-2)^x", 2147483648.0, 0, kErrOutOfRange, 3, ""},
    {"(-2)^x", 2147483649.0, 0, kErrNegTrunc, 6, "^"},
    {"(-2)^x", 2147483647.0, -kInf},
    {"0^x", -1, 0, kErrDivByZero, 3, ""},
    {"0^x", 0, 1},
    {"0^x", 2, 0},
    {"x^x", 0, 1},
    // Functions and their guards.
    {"sin(x)", 0.5, std::sin(0.5)},
    {"cos(x)", 0.5, std::cos(0.5)},
    {"tan(x)", 0, 0},
    {"tan(x)", 0.5, std::tan(0.5), 0, -1, "", false},
    {"arctan(x)", 1, kPi / 4, 0, -1, "", false},
    {"abs(x)", -3.5, 3.5},
    {"sqr(x)", -3, 9},
    {"sqrt(x)", 0, 0},
    {"ln(x)", 1, 0},
    {"ln(x)", 0, 0, kErrBadFunctionCall, 4, "Ln"},
    {"ln(x)", -1, 0, kErrBadFunctionCall, 4, "Ln"},
    {"arccos(x)", -1.5, 0, kErrBadFunctionCall, 8, "ArcCos"},
    {"arcsin(x)", -1, -kHalfPi},
    {"arcsin(x)", 0.5, std::asin(0.5), 0, -1, "", false},
    {"arccos(x)", 0.5, std::acos(0.5), 0, -1, "", false},
    {"arccos(x)", -0.5, std::acos(-0.5), 0, -1, "", false},
    {"exp(x)", 1, std::exp(1.0)},
    {"int(x)", 2.99, 2},
    {"frac(x)", 2.5, 0.5},
    {"1+ln(x-1)", 1, 0, kErrBadFunctionCall, 6, "Ln"},
    // Position overwritten by enclosing nodes.
    {"2^(1+sqrt(x))", -1, 0, kErrNegTrunc, 4, "Sqrt"},
    {"1/x", 0, 0, kErrDivByZero, 3, ""},
    {"2*(1/x)", 0, 0, kErrDivByZero, 4, ""},
    {"x+3/(x-x)", 1, 0, kErrDivByZero, 5, ""},
    {"sin(x)/sin(x)", 0, 0, kErrDivByZero, 8, ""},
    {"1/(1/x)", 0, 0, kErrDivByZero, 6, ""},  // the outer divisor chain repositions nothing
    // No error for overflow or invalid operations.
    {"exp(x)-exp(x)", 1000, std::numeric_limits<double>::quiet_NaN()},
    {"x*x", 1e200, kInf},
};

TEST_F(Evaluation, Table) {
  for (const EvalRow& r : kRows) {
    SCOPED_TRACE(std::string("term \"") + r.term + "\" at x = " + std::to_string(r.x));
    THandle h = 0;
    // Creation must succeed even for rows that fail later: a part containing x is not computed
    // until the function is rendered.
    ASSERT_EQ(ParserCreateFunction(r.term, h), 0) << ParserGetLastErrorStr(0);
    ASSERT_EQ(ParserSetVar("x", r.x), 0);
    const double v = ParserRenderFunction(h);
    const TPARSER& p = GlobalParser();
    EXPECT_EQ(ParserGetLastError(), r.code) << ParserGetLastErrorStr(0);
    if (r.code != 0) {
      EXPECT_EQ(p.LASTERRORPOS, r.position);
      EXPECT_EQ(p.LASTERRORINFO, r.info);
      EXPECT_EQ(v, 0.0);
    } else if (std::isnan(r.value)) {
      EXPECT_TRUE(std::isnan(v)) << v;
    } else if (r.exact) {
      EXPECT_EQ(v, r.value);
    } else {
      EXPECT_DOUBLE_EQ(v, r.value);
    }
    ParserClearFunction(h);
  }
}

// Terms without variables are computed while the function is created.
TEST_F(Evaluation, ConstantTermsFailWhenCreated) {
  // There is no value of x here, because the failing part of each term is constant whatever x
  // holds.
  struct Row {
    const char* term;
    std::uint8_t code;
    std::int16_t position;
    const char* info;
  };
  const Row rows[] = {
      {"1/0", kErrDivByZero, 3, ""},         {"ln(0)", kErrBadFunctionCall, 4, "Ln"},
      {"sqrt(-1)", kErrNegTrunc, 6, "Sqrt"}, {"arcsin(2)", kErrBadFunctionCall, 8, "ArcSin"},
      {"(-8)^(1/3)", kErrNegTrunc, 7, "^"},  {"0^(-1)", kErrDivByZero, 1, ""},  // the product repositions at its factor
      {"x+1/(2-2)", kErrDivByZero, 5, ""},   {"(-2)^2147483648", kErrOutOfRange, 1, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.term);
    // Starts with a handle other than 0, so the check for 0 below proves that the failed creation
    // wrote to it.
    THandle h = 5;
    EXPECT_EQ(ParserCreateFunction(r.term, h), r.code);
    EXPECT_EQ(h, 0u);
    EXPECT_EQ(GlobalParser().PFUNCLIST, nullptr);
    EXPECT_EQ(GlobalParser().LASTERRORPOS, r.position);
    EXPECT_EQ(GlobalParser().LASTERRORINFO, r.info);
    // In x+1/(2-2) the x has been read before the division fails. Discarding the tree must release
    // that use.
    EXPECT_EQ(GlobalParser().VARFROMNAME("x")->USECOUNT, 0u);
  }
}

// The stored tree refers to the variable and not to its value at creation: the same handle gives
// 3*1+1 = 4 and then 3*2+1 = 7.
TEST_F(Evaluation, VariablesAreReadAtEachEvaluation) {
  THandle h = 0;
  ASSERT_EQ(ParserCreateFunction("3*x+1", h), 0);
  ParserSetVar("x", 1);
  EXPECT_EQ(ParserRenderFunction(h), 4);
  ParserSetVar("x", 2);
  EXPECT_EQ(ParserRenderFunction(h), 7);
}

// The error state lasts until the next evaluation, which starts by clearing it. Code, position and
// info must all return to their resting values, or a later success would still show the old
// failure.
TEST_F(Evaluation, AnErrorNeedsNoResetBeforeTheNextEvaluation) {
  THandle h = 0;
  ASSERT_EQ(ParserCreateFunction("sqrt(x)", h), 0);
  ParserSetVar("x", -1);
  EXPECT_EQ(ParserRenderFunction(h), 0);
  EXPECT_EQ(ParserGetLastError(), kErrNegTrunc);
  EXPECT_EQ(ParserGetLastError(), kErrNegTrunc) << "reading the code does not clear it";
  ParserSetVar("x", 9);
  EXPECT_EQ(ParserRenderFunction(h), 3);
  EXPECT_EQ(ParserGetLastError(), 0);
  EXPECT_EQ(GlobalParser().LASTERRORPOS, -1);
  EXPECT_EQ(GlobalParser().LASTERRORINFO, "");
}

// Powers go through exp and ln; held in extended precision they still give
// exact small integer powers.
TEST_F(Evaluation, ExtendedPrecisionGivesExactSmallPowers) {
  THandle h = 0;
  // An unknown name is an error and does not create the variable, so y has to be made before the
  // same term is accepted.
  ASSERT_EQ(ParserCreateFunction("x^y", h), kErrVarNotFound);
  ASSERT_EQ(ParserCreateVar("y", 0), 0);
  ASSERT_EQ(ParserCreateFunction("x^y", h), 0);
  for (int b = 2; b <= 10; ++b) {
    double expected = 1;
    for (int e = 1; e <= 6; ++e) {
      // The running product is built from whole numbers up to 10^6, which a double holds exactly,
      // so the results can be compared without a tolerance.
      expected *= b;
      ParserSetVar("x", b);
      ParserSetVar("y", e);
      EXPECT_EQ(ParserRenderFunction(h), expected) << b << "^" << e;
      // The same power with a negative base: the size stays the same and only an odd exponent
      // turns the sign, as in (-2)^3 = -8 and (-2)^4 = 16.
      ParserSetVar("x", -b);
      EXPECT_EQ(ParserRenderFunction(h), e % 2 ? -expected : expected) << -b << "^" << e;
    }
  }
}

}  // namespace
}  // namespace vantrel::engine
