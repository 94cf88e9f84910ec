// Differentiation: derivative texts after folding and packing, their values,
// and the functions that cannot be derived.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/parser.h"
#include "tests/engine/tree_shape.h"

namespace vantrel::engine {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The Parser functions work on one global parser, so it is reset before and after each test to
// keep stored functions and variables from leaking into the next. Here x is the usual variable of
// differentiation, and t = 0.5 stands for a quantity that does not depend on it.
class Derivative : public ::testing::Test {
 protected:
  void SetUp() override {
    enginetest::ResetGlobalParser();
    ASSERT_EQ(ParserCreateVar("x", 0), 0);
    ASSERT_EQ(ParserCreateVar("t", 0.5), 0);
  }
  void TearDown() override { enginetest::ResetGlobalParser(); }
};

// A term is derived order times by x, then the last result is printed and evaluated at x. Position
// and info are compared only when valueCode is not 0; their defaults mean no position and no text.
struct DeriveRow {
  const char* term;
  int order;
  const char* text;  // with 4 decimals; nullptr: not checked
  double x;
  double value;  // kNoValue: not evaluated
  std::uint8_t valueCode = 0;
  std::int16_t valuePosition = -1;
  const char* valueInfo = "";
};

// The texts show how far folding goes. Constant parts are computed, as ln(2) = 0.6931 in the
// derivative of 2^x, but a zero factor beside a variable stays: 2*x derives to 2.0000+0.0000*x. A
// change to the simplification therefore changes these texts even if the values stay the same. For
// x^(x+1) at 1 the value is 1^2 * (ln(1) + 2/1) = 2.
const DeriveRow kRows[] = {
    {"5", 1, "(0.0000)", 3, 0},
    {"t", 1, "(0.0000)", 3, 0},
    {"x^2", 1, "(2.0000*x)", 2, 4},
    {"x^2", 1, nullptr, -1, -2},
    {"x^2", 1, nullptr, 0, 0},
    {"sqr(x)", 1, "(2.0000*x)", 3, 6},
    {"sqr(x)", 1, nullptr, -1, -2},
    {"sqr(x)", 1, nullptr, 0, 0},
    {"sin(x)", 1, "(cos(x))", 0.5, std::cos(0.5)},
    {"tan(x)", 1, "(1/sqr(cos(x)))", 0, 1},
    {"1/x", 1, "(-1/sqr(x))", 2, -0.25},
    {"exp(2*x)", 1, "((2.0000+0.0000*x)*exp(2.0000*x))", 1, 2 * std::exp(2.0)},
    {"x^x", 1, "(x^x*(ln(x)+x/x))", 1, 1},
    {"cos(x)", 1, "(-sin(x))", 0.5, -std::sin(0.5)},
    {"arcsin(x)", 1, "(1/sqrt(1.0000-sqr(x)))", 0, 1},
    {"arcsin(x)", 1, nullptr, 1, 0, kErrDivByZero, -1, ""},
    {"arccos(x)", 1, "(-1/sqrt(1.0000-sqr(x)))", 0, -1},
    {"arctan(x)", 1, "(1/(1.0000+sqr(x)))", 1, 0.5},
    {"sqrt(x)", 1, "(1/(2.0000*sqrt(x)))", 4, 0.25},
    {"ln(x)", 1, "(1/x)", 4, 0.25},
    {"exp(x)", 1, "(exp(x))", 1, std::exp(1.0)},
    {"x-3", 1, "(1.0000)", 7, 1},
    {"x*t", 1, "((t+0.0000*x))", 7, 0.5},
    {"abs(2)*x", 1, "((2.0000+0.0000*x))", 7, 2},
    {"2^x", 1, "(2.0000^x*(0.6931+0.0000*x))", 1, 2 * std::log(2.0)},
    {"(x+1)^2", 1, nullptr, -2, -2},
    {"sin(x)", 2, "(-sin(x))", 0.5, -std::sin(0.5)},
    {"sin(x)", 3, "(-cos(x))", 0.5, -std::cos(0.5)},
    {"x^3", 1, nullptr, 2, 12},
    {"x^3", 2, nullptr, 2, 12},
    {"x^3", 3, nullptr, 2, 6},
    {"sqr(x)", 2, "((2.0000+0.0000*x))", 5, 2},
    {"sqr(x)", 3, "(0.0000*x)", 5, 0},
    {"1/x", 2, nullptr, 2, 0.25},
    {"1/x^2", 1, "(-(2.0000*x)/sqr(x^2.0000))", 2, -0.25},
    {"x^3", 1, "(3.0000*x^2.0000)", -2, 12},
    {"x^(-1)", 1, "((-1.0000)*x^(-2.0000))", -2, -0.25},
    {"x^t", 1, "(t*x^(t-1.0000))", 2, 0.5 / std::sqrt(2.0)},
    {"x^(x+1)", 1, "(x^(x+1.0000)*(ln(x)+(1.0000+x)/x))", 1, 2},
};

TEST_F(Derivative, Table) {
  for (const DeriveRow& r : kRows) {
    SCOPED_TRACE(std::string(r.term) + ", order " + std::to_string(r.order) + ", x = " + std::to_string(r.x));
    THandle source = 0;
    ASSERT_EQ(ParserCreateFunction(r.term, source), 0);
    THandle h = source;
    // Each derivative becomes the source of the next one. The intermediate functions are not
    // cleared, so they still hold uses of x when the count is compared below.
    for (int k = 0; k < r.order; ++k) {
      h = ParserDerivateFunction(h, "x");
      ASSERT_NE(h, 0u) << ParserGetLastErrorStr(0);
      EXPECT_EQ(ParserGetLastError(), 0);
    }
    if (r.text) {
      EXPECT_EQ(ParserGetFunctionTerm(h, 4), r.text);
    }
    ParserSetVar("x", r.x);
    const double v = ParserRenderFunction(h);
    EXPECT_EQ(ParserGetLastError(), r.valueCode) << ParserGetLastErrorStr(0);
    // A failing sample is judged by its error state alone, since its returned value says nothing
    // about the derivative.
    if (r.valueCode != 0) {
      EXPECT_EQ(GlobalParser().LASTERRORPOS, r.valuePosition);
      EXPECT_EQ(GlobalParser().LASTERRORINFO, r.valueInfo);
    } else if (!std::isnan(r.value)) {
      // The tolerance is absolute near 0 and relative for large values: an expected 0 allows
      // 1e-12, an expected 12 allows 1.3e-11.
      EXPECT_NEAR(v, r.value, 1e-12 * (1 + std::fabs(r.value)));
    }
    const TVARENTRY* x = GlobalParser().VARFROMNAME("x");
    // Deriving copies and drops subtrees, and each must take or release its uses of x. A count
    // that differs from the nodes found in all stored trees shows a leaked or doubly released use.
    EXPECT_EQ(x->USECOUNT, enginetest::CountVarNodes(GlobalParser(), x)) << "use count matches the stored trees";
    // The reset drops the source and all its derivatives at once, so both variables are created
    // again for the next row.
    enginetest::ResetGlobalParser();
    ParserCreateVar("x", 0);
    ParserCreateVar("t", 0.5);
  }
}

// Powers with an exponent free of x follow the power rule, so their
// derivatives exist left of the y axis and at 0 too; each value is checked
// against the closed form. Where a derivative does not exist the sample fails
// with the power's own code, at a position in the source term.
TEST_F(Derivative, PowersWithAnExponentFreeOfX) {
  using ClosedForm = double (*)(double x);
  // One term with its first three derivatives as plain functions of x. The value of t matters only
  // to terms that contain it: with t = 3, x^t has to behave like x^3.
  struct Row {
    const char* term;
    double t;
    ClosedForm derivatives[3];  // of order 1, 2 and 3
    // Largest magnitude of x that is sampled. sqrt(1-x^2) lowers it to 0.5 because at x = 2 the
    // root would be taken of 1 - 4 = -3.
    double xMax = 2;
  };
  const Row rows[] = {
      {"x^2", 0, {[](double x) { return 2 * x; }, [](double) { return 2.0; }, [](double) { return 0.0; }}},
      {"x^3-2*x",
       0,
       {[](double x) { return 3 * x * x - 2; }, [](double x) { return 6 * x; }, [](double) { return 6.0; }}},
      {"x^4",
       0,
       {[](double x) { return 4 * x * x * x; }, [](double x) { return 12 * x * x; }, [](double x) { return 24 * x; }}},
      {"(x-1)^2", 0, {[](double x) { return 2 * (x - 1); }, [](double) { return 2.0; }, [](double) { return 0.0; }}},
      {"sin(x)^2",
       0,
       {[](double x) { return std::sin(2 * x); }, [](double x) { return 2 * std::cos(2 * x); },
        [](double x) { return -4 * std::sin(2 * x); }}},
      {"x^t", 3, {[](double x) { return 3 * x * x; }, [](double x) { return 6 * x; }, [](double) { return 6.0; }}},
      {"x^(2+1)", 0, {[](double x) { return 3 * x * x; }, [](double x) { return 6 * x; }, [](double) { return 6.0; }}},
      {"x^2^3",
       0,  // (x^2)^3
       {[](double x) { return 6 * std::pow(x, 5); }, [](double x) { return 30 * std::pow(x, 4); },
        [](double x) { return 120 * std::pow(x, 3); }}},
      {"1/x^2",
       0,
       {[](double x) { return -2 / std::pow(x, 3); }, [](double x) { return 6 / std::pow(x, 4); },
        [](double x) { return -24 / std::pow(x, 5); }}},
      {"sqrt(1-x^2)",
       0,
       {[](double x) { return -x / std::sqrt(1 - x * x); }, [](double x) { return -1 / std::pow(1 - x * x, 1.5); },
        [](double x) { return -3 * x / std::pow(1 - x * x, 2.5); }},
       0.5},
  };
  for (const Row& r : rows) {
    ParserSetVar("t", r.t);
    THandle h = 0;
    ASSERT_EQ(ParserCreateFunction(r.term, h), 0) << r.term;
    for (int order = 1; order <= 3; ++order) {
      // Order n is derived from the stored derivative of order n - 1, so a mistake in one order
      // carries on into the later ones.
      h = ParserDerivateFunction(h, "x");
      ASSERT_NE(h, 0u) << r.term << " order " << order << ": " << ParserGetLastErrorStr(0);
      // The negative points and 0 are the ones that matter: a rule using ln(x) would fail there,
      // while the power rule gives a value.
      for (double x : {-2.0, -0.5, 0.0, 0.5, 2.0}) {
        if (std::fabs(x) > r.xMax) continue;
        // 1/x^2 has no value at 0, so there is no closed form to compare with. Its failure there
        // is checked separately, along with the reported position.
        if (x == 0 && std::string(r.term) == "1/x^2") continue;
        SCOPED_TRACE(std::string(r.term) + ", order " + std::to_string(order) + ", x = " + std::to_string(x));
        ParserSetVar("x", x);
        const double v = ParserRenderFunction(h);
        ASSERT_EQ(ParserGetLastError(), 0) << ParserGetLastErrorStr(0);
        const double expected = r.derivatives[order - 1](x);
        EXPECT_NEAR(v, expected, 1e-12 * (1 + std::fabs(expected)));
      }
    }
    enginetest::ResetGlobalParser();
    ParserCreateVar("x", 0);
    ParserCreateVar("t", 0.5);
  }
}

// abs(u)' = u' * u / abs(u): the sign of u times u', failing only where u is 0.
TEST_F(Derivative, AbsDerivesAsSignTimesInnerDerivative) {
  // The value holds only for code 0; in the failing rows it is a placeholder and is not compared.
  struct Row {
    const char* term;
    int order;
    double x;
    double value;  // when code is 0
    std::uint8_t code;
  };
  // For abs(3*x-1) at 0 the inner value is -1 and its derivative 3, which gives 3 * -1 / 1 = -3.
  // The first derivative of x*abs(x) is 2*abs(x), so the second is 2 times the sign of x, or -2 at
  // x = -2.
  const Row rows[] = {
      {"abs(x)", 1, 2, 1, 0},
      {"abs(x)", 1, -0.5, -1, 0},
      {"abs(x)", 1, 0, 0, kErrDivByZero},
      {"abs(3*x-1)", 1, 1, 3, 0},
      {"abs(3*x-1)", 1, 0, -3, 0},
      {"abs(3*x-1)", 1, 1.0 / 3, 0, kErrDivByZero},  // 3 * (1/3) - 1 is 0 in doubles
      {"abs(sin(x))", 1, -1, -std::cos(-1.0), 0},
      {"abs(x)", 2, 1.5, 0, 0},
      {"abs(x)", 2, 0, 0, kErrDivByZero},
      {"x*abs(x)", 2, -2, -2, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.term) + ", order " + std::to_string(r.order) + ", x = " + std::to_string(r.x));
    THandle h = 0;
    ASSERT_EQ(ParserCreateFunction(r.term, h), 0);
    // Collects the source and each derivative made from it, so that the last one can be evaluated
    // and all of them cleared afterwards, whatever the order.
    std::vector<THandle> made{h};
    for (int order = 1; order <= r.order; ++order) {
      made.push_back(ParserDerivateFunction(made.back(), "x"));
      ASSERT_NE(made.back(), 0u) << ParserGetLastErrorStr(0);
    }
    ParserSetVar("x", r.x);
    const double v = ParserRenderFunction(made.back());
    EXPECT_EQ(ParserGetLastError(), r.code) << ParserGetLastErrorStr(0);
    if (r.code == 0) {
      EXPECT_NEAR(v, r.value, 1e-12);
    }
    for (THandle& m : made) ParserClearFunction(m);
  }
}

TEST_F(Derivative, WhereAPowerHasNoDerivativeItsOwnErrorIsReported) {
  // On failure the code, position and info must all match; on success only the value is compared.
  struct Row {
    const char* term;
    double t;
    double x;
    double value;  // when code is 0
    std::uint8_t code;
    std::int16_t position;
    const char* info;
  };
  // A failure in a part taken over from the source keeps its place there: the exponent of x^t is
  // at 3. A failure in a part that the rule adds, such as the logarithm for x^x at -1, has no
  // place in the source and reports -1. For 1/x^2 at -1 the value is -2 / (-1)^3 = 2.
  const Row rows[] = {
      {"x^0.5", 0, 4, 0.25, 0, -1, ""},
      {"x^0.5", 0, 0, 0, kErrDivByZero, 1, ""},   // 0^(-0.5)
      {"x^0.5", 0, -1, 0, kErrNegTrunc, 3, "^"},  // (-1)^(-0.5), as x^0.5 itself
      {"x^t", 0.5, -1, 0, kErrNegTrunc, 3, "^"},
      {"x^(-1)", 0, -2, -0.25, 0, -1, ""},
      {"x^(-1)", 0, 0, 0, kErrDivByZero, 1, ""},
      {"1/x^2", 0, -1, 2, 0, -1, ""},
      {"1/x^2", 0, 0, 0, kErrDivByZero, -1, ""},
      {"x^x", 0, 1, 1, 0, -1, ""},  // the exponent holds x: the logarithmic rule
      {"x^x", 0, -1, 0, kErrBadFunctionCall, -1, "Ln"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.term) + ", x = " + std::to_string(r.x));
    // The exponent t is read when the derivative is evaluated, so it must be set before the sample
    // is taken.
    ParserSetVar("t", r.t);
    THandle h = 0;
    ASSERT_EQ(ParserCreateFunction(r.term, h), 0);
    THandle d = ParserDerivateFunction(h, "x");
    ASSERT_NE(d, 0u) << ParserGetLastErrorStr(0);
    ParserSetVar("x", r.x);
    const double v = ParserRenderFunction(d);
    EXPECT_EQ(ParserGetLastError(), r.code) << ParserGetLastErrorStr(0);
    if (r.code == 0) {
      EXPECT_NEAR(v, r.value, 1e-12);
    } else {
      EXPECT_EQ(GlobalParser().LASTERRORPOS, r.position);
      EXPECT_EQ(GlobalParser().LASTERRORINFO, r.info);
    }
    ParserClearFunction(d);
    ParserClearFunction(h);
  }
}

// int and frac have no derivative rule, and one of them anywhere in the term makes the whole
// derivation fail, even deep inside other functions.
TEST_F(Derivative, FunctionsThatCannotBeDerived) {
  struct Row {
    const char* term;
    std::int16_t position;
    const char* info;
  };
  // The position is that of the function's argument, not of its name: in frac(x)+int(x) the second
  // x is character 13.
  const Row rows[] = {
      {"int(x)", 5, "int()"},          {"frac(x)", 6, "frac()"},
      {"frac(x)+int(x)", 13, "int()"},  // the later one in the order of work
      {"int(frac(x))", 5, "int()"},     // the bracket's own rule comes after its content
      {"abs(int(x))", 9, "int()"},      // abs itself derives
      {"x*frac(sin(x))", 8, "frac()"}, {"x^int(x)", 7, "int()"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.term);
    THandle h = 0;
    ASSERT_EQ(ParserCreateFunction(r.term, h), 0);
    const TPARSER& p = GlobalParser();
    EXPECT_EQ(ParserDerivateFunction(h, "x"), 0u);
    EXPECT_EQ(ParserGetLastError(), kErrCannotDerivate);
    EXPECT_EQ(p.LASTERRORPOS, r.position);
    EXPECT_EQ(p.LASTERRORINFO, r.info);
    // The source is the first entry of the list. A successor would be a partly built derivative
    // left behind by the failure.
    EXPECT_EQ(p.PFUNCLIST->NEXT, nullptr) << "only the source is stored";
    const TVARENTRY* x = p.VARFROMNAME("x");
    // The derivation may already have copied parts holding x before it met int or frac. Dropping
    // that work must give those uses back.
    EXPECT_EQ(x->USECOUNT, enginetest::CountVarNodes(p, x));
    ParserClearFunction(h);
  }
}

// Differentiation by t treats x as the constant: the product rule on x*t gives 0*t + x*1.
TEST_F(Derivative, OtherVariablesCountAsConstants) {
  THandle h = 0;
  ASSERT_EQ(ParserCreateFunction("x*t", h), 0);
  const THandle dt = ParserDerivateFunction(h, "t");
  ASSERT_NE(dt, 0u);
  EXPECT_EQ(ParserGetFunctionTerm(dt, 1), "((0.0*t+x))");
  // No variable is called X, yet the call is not refused. Every variable in the term counts as a
  // constant, so both products get a zero factor.
  const THandle dX = ParserDerivateFunction(h, "X");
  ASSERT_NE(dX, 0u);
  EXPECT_EQ(ParserGetFunctionTerm(dX, 1), "((0.0*t+0.0*x))") << "names are compared with their letter case";
}

// The term runs through the power, product and quotient rules, which all reuse parts of their
// source. They must copy these parts, since moving or changing them would damage a function the
// caller still holds.
TEST_F(Derivative, TheSourceIsLeftUnchanged) {
  THandle h = 0;
  ASSERT_EQ(ParserCreateFunction("x^3*sin(x)/ln(x)", h), 0);
  const std::string before = enginetest::StoredShape(GlobalParser(), h, true);
  const THandle d = ParserDerivateFunction(h, "x");
  ASSERT_NE(d, 0u);
  EXPECT_EQ(enginetest::StoredShape(GlobalParser(), h, true), before);
  EXPECT_NE(d, h);
}

// A constant part of a derivative that cannot be folded leaves no function.
TEST_F(Derivative, FoldingTheDerivativeCanFail) {
  // 0^x itself can be stored because it depends on x. Its derivative contains ln(0), which is
  // constant and so is computed at once, and that fails before any sample is taken.
  THandle h = 0;
  ASSERT_EQ(ParserCreateFunction("0^x", h), 0);
  EXPECT_EQ(ParserDerivateFunction(h, "x"), 0u);
  EXPECT_EQ(ParserGetLastError(), kErrBadFunctionCall);
  EXPECT_EQ(GlobalParser().PFUNCLIST->NEXT, nullptr);
  const TVARENTRY* x = GlobalParser().VARFROMNAME("x");
  EXPECT_EQ(x->USECOUNT, enginetest::CountVarNodes(GlobalParser(), x));
}

// A derivative that would outgrow the node budget is refused. The budget can
// run out in the middle of a rule; what the rule builds from then on must be
// harmless (the sanitizer build checks the chain rule's copy of a division).
TEST_F(Derivative, ADerivativeBeyondTheNodeBudgetIsRefused) {
  // Each step of a power chain needs copies of its base and exponent, so the derivative grows much
  // faster than the source and repeated derivation soon exceeds the budget.
  const char* terms[] = {
      // a chain in the denominator when the budget ends
      "t^1000^tan(x)^2^2^ln(x)^x^x^(x/t)^x^ln(x)^(t/x)^ln(x)^x^0^ln(x)^1^(t/x)^sqrt(x)^1",
      "x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x",
  };
  for (const char* term : terms) {
    SCOPED_TRACE(term);
    THandle h = 0;
    ASSERT_EQ(ParserCreateFunction(term, h), 0);
    THandle d = h;
    int order = 0;
    // The loop stops at the first refusal. Which order that is stays open, but it must come by the
    // third.
    while (order < 3 && d != 0) {
      d = ParserDerivateFunction(d, "x");
      ++order;
    }
    EXPECT_EQ(d, 0u) << "order " << order;
    EXPECT_EQ(ParserGetLastError(), kErrCannotDerivate);
    // Functions without a rule give the same error code, so only the info text shows that the
    // budget was the cause.
    EXPECT_EQ(GlobalParser().LASTERRORINFO, "> 1000000 nodes");
    const TVARENTRY* x = GlobalParser().VARFROMNAME("x");
    // Derivatives of earlier orders may still be stored and are counted. The refused one must have
    // released every use it took, however far it had been built.
    EXPECT_EQ(x->USECOUNT, enginetest::CountVarNodes(GlobalParser(), x));
    enginetest::ResetGlobalParser();
    ASSERT_EQ(ParserCreateVar("x", 0), 0);
    ASSERT_EQ(ParserCreateVar("t", 0.5), 0);
  }
}

}  // namespace
}  // namespace vantrel::engine
