// Term text: printed stored functions and derivatives, and the number format
// of term text (18 significant digits, cut and round half up, scientific form
// from 1e36, INF, NAN, negative zero, brackets around negatives).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "engine/parser_object.h"
#include "tests/engine/tree_shape.h"

namespace vantrel::engine {
namespace {

// Decimals apply to every number of the printed term, exponents included: x^2 with 4 decimals
// prints as "(x^2.0000)".
struct TextRow {
  const char* term;
  int derivatives;  // derive this often before printing
  int decimals;
  const char* text;
};

// The text follows the stored tree, not the input. "x-3" is stored as B0[-3,x], so the constant
// comes first, in its own brackets because it is negative: "((-3.0000)+x)". The outermost brackets
// belong to the root and are there even for a single number.
const TextRow kRows[] = {
    // The documented cases, 4 decimals.
    {"x^2", 0, 4, "(x^2.0000)"},
    {"x^2", 1, 4, "(2.0000*x)"},
    {"x^(2*x)", 1, 4, "(x^(2.0000*x)*((2.0000+0.0000*x)*ln(x)+(2.0000*x)/x))"},
    {"sin(x)", 0, 4, "(sin(x))"},
    {"sin(x)", 1, 4, "(cos(x))"},
    {"x-3", 0, 4, "((-3.0000)+x)"},
    {"-2*x", 0, 4, "(-2.0000*x)"},
    {"1/x", 0, 4, "(1/x)"},
    {"x/y/z", 0, 4, "(x/y/z)"},
    {"2^3^x", 0, 4, "(8.0000^x)"},
    {"5", 0, 4, "(5.0000)"},
    // 0 decimals: half up.
    {"2.5", 0, 0, "(3)"},
    {"-2.5", 0, 0, "((-3))"},
    {"x-2.5", 0, 0, "((-3)+x)"},
    {"0.5*x", 0, 0, "(1*x)"},
    {"x^2", 1, 0, "(2*x)"},
    {"x^(2*x)", 1, 0, "(x^(2*x)*((2+0*x)*ln(x)+(2*x)/x))"},
    // Names in lower case, every level written out.
    {"SIN(x)+Exp(x)-ARCTAN(x)*sqr(x)/INT(x)", 0, 1, "(sin(x)+exp(x)-arctan(x)*sqr(x)/int(x))"},
    {"abs(x)^frac(x)^tan(x)", 0, 1, "(abs(x)^frac(x)^tan(x))"},
    {"ln(sqrt(arcsin(arccos(cos(x)))))", 0, 1, "(ln(sqrt(arcsin(arccos(cos(x))))))"},
    {"((x))", 0, 2, "(x)"},
    {"((x+1))", 0, 2, "((x+1.00))"},
    {"x^(2+3)", 0, 2, "(x^(2.00+3.00))"},
    {"x^(-1)", 0, 2, "(x^(-1.00))"},
    {"x-(-1)", 0, 2, "(1.00+x)"},
    {"1/x/y", 0, 1, "(1/x/y)"},
    // Numbers after folding.
    {"0*(-1)*x", 0, 4, "(-0.0000*x)"},
    {"x*1e40", 0, 4, "( 1.00000000000000003E+0040*x)"},
    {"x*exp(1000)", 0, 4, "(INF*x)"},
    {"x-exp(1000)", 0, 4, "((-INF)+x)"},
    {"x*(exp(1000)-exp(1000))", 0, 4, "(NAN*x)"},
    {"x*(1/3)", 0, 20, "(0.33333333333333331500*x)"},
    {"x*0.1", 0, 20, "(0.10000000000000000600*x)"},
};

TEST(TermText, Table) {
  for (const TextRow& r : kRows) {
    SCOPED_TRACE(std::string(r.term) + ", " + std::to_string(r.derivatives) + " derivatives, " +
                 std::to_string(r.decimals) + " decimals");
    TPARSER p;
    for (const char* name : {"x", "y", "z"}) p.CREATEVAR(name, 0);
    THandle h = 0;
    ASSERT_EQ(p.CREATEFUNCTION(r.term, h), 0);
    for (int k = 0; k < r.derivatives; ++k) {
      // Each round derives the result of the round before, so the count is the order of the
      // derivative.
      h = p.DERIVATEFUNCTION(h, "x");
      // Handle 0 stands for no function, so going on would only print a bad handle.
      ASSERT_NE(h, 0u);
    }
    // Taken with starts, so a shifted position would be noticed as well as a changed node.
    const std::string shape = enginetest::StoredShape(p, h, true);
    EXPECT_EQ(p.GETFUNCTIONTERM(h, static_cast<std::uint8_t>(r.decimals)), r.text);
    EXPECT_EQ(p.LASTERROR, 0);
    EXPECT_EQ(enginetest::StoredShape(p, h, true), shape) << "printing leaves the stored tree as it was";
  }
}

struct NumberRow {
  double value;
  unsigned decimals;
  const char* text;
};

const double kInf = std::numeric_limits<double>::infinity();

// Rounding happens twice. 0.48969352046225822494... first becomes 18 digits ending in 225, and
// cutting that to 17 decimals rounds the 5 up to ...23, where rounding the exact value once would
// give ...22. Half up also means 2.5 becomes 3, not the even 2. Brackets depend on the value being
// below zero, not on the printed digits: -0.00004 gets them, -0.0 does not.
const NumberRow kNumbers[] = {
    {2.5, 0, "3"},
    {-2.5, 0, "(-3)"},
    {0.5, 0, "1"},
    {1.5, 0, "2"},
    {0.0, 4, "0.0000"},
    {-0.0, 4, "-0.0000"},
    {-0.0, 0, "-0"},
    {5, 4, "5.0000"},
    {-3, 4, "(-3.0000)"},
    {9.99995, 4, "10.0000"},  // the carry adds a digit
    {-9.99995, 4, "(-10.0000)"},
    {0.00004, 4, "0.0000"},
    {-0.00004, 4, "(-0.0000)"},  // below zero: sign and brackets
    {5e-5, 4, "0.0001"},
    {0.05, 1, "0.1"},
    {1.0 / 3, 20, "0.33333333333333331500"},
    {2.0 / 3, 20, "0.66666666666666663000"},
    {0.1, 30, "0.100000000000000006000000000000"},
    {123456789012345678901.0, 2, "123456789012345684000.00"},  // beyond 18 digits: zeros
    {1e20, 0, "100000000000000000000"},
    {9.999999999999999e35, 0, "999999999999999895000000000000000000"},  // largest below 1e36
    {1e36, 4, " 1.00000000000000004E+0036"},
    {-1e36, 4, "(-1.00000000000000004E+0036)"},
    {1e300, 2, " 1.00000000000000005E+0300"},
    {1.7976931348623157e308, 2, " 1.79769313486231571E+0308"},
    {kInf, 4, "INF"},
    {-kInf, 4, "(-INF)"},
    {std::numeric_limits<double>::quiet_NaN(), 4, "NAN"},
    {1e-30, 4, "0.0000"},
    {5e-324, 2, "0.00"},
    {3.14159, 2, "3.14"},
    {2.675, 2, "2.67"},  // really 2.67499999999999982...
    // 0.48969352046225822494...: 18 digits end in ...225, so the cut at 17 rounds up.
    {0.4896935204622582, 17, "0.48969352046225823"},
};

TEST(TermText, NumberFormat) {
  for (const NumberRow& r : kNumbers) {
    // The message shows the value with 17 significant digits, enough to identify the double
    // exactly even where the printed text has rounded it away.
    EXPECT_EQ(FormatTermNumber(r.value, r.decimals), r.text) << FormatG17(r.value) << " with " << r.decimals;
  }
}

// A new parser holds no function, so 1 is as invalid as 0. The caller gets an empty text and has
// to look at LASTERROR for the reason.
TEST(TermText, PrintingABadHandleGivesNothing) {
  TPARSER p;
  EXPECT_EQ(p.GETFUNCTIONTERM(1, 4), "");
  EXPECT_EQ(p.LASTERROR, kErrBadHandle);
  EXPECT_EQ(p.GETFUNCTIONTERM(0, 4), "");
  EXPECT_EQ(p.LASTERROR, kErrBadHandle);
}

// Long texts are cut at 255 characters without notice.
TEST(TermText, LongTextsAreCutAt255) {
  TPARSER p;
  p.CREATEVAR("x", 0);
  THandle h = 0;
  ASSERT_EQ(p.CREATEFUNCTION("sin(x)*cos(x)*tan(x)", h), 0);
  std::string full = p.GETFUNCTIONTERM(h, 0);
  for (int k = 0; k < 3; ++k) h = p.DERIVATEFUNCTION(h, "x");
  ASSERT_NE(h, 0u);
  // With 40 decimals each ordinary number takes at least 42 characters, which drives the third
  // derivative's text past the limit.
  const std::string cut = p.GETFUNCTIONTERM(h, 40);
  EXPECT_EQ(cut.size(), 255u);
  // Cutting is not an error, so a caller can't tell a cut text from a complete one by LASTERROR.
  EXPECT_EQ(p.LASTERROR, 0);
  // The start of the text is what survives; closing brackets at the end may be lost.
  EXPECT_EQ(cut.substr(0, 2), "((");
}

}  // namespace
}  // namespace vantrel::engine
