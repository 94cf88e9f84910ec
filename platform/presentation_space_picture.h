// Presentation spaces that end as a file: a PNG image, an SVG drawing or a
// one-page PDF document of a given size in device pixels (96 per inch).
// Needs no display; a program without a GUI application gets an offscreen one.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/presentation_space.h"

namespace vantrel::platform {

enum class PictureFormat { Png, Svg, Pdf };

// The format named by the file's ending (.png, .svg, .pdf, any case), or none.
std::optional<PictureFormat> PictureFormatOfPath(std::string_view path);

class PictureSpace {
 public:
  virtual ~PictureSpace() = default;
  virtual PresentationSpace& Space() = 0;
  // Finishes the picture and writes it to the path given at creation. False
  // with a message when the file could not be written; the file is then not
  // left half-written.
  virtual bool Save(std::string& message) = 0;
};

// Null with a message when the size is not positive or too large.
std::unique_ptr<PictureSpace> CreatePictureSpace(PictureFormat format, const std::string& path, std::int32_t width,
                                                 std::int32_t height, std::string& message);

}  // namespace vantrel::platform
