/*
 * Checks both forms of VANTREL_ASSERT, one per build: with VANTREL_CHECK_INVARIANTS a false
 * condition aborts the process, and without it the condition is not evaluated, so it must not
 * carry needed side effects.
 */
#include "common/invariant.h"

#include <gtest/gtest.h>

namespace {

#ifdef VANTREL_CHECK_INVARIANTS

TEST(InvariantDeathTest, AFailedCheckNamesFileLineAndConditionAndAborts) {
  const int count = 3;
  EXPECT_DEATH(VANTREL_ASSERT(count < 2), "invariant_test.cpp:[0-9]+: invariant failed: count < 2");
}

TEST(Invariant, AHoldingCheckEvaluatesItsConditionOnce) {
  int evaluated = 0;
  VANTREL_ASSERT(++evaluated == 1);
  EXPECT_EQ(evaluated, 1);
}

#else

TEST(Invariant, TheNormalBuildDoesNotEvaluateTheCondition) {
  int evaluated = 0;
  // If evaluated, the condition would be false, as 1 is not 5.
  VANTREL_ASSERT(++evaluated == 5);
  EXPECT_EQ(evaluated, 0);
}

#endif

}  // namespace
