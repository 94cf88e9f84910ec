// Cross-checks over a few thousand generated terms:
//  (a) the printed text of a stored function, parsed again, evaluates to the
//      same values (or fails with the same code) as the stored function;
//  (b) every derivative of order 1 to 3 agrees with a numerical derivative of
//      its source wherever both are defined and the source is smooth, and a
//      term with int or frac left after folding cannot be derived (123).
// Throughout, every variable's use count equals its TVAR nodes in the stored trees.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/number_format.h"
#include "engine/parser_object.h"
#include "tests/engine/random_terms.h"
#include "tests/engine/tree_shape.h"

namespace vantrel::engine {
namespace {

using enginetest::CountVarNodes;
using enginetest::TermGenerator;

constexpr int kTerms = 3000;
const double kPoints[] = {-2.3, -1.1, -0.4, 0.0, 0.35, 0.8, 1.3, 2.2, 3.1};

struct Result {
  std::uint8_t code;
  double value;
};

Result Evaluate(TPARSER& p, THandle h, double x) {
  p.SETVAR("x", x);
  const double v = p.RENDERFUNCTION(h);
  return {p.LASTERROR, v};
}

void ForEachNode(const TTERMITEM* node, const std::function<void(const TTERMITEM*)>& visit) {
  visit(node);
  for (const TTERMITEM* c = node->FIRSTCHILD; c; c = c->NEXTSISTER) ForEachNode(c, visit);
}

std::string WithoutBrackets(std::string text) {
  if (text.size() >= 2 && text.front() == '(') text = text.substr(1, text.size() - 2);
  return text;
}

// Whether every number of the stored tree comes back unchanged from its text
// with `decimals` decimals. Numbers from 1e36 on, infinities, NaN and a
// negative zero ("-0.000", which would read as a sign) cannot be parsed back
// at all; very small numbers lose digits to the fixed decimals.
bool NumbersRoundTrip(const TTERMITEM* root, unsigned decimals) {
  bool ok = true;
  ForEachNode(root, [&](const TTERMITEM* n) {
    if (n->GETTYPE() != kZahl) return;
    const double v = static_cast<const TZAHL*>(n)->WERT;
    if (!std::isfinite(v) || std::fabs(v) >= 1e36 || (v == 0 && std::signbit(v))) {
      ok = false;
      return;
    }
    const auto back = ParseDouble(WithoutBrackets(FormatTermNumber(v, decimals)));
    if (!back || *back != v) ok = false;
  });
  return ok;
}

bool HasUnderivable(const TTERMITEM* root) {
  bool found = false;
  ForEachNode(root, [&](const TTERMITEM* n) {
    if (n->GETTYPE() != kBracket) return;
    const std::uint8_t f = static_cast<const TBRACKET*>(n)->FUNCID;
    if (f == kFuncInt || f == kFuncFrac) found = true;
  });
  return found;
}

bool IsEvaluationCode(std::uint8_t code) {
  return code == kErrDivByZero || code == kErrBadFunctionCall || code == kErrNegTrunc || code == kErrOutOfRange ||
         code == kErrOverflow;
}

void ExpectUseCountMatches(const TPARSER& p, const std::string& term) {
  const TVARENTRY* x = p.VARFROMNAME("x");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->USECOUNT, CountVarNodes(p, x)) << term;
}

enum class Compared { Yes, TooLong, NumbersChange };

// Creates a function from the printed text of `h` and compares both at every
// point; see the exactness rule below.
Compared CompareWithPrintedText(TPARSER& p, THandle h, const std::string& what, int& points) {
  const std::string text = p.GETFUNCTIONTERM(h, 20);
  EXPECT_EQ(p.LASTERROR, 0) << what;
  if (text.size() >= 255) return Compared::TooLong;
  if (!NumbersRoundTrip(p.FUNCFROMHANDLE(h), 20)) return Compared::NumbersChange;
  THandle again = 0;
  EXPECT_EQ(p.CREATEFUNCTION(text, again), 0) << what << " printed as " << text << ": " << p.GETLASTERRORSTR(0);
  if (again == 0) return Compared::Yes;
  for (double x : kPoints) {
    const Result a = Evaluate(p, h, x);
    const Result b = Evaluate(p, again, x);
    ++points;
    EXPECT_EQ(a.code, b.code) << what << " / " << text << " at x = " << x;
    if (a.code != 0 || b.code != 0) continue;
    if (std::isnan(a.value)) {
      EXPECT_TRUE(std::isnan(b.value)) << what << " / " << text << " at x = " << x;
    } else {
      EXPECT_EQ(a.value, b.value) << what << " / " << text << " at x = " << x;
    }
  }
  p.CLEARFUNCTION(again);
  return Compared::Yes;
}

// (a) Exactness rule: when every number of the stored tree survives its
// printed text (20 decimals after 18 significant digits keep every double of
// magnitude 1e-3 and above exactly), the text parses into a tree that does the
// same operations on the same numbers, so the values must be equal bit for bit
// (up to the sign of a zero: a one-child sum adds its value to +0) or fail with
// the same code. Trees with a number that does not survive the text are not
// compared, and neither are texts cut at 255 characters; both must stay rare
// for functions. First derivatives are checked the same way, as far as their
// texts fit.
TEST(CrossCheck, PrintedTextEvaluatesLikeTheStoredFunction) {
  TermGenerator gen(20261216);
  int compared = 0, skipped = 0, refused = 0, points = 0, derivativesCompared = 0;
  for (int i = 0; i < kTerms; ++i) {
    const std::string term = gen.Term();
    TPARSER p;
    p.CREATEVAR("x", 0);
    THandle h = 0;
    const std::uint8_t code = p.CREATEFUNCTION(term, h);
    if (code != 0) {
      // Generated terms always parse; only folding may fail.
      EXPECT_TRUE(IsEvaluationCode(code)) << term << ": " << p.GETLASTERRORSTR(0);
      ++refused;
      continue;
    }
    ASSERT_NE(h, 0u);
    if (CompareWithPrintedText(p, h, term, points) == Compared::Yes) ++compared;
    else ++skipped;
    const THandle d = p.DERIVATEFUNCTION(h, "x");
    if (d != 0 && CompareWithPrintedText(p, d, "derivative of " + term, points) == Compared::Yes) ++derivativesCompared;
    ExpectUseCountMatches(p, term);
  }
  // The check must not be vacuous.
  EXPECT_GT(compared, kTerms * 7 / 10) << "refused " << refused << ", skipped " << skipped;
  EXPECT_LT(skipped, kTerms / 5);
  EXPECT_GT(derivativesCompared, kTerms / 5);
  RecordProperty("compared_terms", compared);
  RecordProperty("compared_derivatives", derivativesCompared);
  RecordProperty("compared_points", points);
}

// (b) Tame terms (small numbers, moderate values near the origin). The
// numerical derivative is Richardson's extrapolation of central differences,
// R(h) = (4 D(h/2) - D(h)) / 3 with an error of order h^4, taken for h and
// h/2. A point is skipped when the source fails or exceeds 1e8 anywhere on the
// stencil, when the derivative fails there, or when R(h) and R(h/2) disagree
// by more than 1e-6 relative plus rounding noise (a pole, kink or steep
// region the stencil does not resolve). Elsewhere the symbolic derivative must
// match R(h/2) to 1e-6 relative plus the rounding noise of the differences.
TEST(CrossCheck, DerivativesAgreeWithCentralDifferences) {
  TermGenerator gen(424242, /*tame=*/true);
  constexpr double kStep = 1e-3;
  int comparedPoints = 0, underivable = 0, derivedTerms = 0;
  for (int i = 0; i < kTerms; ++i) {
    const std::string term = gen.Term();
    TPARSER p;
    p.CREATEVAR("x", 0);
    THandle source = 0;
    if (p.CREATEFUNCTION(term, source) != 0) continue;
    const bool cannot = HasUnderivable(p.FUNCFROMHANDLE(source));
    for (int order = 1; order <= 3; ++order) {
      const THandle d = p.DERIVATEFUNCTION(source, "x");
      ExpectUseCountMatches(p, term);
      if (cannot) {
        EXPECT_EQ(d, 0u) << term;
        EXPECT_EQ(p.LASTERROR, kErrCannotDerivate) << term;
        ++underivable;
        break;
      }
      if (d == 0) {
        // Folding a constant part of the derivative may fail (ln 0, 1/0).
        EXPECT_TRUE(IsEvaluationCode(p.LASTERROR)) << term << " order " << order << ": " << p.GETLASTERRORSTR(0);
        break;
      }
      if (order == 1) ++derivedTerms;
      for (double x : kPoints) {
        const Result exact = Evaluate(p, d, x);
        if (exact.code != 0 || !std::isfinite(exact.value)) continue;
        // f at x -+ h, x -+ h/2, x -+ h/4.
        const double offsets[6] = {-kStep, kStep, -kStep / 2, kStep / 2, -kStep / 4, kStep / 4};
        double f[6];
        bool ok = true;
        double largest = 0;
        for (int k = 0; k < 6 && ok; ++k) {
          const Result r = Evaluate(p, source, x + offsets[k]);
          ok = r.code == 0 && std::isfinite(r.value) && std::fabs(r.value) < 1e8;
          f[k] = r.value;
          largest = std::fmax(largest, std::fabs(r.value));
        }
        if (!ok) continue;
        const double d1 = (f[1] - f[0]) / (2 * kStep);
        const double d2 = (f[3] - f[2]) / kStep;
        const double d4 = (f[5] - f[4]) / (kStep / 2);
        const double coarse = (4 * d2 - d1) / 3;
        const double fine = (4 * d4 - d2) / 3;
        const double noise = 1e-10 * largest / kStep;
        const double tolerance = 1e-6 * (1 + std::fabs(fine)) + noise;
        if (std::fabs(coarse - fine) > tolerance) continue;
        EXPECT_NEAR(exact.value, fine, tolerance)
            << term << ", derivative of order " << order << " at x = " << x << ": " << p.GETFUNCTIONTERM(d, 6);
        ++comparedPoints;
      }
      source = d;
    }
    p.CLEARALL();
    EXPECT_EQ(p.VARFROMNAME("x"), nullptr) << "all uses released: " << term;
  }
  EXPECT_GT(comparedPoints, 10000);
  EXPECT_GT(underivable, 100);
  EXPECT_GT(derivedTerms, kTerms / 2);
  RecordProperty("compared_points", comparedPoints);
}

}  // namespace
}  // namespace vantrel::engine
