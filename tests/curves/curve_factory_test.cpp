// Curves by kind: each kind number makes its own class from its terms, the
// entered terms are read from the kind's own lists, and a wrong kind or term
// count is refused before anything is parsed.
#include "curves/curve_factory.h"

#include <stdexcept>

#include "curve_fixture.h"
#include "curves/curve_errors.h"
#include "curves/family_curve.h"
#include "curves/func_curve.h"
#include "curves/param_curve.h"
#include "curves/polar_curve.h"
#include "engine/parser.h"

namespace vantrel::curves::testing {
namespace {

using CurveFactory = CurveTest;
using settings::TERMLIST;

// The term(s) a curve was made from, read through its own class.
std::vector<std::string> TermsOf(const TCURVE& curve) {
  // Tries the four classes in turn. A parameter curve gives two terms, x before y; an object of
  // some other class gives an empty list, which no case expects.
  if (const auto* f = dynamic_cast<const TFUNCCURVE*>(&curve)) return {f->Term()};
  if (const auto* f = dynamic_cast<const TFAMILYCURVE*>(&curve)) return {f->Term()};
  if (const auto* p = dynamic_cast<const TPARAMCURVE*>(&curve)) return {p->TermX(), p->TermY()};
  if (const auto* p = dynamic_cast<const TPOLARCURVE*>(&curve)) return {p->Term()};
  return {};
}

TEST_F(CurveFactory, EachKindMakesItsOwnCurveFromItsTerms) {
  struct Case {
    std::uint16_t kind;
    std::vector<std::string> terms;
    std::size_t lists;  // with the default settings and no derivatives
    bool analyses;      // offers roots, turning and saddle points, integral
  };
  settings.RANGES.FAMILY = {0, 2, 1};
  const Case cases[] = {
      {kKindFunction, {"sin(x)"}, 1, true},
      {kKindFamily, {"x*t"}, 3, false},
      {kKindParameter, {"cos(t)", "sin(t)"}, 1, false},
      {kKindPolar, {"phi/2"}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(CurveTermCount(c.kind), c.terms.size());
    const std::unique_ptr<TCURVE> curve = CreateCurve(c.kind, c.terms, settings);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->GETKIND(), c.kind);
    EXPECT_EQ(TermsOf(*curve), c.terms);
    EXPECT_EQ(curve->GetOwnerView(), nullptr);
    EXPECT_EQ(&curve->Settings(), &settings);
    // Sampled before anyone sees it.
    ASSERT_EQ(curve->Lists().size(), c.lists);
    EXPECT_EQ(curve->GetListHead()->GETCOUNT(), settings.OPTIONS.VALUES);
    // Every curve can be exported and its errors listed; only a function analysed.
    TCURVECOMMANDS offered{1, 1};
    curve->SETCOMMANDS(offered);
    EXPECT_EQ(offered.curves, 2u);
    EXPECT_EQ(offered.functions, c.analyses ? 2u : 1u);
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(CurveFactory, EnteredTermsAreEntryOneOfTheKindsLists) {
  settings::TTERMS& terms = settings.TERMS;
  for (const char* old : {"1", "2"})
    for (TERMLIST list : {TERMLIST::FUNCTION, TERMLIST::FAMILY, TERMLIST::PARAMX, TERMLIST::PARAMY, TERMLIST::POLAR})
      terms.ADDTERM(list, old);
  terms.ADDTERM(TERMLIST::FUNCTION, "f");
  terms.ADDTERM(TERMLIST::FAMILY, "g");
  terms.ADDTERM(TERMLIST::PARAMX, "x");
  terms.ADDTERM(TERMLIST::PARAMY, "y");
  terms.ADDTERM(TERMLIST::POLAR, "r");
  EXPECT_EQ(EnteredTerms(kKindFunction, terms), std::vector<std::string>{"f"});
  EXPECT_EQ(EnteredTerms(kKindFamily, terms), std::vector<std::string>{"g"});
  EXPECT_EQ(EnteredTerms(kKindParameter, terms), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(EnteredTerms(kKindPolar, terms), std::vector<std::string>{"r"});
}

// Numbers that are no kind: none (0), several curves (5, a view kind), and
// the largest; each question about them is refused, never answered with
// an empty default.
constexpr std::uint16_t kNoKinds[] = {0, 5, 0xFFFF};

TEST_F(CurveFactory, EveryQuestionAboutANumberThatIsNoKindIsRefused) {
  for (std::uint16_t kind : kNoKinds) {
    EXPECT_THROW(CurveTermCount(kind), std::invalid_argument) << kind;
    EXPECT_THROW(EnteredTerms(kind, settings.TERMS), std::invalid_argument) << kind;
    EXPECT_THROW(SampledRange(kind, settings.RANGES), std::invalid_argument) << kind;
    EXPECT_THROW(CreateCurve(kind, {"x"}, settings), std::invalid_argument) << kind;
  }
  EXPECT_EQ(engine::GlobalParser().PVARLIST, nullptr) << "nothing was parsed";
}

// The range --step divides: x for the curves over x (the last sample on
// its maximum), the parameter's own range for the others.
TEST_F(CurveFactory, EachKindSamplesItsOwnRange) {
  settings::TRANGES& r = settings.RANGES;
  struct Case {
    std::uint16_t kind;
    double* min;
    double* max;
    bool lastOnMaximum;
  } cases[] = {
      {kKindFunction, &r.XY.XMin, &r.XY.XMax, true},
      {kKindFamily, &r.XY.XMin, &r.XY.XMax, true},
      {kKindParameter, &r.PARAM.TMIN, &r.PARAM.TMAX, false},
      {kKindPolar, &r.POLAR.PHIMIN, &r.POLAR.PHIMAX, false},
  };
  for (const Case& c : cases) {
    const TSampledRange range = SampledRange(c.kind, r);
    EXPECT_EQ(&range.min, c.min) << c.kind;
    EXPECT_EQ(&range.max, c.max) << c.kind;
    EXPECT_EQ(range.lastOnMaximum, c.lastOnMaximum) << c.kind;
  }
}

TEST_F(CurveFactory, AWrongKindOrTermCountIsRefusedBeforeAnythingIsParsed) {
  struct Case {
    std::uint16_t kind;
    std::vector<std::string> terms;
  };
  const Case cases[] = {
      {kKindFunction, {}},
      {kKindFunction, {"x", "x"}},
      {kKindParameter, {"t"}},
      {kKindParameter, {"t", "t", "t"}},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(CreateCurve(c.kind, c.terms, settings), std::invalid_argument)
        << c.kind << " with " << c.terms.size() << " term(s)";
    EXPECT_EQ(engine::GlobalParser().PVARLIST, nullptr) << "nothing was parsed";
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(CurveFactory, ATermThatDoesNotParseRaisesTheInitFailureAfterItsMessage) {
  // The first term "t" is valid and only "x" fails, so this also covers a failure after one term
  // was accepted.
  EXPECT_THROW(CreateCurve(kKindParameter, {"t", "x"}, settings), ESCHAUBILDINITFAILED);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].box.title, "Parsing error: Invalid function term");
  // No curve exists whose destructor could clean up, so a failed creation has to release its
  // parser functions itself.
  EXPECT_EQ(engine::GlobalParser().PFUNCLIST, nullptr);
}

}  // namespace
}  // namespace vantrel::curves::testing
