// PNG files through SDL_image: a picture is decoded once and handed over in the byte order that the textures use.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class PngReader {
 public:
  // Decodes the bytes, or the file; Read then hands the pixels over and lets the decoded picture go.
  static PngReader FromBytes(std::string_view png);
  static PngReader FromFile(const std::string& file);

  PngReader(PngReader&&) noexcept;
  ~PngReader();

  // False when the header is damaged or the file cannot be read, and once the pixels are read.
  explicit operator bool() const;
  int Width() const;
  int Height() const;

  // Writes the pixels in the byte order of SDL_PIXELFORMAT_BGRA32, alpha not premultiplied, with `pitch` bytes from
  // one row to the next. Once only. False when the picture is damaged.
  [[nodiscard]] bool Read(void* pixels, int pitch);

 private:
  struct Image;
  explicit PngReader(std::unique_ptr<Image> image);

  std::unique_ptr<Image> image_;
};

// Writes pixels in the byte order of SDL_PIXELFORMAT_RGB24 as an opaque PNG.
[[nodiscard]] bool WritePng(const std::string& file, int width, int height, const void* pixels, int pitch);
