// The QPainter presentation space on real images: device rows counted from
// the bottom, fills with exclusive edges, colour indexes, xor that undoes
// itself, far lines cut safely, and picture files.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/presentation_space_picture.h"
#include "platform/qt/painter_presentation_space.h"

namespace vantrel::platform {
namespace {

// Creates the application on the first call and returns the same one later, since Qt allows only
// one per process.
QGuiApplication& App() {
  // Must happen before the constructor, which picks the platform plugin; a value already set in
  // the environment wins.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QGuiApplication keeps references to argc and argv, so both are static and live as long as it
  // does.
  static int argc = 1;
  static char name[] = "view_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

class PainterSpace : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    image = QImage(40, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
  }
  // The painter ends when Paint returns, and only then do the tests read the image. ps is declared
  // after the painter it draws with, so it is destroyed first.
  template <typename Draw>
  void Paint(Draw draw) {
    QPainter painter(&image);
    PainterPresentationSpace ps(painter);
    draw(ps);
  }
  // Pixel at device (x, y), y counted from the bottom row.
  QRgb At(int x, int y) const { return image.pixel(x, image.height() - 1 - y) & 0xFFFFFF; }

  QImage image;
};

TEST_F(PainterSpace, DeviceRowsCountFromTheBottom) {
  Paint([](PresentationSpace& ps) {
    ps.SetColor(kColorRed);
    ps.Move({0, 0});
    ps.Line({39, 0});
    ps.SetColor(kColorBlue);
    ps.Move({5, 29});
    ps.Line({5, 28});
  });
  EXPECT_EQ(At(0, 0), 0xFF0000u);
  // The end point (39, 0) belongs to the line, which is one pixel thick and leaves row 1 black.
  EXPECT_EQ(At(39, 0), 0xFF0000u);
  EXPECT_EQ(At(0, 1), 0x000000u);
  EXPECT_EQ(At(5, 29), 0x0000FFu);
  EXPECT_EQ(At(5, 28), 0x0000FFu);
}

TEST_F(PainterSpace, FillExcludesRightAndTop) {
  // Covers x 10 to 19 and y 5 to 14: the left and bottom edges belong to the rectangle, the right
  // and top edges do not.
  Paint([](PresentationSpace& ps) { ps.FillRect({10, 5, 20, 15}, kColorYellow); });
  EXPECT_EQ(At(10, 5), 0xFFFF00u);
  EXPECT_EQ(At(19, 14), 0xFFFF00u);
  EXPECT_EQ(At(20, 14), 0x000000u);
  EXPECT_EQ(At(19, 15), 0x000000u);
  EXPECT_EQ(At(9, 5), 0x000000u);
  EXPECT_EQ(At(10, 4), 0x000000u);
}

TEST_F(PainterSpace, ColourIndexes) {
  struct Case {
    std::int32_t index;
    QRgb rgb;
  } cases[] = {{kColorWhite, 0xFFFFFF},     {kColorBlack, 0x000000},     {kColorGreen, 0x00FF00},
               {kColorDarkBrown, 0x808000}, {kColorLightGray, 0xCCCCCC}, {99, 0x000000}};
  for (const auto& c : cases) {
    // Grey is none of the expected colours, so a fill that draws nothing cannot pass, not even for
    // index 99, which must give black.
    image.fill(Qt::gray);
    Paint([&](PresentationSpace& ps) { ps.FillRect({0, 0, 40, 30}, c.index); });
    EXPECT_EQ(At(3, 3), c.rgb) << c.index;
  }
  EXPECT_FALSE(IsKnownColor(99));
  EXPECT_FALSE(IsKnownColor(7 + 100));
  EXPECT_TRUE(IsKnownColor(kColorNeutral));
}

TEST_F(PainterSpace, XorBoxDrawnTwiceLeavesNothing) {
  image.fill(QColor(0x20, 0x40, 0x60));
  const QImage before = image.copy();
  Paint([](PresentationSpace& ps) {
    ps.SetMix(Mix::Xor);
    ps.SetColor(kColorRed);
    ps.SetLineType(kLineShortDash);
    // Xor restores a pixel only when it is hit twice, so both rounds start from the same position
    // and the dashes must fall on the same pixels each time.
    for (int i = 0; i < 2; ++i) {
      ps.Move({5, 5});
      ps.Box(BoxStyle::Outline, {30, 20}, 5, 5);
    }
  });
  EXPECT_EQ(image, before);
  Paint([](PresentationSpace& ps) {
    ps.SetMix(Mix::Xor);
    ps.SetColor(kColorRed);
    ps.Move({5, 5});
    ps.Box(BoxStyle::Outline, {30, 20});
  });
  // 0xFF ^ 0x20 = 0xDF, while green and blue meet 0 and keep 0x40 and 0x60.
  EXPECT_EQ(At(15, 5), 0xDF4060u);   // red xor the background on the bottom edge
  EXPECT_EQ(At(15, 12), 0x204060u);  // inside untouched
}

TEST_F(PainterSpace, FarLinesAreCutNotLost) {
  Paint([](PresentationSpace& ps) {
    ps.SetColor(kColorGreen);
    ps.Move({20, 10});
    ps.Line({20, 2000000000});  // straight up, far beyond the image
    // Both ends fit into 32 bits, but their distance of 4000000000 does not, so the cut has to be
    // computed in a wider type.
    ps.Move({-2000000000, 3});
    ps.Line({2000000000, 3});  // across, both ends far away
  });
  EXPECT_EQ(At(20, 10), 0x00FF00u);
  EXPECT_EQ(At(20, 29), 0x00FF00u);
  EXPECT_EQ(At(0, 3), 0x00FF00u);
  EXPECT_EQ(At(39, 3), 0x00FF00u);
}

TEST_F(PainterSpace, PolylineDrawsLikeSingleLines) {
  QImage lines;
  Paint([](PresentationSpace& ps) {
    ps.SetColor(kColorCyan);
    ps.Move({1, 1});
    for (POINTL p : {POINTL{10, 25}, POINTL{20, 3}, POINTL{38, 28}}) ps.Line(p);
  });
  // A deep copy, since image is cleared and painted again next.
  lines = image.copy();
  image.fill(Qt::black);
  Paint([](PresentationSpace& ps) {
    ps.SetColor(kColorCyan);
    ps.Move({1, 1});
    const POINTL points[] = {{10, 25}, {20, 3}, {38, 28}};
    // Starts at the current position (1, 1), not at the first point of the array, and must leave
    // the position on the last point as Line does.
    ps.PolyLine(points);
    EXPECT_EQ(ps.CurrentPosition(), (POINTL{38, 28}));
  });
  EXPECT_EQ(image, lines);
}

TEST_F(PainterSpace, TextAndMetrics) {
  FONTMETRICS metrics;
  Paint([&](PresentationSpace& ps) {
    metrics = ps.QueryFontMetrics();
    ps.SetColor(kColorWhite);
    ps.Text({2, 5}, "8");
  });
  EXPECT_GT(metrics.xHeight, 0);
  EXPECT_GT(metrics.maxAscender, metrics.xHeight);
  EXPECT_GT(metrics.averageCharWidth, 0);
  // The glyph stands on row 5: something white at or above it, nothing below.
  bool above = false, below = false;
  for (int x = 0; x < 20; ++x) {
    for (int y = 5; y < 5 + metrics.maxAscender; ++y) above |= At(x, y) != 0;
    for (int y = 0; y < 4; ++y) below |= At(x, y) != 0;
  }
  EXPECT_TRUE(above);
  EXPECT_FALSE(below);
}

TEST(PngDecoding, BadDataGivesAnEmptyBitmap) {
  const unsigned char junk[] = {1, 2, 3, 4, 5};
  EXPECT_TRUE(DecodePng(junk).Empty());
  EXPECT_TRUE(DecodePng({}).Empty());
}

class PictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("vantrel_view_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  // Runs even when an ASSERT ends the test early, so no directory stays behind.
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

// Only the ending after the last dot counts, in any letter case; the dot in dir.x belongs to the
// directory, and "png" without a dot has no ending.
TEST_F(PictureFiles, FormatFromTheEnding) {
  EXPECT_EQ(PictureFormatOfPath("a.png"), PictureFormat::Png);
  EXPECT_EQ(PictureFormatOfPath("dir.x/a.SVG"), PictureFormat::Svg);
  EXPECT_EQ(PictureFormatOfPath("a.Pdf"), PictureFormat::Pdf);
  EXPECT_FALSE(PictureFormatOfPath("a.jpg"));
  EXPECT_FALSE(PictureFormatOfPath("png"));
}

TEST_F(PictureFiles, WritesEachFormat) {
  struct Case {
    PictureFormat format;
    const char* name;
    // The hex escape in "\x89PNG" stops before P, which is no hex digit, so that string holds four
    // bytes.
    std::string magic;
  } cases[] = {{PictureFormat::Png, "p.png", "\x89PNG"},
               {PictureFormat::Svg, "p.svg", "<?xml"},
               {PictureFormat::Pdf, "p.pdf", "%PDF"}};
  for (const auto& c : cases) {
    std::string message;
    const std::string path = (dir / c.name).string();
    auto picture = CreatePictureSpace(c.format, path, 120, 90, message);
    ASSERT_TRUE(picture) << message;
    EXPECT_EQ(picture->Space().Bounds(), (RECTL{0, 0, 120, 90}));
    picture->Space().FillRect({0, 0, 120, 90}, kColorBlack);
    picture->Space().SetColor(kColorRed);
    picture->Space().Text({10, 40}, "1.00");
    ASSERT_TRUE(picture->Save(message)) << message;
    std::ifstream in(path, std::ios::binary);
    // A file shorter than the magic leaves zero bytes here and fails the comparison.
    std::string head(c.magic.size(), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    EXPECT_EQ(head, c.magic) << c.name;
  }
  QImage png(QString::fromStdString((dir / "p.png").string()));
  EXPECT_EQ(png.size(), QSize(120, 90));
}

// Byte 25 of a PNG file is its colour type: 2 RGB, 3 palette.
int PngColourType(const std::filesystem::path& path) {
  // A missing or too short file leaves byte 25 at zero, which is neither of the two expected
  // types.
  std::ifstream in(path, std::ios::binary);
  std::string head(26, '\0');
  in.read(head.data(), 26);
  return static_cast<unsigned char>(head[25]);
}

// Draws the same content through the picture file and straight into an RGB32 image, then compares
// every pixel, so that writing with a palette must not change a colour.
TEST_F(PictureFiles, PngHasAPaletteUpTo256ColoursAndKeepsEveryPixel) {
  struct Case {
    int colours;
    int colourType;
  } cases[] = {{2, 3}, {256, 3}, {257, 2}, {4000, 2}};
  for (const Case& c : cases) {
    // A bitmap of c.colours - 1 distinct greys and blues on white, and a label.
    Bitmap bitmap;
    bitmap.width = 80;
    bitmap.height = 60;
    bitmap.pixels.assign(80 * 60, 0xFFFFFFFFu);
    // Pixel 0 stays white, so white and the c.colours - 1 others make c.colours. i * 37 reaches at
    // most 3999 * 37 = 147963, below 2^24, so each i gives its own colour and the alpha byte stays
    // 0xFF.
    for (int i = 1; i < c.colours && i < 80 * 60; ++i)
      bitmap.pixels[static_cast<std::size_t>(i)] = 0xFF000000u | static_cast<std::uint32_t>(i * 37);
    const auto draw = [&](PresentationSpace& ps) {
      ps.FillRect({0, 0, 80, 60}, kColorWhite);
      ps.DrawBitmap(bitmap, {0, 0});
      ps.SetColor(kColorRed);
      ps.Text({5, 30}, "-6.00");
    };
    std::string message;
    const auto path = dir / ("colours" + std::to_string(c.colours) + ".png");
    auto picture = CreatePictureSpace(PictureFormat::Png, path.string(), 80, 60, message);
    ASSERT_TRUE(picture) << message;
    draw(picture->Space());
    ASSERT_TRUE(picture->Save(message)) << message;

    QImage expected(80, 60, QImage::Format_RGB32);
    {
      // The inner block ends the painter before expected is compared.
      QPainter painter(&expected);
      PainterPresentationSpace ps(painter);
      draw(ps);
    }
    const QImage written(QString::fromStdString(path.string()));
    ASSERT_EQ(written.size(), expected.size());
    const int colourType = PngColourType(path);
    // Anti-aliased text may add colours; the small cases stay within 256.
    if (c.colours <= 200 || c.colours > 256) {
      EXPECT_EQ(colourType, c.colourType) << c.colours;
    }
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 80; ++x)
        ASSERT_EQ(written.pixel(x, y) & 0xFFFFFF, expected.pixel(x, y) & 0xFFFFFF) << x << "," << y;
  }
}

TEST_F(PictureFiles, FailuresLeaveNoFile) {
  std::string message;
  EXPECT_FALSE(CreatePictureSpace(PictureFormat::Png, (dir / "z.png").string(), 0, 10, message));
  EXPECT_FALSE(message.empty());
  // Emptied so that the second refusal has to write its own message.
  message.clear();
  EXPECT_FALSE(CreatePictureSpace(PictureFormat::Png, (dir / "z.png").string(), 100000, 10, message));
  EXPECT_FALSE(message.empty());

  // The parent directory was never created; for PNG that shows only in Save, which must fail and
  // name the path.
  const std::string unwritable = (dir / "missing" / "z.png").string();
  auto picture = CreatePictureSpace(PictureFormat::Png, unwritable, 10, 10, message);
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->Save(message));
  EXPECT_NE(message.find(unwritable), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(unwritable));
}

}  // namespace
}  // namespace vantrel::platform
