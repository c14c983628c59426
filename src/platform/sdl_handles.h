// Owning pointers to SDL's objects.
#pragma once

#include <SDL_render.h>

#include <memory>

// One stateless deleter serves every handle: the pointer's type picks the SDL call. unique_ptr
// does not call it for null, so the handle of an object that could not be created needs no special
// care.
struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
