// The main window's bars in the desktop's colours: a dark palette gives a
// dark toolbar and status bar with light text, the light default light bars,
// and the graph keeps the colours of the settings either way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <set>

#include "ids/commands.h"
#include "main_window_fixture.h"
#include "platform/recording_presentation_space.h"
#include "platform/window_system.h"
#include "shell/graph_app.h"

namespace vantrel::shell {
namespace {

using platform::RecordedPrimitive;
using testing::kKeyF5;
using testing::MainWindowTest;

struct PaletteCase {
  const char* name;
  QRgb face, text, light, shadow;
  bool dark;
};

constexpr PaletteCase kDark{
    "dark", qRgb(0x2B, 0x2B, 0x2B), qRgb(0xE8, 0xE8, 0xE8), qRgb(0x45, 0x45, 0x45), qRgb(0x12, 0x12, 0x12), true};
constexpr PaletteCase kLight{
    "light", qRgb(0xEF, 0xEF, 0xEF), qRgb(0x10, 0x10, 0x10), qRgb(0xFF, 0xFF, 0xFF), qRgb(0x9F, 0x9F, 0x9F), false};

QPalette MakePalette(const PaletteCase& c) {
  QPalette palette;
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base}) palette.setColor(role, c.face);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(role, c.text);
  palette.setColor(QPalette::Light, c.light);
  palette.setColor(QPalette::Dark, c.shadow);
  return palette;
}

int Brightness(QRgb rgb) { return qGray(rgb); }

// Gives the application its palette back, also when a test stops early.
struct PaletteGuard {
  ~PaletteGuard() { QApplication::setPalette(saved); }
  const QPalette saved = QApplication::palette();
};

class DesktopColorsTest : public MainWindowTest, public ::testing::WithParamInterface<PaletteCase> {
 protected:
  QImage GrabClient() {
    auto* widget = dynamic_cast<QWidget*>(Main().Client());
    return widget ? widget->grab().toImage() : QImage();
  }
  // Pixels of rows [top, bottom) of an image that are within 24 grey levels
  // of `rgb`, as a fraction of the rows' pixels.
  static double Share(const QImage& image, int top, int bottom, QRgb rgb) {
    int near = 0, all = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < image.width(); ++x, ++all) {
        const QRgb pixel = image.pixel(x, y);
        if (std::abs(qRed(pixel) - qRed(rgb)) + std::abs(qGreen(pixel) - qGreen(rgb)) +
                std::abs(qBlue(pixel) - qBlue(rgb)) <=
            24)
          ++near;
      }
    return all == 0 ? 0.0 : static_cast<double>(near) / all;
  }
  PaletteGuard palette_;
};

TEST_P(DesktopColorsTest, BarsAreDrawnInThePalettesColours) {
  const PaletteCase& c = GetParam();
  QApplication::setPalette(MakePalette(c));
  TMAINWINDOW& main = Start();
  const platform::DESKTOPCOLORS colors = platform::QueryDesktopColors();
  EXPECT_EQ(colors.buttonFace, platform::RgbColor(c.face & 0xFFFFFF));
  EXPECT_EQ(colors.buttonText, platform::RgbColor(c.text & 0xFFFFFF));
  // A menu hint in the status bar, as the user sees while a menu is open.
  ASSERT_TRUE(MenuBar().Select(ids::kCmdExit));
  Process();
  ASSERT_EQ(main.StatusField(1)->text, "Quit program");

  // The recorded drawing: every fill is the face, every text the palette's
  // text colour, the borders its light and shadow; no fixed grey is left.
  platform::RecordingPresentationSpace ps(main.Client()->Rect());
  platform::SendMsg(main.Handle(), platform::WM_PAINT,
                    reinterpret_cast<platform::MPARAM>(static_cast<platform::PresentationSpace*>(&ps)));
  const auto fills = ps.OfKind(RecordedPrimitive::Kind::Fill);
  const auto texts = ps.OfKind(RecordedPrimitive::Kind::Text);
  const auto lines = ps.OfKind(RecordedPrimitive::Kind::Line);
  ASSERT_FALSE(fills.empty());
  ASSERT_FALSE(texts.empty());
  for (const RecordedPrimitive& fill : fills) EXPECT_EQ(fill.color, colors.buttonFace);
  for (const RecordedPrimitive& text : texts) EXPECT_EQ(text.color, colors.buttonText) << text.text;
  std::set<std::int32_t> lineColors;
  for (const RecordedPrimitive& line : lines) lineColors.insert(line.color);
  EXPECT_EQ(lineColors, (std::set<std::int32_t>{colors.light, colors.shadow}));

  // What the window shows: bars in the face colour, text that stands out.
  const QImage shot = GrabClient();
  ASSERT_FALSE(shot.isNull());
  const int status = main.StatusBarHeight(), tool = main.ToolBarHeight();
  ASSERT_GT(status, 0);
  ASSERT_GT(tool, 0);
  EXPECT_GT(Share(shot, shot.height() - status, shot.height(), c.face), 0.6);
  EXPECT_GT(Share(shot, 0, tool, c.face), 0.4);
  int textPixels = 0;
  for (int y = shot.height() - status; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const int b = Brightness(shot.pixel(x, y));
      if (c.dark ? b > 0xA0 : b < 0x60) ++textPixels;
    }
  EXPECT_GT(textPixels, 30);
}

// The graph's colours come from the settings (black background, green
// curve), not from the desktop.
TEST_P(DesktopColorsTest, TheGraphKeepsTheColoursOfTheSettings) {
  QApplication::setPalette(MakePalette(GetParam()));
  Start();
  Enter(kKeyF5, 0, "sin(x)");
  const QImage shot = GrabView();
  ASSERT_FALSE(shot.isNull());
  EXPECT_GT(CountColor(shot, qRgb(0, 0, 0)), shot.width() * shot.height() / 2);
  EXPECT_EQ(CountColor(shot, GetParam().face), 0);
}

INSTANTIATE_TEST_SUITE_P(Palettes, DesktopColorsTest, ::testing::Values(kDark, kLight),
                         [](const ::testing::TestParamInfo<PaletteCase>& info) {
                           return std::string(info.param.name);
                         });

// A theme switched while the program runs paints the bars again.
TEST_F(MainWindowTest, ASwitchToADarkPalettePaintsTheBarsAgain) {
  PaletteGuard guard;
  QApplication::setPalette(MakePalette(kLight));
  TMAINWINDOW& main = Start();
  auto* client = dynamic_cast<QWidget*>(main.Client());
  ASSERT_NE(client, nullptr);
  const QPoint inBar(client->width() - 3, client->height() - 2);  // inside the bar, outside its fields
  EXPECT_EQ(client->grab().toImage().pixel(inBar) & 0xFFFFFF, kLight.face & 0xFFFFFF);
  QApplication::setPalette(MakePalette(kDark));
  Process();
  EXPECT_EQ(client->grab().toImage().pixel(inBar) & 0xFFFFFF, kDark.face & 0xFFFFFF);
}

}  // namespace
}  // namespace vantrel::shell
