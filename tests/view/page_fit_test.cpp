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

TEST(PageLayout, WithoutLinesTheGraphIsTheFittedRectangleOnThePage) {
  const platform::RECTL page{100, 200, 2500, 3500};  // the printable part of a sheet
  for (const auto& [w, h] : {std::pair{600, 450}, {450, 450}, {300, 900}}) {
    const PAGELAYOUT layout = LayOutPage(w, h, page, 0, 16, 3);
    platform::RECTL fitted = FitToPage(w, h, 2400, 3300);
    fitted = {fitted.xLeft + 100, fitted.yBottom + 200, fitted.xRight + 100, fitted.yTop + 200};
    EXPECT_EQ(layout.graph, fitted) << w << "x" << h;
    EXPECT_TRUE(layout.lineStarts.empty());
  }
}

TEST(PageLayout, LinesGoRightAboveTheGraphAndBothAreCentred) {
  struct Case {
    const char* what;
    std::int32_t viewW, viewH;
    std::size_t lines;
    platform::RECTL graph;
    std::vector<platform::POINTL> starts;
  } cases[] = {
      // Band 2 x 20 + 10 = 50; (3300 - 1800 - 50) / 2 = 725.
      {"wide view, two lines", 600, 450, 2, {0, 725, 2400, 2525}, {{0, 2559}, {0, 2539}}},
      // Band 30, off the height: R(3270 x 300 / 900) = 1090 wide.
      {"tall view, one line", 300, 900, 1, {655, 0, 1745, 3270}, {{655, 3284}}},
      // A quarter of 3300 holds 41 lines of 20 (band 830); the rest are left off.
      {"more lines than a quarter of the page", 600, 450, 60, {0, 335, 2400, 2135}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PAGELAYOUT layout = LayOutPage(c.viewW, c.viewH, {0, 0, 2400, 3300}, c.lines, 20, 4);
    EXPECT_EQ(layout.graph, c.graph);
    if (!c.starts.empty()) {
      EXPECT_EQ(layout.lineStarts, c.starts);
    }
    // The first line is at the top of the band, the last just above the graph.
    ASSERT_FALSE(layout.lineStarts.empty());
    EXPECT_GT(layout.lineStarts.back().y - 4, layout.graph.yTop);
    EXPECT_LE(layout.lineStarts.front().y + 16, 3300);
  }
  EXPECT_EQ(LayOutPage(600, 450, {0, 0, 2400, 3300}, 60, 20, 4).lineStarts.size(), 41u);
}

}  // namespace
}  // namespace vantrel::view
