// Parsing: normalization, the tree of the canonical shape, and every parse
// error with its code, position (in the normalized term) and info.
#include <gtest/gtest.h>

#include "engine/parser_object.h"
#include "tests/engine/tree_shape.h"

namespace vantrel::engine {
namespace {

using enginetest::Shape;

// A row lists only what it needs: rows that parse stop after the tree and keep code 0, while error
// rows leave the tree empty because the test never builds it for them. Position and info are
// compared only when the code is not 0.
struct ParseRow {
  std::string term;
  std::string normalized;  // "" when the row does not check it
  std::string tree;        // raw parse tree; "" when an error is expected
  std::uint8_t code = 0;
  // Counted from 1. "sin (x" normalizes to the 5 characters "sin(x", so its missing bracket is
  // reported at 6, one past the end.
  std::int16_t position = -1;
  // The name or numeral the parser stumbled over. Unknown functions come back in upper case
  // ("foo(x)" gives "FOO"), unknown variables as they were written ("foo").
  std::string info = "";
};

// Variables known to every row: x, y, z, t, x_1, _a.
void AddVars(TPARSER& p) {
  // A name has to exist before a term uses it, otherwise parsing ends with kErrVarNotFound. Names
  // are case-sensitive, so the row "X" fails although x is defined here.
  for (const char* name : {"x", "y", "z", "t", "x_1", "_a"}) p.CREATEVAR(name, 0);
}

// How to read a tree: "-x^2" gives B0[P1[M0[x,2]]]. The sign sits on the summand (P1), outside the
// factor that holds the base 2 and its exponent, so the power binds tighter than the minus. In
// "x/y/z" the divisors are M1 nodes beside M0[x], and "2^3^2" stays one flat list of operands
// 2,3,2.
const ParseRow kRows[] = {
    // Shapes.
    {"(x+1)(x-1)", "(x+1)*(x-1)", "B0[P0[M0[B0[P0[M0[x]],P0[M0[1]]]],M0[B0[P0[M0[x]],P1[M0[1]]]]]]"},
    {"Sin(x)", "", "B0[P0[M0[B1[P0[M0[x]]]]]]"},
    {"SIN(x)", "", "B0[P0[M0[B1[P0[M0[x]]]]]]"},
    {"sin(x)", "", "B0[P0[M0[B1[P0[M0[x]]]]]]"},
    {"aRcTaN(x)+FRAC(y)", "", "B0[P0[M0[B6[P0[M0[x]]]]],P0[M0[B13[P0[M0[y]]]]]]"},
    {"-x^2", "", "B0[P1[M0[x,2]]]"},
    {"+x", "", "B0[P0[M0[x]]]"},
    {"2^(-1)", "", "B0[P0[M0[2,B0[P1[M0[1]]]]]]"},
    {"2^3^2", "", "B0[P0[M0[2,3,2]]]"},
    {"1e5", "", "B0[P0[M0[100000]]]"},
    {"1E2", "", "B0[P0[M0[100]]]"},
    {"5.", "", "B0[P0[M0[5]]]"},
    {".5", "", "B0[P0[M0[0.5]]]"},
    {".", "", "B0[P0[M0[0]]]"},
    {".e5", "", "B0[P0[M0[0]]]"},
    {"1.e2", "", "B0[P0[M0[100]]]"},
    {"1.5E3", "", "B0[P0[M0[1500]]]"},
    // A signed exponent belongs to its numeral; a sign anywhere else still
    // separates summands.
    {"1e-5", "", "B0[P0[M0[1.0000000000000001e-05]]]"},
    {"5e-10", "", "B0[P0[M0[5.0000000000000003e-10]]]"},
    {"1E+3", "", "B0[P0[M0[1000]]]"},
    {"2.5e4", "", "B0[P0[M0[25000]]]"},
    {".5e-1", "", "B0[P0[M0[0.050000000000000003]]]"},
    {"x-2.5E-1*x", "", "B0[P0[M0[x]],P1[M0[0.25],M0[x]]]"},
    {"2^1e+1", "", "B0[P0[M0[2,10]]]"},
    {"(2e-1)", "", "B0[P0[M0[B0[P0[M0[0.20000000000000001]]]]]]"},
    {"-1e-3+x", "", "B0[P1[M0[0.001]],P0[M0[x]]]"},
    {"t/4e+0-t", "", "B0[P0[M0[t],M1[4]],P1[M0[t]]]"},
    {"x/y/z", "", "B0[P0[M0[x],M1[y],M1[z]]]"},
    {" x - y * 2 ", "x-y*2", "B0[P0[M0[x]],P1[M0[y],M0[2]]]"},
    {"sqrt(x)(2)", "sqrt(x)*(2)", "B0[P0[M0[B9[P0[M0[x]]]],M0[B0[P0[M0[2]]]]]]"},
    {"(x)(y)(z)", "(x)*(y)*(z)", "B0[P0[M0[B0[P0[M0[x]]]],M0[B0[P0[M0[y]]]],M0[B0[P0[M0[z]]]]]]"},
    {"x_1*_a", "", "B0[P0[M0[x_1],M0[_a]]]"},
    {"((x))", "", "B0[P0[M0[B0[P0[M0[B0[P0[M0[x]]]]]]]]]"},
    // Errors as the tables of the parser give them.
    {"sin (x", "sin(x", "", kErrCloseBracket, 6, ""},
    {"sinx", "", "", kErrVarNotFound, 1, "sinx"},
    {"X", "", "", kErrVarNotFound, 1, "X"},
    {"2^-1", "", "", kErrValueExpected, 3, ""},
    {"--x", "", "", kErrValueExpected, 2, ""},
    {"sin(x)cos(x)", "sin(x)cos(x)", "", kErrOperatorExpected, 10, ""},
    {"foo(x)", "", "", kErrUnknownFunction, 1, "FOO"},
    {"x)", "", "", kErrOpenBracket, 2, ""},
    {"((x)", "", "", kErrCloseBracket, 5, ""},
    {"x+", "", "", kErrValueExpected, 3, ""},
    {"2*", "", "", kErrValueExpected, 3, ""},
    {"", "", "", kErrValueExpected, 1, ""},
    // Further errors.
    {"   ", "", "", kErrValueExpected, 1, ""},
    {"x^", "", "", kErrValueExpected, 3, ""},
    {"(x+)", "", "", kErrValueExpected, 4, ""},
    {"()", "", "", kErrValueExpected, 2, ""},
    {"*x", "", "", kErrValueExpected, 1, ""},
    {"/x", "", "", kErrValueExpected, 1, ""},
    {"^x", "", "", kErrValueExpected, 1, ""},
    {"x*/2", "", "", kErrValueExpected, 3, ""},
    {"x+-y", "", "", kErrValueExpected, 3, ""},
    {"x+*y", "", "", kErrValueExpected, 3, ""},
    {"x^^2", "", "", kErrValueExpected, 3, ""},
    {"(", "", "", kErrCloseBracket, 2, ""},
    {")", "", "", kErrOpenBracket, 1, ""},
    {"sin(x))", "", "", kErrOpenBracket, 7, ""},
    {"sin(x+(2)", "", "", kErrCloseBracket, 10, ""},
    {"x+2)*(3", "", "", kErrOpenBracket, 4, ""},
    {"x + y + foo", "x+y+foo", "", kErrVarNotFound, 5, "foo"},
    {"x1", "", "", kErrVarNotFound, 1, "x1"},
    {"x.y", "", "", kErrVarNotFound, 1, "x.y"},
    {"x$", "", "", kErrVarNotFound, 1, "x$"},
    {"x\t+1", "x\t+1", "", kErrVarNotFound, 1, "x\t"},
    {"2x", "", "", kErrNumberFormat, 1, "2x"},
    {"1e", "", "", kErrNumberFormat, 1, "1e"},
    {"1.2.3", "", "", kErrNumberFormat, 1, "1.2.3"},
    {"x*\xC3\xA4", "", "", kErrNumberFormat, 3, "\xC3\xA4"},
    {"2(x)", "", "", kErrUnknownFunction, 1, "2"},
    {"sin(foo)", "", "", kErrVarNotFound, 5, "foo"},
    {"foo(bar)", "", "", kErrUnknownFunction, 1, "FOO"},
    {"Sinus(x)", "", "", kErrUnknownFunction, 1, "SINUS"},
    {"(x)2", "", "", kErrOpenBracket, 3, ""},
    {"-", "", "", kErrValueExpected, 2, ""},
    {"+", "", "", kErrValueExpected, 2, ""},
    {"(-)", "", "", kErrValueExpected, 3, ""},
    {"sin()", "", "", kErrValueExpected, 5, ""},
    {"sin(x)^", "", "", kErrValueExpected, 8, ""},
    {"x)(y", "x)*(y", "", kErrOpenBracket, 2, ""},
    {"x(2)", "", "", kErrUnknownFunction, 1, "X"},  // no implicit product after a name
    {"sin2(x)", "", "", kErrUnknownFunction, 1, "SIN2"},
    {"_sin(x)", "", "", kErrUnknownFunction, 1, "_SIN"},
    {"\xC3\xA4(x)", "", "", kErrUnknownFunction, 1, "\xC3\xA4"},
    {"e", "", "", kErrVarNotFound, 1, "e"},
    {"e5", "", "", kErrVarNotFound, 1, "e5"},
    {"1e5x", "", "", kErrNumberFormat, 1, "1e5x"},
    {"1e-x", "", "", kErrNumberFormat, 1, "1e"},  // no digit after the sign: a separator
    {"1e-", "", "", kErrNumberFormat, 1, "1e"},
    {"1e+-5", "", "", kErrNumberFormat, 1, "1e"},
    {"1e-5e-3", "", "", kErrNumberFormat, 1, "1e-5e-3"},
    {"1e-5.5", "", "", kErrNumberFormat, 1, "1e-5.5"},
    {"e-5", "", "", kErrVarNotFound, 1, "e"},  // the variable e, not an exponent
    {"x_1e-5", "", "", kErrVarNotFound, 1, "x_1e"},
    {"x*(y+(z*(t+)))", "", "", kErrValueExpected, 12, ""},
};

// Each row goes through two parsers. CREATEFUNCTION gives the error state and the handle, but what
// it stores is already folded and packed, so a second parser calls TBRACKET::INIT directly to see
// the tree in its canonical shape.
TEST(TermParse, Table) {
  for (const ParseRow& r : kRows) {
    SCOPED_TRACE("term \"" + r.term + "\"");
    // A new parser for each row keeps the function list and the use counts at zero, which the
    // checks after a failed parse rely on.
    TPARSER p;
    AddVars(p);
    const std::string normalized = TPARSER::NormalizeTerm(r.term);
    if (!r.normalized.empty()) {
      EXPECT_EQ(normalized, r.normalized);
    }

    // Starts at a value other than 0, so that the 0 expected after an error shows that
    // CREATEFUNCTION wrote it.
    THandle handle = 77;
    // Sets a known error state after the variables are created, so the code, position and info
    // read below stem from CREATEFUNCTION.
    p.SETLASTERROR(0, -1, "");
    const std::uint8_t code = p.CREATEFUNCTION(r.term, handle);
    EXPECT_EQ(code, r.code);
    EXPECT_EQ(p.LASTERROR, r.code);
    if (r.code != 0) {
      EXPECT_EQ(p.LASTERRORPOS, r.position);
      EXPECT_EQ(p.LASTERRORINFO, r.info);
      EXPECT_EQ(handle, 0u);
      EXPECT_EQ(p.PFUNCLIST, nullptr) << "nothing stored";
      // A failed term must give back its variables. In "x+y+foo" both x and y are known and only
      // foo fails; a count above 0 would mean that the discarded term still holds one of them.
      for (TVARENTRY* v = p.PVARLIST; v; v = v->NEXT) EXPECT_EQ(v->USECOUNT, 0u) << v->NAME;
      continue;
    }
    EXPECT_NE(handle, 0u);
    TPARSER raw;
    AddVars(raw);
    // The range is given by its first and last character, counted from 1 and both included, so the
    // whole term is 1 to size. The tree is declared after its parser and therefore destroyed
    // before it, while the variables still exist.
    TTermPtr tree = TBRACKET::INIT(raw, normalized, 1, static_cast<int>(normalized.size()));
    EXPECT_EQ(raw.LASTERROR, 0);
    EXPECT_EQ(Shape(tree.get()), r.tree);
  }
}

// In "-x+sin(y)*2" the summand after the plus starts at 4, where "sin" begins, but the function's
// bracket starts at 8, at its content y and not at its name. The first summand starts at 2, behind
// its sign.
TEST(TermParse, StartsArePositionsInTheNormalizedTerm) {
  TPARSER p;
  AddVars(p);
  const std::string text = TPARSER::NormalizeTerm("- x + sin ( y ) * 2");
  ASSERT_EQ(text, "-x+sin(y)*2");
  TTermPtr tree = TBRACKET::INIT(p, text, 1, static_cast<int>(text.size()));
  ASSERT_EQ(p.LASTERROR, 0);
  EXPECT_EQ(Shape(tree.get(), true), "B0@1[P1@2[M0@2[x@2]],P0@4[M0@4[B1@8[P0@8[M0@8[y@8]]]],M0@11[2@11]]]");
}

// Our own limit: positions are scanned in 8 bits, so a normalized term longer
// than 254 characters is refused with 122 at position 255.
TEST(TermParse, LongTermsAreRefusedAt255) {
  auto sumOfX = [](int count) {
    std::string s = "x";
    for (int i = 1; i < count; ++i) s += "+x";
    return s;  // 2 * count - 1 characters
  };
  // 2 * 126 - 1 = 251, which leaves room for exactly three more characters before the limit.
  const std::string base = sumOfX(126);  // 251 characters
  struct Row {
    std::string term;
    std::uint8_t code;
    std::int16_t position;
  };
  // The limit applies after normalization: sumOfX(124) has 247 characters and "+(1)(2)" adds 7,
  // which would still fit, but the inserted "*" makes 255. The row ending in "+1+" also reports
  // 255, yet with kErrValueExpected, because its 254 characters are parsed and the value is
  // missing one past the end.
  const Row rows[] = {
      {base + "+10", 0, -1},                          // 254: accepted
      {base + "+100", kErrParser, 255},               // 255
      {base + "+1000000", kErrParser, 255},           // 259
      {std::string(200, ' ') + base + "+10", 0, -1},  // 254 after removing blanks
      {sumOfX(124) + "+(1)(2)", kErrParser, 255},     // 255 only after ")(" became ")*("
      {base + "+1+", kErrValueExpected, 255},         // 254 ending in an operator
      {base + "+q0", kErrVarNotFound, 253},
      {std::string(300, 'x'), kErrParser, 255},
  };
  for (const Row& r : rows) {
    // Names the length before normalization, so the row with 200 leading blanks shows up as 454
    // although only 254 characters are parsed.
    SCOPED_TRACE("term of " + std::to_string(r.term.size()) + " characters");
    TPARSER p;
    // With x = 1 the value of a sum counts its summands.
    p.CREATEVAR("x", 1);
    THandle h = 0;
    EXPECT_EQ(p.CREATEFUNCTION(r.term, h), r.code);
    if (r.code == 0) {
      ASSERT_NE(h, 0u);
      // 126 ones and the 10 give 136 in both accepted rows, which shows that no summand was lost
      // near the limit. Whole numbers this small add exactly, so plain equality holds.
      EXPECT_EQ(p.RENDERFUNCTION(h), 136.0);
    } else {
      EXPECT_EQ(h, 0u);
      EXPECT_EQ(p.LASTERRORPOS, r.position);
      EXPECT_EQ(p.PFUNCLIST, nullptr);
      // Refused terms must leave no reference to x behind, whether they fail by length or at a
      // later step of the parse.
      EXPECT_EQ(p.VARFROMNAME("x")->USECOUNT, 0u);
    }
  }
}

}  // namespace
}  // namespace vantrel::engine
