// Value lists: cursor and position bounds, and the allocation failure of each
// of the three arrays.
#include "curves/value_list.h"

#include <gtest/gtest.h>

#include <cstring>

#include "curves/curve_errors.h"
#include "curves/point_list.h"

namespace vantrel::curves {
namespace {

// With three entries the valid cursor positions are 0 to 2. The third NEXT and SETINDEX(3) both
// return false, and a refused move must leave the cursor where it was, at 2, rather than clamp or
// reset it.
TEST(ValueList, CursorStaysInsideTheList) {
  TVALUELIST list("f", 3);
  EXPECT_EQ(list.GETNAME(), "f");
  EXPECT_EQ(list.GETCOUNT(), 3u);
  EXPECT_EQ(list.GETINDEX(), 0u);
  EXPECT_FALSE(list.PREVIOUS());
  EXPECT_TRUE(list.NEXT());
  EXPECT_TRUE(list.NEXT());
  EXPECT_FALSE(list.NEXT());
  EXPECT_EQ(list.GETINDEX(), 2u);
  EXPECT_FALSE(list.SETINDEX(3));
  EXPECT_EQ(list.GETINDEX(), 2u);
  EXPECT_TRUE(list.SETINDEX(1));
  EXPECT_TRUE(list.PREVIOUS());
  EXPECT_EQ(list.GETINDEX(), 0u);
}

TEST(ValueList, PositionAccessRefusesIndexesPastTheEnd) {
  TVALUELIST list("f", 2);
  EXPECT_TRUE(list.SETXAT(1, 4.5));
  EXPECT_TRUE(list.SETYAT(1, -1.0));
  EXPECT_TRUE(list.SETRCAT(1, 112));
  EXPECT_FALSE(list.SETXAT(2, 9.0));
  EXPECT_FALSE(list.SETYAT(2, 9.0));
  EXPECT_FALSE(list.SETRCAT(2, 9));
  // The outputs start at 7, a value the list never holds, so a refused read that still wrote to x
  // would show in the check below.
  double x = 7, y = 7;
  std::uint8_t rc = 7;
  EXPECT_FALSE(list.GETXAT(2, x));
  EXPECT_FALSE(list.GETYAT(2, y));
  EXPECT_FALSE(list.GETRCAT(2, rc));
  EXPECT_EQ(x, 7);
  ASSERT_TRUE(list.SETINDEX(1));
  EXPECT_EQ(list.GETX(), 4.5);
  EXPECT_EQ(list.GETY(), -1.0);
  EXPECT_EQ(list.GETRC(), 112);
}

TEST(ValueList, MarkedAsNotEvaluated) {
  TVALUELIST list("f'", 4);
  list.MarkNotSampled();
  for (std::uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(list.XData()[i], 0.0);
    EXPECT_EQ(list.YData()[i], 0.0);
    EXPECT_EQ(list.RCData()[i], kNotSampled);
  }
}

TEST(ValueList, AnEmptyListHasNoCursorToMove) {
  TVALUELIST list("f", 0);
  EXPECT_FALSE(list.SETINDEX(0));
  EXPECT_FALSE(list.NEXT());
  EXPECT_FALSE(list.PREVIOUS());
  // There is no entry to read here, so the cursor read must answer with a nonzero code.
  EXPECT_NE(list.GETRC(), 0);
}

// Must name an array before FailingAllocator is installed, because strcmp cannot take a null
// pointer.
const char* gFailingArray = nullptr;

// Fails for one named array and serves the others from the heap, so each round exercises exactly
// one failure.
void* FailingAllocator(std::size_t bytes, const char* arrayName) {
  if (std::strcmp(arrayName, gFailingArray) == 0) return nullptr;
  return ::operator new[](bytes, std::nothrow);
}

TEST(ValueList, AFailingArrayNamesItselfInTheException) {
  for (const char* array : {"xList", "yList", "RCList"}) {
    gFailingArray = array;
    SetValueListAllocator(&FailingAllocator);
    try {
      TVALUELIST list("f", 10);
      ADD_FAILURE() << "no exception for " << array;
    } catch (const EALLOCCURVEMEM& e) {
      EXPECT_EQ(std::string(e.what()), std::string("VANTREL: Could not allocate memory for ") + array);
    }
    // The hook outlives the try block, so it is cleared each round to keep it away from later
    // tests.
    SetValueListAllocator(nullptr);
  }
}

// Five inserts with two repeats leave three points. An empty list reads as 0.0, and a NEXT that
// fails at the end keeps the cursor on the last point, 3.0.
TEST(PointList, KeepsAscendingOrderWithoutRepetitions) {
  TPOINTLIST P;
  EXPECT_EQ(P.CURRENT(), 0.0);
  EXPECT_FALSE(P.NEXT());
  for (double x : {3.0, -1.0, 2.0, 3.0, -1.0}) P.INSERT(x);
  EXPECT_EQ(P.COUNT(), 3u);
  P.FIRST();
  std::vector<double> seen{P.CURRENT()};
  while (P.NEXT()) seen.push_back(P.CURRENT());
  EXPECT_EQ(seen, (std::vector<double>{-1.0, 2.0, 3.0}));
  EXPECT_EQ(P.CURRENT(), 3.0);
}

}  // namespace
}  // namespace vantrel::curves
