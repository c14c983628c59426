// Draws draw lists with an SDL renderer. Every texture is made at the size it is shown and copied pixel for pixel, so
// the picture is equally sharp with a GPU and without.
#pragma once

#include <compare>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/bitmap.h"
#include "platform/draw_list.h"
#include "platform/paint_cache.h"
#include "platform/sdl_handles.h"
#include "platform/viewport.h"

// A renderer serves one size of target; a resized window takes a new one.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer& sdl);

  // Brings the target up to date and gives the pixels that were redrawn: none when the list looks like the last.
  std::vector<SDL_Rect> Paint(const DrawList& list);

  // The target lost its pixels.
  void Invalidate() { isValid_ = false; }

 private:
  struct Texture {
    TextureHandle handle;
    int width = 0;
    int height = 0;
    bool isOpaque = false;
    int baseline = 0;  // Of a text.

    std::size_t Bytes() const { return sizeof(Bitmap::Pixel) * width * height; }
  };

  struct SizedSprite {
    const Sprite* sprite;
    int width;
    int height;
    float border;

    friend auto operator<=>(const SizedSprite&, const SizedSprite&) = default;
  };

  void PaintRegion(const DrawList& list, const SDL_Rect& region);
  void Draw(const DrawItem& item, const DrawSprite& sprite);
  void Draw(const DrawItem& item, const DrawBox& box);
  void Draw(const DrawItem& item, const DrawText& text);
  void Fill(const SDL_Rect& area, Color color);
  void Copy(const Texture& texture, const SDL_Rect* part, const SDL_Rect& area, Color tint, float rotation = 0);
  Texture Upload(const Bitmap& bitmap);
  SizedSprite Sized(const DrawItem& item, const DrawSprite& sprite) const;
  Texture MakeTexture(const SizedSprite& sized);
  Texture DecodeAsDrawn(const Sprite& sprite);
  std::size_t ScreenBytes() const;
  std::ptrdiff_t SpriteBudget() const;  // For the sprites that are not on screen.
  void TrimCaches();

  SDL_Renderer& sdl_;
  const SDL_Rect target_;
  const Viewport viewport_;
  const bool keepsPixels_;  // A software target holds the last picture, so only what changed is redrawn.
  bool isValid_ = false;
  DrawList shown_;

  // Sources are large, so only that of a sprite whose size changes from one picture to the next is kept.
  std::set<const Sprite*> resizedNow_;
  std::set<const Sprite*> resizedBefore_;
  PaintCache<const Sprite*, Bitmap> sources_;

  PaintCache<SizedSprite, Texture> sprites_;
  PaintCache<std::tuple<int, int, int>, Texture> corners_;
  PaintCache<std::tuple<std::string, float, float, bool, bool>, Texture> texts_;
};
