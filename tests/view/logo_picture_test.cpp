// The logo view painted into a real image: the picture lands centred and
// upright.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>

#include "platform/presentation_space_picture.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/painter_presentation_space.h"
#include "resources/artwork/artwork.h"
#include "view/logo_view.h"
#include "view_fixture.h"

namespace vantrel::view {
namespace {

TEST(LogoPicture, CentredAndUpright) {
  const platform::Bitmap logo = platform::DecodePng(artwork::ArtworkPng(ids::kLogoBitmap));
  ASSERT_EQ(logo.width, 488);
  ASSERT_EQ(logo.height, 186);
  const platform::Bitmap pointer = platform::DecodePng(artwork::ArtworkPng(ids::kGraphPointer));
  EXPECT_EQ(pointer.width, 32);
  EXPECT_EQ(pointer.height, 32);
  EXPECT_TRUE(artwork::ArtworkPng(12345).empty());

  const auto path = std::filesystem::temp_directory_path() / ("vantrel_logo_" + std::to_string(::getpid()) + ".png");
  settings::TSETTINGS settings;
  testing::RecordingHost host(600, 450);
  TLOGOVIEW view(host, "Vantrel", settings);
  std::string message;
  auto picture = platform::CreatePictureSpace(platform::PictureFormat::Png, path.string(), 600, 450, message);
  ASSERT_TRUE(picture) << message;
  view.PAINT(picture->Space());
  ASSERT_TRUE(picture->Save(message)) << message;
  const QImage image(QString::fromStdString(path.string()));
  std::filesystem::remove(path);
  ASSERT_EQ(image.size(), QSize(600, 450));
  // Lower-left corner at device (56, 132): the bitmap's top row is image row 132.
  EXPECT_EQ(image.pixel(56, 132) & 0xFFFFFF, logo.pixels.front() & 0xFFFFFF);
  EXPECT_EQ(image.pixel(56 + 487, 132 + 185) & 0xFFFFFF, logo.pixels.back() & 0xFFFFFF);
  EXPECT_EQ(image.pixel(300, 225) & 0xFFFFFF, logo.pixels[93 * 488 + 244] & 0xFFFFFF);
  EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0x000000u);  // black around it
  EXPECT_EQ(image.pixel(594, 444) & 0xFFFFFF, 0x000000u);
}

// On a screen of device pixel ratio 2 the logo's pixels are those of its
// twice-sized drawing, one for one, not the small picture enlarged.
TEST(LogoPicture, CrispAtDevicePixelRatioTwo) {
  platform::EnsureGuiApplication();
  const platform::Bitmap doubled = platform::DecodePng(artwork::ArtworkPng2x(ids::kLogoBitmap));
  ASSERT_EQ(doubled.width, 976);
  QImage image(1200, 900, QImage::Format_RGB32);
  image.setDevicePixelRatio(2.0);
  image.fill(Qt::white);
  settings::TSETTINGS settings;
  testing::RecordingHost host(600, 450);
  TLOGOVIEW view(host, "Vantrel", settings);
  {
    QPainter painter(&image);
    platform::PainterPresentationSpace ps(painter, 600, 450);
    view.PAINT(ps);
  }
  int same = 0, all = 0;
  for (int y = 0; y < doubled.height; y += 7)
    for (int x = 0; x < doubled.width; x += 7, ++all)
      same += (image.pixel(112 + x, 264 + y) & 0xFFFFFF) == (doubled.pixels[y * doubled.width + x] & 0xFFFFFF);
  EXPECT_EQ(same, all);
  EXPECT_EQ(image.pixel(110, 262) & 0xFFFFFF, 0x000000u);
}

}  // namespace
}  // namespace vantrel::view
