// Fitting the view onto a printed page.
#include "view/page_fit.h"

#include <gtest/gtest.h>

namespace vantrel::view {
namespace {

TEST(PageFit, Table) {
  struct Case {
    std::int32_t viewW, viewH, pageW, pageH;
    platform::RECTL expected;
  } cases[] = {
      {600, 450, 2400, 3300, {0, 750, 2400, 2550}},  // wider than the page: full width
      {450, 450, 2400, 3300, {0, 450, 2400, 2850}},  // square view
      {300, 900, 2400, 3300, {650, 0, 1750, 3300}},  // taller than the page: full height
      {800, 1100, 2400, 3300, {0, 0, 2400, 3300}},   // same ratio: the whole page
      {601, 450, 2401, 3301, {0, 751, 2401, 2549}},  // R(2401 x 450 / 601) = 1798; odd leftovers truncate
      {0, 450, 2400, 3300, {0, 0, 2400, 3300}},      // a view without extent
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitToPage(c.viewW, c.viewH, c.pageW, c.pageH), c.expected) << c.viewW << "x" << c.viewH;
  }
}

}  // namespace
}  // namespace vantrel::view
