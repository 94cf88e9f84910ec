// The parser object: handle numbering, use counts of variables, the variable
// operations, and the clean error state of the unit functions.
#include <gtest/gtest.h>

#include <vector>

#include "engine/parser.h"
#include "tests/engine/tree_shape.h"

namespace vantrel::engine {
namespace {

using enginetest::CountVarNodes;

// Every test starts with x = 2 as the only variable and no stored function. The expected handles,
// list orders and results below rest on that.
class ParserObject : public ::testing::Test {
 protected:
  void SetUp() override {
    enginetest::ResetGlobalParser();
    ASSERT_EQ(ParserCreateVar("x", 2), 0);
  }
  void TearDown() override { enginetest::ResetGlobalParser(); }

  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
  // the test goes on with the handle it got.
  static THandle Create(const char* term) {
    THandle h = 0;
    EXPECT_EQ(ParserCreateFunction(term, h), 0) << term;
    return h;
  }
  static std::uint32_t UseCount(const char* name) {
    const TVARENTRY* v = GlobalParser().VARFROMNAME(name);
    // 9999 stands for a missing variable, so that it cannot be taken for one that exists and has
    // no uses.
    return v ? v->USECOUNT : 9999;
  }
};

// A new handle is the newest stored number plus one, or 1 when the list is empty.
TEST_F(ParserObject, HandleNumbering) {
  THandle a = Create("x"), b = Create("x+1"), c = Create("x+2");
  EXPECT_EQ(std::vector<THandle>({a, b, c}), std::vector<THandle>({1, 2, 3}));
  EXPECT_EQ(ParserClearFunction(c), 0);
  EXPECT_EQ(c, 0u);
  EXPECT_EQ(Create("x+3"), 3u) << "the newest number is given out again";
  // With 2 removed, 3 is still the newest, so the next function gets 4 and the gap stays.
  EXPECT_EQ(ParserClearFunction(b), 0);
  EXPECT_EQ(Create("x+4"), 4u) << "a gap below the newest is not reused";
  GlobalParser().REMOVEALLFUNCS();
  EXPECT_EQ(GlobalParser().PFUNCLIST, nullptr);
  EXPECT_EQ(Create("x+5"), 1u) << "numbering restarts on an empty list";
}

TEST_F(ParserObject, EveryHandleNamesItsOwnFunction) {
  THandle a = Create("x"), b = Create("x+1"), c = Create("x*10");
  // Clearing writes 0 into the handle it is given. The copy takes that, and b keeps the stale
  // number 2 for the check that it no longer names a function.
  THandle two = b;
  ParserClearFunction(two);
  EXPECT_EQ(ParserRenderFunction(a), 2);
  EXPECT_EQ(ParserRenderFunction(c), 20);
  EXPECT_EQ(ParserRenderFunction(b), 0);
  EXPECT_EQ(ParserGetLastError(), kErrBadHandle);
  THandle d = Create("x-1");
  EXPECT_EQ(d, 4u);
  EXPECT_EQ(ParserRenderFunction(d), 1);
  EXPECT_EQ(ParserRenderFunction(a), 2);
}

// A variable's use count must equal the number of nodes that name it in all stored trees. CLEARVAR
// and ParserClearFreeVars rely on it: a count too low would free a variable that a tree still
// reads, and one too high would keep it for good.
TEST_F(ParserObject, UseCountsFollowTheStoredTrees) {
  THandle f = Create("x*x");
  EXPECT_EQ(UseCount("x"), 2u);
  THandle d = ParserDerivateFunction(f, "x");
  ASSERT_NE(d, 0u);
  EXPECT_EQ(UseCount("x"), CountVarNodes(GlobalParser(), GlobalParser().VARFROMNAME("x")));
  // Two uses come from x*x and two from its derivative x + x.
  EXPECT_EQ(UseCount("x"), 4u);  // x*1 + 1*x folds to x + x
  THandle d2 = ParserDerivateFunction(d, "x");
  ASSERT_NE(d2, 0u);
  EXPECT_EQ(UseCount("x"), CountVarNodes(GlobalParser(), GlobalParser().VARFROMNAME("x")));
  ParserClearFunction(d);
  ParserClearFunction(d2);
  // Clearing both derivatives gives back just their own uses, so the two of x*x remain.
  EXPECT_EQ(UseCount("x"), 2u);

  EXPECT_EQ(GlobalParser().CLEARVAR("x"), kErrVarInUse);
  EXPECT_EQ(GlobalParser().LASTERRORPOS, -1);
  EXPECT_EQ(GlobalParser().LASTERRORINFO, "x");
  EXPECT_NE(GlobalParser().VARFROMNAME("x"), nullptr) << "a variable in use stays";
  ParserClearFreeVars();
  EXPECT_NE(GlobalParser().VARFROMNAME("x"), nullptr);

  // With the last tree gone the count reaches 0, and only now may the variable be removed.
  ParserClearFunction(f);
  EXPECT_EQ(UseCount("x"), 0u);
  ParserClearFreeVars();
  EXPECT_EQ(GlobalParser().VARFROMNAME("x"), nullptr);
}

TEST_F(ParserObject, ClearFreeVarsKeepsOnlyVariablesInUse) {
  ASSERT_EQ(ParserCreateVar("a", 1), 0);
  ASSERT_EQ(ParserCreateVar("b", 1), 0);
  ASSERT_EQ(ParserCreateVar("c", 1), 0);
  // The list runs c, b, a, x at this point, so the one variable in use stands in the middle.
  THandle h = Create("b*2");
  ParserClearFreeVars();
  const TPARSER& p = GlobalParser();
  EXPECT_EQ(p.VARFROMNAME("a"), nullptr);
  EXPECT_EQ(p.VARFROMNAME("c"), nullptr);
  EXPECT_EQ(p.VARFROMNAME("x"), nullptr);
  ASSERT_NE(p.VARFROMNAME("b"), nullptr);
  // The head c and the tail a, x have both been unlinked, so b must become the head and lose its
  // links on either side. A link left behind would point to a removed entry.
  EXPECT_EQ(p.PVARLIST, p.VARFROMNAME("b"));
  EXPECT_EQ(p.PVARLIST->NEXT, nullptr);
  EXPECT_EQ(p.PVARLIST->PREV, nullptr);
  EXPECT_EQ(ParserRenderFunction(h), 2);
}

// The x of the fixture is the oldest entry and so comes last.
TEST_F(ParserObject, VariablesAreInsertedNewestFirst) {
  ParserCreateVar("a", 1);
  ParserCreateVar("b", 1);
  const TPARSER& p = GlobalParser();
  ASSERT_NE(p.PVARLIST, nullptr);
  EXPECT_EQ(p.PVARLIST->NAME, "b");
  EXPECT_EQ(p.PVARLIST->NEXT->NAME, "a");
  EXPECT_EQ(p.PVARLIST->NEXT->NEXT->NAME, "x");
  EXPECT_EQ(p.PVARLIST->NEXT->PREV, p.PVARLIST);
}

// Names are case-sensitive, so X does not find x, and a dot or an inner blank makes a name
// invalid.
TEST_F(ParserObject, VariableOperations) {
  TPARSER& p = GlobalParser();
  struct Row {
    const char* what;
    std::uint8_t code;
    std::uint8_t expected;
    const char* info;
  };
  double value = 0;
  // The calls run from top to bottom while the table is being built, so the loop only compares
  // codes already returned. The error state then shows only the last call, which is why position
  // and info are checked separately further down.
  const Row rows[] = {
      {"CREATEVAR existing", ParserCreateVar("x", 99), kErrVarExists, "x"},
      {"CREATEVAR bad name", ParserCreateVar("a.b", 1), kErrBadVarName, "a.b"},
      {"CREATEVAR blank inside", ParserCreateVar("a b", 1), kErrBadVarName, "a b"},
      {"SETVAR unknown", ParserSetVar("y", 1), kErrVarNotFound, "y"},
      {"SETVAR other case", ParserSetVar("X", 1), kErrVarNotFound, "X"},
      {"GETVAR unknown", p.GETVAR("nope", value), kErrVarNotFound, "nope"},
      {"CLEARVAR unknown", p.CLEARVAR("nope"), kErrVarNotFound, "nope"},
      {"CREATEVAR new", ParserCreateVar("y_2", 5), 0, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(r.code, r.expected);
  }
  ASSERT_EQ(p.GETVAR("x", value), 0);
  EXPECT_EQ(value, 2) << "a failed CREATEVAR keeps the old value";
  EXPECT_EQ(p.VARFROMNAME("a.b"), nullptr);
  ASSERT_EQ(p.GETVAR("y_2", value), 0);
  EXPECT_EQ(value, 5);

  // The last call recorded its info with position -1.
  EXPECT_EQ(ParserCreateVar("x", 1), kErrVarExists);
  EXPECT_EQ(p.LASTERRORPOS, -1);
  EXPECT_EQ(p.LASTERRORINFO, "x");
  EXPECT_EQ(ParserSetVar("zz", 1), kErrVarNotFound);
  EXPECT_EQ(p.LASTERRORINFO, "zz");
  EXPECT_EQ(ParserCreateVar("a.b", 1), kErrBadVarName);
  EXPECT_EQ(p.LASTERRORINFO, "a.b");
}

// A name slot holds 255 characters. Whatever happens to a longer name, the
// variable operations must agree about it: either it is refused, or it is
// found again under the same name and not created twice.
TEST_F(ParserObject, OverlongVariableNamesAreHandledConsistently) {
  TPARSER& p = GlobalParser();
  const std::string name(300, 'a');
  const std::uint8_t created = ParserCreateVar(name, 1);
  if (created != 0) {
    EXPECT_TRUE(created == kErrBadVarName || created == kErrVarNameTooLong) << int{created};
    // New entries go to the head of the list, so x in front means that no entry was added.
    EXPECT_EQ(p.PVARLIST->NAME, "x") << "nothing stored";
    return;
  }
  // From here the long name was accepted. Set, get, create and clear must all reduce it in the
  // same way, or the entry could not be reached or would be stored twice.
  EXPECT_EQ(ParserSetVar(name, 2), 0) << "the variable just created is found";
  double value = 0;
  EXPECT_EQ(p.GETVAR(name, value), 0);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(ParserCreateVar(name, 3), kErrVarExists) << "no second entry of the same name";
  int entries = 0;
  for (const TVARENTRY* e = p.PVARLIST; e; e = e->NEXT) ++entries;
  // The two entries are x and the long name; a third would be a duplicate.
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(p.CLEARVAR(name), 0);
}

// Both calls change the use count, and on an unknown name they record only code and info. The
// position already in the state stays, unlike with SETVAR and CREATEVAR, which record -1.
TEST_F(ParserObject, UseVarAndUnuseVar) {
  TPARSER& p = GlobalParser();
  // 17 is a marker that no call here would produce by itself.
  p.SETLASTERROR(0, 17, "");
  EXPECT_EQ(p.USEVAR("x"), p.VARFROMNAME("x"));
  EXPECT_EQ(UseCount("x"), 1u);
  p.UNUSEVAR("x");
  EXPECT_EQ(UseCount("x"), 0u);
  EXPECT_EQ(p.USEVAR("q"), nullptr);
  EXPECT_EQ(p.LASTERROR, kErrVarNotFound);
  EXPECT_EQ(p.LASTERRORINFO, "q");
  EXPECT_EQ(p.LASTERRORPOS, 17) << "the position stays";
  p.SETLASTERROR(0, 3, "");
  p.UNUSEVAR("r");
  EXPECT_EQ(p.LASTERROR, kErrVarNotFound);
  EXPECT_EQ(p.LASTERRORINFO, "r");
  EXPECT_EQ(p.LASTERRORPOS, 3);
}

TEST_F(ParserObject, BadHandles) {
  THandle h = Create("x");
  // Only handle 1 exists, so these are the empty handle, the number just above the newest and the
  // largest number.
  for (THandle bad : {THandle{0}, THandle{2}, THandle{0xFFFFFFFF}}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParserRenderFunction(bad), 0);
    EXPECT_EQ(ParserGetLastError(), kErrBadHandle);
    EXPECT_EQ(ParserDerivateFunction(bad, "x"), 0u);
    EXPECT_EQ(ParserGetLastError(), kErrBadHandle);
    EXPECT_EQ(ParserGetFunctionTerm(bad, 4), "");
    EXPECT_EQ(ParserGetLastError(), kErrBadHandle);
    // A copy is needed because clearing zeroes its argument even when it fails.
    THandle copy = bad;
    EXPECT_EQ(ParserClearFunction(copy), kErrBadHandle);
    EXPECT_EQ(copy, 0u) << "the handle variable is zeroed in every case";
    EXPECT_EQ(GlobalParser().LASTERRORPOS, -1);
  }
  EXPECT_EQ(ParserRenderFunction(h), 2) << "the stored function is untouched";
  THandle again = h;
  EXPECT_EQ(ParserClearFunction(again), 0);
  EXPECT_EQ(again, 0u);
  // The last call zeroed the variable, so the old number is put back. Without this the test would
  // repeat handle 0 and not a handle that has been cleared.
  again = h;
  EXPECT_EQ(ParserClearFunction(again), kErrBadHandle) << "clearing twice";
}

// REMOVEFUNC sets only the code, while CLEARFUNCTION, given the same bad handle, replaces the
// whole state.
TEST_F(ParserObject, RemoveFuncKeepsPositionAndInfo) {
  TPARSER& p = GlobalParser();
  p.SETLASTERROR(0, 12, "keep");
  EXPECT_EQ(p.REMOVEFUNC(42), kErrBadHandle);
  EXPECT_EQ(p.LASTERRORPOS, 12);
  EXPECT_EQ(p.LASTERRORINFO, "keep");
  // Set again, so that the second check does not depend on what REMOVEFUNC left.
  p.SETLASTERROR(0, 12, "keep");
  EXPECT_EQ(p.CLEARFUNCTION(42), kErrBadHandle);
  EXPECT_EQ(p.LASTERRORPOS, -1) << "CLEARFUNCTION records (code, -1, empty)";
  EXPECT_EQ(p.LASTERRORINFO, "");
}

TEST_F(ParserObject, FailedCreationStoresNothing) {
  THandle h = 9;
  EXPECT_EQ(ParserCreateFunction("1/0", h), kErrDivByZero);
  EXPECT_EQ(h, 0u);
  EXPECT_EQ(GlobalParser().PFUNCLIST, nullptr);
  h = 9;
  // x is found and counted before the unknown y stops the creation, so the discarded tree has a
  // use to give back.
  EXPECT_EQ(ParserCreateFunction("x+y", h), kErrVarNotFound);
  EXPECT_EQ(h, 0u);
  EXPECT_EQ(UseCount("x"), 0u) << "the discarded tree released x";
  // Handle 1 shows that the two failures used up no numbers.
  EXPECT_EQ(Create("x"), 1u);
}

// Every unit function except the two getters starts with (0, -1, "").
TEST_F(ParserObject, UnitFunctionsStartWithACleanErrorState) {
  TPARSER& p = GlobalParser();
  THandle h = Create("sqrt(x)");
  // The state must be made dirty before each call. Otherwise a function that does not reset it
  // would pass on the clean state its predecessor left.
  auto dirty = [&] { p.SETLASTERROR(kErrNegTrunc, 6, "Sqrt"); };
  auto expectClean = [&](const char* what) {
    EXPECT_EQ(p.LASTERROR, 0) << what;
    EXPECT_EQ(p.LASTERRORPOS, -1) << what;
    EXPECT_EQ(p.LASTERRORINFO, "") << what;
  };
  dirty();
  // This also gives the evaluation below its input: the root of 4 is 2.
  ParserSetVar("x", 4);
  expectClean("ParserSetVar");
  dirty();
  EXPECT_EQ(ParserRenderFunction(h), 2);
  expectClean("ParserRenderFunction");
  dirty();
  THandle h2 = 0;
  ParserCreateFunction("x", h2);
  expectClean("ParserCreateFunction");
  dirty();
  ParserGetFunctionTerm(h, 2);
  expectClean("ParserGetFunctionTerm");
  dirty();
  ParserCreateVar("fresh", 1);
  expectClean("ParserCreateVar");
  dirty();
  // x is used by the stored functions, so only the variable created just before is removed.
  ParserClearFreeVars();
  expectClean("ParserClearFreeVars");
  dirty();
  THandle d = ParserDerivateFunction(h, "x");
  expectClean("ParserDerivateFunction");
  dirty();
  ParserClearFunction(d);
  expectClean("ParserClearFunction");

  // The two getters must leave the state alone, or reading the code would wipe the text that a
  // caller asks for next.
  dirty();
  EXPECT_EQ(ParserGetLastError(), kErrNegTrunc);
  EXPECT_EQ(ParserGetLastErrorStr(0), "Error 120 (pos. 6): Negative truncate");
  EXPECT_EQ(p.LASTERROR, kErrNegTrunc) << "the getters do not clear";
  EXPECT_EQ(p.LASTERRORPOS, 6);
}

// Handle 5 is unknown and handle 0 is empty. Both record position -1, so no "(Zeichen ...)" part
// appears in the text.
TEST_F(ParserObject, GermanTextAfterABadHandleHasNoPosition) {
  THandle none = 0;
  ParserGetFunctionTerm(5, 4);
  EXPECT_EQ(ParserGetLastErrorStr(1), "Fehler 103: Funktion nicht initialisiert / falsches Funktionshandle");
  ParserClearFunction(none);
  EXPECT_EQ(ParserGetLastErrorStr(1), "Fehler 103: Funktion nicht initialisiert / falsches Funktionshandle");
}

// The functions have to go before the variables: while a tree holds x its use count is above 0 and
// it would stay. The empty variable list proves the order.
TEST_F(ParserObject, ClearAllRemovesFunctionsAndFreeVariables) {
  Create("x^2");
  Create("x+1");
  ParserCreateVar("y", 1);
  TPARSER& p = GlobalParser();
  p.SETLASTERROR(kErrDivByZero, 3, "");
  p.CLEARALL();
  EXPECT_EQ(p.LASTERROR, 0);
  EXPECT_EQ(p.PFUNCLIST, nullptr);
  EXPECT_EQ(p.PVARLIST, nullptr);
}

// A separate parser object owns its own functions and variables.
TEST(ParserObjectInstances, AreIndependent) {
  // Each object numbers its functions from 1 and reads its own x, so the same handle and term give
  // 1*3 = 3 in one and 5*3 = 15 in the other.
  TPARSER a;
  TPARSER b;
  a.CREATEVAR("x", 1);
  b.CREATEVAR("x", 5);
  THandle ha = 0, hb = 0;
  ASSERT_EQ(a.CREATEFUNCTION("x*3", ha), 0);
  ASSERT_EQ(b.CREATEFUNCTION("x*3", hb), 0);
  EXPECT_EQ(ha, 1u);
  EXPECT_EQ(hb, 1u);
  EXPECT_EQ(a.RENDERFUNCTION(ha), 3);
  EXPECT_EQ(b.RENDERFUNCTION(hb), 15);
}

}  // namespace
}  // namespace vantrel::engine
