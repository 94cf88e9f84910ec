// The graph view's painting, checked on the recorded drawing: background,
// axes, arrowheads, marks, labels and grid, for the default settings and the
// switches. The recording font: x-height 7, ascender 10, average width 6, so
// the mark length is R(4.9) = 5 and the label height R(11) = 11.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/number_format.h"
#include "view/graph_view.h"
#include "view_fixture.h"

namespace vantrel::view {
namespace {

using namespace testing;
using platform::POINTL;

class GraphPainting : public ::testing::Test {
 protected:
  std::vector<RecordedPrimitive> Paint(std::int32_t width = 600, std::int32_t height = 450) {
    RecordingHost host(width, height);
    TGRAPHVIEW view(host, "Graph", settings, std::make_unique<HandCurve>(settings, curves::kKindFunction));
    platform::RecordingPresentationSpace ps({0, 0, width, height});
    view.PAINT(ps);
    return ps.Primitives();
  }
  std::vector<RecordedPrimitive> Texts(const std::vector<RecordedPrimitive>& d) { return OfKind(d, Kind::Text); }

  settings::TSETTINGS settings;
};

TEST_F(GraphPainting, DefaultsBackgroundAxesAndArrowheads) {
  const auto drawing = Paint();
  ASSERT_FALSE(drawing.empty());
  EXPECT_EQ(drawing.front().kind, Kind::Fill);
  EXPECT_EQ(drawing.front().color, platform::kColorBlack);
  EXPECT_EQ(drawing.front().a, (POINTL{0, 0}));
  EXPECT_EQ(drawing.front().b, (POINTL{600, 450}));

  const auto axes = OfColor(drawing, Kind::Line, platform::kColorBlue);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[0].a, (POINTL{300, 0}));
  EXPECT_EQ(axes[0].b, (POINTL{300, 450}));
  EXPECT_EQ(axes[1].a, (POINTL{0, 225}));
  EXPECT_EQ(axes[1].b, (POINTL{600, 225}));

  const auto scale = OfColor(drawing, Kind::Line, platform::kColorYellow);
  ASSERT_GE(scale.size(), 4u);
  const std::pair<POINTL, POINTL> arrows[] = {
      {{600, 225}, {595, 220}}, {{600, 225}, {595, 230}}, {{300, 450}, {295, 445}}, {{300, 450}, {305, 445}}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(scale[i].a, arrows[i].first) << i;
    EXPECT_EQ(scale[i].b, arrows[i].second) << i;
    EXPECT_EQ(scale[i].lineType, platform::kLineDefault);
  }
}

TEST_F(GraphPainting, MarksBelowXAxisAndLeftOfYAxis) {
  const auto drawing = Paint();
  const auto scale = OfColor(drawing, Kind::Line, platform::kColorYellow);
  // After the four arrowhead lines: 13 x marks (-6 to 6), then 9 y marks (-4 to 4).
  ASSERT_EQ(scale.size(), 4u + 13u + 9u);
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(scale[4 + i].a, (POINTL{50 * i, 225}));
    EXPECT_EQ(scale[4 + i].b, (POINTL{50 * i, 220}));
  }
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(scale[17 + i].a, (POINTL{300, 25 + 50 * i}));
    EXPECT_EQ(scale[17 + i].b, (POINTL{295, 25 + 50 * i}));
  }
}

TEST_F(GraphPainting, LabelTextsAndPositions) {
  const auto texts = Texts(Paint());
  ASSERT_EQ(texts.size(), 13u + 9u);
  for (const auto& t : texts) EXPECT_EQ(t.color, platform::kColorRed);
  // x labels: x = q - R(len x 6 / 2), y = R(225 - 1.2 x 10 - 5) = 208; the
  // labels at the edges are moved inside the picture.
  EXPECT_EQ(texts[0].text, "-6.00");
  EXPECT_EQ(texts[0].a, (POINTL{0, 208}));
  EXPECT_EQ(texts[1].a, (POINTL{50 - 15, 208}));
  EXPECT_EQ(texts[6].text, "0.00");
  EXPECT_EQ(texts[6].a, (POINTL{300 - 12, 208}));
  EXPECT_EQ(texts[12].text, "6.00");
  EXPECT_EQ(texts[12].a, (POINTL{600 - 2 - 24, 208}));
  // y labels: x = R(300 - 5 - (len + 0.5) x 7), y = q - R(3.5).
  EXPECT_EQ(texts[13].text, "-4.00");
  EXPECT_EQ(texts[13].a, (POINTL{257, 21}));
  EXPECT_EQ(texts[17].text, "0.00");
  EXPECT_EQ(texts[17].a, (POINTL{264, 221}));
  EXPECT_EQ(texts[21].text, "4.00");
}

TEST_F(GraphPainting, LabelsNeverShowMinusZero) {
  // Steps of 0.1 from -0.6: the running sum lands a hair off zero.
  settings.RANGES.XY = {-0.6, -0.45, 0.6, 0.45};
  for (const auto& t : Texts(Paint())) EXPECT_NE(t.text, "-0.00");
}

// At any scale the labels of an axis differ from their neighbours, lie whole
// inside the picture and keep apart; the recording font is 6 wide, 10 high.
TEST_F(GraphPainting, LabelsAtEveryScaleAreDistinctWholeAndApart) {
  struct Case {
    settings::VIEWRANGE range;
    const char* someLabel;
  } cases[] = {
      {{0, -4.5, 1e-9, 4.5}, "0.0000000005"},     {{1, -4.5, 1.000000001, 4.5}, "1.0000000005"},
      {{0, -4.5, 1e300, 4.5}, "6.0e+299"},        {{-1e300, -4.5, 1e300, 4.5}, "0.0e+00"},
      {{-6, 0, 6, 1e-300}, "5.0e-301"},           {{-6, -1e300, 6, 1e300}, "-9.0e+299"},
      {{-6, 1, 6, 1 + 1e-12}, "1.0000000000005"}, {{-6, -4.5, 6, 4.5}, "-6.00"},
  };
  for (const Case& c : cases) {
    settings.RANGES.XY = c.range;
    const auto texts = Texts(Paint());
    SCOPED_TRACE(FormatG17(c.range.XMin) + " " + FormatG17(c.range.XMax) + " " + FormatG17(c.range.YMin) + " " +
                 FormatG17(c.range.YMax));
    ASSERT_GE(texts.size(), 4u);
    bool found = false;
    const RecordedPrimitive* previous = nullptr;
    for (const auto& t : texts) {
      // The labels of an axis outside the picture stay with it, out of sight.
      if (t.a.x < -100000 || t.a.x > 100000 || t.a.y < -100000 || t.a.y > 100000) continue;
      found = found || t.text == c.someLabel;
      const std::int32_t right = t.a.x + static_cast<std::int32_t>(t.text.size()) * 6;
      EXPECT_GE(t.a.x, 0) << t.text;
      EXPECT_LE(right, 600) << t.text;
      EXPECT_GE(t.a.y, 0) << t.text;
      EXPECT_LE(t.a.y + 10, 450) << t.text;
      EXPECT_LE(t.text.size(), 20u) << t.text;
      if (previous != nullptr && previous->a.y == t.a.y) {  // neighbours on the x axis
        EXPECT_NE(previous->text, t.text);
        EXPECT_LT(previous->a.x + static_cast<std::int32_t>(previous->text.size()) * 6, t.a.x) << t.text;
      } else if (previous != nullptr && previous->a.x + 6 * 30 > t.a.x && previous->a.y < t.a.y &&
                 previous->a.y > t.a.y - 60) {  // neighbours on the y axis
        EXPECT_NE(previous->text, t.text);
        EXPECT_LE(previous->a.y + 10, t.a.y) << t.text;
      }
      previous = &t;
    }
    std::string all;
    for (const auto& t : texts) all += " " + t.text;
    EXPECT_TRUE(found) << "no label " << c.someLabel << " among" << all;
  }
}

TEST_F(GraphPainting, GridReplacesMarks) {
  settings.OPTIONS.GRID.SHOWN = true;
  settings.OPTIONS.GRID.LINETYPE = platform::kLineDot;
  const auto drawing = Paint();
  const auto scale = OfColor(drawing, Kind::Line, platform::kColorYellow);
  ASSERT_EQ(scale.size(), 4u + 13u + 9u);
  for (std::size_t i = 4; i < scale.size(); ++i) {
    EXPECT_EQ(scale[i].lineType, platform::kLineDot);
    const bool vertical = scale[i].a.x == scale[i].b.x;
    if (vertical) {
      EXPECT_EQ(scale[i].a.y, 0);
      EXPECT_EQ(scale[i].b.y, 450);
    } else {
      EXPECT_EQ(scale[i].a.x, 0);
      EXPECT_EQ(scale[i].b.x, 600);
    }
  }
  EXPECT_EQ(Texts(drawing).size(), 22u);  // the labels stay
}

TEST_F(GraphPainting, ScaleAndCaptionSwitches) {
  struct Case {
    bool scaleShown, captionShown;
    std::size_t scaleLines, texts;
  } cases[] = {
      {true, true, 4 + 22, 22},
      {true, false, 4 + 22, 0},
      {false, true, 4, 22},  // only labels
      {false, false, 4, 0},
  };
  for (const auto& c : cases) {
    settings.OPTIONS.SCALE.SHOWN = c.scaleShown;
    settings.OPTIONS.CAPTION.SHOWN = c.captionShown;
    const auto drawing = Paint();
    EXPECT_EQ(OfColor(drawing, Kind::Line, platform::kColorYellow).size(), c.scaleLines) << c.scaleShown;
    EXPECT_EQ(Texts(drawing).size(), c.texts) << c.captionShown;
  }
}

TEST_F(GraphPainting, OriginOutsideTheRange) {
  settings.RANGES.XY = {1.0, -4.5, 5.0, 4.5};
  const auto drawing = Paint();
  const auto axes = OfColor(drawing, Kind::Line, platform::kColorBlue);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[0].a.x, -150);  // the y axis lies left of the window
  // The y labels follow the axis out of the window; the x labels stay on the
  // visible x axis.
  for (const auto& t : Texts(drawing)) {
    if (t.a.y == 208) EXPECT_GE(t.a.x, -15);
    else EXPECT_LT(t.a.x, 0);
  }
}

TEST_F(GraphPainting, ColoursComeFromTheSettings) {
  settings.COLORS.BACKGROUND = platform::kColorWhite;
  settings.COLORS.AXIS = platform::kColorDarkGreen;
  settings.COLORS.SCALE = platform::kColorDarkGray;
  settings.COLORS.SCALETEXT = platform::kColorBlue;
  const auto drawing = Paint();
  EXPECT_EQ(drawing.front().color, platform::kColorWhite);
  EXPECT_EQ(OfColor(drawing, Kind::Line, platform::kColorDarkGreen).size(), 2u);
  EXPECT_EQ(OfColor(drawing, Kind::Line, platform::kColorDarkGray).size(), 26u);
  EXPECT_EQ(OfColor(drawing, Kind::Text, platform::kColorBlue).size(), 22u);
}

TEST_F(GraphPainting, PrintTargetIsOffsetOnThePage) {
  RecordingHost host(600, 450);
  TGRAPHVIEW view(host, "Graph", settings, std::make_unique<HandCurve>(settings, curves::kKindFunction));
  platform::RecordingPresentationSpace ps({0, 0, 2400, 3300});
  view.PAINTGRAPH(ps, {0, 750, 2400, 2550}, settings);
  const auto axes = OfColor(ps.Primitives(), Kind::Line, platform::kColorBlue);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[0].a, (POINTL{1200, 750}));
  EXPECT_EQ(axes[0].b, (POINTL{1200, 2550}));
  EXPECT_EQ(axes[1].a, (POINTL{0, 1650}));
}

TEST_F(GraphPainting, WindowWithoutExtentDrawsNoMarks) {
  const auto drawing = Paint(600, 0);
  EXPECT_EQ(OfKind(drawing, Kind::Text).size(), 13u);  // x labels only, no y scale
}

}  // namespace
}  // namespace vantrel::view
