/*
 * Decodes a picture into an SDL surface as soon as a reader is made, and copies it later into
 * memory that the caller provides. WritePng goes the other way and saves the caller's pixels
 * through a surface. The size is noted at decoding, so Width and Height still answer after Read
 * has let the surface go.
 */
#include "platform/png.h"

#include <SDL_image.h>

#include <utility>

#include "platform/sdl_handles.h"

struct PngReader::Image {
  explicit Image(SurfaceHandle decoded)
      : surface(std::move(decoded)), width(surface ? surface->w : 0), height(surface ? surface->h : 0) {}

  SurfaceHandle surface;  // Null when damaged or once read.
  int width;
  int height;
};

namespace {

SurfaceHandle Decoded(SDL_RWops* file) {
  // The 1 makes SDL_image close the stream itself, also when decoding fails.
  SurfaceHandle image(file ? IMG_LoadTyped_RW(file, 1, "PNG") : nullptr);
  // Read converts any other format as it copies; only a palette needs a step of its own.
  if (image && image->format->palette) image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_BGRA32, 0));
  return image;
}

}  // namespace

PngReader::PngReader(std::unique_ptr<Image> image) : image_(std::move(image)) {}

PngReader::PngReader(PngReader&&) noexcept = default;

PngReader::~PngReader() = default;

PngReader PngReader::FromBytes(std::string_view png) {
  return PngReader(std::make_unique<Image>(Decoded(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())))));
}

PngReader PngReader::FromFile(const std::string& file) {
  return PngReader(std::make_unique<Image>(Decoded(SDL_RWFromFile(file.c_str(), "rb"))));
}

PngReader::operator bool() const { return image_->surface != nullptr; }

int PngReader::Width() const { return image_->width; }

int PngReader::Height() const { return image_->height; }

bool PngReader::Read(void* pixels, int pitch) {
  // Taking the surface out first makes a second call return false, and frees the picture even when
  // the conversion fails.
  const SurfaceHandle image = std::exchange(image_->surface, nullptr);
  if (!image) return false;
  return SDL_ConvertPixels(image->w, image->h, image->format->format, image->pixels, image->pitch,
                           SDL_PIXELFORMAT_BGRA32, pixels, pitch) == 0;
}

bool WritePng(const std::string& file, int width, int height, const void* pixels, int pitch) {
  // The surface only borrows the pixels and never frees them.
  const SurfaceHandle image(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), width, height, 24, pitch, SDL_PIXELFORMAT_RGB24));
  return image && IMG_SavePNG(image.get(), file.c_str()) == 0;
}
