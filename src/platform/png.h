// PNG files through libpng: a picture is decoded straight into the memory that is to hold it, with no copy between.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class PngReader {
 public:
  // Reads the header of the bytes, or of the file; the pixels wait for Read. Nothing is copied: the bytes must
  // outlive the reader.
  static PngReader FromBytes(std::string_view png);
  static PngReader FromFile(const std::string& file);

  PngReader(PngReader&&) noexcept;
  ~PngReader();

  // False when the header is damaged or the file cannot be read, and once the pixels are read.
  explicit operator bool() const;
  int Width() const;
  int Height() const;

  // Decodes the pixels in the byte order of SDL_PIXELFORMAT_BGRA32, alpha not premultiplied, with `pitch` bytes from
  // one row to the next. Once only. False when the picture is damaged.
  [[nodiscard]] bool Read(void* pixels, int pitch);

 private:
  struct Image;
  explicit PngReader(std::unique_ptr<Image> image);

  std::unique_ptr<Image> image_;
};

// Writes pixels in the byte order of SDL_PIXELFORMAT_RGB24 as an opaque PNG.
[[nodiscard]] bool WritePng(const std::string& file, int width, int height, const void* pixels, int pitch);
