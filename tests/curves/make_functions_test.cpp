// Creating curves: parse failures of every kind, the derivative message with
// OK and with Cancel, and allocation failures while sampling.
#include <cstring>

#include "curve_fixture.h"
#include "curves/curve_errors.h"
#include "curves/curve_factory.h"
#include "curves/family_curve.h"
#include "curves/func_curve.h"
#include "curves/param_curve.h"
#include "curves/polar_curve.h"
#include "curves/value_list.h"
#include "engine/parser.h"
#include "resources/languages.h"

namespace vantrel::curves::testing {
namespace {

using MakeFunctions = CurveTest;

// Each case must end in the exception and exactly one message box. ADD_FAILURE records a failure
// without leaving the loop, so the remaining cases still run.
TEST_F(MakeFunctions, ATermThatDoesNotParseMakesNoCurveOfAnyKind) {
  struct Case {
    const char* name;
    std::uint16_t kind;
    // One term, or for kKindParameter x(t) followed by y(t).
    std::vector<std::string> terms;
    // The start of the box text. rfind with position 0 matches only at the beginning, so whatever
    // follows the error number is left open.
    std::string text;
  };
  // Each kind has its own variables: y is unknown to a family in x and t, and x is unknown to a
  // parameter curve in t, so both give 101. The constant division 1/0 is already refused as a
  // parsing error and does not wait to fail sample by sample.
  const Case cases[] = {
      {"function", kKindFunction, {"sin(x"}, "Error 106"},
      {"family", kKindFamily, {"x+y"}, "Error 101"},
      {"parameter x", kKindParameter, {"foo(t)", "t"}, "Error 110"},
      {"parameter y", kKindParameter, {"t", "x"}, "Error 101"},
      {"polar", kKindPolar, {"1/0"}, "Error 107"},
  };
  for (const Case& c : cases) {
    boxes_->Clear();
    try {
      CreateCurve(c.kind, c.terms, settings);
      ADD_FAILURE() << c.name << ": a curve was made";
    } catch (const ESCHAUBILDINITFAILED& e) {
      EXPECT_STREQ(e.what(), "VANTREL: Could not initialize graph");
    }
    ASSERT_EQ(Boxes().size(), 1u) << c.name;
    EXPECT_EQ(Boxes()[0].box.title, "Parsing error: Invalid function term");
    EXPECT_EQ(Boxes()[0].box.text.rfind(c.text, 0), 0u) << c.name << ": " << Boxes()[0].box.text;
    EXPECT_EQ(Boxes()[0].box.style, 0x40u);
    // x(t) made before y(t) failed is released again.
    EXPECT_EQ(engine::GlobalParser().PFUNCLIST, nullptr) << c.name;
  }
}

TEST_F(MakeFunctions, ParserTextFollowsTheLanguage) {
  // The error number stays the same as in the English case for 1/0, only the word before it
  // changes.
  settings::SetLanguage(appInfo, lang::LanguageOfCode("de").value);
  EXPECT_THROW(TFUNCCURVE("1/0", nullptr, settings), ESCHAUBILDINITFAILED);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].box.text.rfind("Fehler 107", 0), 0u) << Boxes()[0].box.text;
}

// OK keeps the curve with f alone, Cancel gives it up with the same exception as a term that does
// not parse.
TEST_F(MakeFunctions, DerivativeThatCannotBeBuiltAsksOkOrCancel) {
  // A set of bits: 1 asks for f', 2 for f'' and 4 for f''', so 3 asks for the first two.
  appInfo.DERIVATIONSET = 3;
  // The box opens inside the constructor, so its answer has to be queued before the curve is made.
  boxes_->QueueAnswer(platform::kMbidOk);
  {
    TFUNCCURVE curve("int(x)", nullptr, settings);
    // Handle 0 means that there is no parsed function for this order.
    EXPECT_EQ(curve.Handle(1), 0u);
    EXPECT_EQ(curve.Handle(2), 0u);
    EXPECT_EQ(curve.Lists().size(), 3u);  // f' and f'' are linked, but not sampled
    EXPECT_EQ(curve.List(1)->RCData()[0], kNotSampled);
  }
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].box.title, "Parsing error: Error on deriving");
  // One box names both missing orders; the user is not asked once per derivative.
  EXPECT_EQ(Boxes()[0].box.text,
            "Error on deriving 'int(x)' (Error 123 (pos. 5): Cannot derivate function: \"int()\"). "
            "The 1., 2. derivation could not be created.");
  EXPECT_EQ(Boxes()[0].box.style, 0x41u);

  boxes_->Clear();
  boxes_->QueueAnswer(platform::kMbidCancel);
  EXPECT_THROW(TFUNCCURVE("int(x)", nullptr, settings), ESCHAUBILDINITFAILED);
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(MakeFunctions, OnlyTheRequestedMissingOrdersAreNamed) {
  appInfo.DERIVATIONSET = 4;  // f' and f'' are only steps
  boxes_->QueueAnswer(platform::kMbidOk);
  TFUNCCURVE curve("int(x)", nullptr, settings);
  ASSERT_EQ(Boxes().size(), 1u);
  // The search would miss a text such as "The 1., 2., 3. derivation", so it also proves that the
  // two intermediate orders are not named.
  EXPECT_NE(Boxes()[0].box.text.find("The 3. derivation"), std::string::npos) << Boxes()[0].box.text;
}

// The allocator is a plain function pointer without a context argument, so its state has to be
// global. Calls count from 0, and -1 therefore never matches.
int gCalls = 0;
int gFailAtCall = -1;

// Fails exactly one call: the counter moves on even then, and later requests succeed again. The
// nothrow form reports a real shortage in the same way, as a null pointer.
void* FailAtCall(std::size_t bytes, const char*) {
  if (gCalls++ == gFailAtCall) return nullptr;
  return ::operator new[](bytes, std::nothrow);
}

// Installs the failing allocator for one scope. The destructor takes it out again even when an
// ASSERT leaves the test early, so later tests are not affected. Declared before the curve, it
// outlives it.
struct FailingAllocation {
  explicit FailingAllocation(int call) {
    gCalls = 0;
    gFailAtCall = call;
    SetValueListAllocator(&FailAtCall);
  }
  ~FailingAllocation() { SetValueListAllocator(nullptr); }
};

TEST_F(MakeFunctions, OutOfMemoryWhileSamplingKeepsAUsableCurve) {
  appInfo.DERIVATIONSET = 1;
  {
    FailingAllocation failing(4);  // the yList of f', the second list
    TFUNCCURVE curve("sin(x)", nullptr, settings);
    // The list that failed halfway is dropped as a whole, while the list of f that was complete
    // before it stays linked.
    ASSERT_EQ(curve.Lists().size(), 1u);
    // Linked but not sampled: marked as failed, never garbage.
    EXPECT_EQ(curve.GetListHead()->RCData()[5], kNotSampled);
    EXPECT_EQ(curve.GetListHead()->YData()[5], 0.0);
  }
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].box.title, "Calculate function");
  EXPECT_EQ(Boxes()[0].box.text, "There is not enough memory left to safe data.");
  EXPECT_EQ(Boxes()[0].box.style, 0x40u);

  boxes_->Clear();
  {
    // Failing the very first call leaves the parameter curve without any list, and the calls below
    // must cope with a null list head.
    FailingAllocation failing(0);
    TPARAMCURVE param("t", "t", nullptr, settings);
    EXPECT_EQ(param.GetListHead(), nullptr);
    const settings::VIEWRANGE extent = param.GETEXTENT();
    EXPECT_EQ(extent, settings::VIEWRANGE{});
    param.SHOWERRORS();  // no list: nothing
    EXPECT_TRUE(Dialogs().empty());
  }
  {
    settings.RANGES.FAMILY = {0, 4, 1};
    // Three calls per member: the first two members use calls 0 to 5, so call 6 is the first one
    // of the third member. Of the five members asked for, the two finished ones remain.
    FailingAllocation failing(3 * 2);  // the third member
    TFAMILYCURVE family("x+t", nullptr, settings);
    EXPECT_EQ(family.Lists().size(), 2u);
  }
  // One box from the parameter curve and one from the family; SHOWERRORS on the empty curve adds
  // none.
  EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(MakeFunctions, FamilyThatWouldTakeAllMemoryIsRefusedBeforeSampling) {
  struct Case {
    std::uint32_t values;
    settings::TFAMILYRANGE family;
  };
  // The first case would need about 1e6 * 100000 * 9 bytes, or 0.9 TB. In the last one the width
  // 2e308 exceeds the largest double, about 1.8e308, and becomes infinite, so the number of
  // members is not finite either.
  const Case cases[] = {
      {100000, {0, 1e6, 1}},         // a million members of 0.9 MB each
      {10, {0, 1, 1e-9}},            // a billion small members: their records count too
      {10, {-1e308, 1e308, 1e300}},  // a width beyond the doubles
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family.TSTEP);
    boxes_->Clear();
    settings.OPTIONS.VALUES = c.values;
    settings.RANGES.FAMILY = c.family;
    FakeOwner owner;
    owner.range = settings.RANGES.XY;
    // Unlike a parse failure, the refusal does not throw: the curve exists without lists and can
    // be updated later.
    TFAMILYCURVE family("x+t", &owner, settings);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].box.title, "Calculate function");
    EXPECT_EQ(Boxes()[0].box.text, "There is not enough memory left to safe data.");
    EXPECT_TRUE(family.Lists().empty());
    // The same settings would only fail again: no second message.
    family.UPDATE();
    EXPECT_EQ(Boxes().size(), 1u);
    // Other settings are tried.
    settings.RANGES.FAMILY = {0, 2, 1};
    // The curve sees the change made to the fixture's settings after its construction. Both ends
    // of the range count, so 0 to 2 in steps of 1 gives three members.
    family.UPDATE();
    EXPECT_EQ(family.Lists().size(), 3u);
    EXPECT_EQ(Boxes().size(), 1u);
  }
}

TEST_F(MakeFunctions, FamilyMembersShareTheirXValues) {
  settings.OPTIONS.VALUES = 7;
  settings.RANGES.FAMILY = {0, 3, 1};
  TFAMILYCURVE family("x*t", nullptr, settings);
  const auto lists = family.Lists();
  ASSERT_EQ(lists.size(), 4u);
  for (const TVALUELIST* member : lists) {
    // Compares the pointers, not the numbers: the members must use one and the same array, not
    // equal copies.
    EXPECT_EQ(member->XData(), lists[0]->XData());
    for (std::uint32_t i = 0; i < 7; ++i) EXPECT_EQ(member->YData()[i], member->XData()[i] * member->GETT());
  }
  EXPECT_EQ(lists[0]->XData()[6], 6.0);
  // Nine bytes per sample and member, plus the record.
  EXPECT_LE(ValueListBytes(100000, false), 9u * 100000 + 256);
}

TEST_F(MakeFunctions, ConstantsAndVariablesAreThoseOfTheCurves) {
  settings.RANGES.XY = {0, -1, 1, 1};
  // With two values the samples are the ends of the range: index 0 is x = 0, where pi+x is exactly
  // pi, and index 1 is x = 1.
  settings.OPTIONS.VALUES = 2;
  TFUNCCURVE pi("pi+x", nullptr, settings);
  EXPECT_EQ(pi.GetListHead()->YData()[0], 3.141592653589793);
  TFUNCCURVE e("e", nullptr, settings);
  EXPECT_EQ(e.GetListHead()->YData()[1], 2.718281828459045);
}

}  // namespace
}  // namespace vantrel::curves::testing
