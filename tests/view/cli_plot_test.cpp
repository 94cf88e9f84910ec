// vantrel-cli plot end to end: the files it writes, the view steps it
// applies and its exit codes.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/presentation_space.h"
#include "settings/settings.h"
#include "tests/support/cli_run.h"
#include "view/graph_colors.h"

#ifdef VANTREL_CLI

namespace {

namespace fs = std::filesystem;

class CliPlot : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("vantrel_plot_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs vantrel-cli plot with the arguments; returns the exit code.
  int Plot(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"plot"};
    all.insert(all.end(), args.begin(), args.end());
    const vantrel::testing::CliResult r = vantrel::testing::RunCli(
        all,
        vantrel::testing::CliOptions().Env("QT_QPA_PLATFORM=offscreen").Env("USER_INI=" + (dir / "OS2.INI").string()));
    err_ = r.err;
    return r.exitCode;
  }
  const std::string& Err() const { return err_; }
  std::string File(const char* name) const { return (dir / name).string(); }
  QImage Image(const char* name) const { return QImage(QString::fromStdString(File(name))); }
  // Whether column x of the image holds the colour somewhere between rows
  // (counted from the top) first and last.
  static bool ColumnHas(const QImage& image, int x, int first, int last, QRgb rgb) {
    for (int row = first; row <= last; ++row)
      if ((image.pixel(x, row) & 0xFFFFFF) == rgb) return true;
    return false;
  }

  fs::path dir;
  std::string err_;
};

TEST_F(CliPlot, FunctionWithDefaults) {
  ASSERT_EQ(Plot({"--function", "sin(x)", "-o", File("sin.png")}), 0) << Err();
  const QImage image = Image("sin.png");
  ASSERT_EQ(image.size(), QSize(600, 450));
  EXPECT_EQ(image.pixel(590, 20) & 0xFFFFFF, 0x000000u);   // black background
  EXPECT_EQ(image.pixel(300, 100) & 0xFFFFFF, 0x0000FFu);  // blue y axis through the centre
  EXPECT_EQ(image.pixel(120, 224) & 0xFFFFFF, 0x0000FFu);  // blue x axis (between marks)
  // sin(pi/2) = 1: device (379, 275), Qt row 174; the green curve passes there.
  EXPECT_TRUE(ColumnHas(image, 379, 172, 176, 0x00FF00));
  // Yellow marks below the x axis, red labels below them.
  EXPECT_TRUE(ColumnHas(image, 350, 225, 229, 0xFFFF00));
  bool red = false;
  for (int x = 340; x < 370; ++x) red |= ColumnHas(image, x, 232, 245, 0xFF0000);
  EXPECT_TRUE(red);
}

TEST_F(CliPlot, SizeZoomAndCentre) {
  ASSERT_EQ(Plot({"--function", "x", "--size", "300x200", "-o", File("small.png")}), 0) << Err();
  EXPECT_EQ(Image("small.png").size(), QSize(300, 200));

  // Centred at x = 3: the range becomes -3..9 and the y axis moves to 150.
  ASSERT_EQ(Plot({"--function", "x", "--center", "3", "0", "-o", File("centre.png")}), 0) << Err();
  EXPECT_TRUE(ColumnHas(Image("centre.png"), 150, 50, 150, 0x0000FF));
  EXPECT_FALSE(ColumnHas(Image("centre.png"), 300, 50, 150, 0x0000FF));

  // Zoomed in twice and out once from -6..6: the line y = x still runs
  // through the corners of the square range, so through (0, 449) and (599, 0).
  ASSERT_EQ(Plot({"--function", "x", "--y", "-6", "6", "--size", "400x400", "--zoom", "in", "--zoom", "in", "--zoom",
                  "out", "-o", File("zoom.png")}),
            0)
      << Err();
  const QImage zoom = Image("zoom.png");
  EXPECT_TRUE(ColumnHas(zoom, 200, 195, 204, 0x00FF00));
  EXPECT_TRUE(ColumnHas(zoom, 2, 390, 399, 0x00FF00));
}

TEST_F(CliPlot, SeveralCurvesAndFormats) {
  ASSERT_EQ(Plot({"--family", "sqr(x)+t", "--param", "sin(t)", "cos(t)", "--polar", "phi", "-o", File("all.svg")}), 0)
      << Err();
  ASSERT_EQ(Plot({"--function", "tan(x)", "-o", File("tan.pdf")}), 0) << Err();
  for (const auto& [name, magic] : {std::pair{"all.svg", std::string("<?xml")}, {"tan.pdf", "%PDF"}}) {
    std::ifstream in(File(name), std::ios::binary);
    std::string head(magic.size(), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    EXPECT_EQ(head, magic) << name;
  }
}

// Two functions: the second in its palette colour, and the legend in the
// upper right corner with a line in each graph's colour; one function gets
// no legend.
TEST_F(CliPlot, SeveralFunctionsGetTheirColoursAndTheLegend) {
  const vantrel::settings::TCOLORS colors;
  const QRgb first = vantrel::platform::ColorRgb(vantrel::view::GraphColor(colors, 0)) & 0xFFFFFF;
  const QRgb second = vantrel::platform::ColorRgb(vantrel::view::GraphColor(colors, 1)) & 0xFFFFFF;
  ASSERT_NE(first, second);
  // The pixels of `rgb` in the corner where the legend goes.
  const auto inCorner = [](const QImage& image, QRgb rgb) {
    int count = 0;
    for (int y = 2; y < 60; ++y)
      for (int x = image.width() - 160; x < image.width() - 2; ++x) count += (image.pixel(x, y) & 0xFFFFFF) == rgb;
    return count;
  };
  ASSERT_EQ(Plot({"--function", "x^2", "--function", "x+2", "-o", File("two.png")}), 0) << Err();
  const QImage two = Image("two.png");
  ASSERT_EQ(two.size(), QSize(600, 450));
  // x+2 at x = -3 is y = -1: device (150, 175), Qt row 274; x^2 at x = -1 is
  // y = 1: device (250, 275), Qt row 174.
  EXPECT_TRUE(ColumnHas(two, 150, 271, 277, second));
  EXPECT_FALSE(ColumnHas(two, 150, 271, 277, first));
  EXPECT_TRUE(ColumnHas(two, 250, 171, 177, first));
  EXPECT_GT(inCorner(two, first), 10) << "the legend's line of x^2";
  EXPECT_GT(inCorner(two, second), 10) << "the legend's line of x+2";

  ASSERT_EQ(Plot({"--function", "x^2", "-o", File("one.png")}), 0) << Err();
  const QImage one = Image("one.png");
  EXPECT_EQ(inCorner(one, first), 0) << "one graph needs no legend";
  EXPECT_EQ(inCorner(one, second), 0);
}

TEST_F(CliPlot, UsageErrors) {
  const std::string out = File("u.png");
  const std::vector<std::vector<std::string>> cases = {
      {"--function", "x"},
      {"-o", out},
      {"--function", "x", "-o", File("u.jpg")},
      {"--function", "x", "--size", "600", "-o", out},
      {"--function", "x", "--size", "0x450", "-o", out},
      {"--function", "x", "--size", "99999x2", "-o", out},
      {"--function", "x", "--zoom", "sideways", "-o", out},
      {"--function", "x", "--center", "1", "-o", out},
      {"--function", "x", "--center", "a", "b", "-o", out},
      {"--function", "x", "--frobnicate", "-o", out},
      {"--param", "sin(t)", "-o", out},
  };
  for (const auto& args : cases) {
    const std::string shown = ::testing::PrintToString(args);
    EXPECT_EQ(Plot(args), 2) << shown;
    EXPECT_NE(Err().find("usage: vantrel-cli plot"), std::string::npos) << shown;
    EXPECT_FALSE(fs::exists(out)) << shown;
  }
}

TEST_F(CliPlot, ReportedErrorsWriteNothing) {
  EXPECT_EQ(Plot({"--function", "sin(x", "-o", File("bad.png")}), 1);
  EXPECT_FALSE(Err().empty());
  EXPECT_FALSE(fs::exists(File("bad.png")));

  EXPECT_EQ(Plot({"--function", "sin(x)", "--function", "cos(", "-o", File("bad2.png")}), 1);
  EXPECT_FALSE(fs::exists(File("bad2.png")));

  const std::string missing = (dir / "no" / "such" / "x.png").string();
  EXPECT_EQ(Plot({"--function", "x", "-o", missing}), 1);
  EXPECT_NE(Err().find(missing), std::string::npos);
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace

#endif
