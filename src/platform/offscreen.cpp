/*
 * Paints draw lists into a surface in memory with SDL's software renderer. Draw changes that
 * surface, and PixelAt and SavePng read the same memory afterwards without altering it.
 */
#include "platform/offscreen.h"

#include <vector>

#include "platform/png.h"
#include "platform/renderer.h"

struct Offscreen::Target {
  Target(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
        sdl(SDL_CreateSoftwareRenderer(surface.get())),
        renderer(*sdl) {}

  // The order matters: each member is built from the one above it, and destruction in reverse lets
  // the renderers go before the surface they draw on.
  SurfaceHandle surface;
  RendererHandle sdl;
  Renderer renderer;
};

Offscreen::Offscreen(int width, int height) : target_(std::make_unique<Target>(width, height)) {}

Offscreen::~Offscreen() = default;

int Offscreen::Draw(const DrawList& list) {
  int pixels = 0;
  for (const SDL_Rect& region : target_->renderer.Paint(list)) pixels += region.w * region.h;
  return pixels;
}

std::uint32_t Offscreen::PixelAt(int x, int y) const {
  const SDL_Surface& surface = *target_->surface;
  // The pitch counts bytes, so a quarter of it is one row of 32-bit pixels. The mask drops the
  // unused top byte.
  return static_cast<const std::uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x] & 0xFFFFFF;
}

bool Offscreen::SavePng(const std::string& file) const {
  const SDL_Surface& surface = *target_->surface;
  constexpr int kBytesPerPixel = 3;
  const int pitch = surface.w * kBytesPerPixel;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * surface.h);
  SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch, SDL_PIXELFORMAT_RGB24,
                    pixels.data(), pitch);
  return WritePng(file, surface.w, surface.h, pixels.data(), pitch);
}
