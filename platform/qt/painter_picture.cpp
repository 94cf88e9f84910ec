// Picture files drawn through the QPainter presentation space: PNG through
// QImage, SVG through QSvgGenerator, PDF through QPdfWriter. Everything is
// drawn into memory first and written with QSaveFile, so a failed write
// leaves no half-written file behind.
#include <QBuffer>
#include <QFontMetrics>
#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cctype>

#include "platform/presentation_space_picture.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/painter_presentation_space.h"

namespace vantrel::platform {

namespace {

constexpr std::int32_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;
constexpr int kDpi = 96;

bool WriteFile(const std::string& path, const QByteArray& data, std::string& message) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) {
    message = path + ": " + file.errorString().toStdString();
    return false;
  }
  if (file.write(data) != data.size() || !file.commit()) {
    message = path + ": " + file.errorString().toStdString();
    file.cancelWriting();
    return false;
  }
  return true;
}

class PngPicture : public PictureSpace {
 public:
  PngPicture(std::string path, int width, int height)
      : path_(std::move(path)), image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    image_.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254 + 0.5));
    image_.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254 + 0.5));
    painter_.begin(&image_);
    space_ = std::make_unique<PainterPresentationSpace>(painter_);
  }
  PresentationSpace& Space() override { return *space_; }
  bool Save(std::string& message) override {
    space_.reset();
    painter_.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image_.save(&buffer, "PNG")) {
      message = path_ + ": could not encode the image";
      return false;
    }
    return WriteFile(path_, data, message);
  }

 private:
  std::string path_;
  QImage image_;
  QPainter painter_;
  std::unique_ptr<PainterPresentationSpace> space_;
};

class SvgPicture : public PictureSpace {
 public:
  SvgPicture(std::string path, int width, int height) : path_(std::move(path)), buffer_(&data_) {
    buffer_.open(QIODevice::WriteOnly);
    generator_.setOutputDevice(&buffer_);
    generator_.setSize(QSize(width, height));
    generator_.setViewBox(QRect(0, 0, width, height));
    generator_.setResolution(kDpi);
    generator_.setTitle(QStringLiteral("Vantrel graph"));
    painter_.begin(&generator_);
    space_ = std::make_unique<PainterPresentationSpace>(painter_);
  }
  PresentationSpace& Space() override { return *space_; }
  bool Save(std::string& message) override {
    space_.reset();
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
  PdfPicture(std::string path, int width, int height)
      : path_(std::move(path)), buffer_(&data_), writer_((buffer_.open(QIODevice::WriteOnly), &buffer_)) {
    writer_.setResolution(kDpi);
    writer_.setTitle(QStringLiteral("Vantrel graph"));
    writer_.setCreator(QStringLiteral("Vantrel"));
    const QSizeF points(width * 72.0 / kDpi, height * 72.0 / kDpi);
    writer_.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
    painter_.begin(&writer_);
    // The page is a whole number of points; the picture keeps its pixels.
    space_ = std::make_unique<PainterPresentationSpace>(painter_, width, height);
  }
  PresentationSpace& Space() override { return *space_; }
  bool Save(std::string& message) override {
    space_.reset();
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
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string ending;
  for (char c : path.substr(dot + 1)) ending += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ending == "png") return PictureFormat::Png;
  if (ending == "svg") return PictureFormat::Svg;
  if (ending == "pdf") return PictureFormat::Pdf;
  return std::nullopt;
}

std::unique_ptr<PictureSpace> CreatePictureSpace(PictureFormat format, const std::string& path, std::int32_t width,
                                                 std::int32_t height, std::string& message) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      static_cast<std::int64_t>(width) * height > kMaxPixels) {
    message = "picture size must be between 1x1 and " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide) +
              " pixels with at most " + std::to_string(kMaxPixels) + " pixels in all";
    return nullptr;
  }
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
