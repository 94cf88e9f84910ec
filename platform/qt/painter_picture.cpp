// Picture files drawn through the QPainter presentation space: PNG through
// QImage, SVG through QSvgGenerator, PDF through QPdfWriter. Everything is
// drawn into memory first and written atomically (platform/atomic_file.h),
// so a failed write leaves no half-written file behind. PNGs of at most 256 colours are written
// with a palette.
#include <QBuffer>
#include <QByteArray>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cctype>

#include "common/invariant.h"
#include "platform/atomic_file.h"
#include "platform/presentation_space_picture.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/painter_presentation_space.h"

namespace vantrel::platform {

namespace {

// Builds a picture in memory and writes it to its path in one step when it is saved.
// CreatePictureSpace checks the size and picks one of three classes, which share a life cycle: the
// constructor starts a painter on an in-memory device, Space lends the surface to draw on, and
// Save ends both before WriteFile gets the bytes. Save therefore comes last and once, since the
// space is gone after it.
constexpr std::int32_t kMaxSide = 16384;
// The limit is 67108864 pixels, so 16384 x 4096 just fits.
constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;
constexpr int kDpi = 96;

// The program's one atomic writer: a link keeps pointing at the picture.
bool WriteFile(const std::string& path, const QByteArray& data, std::string& message) {
  AtomicFile file(path);
  // Commit runs only after a complete Write; message is touched only on failure.
  if (file.Write(std::string_view(data.constData(), static_cast<std::size_t>(data.size()))) && file.Commit())
    return true;
  message = file.ErrorText();
  return false;
}

// The picture as an 8-bit palette image when it has at most 256 colours, as
// graphs do: lossless, and several times quicker to encode and smaller than
// 32-bit pixels. A null image when it has more (a logo, say).
QImage PaletteImage(const QImage& rgb) {
  // Open addressing over the colours seen; 1024 slots for at most 257.
  constexpr std::uint32_t kSlots = 1024;
  // Left uninitialised: a slot's colour and index are read only once used[slot] is set.
  std::uint32_t colours[kSlots];
  std::uint8_t indexes[kSlots];
  bool used[kSlots] = {};
  QVector<QRgb> table;
  QImage indexed(rgb.size(), QImage::Format_Indexed8);
  std::uint32_t last = 0;
  std::uint8_t lastIndex = 0;
  bool haveLast = false;
  for (int row = 0; row < rgb.height(); ++row) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(row));
    std::uint8_t* out = indexed.scanLine(row);
    for (int x = 0; x < rgb.width(); ++x) {
      // The top byte of an RGB32 pixel carries no colour, so it is forced to opaque; otherwise one
      // colour could take two palette entries.
      const std::uint32_t colour = in[x] | 0xFF000000u;
      // Neighbouring pixels are often equal, so a run of one colour is looked up just once.
      if (!haveLast || colour != last) {
        // The top 10 bits of the 32-bit product give a slot from 0 to 1023: white, 0xFFFFFFFF,
        // multiplies to 1640531535 and lands in slot 391. The probing below ends because at most
        // 256 of the 1024 slots are ever taken.
        std::uint32_t slot = (colour * 2654435761u) >> 22;
        VANTREL_ASSERT(slot < kSlots);
        while (used[slot] && colours[slot] != colour) slot = (slot + 1) % kSlots;
        if (!used[slot]) {
          // The 257th colour gives up before it is stored, so an index is at most 255 and fits its
          // byte.
          if (table.size() == 256) return QImage();
          used[slot] = true;
          colours[slot] = colour;
          indexes[slot] = static_cast<std::uint8_t>(table.size());
          table.push_back(colour);
        }
        last = colour;
        lastIndex = indexes[slot];
        haveLast = true;
      }
      out[x] = lastIndex;
    }
  }
  indexed.setColorTable(table);
  // The new image does not take over the resolution by itself, and the PNG records it.
  indexed.setDotsPerMeterX(rgb.dotsPerMeterX());
  indexed.setDotsPerMeterY(rgb.dotsPerMeterY());
  return indexed;
}

class PngPicture : public PictureSpace {
 public:
  PngPicture(std::string path, int width, int height)
      : path_(std::move(path)), image_(width, height, QImage::Format_RGB32) {
    // A new QImage holds uninitialised pixels.
    image_.fill(Qt::white);
    // 96 / 0.0254 is 3779.53 dots per metre; adding 0.5 before the cast rounds it to 3780. This is
    // set before the space is made, because the space sizes its font for the device's resolution.
    image_.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254 + 0.5));
    image_.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254 + 0.5));
    painter_.begin(&image_);
    space_ = std::make_unique<PainterPresentationSpace>(painter_);
  }
  PresentationSpace& Space() override { return *space_; }
  bool Save(std::string& message) override {
    // The space's destructor draws the lines it still holds back, so it must go while the painter
    // is active. The painter then ends before the image is read.
    space_.reset();
    painter_.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    const QImage palette = PaletteImage(image_);
    if (!(palette.isNull() ? image_ : palette).save(&buffer, "PNG")) {
      message = path_ + ": could not encode the image";
      return false;
    }
    return WriteFile(path_, data, message);
  }

 private:
  std::string path_;
  QImage image_;
  QPainter painter_;
  // Declared last and so destroyed first: even a picture that is never saved flushes into a live
  // painter, and the painter goes before its image.
  std::unique_ptr<PainterPresentationSpace> space_;
};

class SvgPicture : public PictureSpace {
 public:
  SvgPicture(std::string path, int width, int height) : path_(std::move(path)), buffer_(&data_) {
    buffer_.open(QIODevice::WriteOnly);
    // The generator takes its device, size and resolution only before painting begins.
    generator_.setOutputDevice(&buffer_);
    generator_.setSize(QSize(width, height));
    // With the view box equal to the size, one SVG unit is one pixel.
    generator_.setViewBox(QRect(0, 0, width, height));
    generator_.setResolution(kDpi);
    generator_.setTitle(QStringLiteral("Vantrel graph"));
    painter_.begin(&generator_);
    space_ = std::make_unique<PainterPresentationSpace>(painter_);
  }
  PresentationSpace& Space() override { return *space_; }
  bool Save(std::string& message) override {
    space_.reset();
    // Ending the painter makes the generator write out the document, so the buffer must still be
    // open here.
    painter_.end();
    buffer_.close();
    return WriteFile(path_, data_, message);
  }

 private:
  std::string path_;
  QByteArray data_;
  QBuffer buffer_;
  QSvgGenerator generator_;
  QPainter painter_;
  std::unique_ptr<PainterPresentationSpace> space_;
};

class PdfPicture : public PictureSpace {
 public:
  // The comma expression opens buffer_ before writer_ receives it. This relies on data_, buffer_
  // and writer_ being declared in that order.
  PdfPicture(std::string path, int width, int height)
      : path_(std::move(path)), buffer_(&data_), writer_((buffer_.open(QIODevice::WriteOnly), &buffer_)) {
    writer_.setResolution(kDpi);
    writer_.setTitle(QStringLiteral("Vantrel graph"));
    writer_.setCreator(QStringLiteral("Vantrel"));
    // Pixels at 96 dpi become points at 72 per inch: 800 pixels give 600 points.
    const QSizeF points(width * 72.0 / kDpi, height * 72.0 / kDpi);
    // ExactMatch keeps Qt from replacing the size with a standard paper size close to it.
    writer_.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    // Without margins the painter's origin is the corner of the page. Size and margins are set
    // before begin so that the first page has them.
    writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
    painter_.begin(&writer_);
    // The page is a whole number of points; the picture keeps its pixels.
    space_ = std::make_unique<PainterPresentationSpace>(painter_, width, height);
  }
  PresentationSpace& Space() override { return *space_; }
  bool Save(std::string& message) override {
    space_.reset();
    // Ending the painter completes the PDF, so this comes before the buffer is closed.
    painter_.end();
    buffer_.close();
    return WriteFile(path_, data_, message);
  }

 private:
  std::string path_;
  QByteArray data_;
  QBuffer buffer_;
  QPdfWriter writer_;
  QPainter painter_;
  std::unique_ptr<PainterPresentationSpace> space_;
};

}  // namespace

std::optional<PictureFormat> PictureFormatOfPath(std::string_view path) {
  // Only the text after the last dot counts, in either case: "plot.v2.PDF" is a PDF. A dot in a
  // directory name does no harm, as "out.d/plot" yields "d/plot", which matches nothing.
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string ending;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 can be.
  for (char c : path.substr(dot + 1)) ending += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ending == "png") return PictureFormat::Png;
  if (ending == "svg") return PictureFormat::Svg;
  if (ending == "pdf") return PictureFormat::Pdf;
  return std::nullopt;
}

std::unique_ptr<PictureSpace> CreatePictureSpace(PictureFormat format, const std::string& path, std::int32_t width,
                                                 std::int32_t height, std::string& message) {
  // Both limits matter: 16384 x 16384 passes the side checks but has 268435456 pixels, four times
  // the allowed total.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      static_cast<std::int64_t>(width) * height > kMaxPixels) {
    message = "picture size must be between 1x1 and " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide) +
              " pixels with at most " + std::to_string(kMaxPixels) + " pixels in all";
    return nullptr;
  }
  // Qt's fonts need the application object, so it is ensured before a picture sets up its painter.
  EnsureGuiApplication();
  switch (format) {
    case PictureFormat::Png: return std::make_unique<PngPicture>(path, width, height);
    case PictureFormat::Svg: return std::make_unique<SvgPicture>(path, width, height);
    case PictureFormat::Pdf: return std::make_unique<PdfPicture>(path, width, height);
  }
  message = "unknown picture format";
  return nullptr;
}

}  // namespace vantrel::platform
