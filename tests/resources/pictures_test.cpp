// The pictures: toolbar bitmaps of the program at both sizes, the logo and
// the icon of the language libraries. Each decodes, has its size and shows
// something; no two toolbar bitmaps are the same.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <span>
#include <string>

#include "platform/resource_module.h"
#include "resources/artwork/artwork.h"

namespace vantrel::platform {
namespace {

QImage Decode(std::span<const unsigned char> png) {
  QImage image;
  image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG");
  return image;
}

// Share of pixels that are not fully transparent.
double Coverage(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  int opaque = 0;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) opaque += qAlpha(argb.pixel(x, y)) > 0 ? 1 : 0;
  return static_cast<double>(opaque) / (argb.width() * argb.height());
}

TEST(ToolbarBitmaps, EachHasBothSizesAndItsOwnPicture) {
  std::set<std::string> seen;
  for (std::uint32_t id = ids::kExitBitmap; id <= ids::kPrintBitmap; ++id) {
    SCOPED_TRACE(id);
    const QImage normal = Decode(artwork::ArtworkPng(id));
    const QImage doubled = Decode(artwork::ArtworkPng2x(id));
    ASSERT_FALSE(normal.isNull());
    ASSERT_FALSE(doubled.isNull());
    EXPECT_EQ(normal.size(), QSize(artwork::kToolbarBitmapSize, artwork::kToolbarBitmapSize));
    EXPECT_EQ(doubled.size(), normal.size() * 2);
    // Drawn, but not a filled square: the button face shows around it.
    EXPECT_GT(Coverage(normal), 0.1);
    EXPECT_LT(Coverage(normal), 0.9);
    // The large one is the same picture: scaled down it is close to the small one.
    const QImage shrunk = doubled.scaled(normal.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    const QImage small = normal.convertToFormat(QImage::Format_ARGB32);
    double difference = 0;
    for (int y = 0; y < small.height(); ++y)
      for (int x = 0; x < small.width(); ++x)
        difference += std::abs(qAlpha(small.pixel(x, y)) - qAlpha(shrunk.pixel(x, y)));
    EXPECT_LT(difference / (small.width() * small.height()), 40.0);
    const auto bytes = artwork::ArtworkPng(id);
    EXPECT_TRUE(seen.insert(std::string(bytes.begin(), bytes.end())).second) << "same picture as another id";
  }
  EXPECT_TRUE(artwork::ArtworkPng(701).empty());
  EXPECT_TRUE(artwork::ArtworkPng2x(ids::kGraphPointer).empty());
}

// For a scaled screen the logo is drawn again at twice the size, not
// enlarged: the same picture, with detail the small one cannot hold.
TEST(LogoBitmap, HasATwiceSizedDrawingOfTheSamePicture) {
  const QImage normal = Decode(artwork::ArtworkPng(ids::kLogoBitmap)).convertToFormat(QImage::Format_RGB32);
  const QImage doubled = Decode(artwork::ArtworkPng2x(ids::kLogoBitmap)).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(normal.size(), QSize(488, 186));
  ASSERT_EQ(doubled.size(), normal.size() * 2);
  const QImage shrunk = doubled.scaled(normal.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage enlarged = normal.scaled(doubled.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  double shrunkDifference = 0;
  for (int y = 0; y < normal.height(); ++y)
    for (int x = 0; x < normal.width(); ++x)
      shrunkDifference += std::abs(qGray(normal.pixel(x, y)) - qGray(shrunk.pixel(x, y)));
  EXPECT_LT(shrunkDifference / (normal.width() * normal.height()), 12.0);
  int differs = 0;
  for (int y = 0; y < doubled.height(); ++y)
    for (int x = 0; x < doubled.width(); ++x) differs += doubled.pixel(x, y) != enlarged.pixel(x, y) ? 1 : 0;
  EXPECT_GT(differs, doubled.width() * doubled.height() / 20);
}

TEST(LibraryPictures, BothLibrariesHoldTheLogoAndTheIcon) {
  for (const char* name : {"DLLVntlE", "DLLVntlD"}) {
    SCOPED_TRACE(name);
    HMODULE module = 0;
    ASSERT_EQ(LoadResourceModule(name, module), kNoError);
    const VantrelBinaryResource* logo = FindBitmap(module, 700);
    const VantrelBinaryResource* icon = FindIcon(module, 1000);
    ASSERT_TRUE(logo != nullptr && icon != nullptr);
    const QImage logoImage = Decode({logo->data, logo->size});
    const QImage iconImage = Decode({icon->data, icon->size});
    EXPECT_EQ(logoImage.size(), QSize(360, 270));
    EXPECT_FALSE(logoImage.hasAlphaChannel());
    EXPECT_EQ(iconImage.size(), QSize(64, 64));
    EXPECT_GT(Coverage(iconImage), 0.5);
    FreeResourceModule(module);
  }
}

}  // namespace
}  // namespace vantrel::platform
