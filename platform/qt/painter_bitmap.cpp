// Bitmaps from PNG data, decoded by Qt's image reader.
#include <QImage>

#include "platform/presentation_space.h"

namespace vantrel::platform {

// Decodes PNG bytes into tightly packed 32-bit pixels, top row first. Empty or undecodable data
// returns the Bitmap as it was constructed.
Bitmap DecodePng(std::span<const unsigned char> data) {
  Bitmap bitmap;
  if (data.empty()) return bitmap;
  QImage image = QImage::fromData(data.data(), static_cast<int>(data.size()), "PNG");
  if (image.isNull()) return bitmap;
  // Whatever the file's depth, each pixel becomes one 32-bit word, which the cast below relies on.
  image = image.convertToFormat(QImage::Format_ARGB32);
  bitmap.width = image.width();
  bitmap.height = image.height();
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (int row = 0; row < bitmap.height; ++row) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(row));
    // At width 3, row 2 starts at index 6.
    std::copy(line, line + bitmap.width, bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width);
  }
  return bitmap;
}

}  // namespace vantrel::platform
