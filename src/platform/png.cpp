#include "platform/png.h"

#include <png.h>

#include <utility>

struct PngReader::Image {
  png_image header{.version = PNG_IMAGE_VERSION};
  bool isOpen = false;

  ~Image() { png_image_free(&header); }
};

PngReader::PngReader(std::unique_ptr<Image> image) : image_(std::move(image)) {}

PngReader::PngReader(PngReader&&) noexcept = default;

PngReader::~PngReader() = default;

PngReader PngReader::FromBytes(std::string_view png) {
  auto image = std::make_unique<Image>();
  image->isOpen = png_image_begin_read_from_memory(&image->header, png.data(), png.size()) != 0;
  return PngReader(std::move(image));
}

PngReader PngReader::FromFile(const std::string& file) {
  auto image = std::make_unique<Image>();
  image->isOpen = png_image_begin_read_from_file(&image->header, file.c_str()) != 0;
  return PngReader(std::move(image));
}

PngReader::operator bool() const { return image_->isOpen; }

int PngReader::Width() const { return static_cast<int>(image_->header.width); }

int PngReader::Height() const { return static_cast<int>(image_->header.height); }

bool PngReader::Read(void* pixels, int pitch) {
  if (!std::exchange(image_->isOpen, false)) return false;
  image_->header.format = PNG_FORMAT_BGRA;
  // With one byte to a channel, the stride counts bytes.
  return png_image_finish_read(&image_->header, nullptr, pixels, pitch, nullptr) != 0;
}

bool WritePng(const std::string& file, int width, int height, const void* pixels, int pitch) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGB};
  const bool written = png_image_write_to_file(&image, file.c_str(), 0, pixels, pitch, nullptr) != 0;
  png_image_free(&image);
  return written;
}
