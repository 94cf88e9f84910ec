// What a printed page shows besides the graph's geometry: paper colours and
// the term lines of the curves.
#include <gtest/gtest.h>

#include "curves/curve_factory.h"
#include "view/graph_view.h"
#include "view/page_terms.h"
#include "view/paper_colors.h"
#include "view/view_host.h"

namespace vantrel::view {
namespace {

using namespace settings;

// The expected values follow one rule: a colour equal to the screen background or to white turns
// black, and the others stay. In the third row a dark blue axis on a dark blue background becomes
// black although dark blue would show on white paper; in the fourth the red axis is kept.
TEST(PaperColors, WhitePaperAndBlackForWhatWouldVanish) {
  struct Case {
    const char* what;
    std::int32_t background, axis, curve;
    std::int32_t paperAxis, paperCurve;
  } cases[] = {
      {"the defaults: white curve on black", kColorBlack, kColorBlue, kColorWhite, kColorBlue, kColorBlack},
      {"drawn in the background's colour", kColorBlack, kColorBlack, kColorGreen, kColorBlack, kColorGreen},
      {"a coloured background", kColorDarkBlue, kColorDarkBlue, kColorWhite, kColorBlack, kColorBlack},
      {"a white background", kColorWhite, kColorRed, kColorWhite, kColorRed, kColorBlack},
      {"nothing to change", kColorLightGray, kColorRed, kColorGreen, kColorRed, kColorGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSETTINGS screen;
    screen.COLORS.BACKGROUND = c.background;
    // Axis, scale and scale text share one input colour, so a single expected value checks all
    // three fields.
    screen.COLORS.AXIS = c.axis;
    screen.COLORS.SCALE = c.axis;
    screen.COLORS.SCALETEXT = c.axis;
    // Every curve entry gets the colour, so the loop over the result also catches a conversion
    // that stops after the first one.
    screen.COLORS.CURVES.fill(c.curve);
    const TSETTINGS paper = PaperSettings(screen);
    EXPECT_EQ(paper.COLORS.BACKGROUND, kColorWhite);
    EXPECT_EQ(paper.COLORS.AXIS, c.paperAxis);
    EXPECT_EQ(paper.COLORS.SCALE, c.paperAxis);
    EXPECT_EQ(paper.COLORS.SCALETEXT, c.paperAxis);
    for (std::int32_t curve : paper.COLORS.CURVES) EXPECT_EQ(curve, c.paperCurve);
    // Only colours change.
    EXPECT_EQ(paper.RANGES, screen.RANGES);
    EXPECT_EQ(paper.OPTIONS, screen.OPTIONS);
    EXPECT_EQ(paper.TERMS, screen.TERMS);
  }
}

TEST(PageTerms, OneLinePerCurveNamedAsItsDialogNamesIt) {
  TSETTINGS settings;
  // Declared before both views, so it is destroyed after them.
  FixedSizeHost host(600, 450);
  TGRAPHVIEW graph(host, "Vantrel", settings, curves::CreateCurve(curves::kKindFunction, {"sin(x)"}, settings));
  graph.ADDCURVE(curves::CreateCurve(curves::kKindFamily, {"sqr(x)+t"}, settings));
  graph.ADDCURVE(curves::CreateCurve(curves::kKindParameter, {"sin(t)", "cos(t)"}, settings));
  graph.ADDCURVE(curves::CreateCurve(curves::kKindPolar, {"phi"}, settings));
  // The lines come in the order the curves were added, and the parameter curve's two terms share
  // one line, so four curves give four strings.
  EXPECT_EQ(PageTermLines(graph), (std::vector<std::string>{"f(x) = sin(x)", "f(x,t) = sqr(x)+t",
                                                            "x(t) = sin(t),  y(t) = cos(t)", "r(phi) = phi"}));
  TLOGOVIEW logo(host, "Vantrel", settings);
  EXPECT_TRUE(PageTermLines(logo).empty());
}

}  // namespace
}  // namespace vantrel::view
