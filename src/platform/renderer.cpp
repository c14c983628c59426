/*
 * Turns a draw list into SDL calls and redraws as little as the target allows. Paint marks the
 * sprites of the list as in use, finds the regions to redraw, has PaintRegion paint each of them
 * and then trims the caches. PaintRegion hands each visible item to the Draw for its kind, which
 * ends in Copy with a cached texture or in Fill. The last list and isValid_ carry over from one
 * Paint to the next and decide how much is redrawn.
 */
#include "platform/renderer.h"

#include <utility>

#include "platform/changed_regions.h"
#include "platform/log.h"
#include "platform/png.h"
#include "platform/resources.h"
#include "platform/typeface.h"

namespace {

// A larger sprite is left to the renderer to stretch.
constexpr int kLargestTexture = 8192;

// Measured in the units of the draw list, not in pixels, and compared with the longer side in
// Sized.
constexpr int kLargeSprite = 160;

SDL_Rect TargetOf(SDL_Renderer& sdl) {
  SDL_Rect target{};
  SDL_GetRendererOutputSize(&sdl, &target.w, &target.h);
  return target;
}

bool IsSoftware(SDL_Renderer& sdl) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&sdl, &info);
  return info.flags & SDL_RENDERER_SOFTWARE;
}

// Clamped before the cast, as a larger number does not fit a Uint8: a share of 1.2 gives 306 and
// ends as 255.
Uint8 Channel(float share) { return static_cast<Uint8>(std::clamp(Viewport::Snap(share * 255), 0, 255)); }

void ReportDamaged(const Sprite& sprite) { Log::Error("The picture {} is damaged", sprite.path); }

PngReader ReaderOf(const Sprite& sprite) {
  return sprite.file.empty() ? PngReader::FromBytes(sprite.png) : PngReader::FromFile(sprite.file);
}

Bitmap Decode(const Sprite& sprite) {
  Bitmap bitmap = Bitmap::Decode(ReaderOf(sprite));
  if (bitmap.pixels.empty()) ReportDamaged(sprite);
  return bitmap;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& sdl)
    : sdl_(sdl), target_(TargetOf(sdl)), viewport_(target_.w, target_.h), keepsPixels_(IsSoftware(sdl)) {}

std::vector<SDL_Rect> Renderer::Paint(const DrawList& list) {
  if (isValid_ && list == shown_) return {};
  // A sprite outside the redrawn regions is on screen as well, and no room is made at its expense.
  for (const DrawItem& item : list) {
    // The key comes from Sized, as in Draw, so that both name the same entry.
    if (const auto* sprite = std::get_if<DrawSprite>(&item.what)) sprites_.Keep(Sized(item, *sprite));
  }
  std::vector<SDL_Rect> regions;
  if (isValid_ && keepsPixels_) {
    for (const Rect& changed : ChangedRegions(shown_, list)) {
      const SDL_Rect pixels = viewport_.ToPixels(changed.Grown(1));
      if (SDL_Rect visible; SDL_IntersectRect(&pixels, &target_, &visible)) regions.push_back(visible);
    }
  } else {
    regions = {target_};
  }
  for (const SDL_Rect& region : regions) PaintRegion(list, region);
  // SDL may queue its drawing. The flush puts the pixels on the target before a caller reads them,
  // as Offscreen does.
  SDL_RenderFlush(&sdl_);
  shown_ = list;
  isValid_ = true;
  // Trimming ends the round in which Keep and Get mark entries as used, so it waits until every
  // region is painted.
  TrimCaches();
  return regions;
}

// Rebuilds one region from black, with the items in list order, so that translucent items blend
// with what lies beneath them now and not with the previous picture. The clip keeps the pixels
// outside the region as they are.
void Renderer::PaintRegion(const DrawList& list, const SDL_Rect& region) {
  SDL_RenderSetClipRect(&sdl_, &region);
  Fill(region, Colors::kBlack);
  for (const DrawItem& item : list) {
    const SDL_Rect bounds = viewport_.ToPixels(PaintedBounds(item).Grown(1));
    const SDL_Rect allowed = viewport_.ToPixels(item.clip.Intersection(kScreen));
    SDL_Rect clip;
    // The order counts: the second test fills `clip`, which the third reads. An item skipped here
    // has no texture made for it either.
    if (item.color.a <= 0 || !SDL_IntersectRect(&allowed, &region, &clip) || !SDL_HasIntersection(&bounds, &clip)) {
      continue;
    }
    SDL_RenderSetClipRect(&sdl_, &clip);
    std::visit([&](const auto& what) { Draw(item, what); }, item.what);
  }
}

void Renderer::Draw(const DrawItem& item, const DrawSprite& what) {
  const SDL_Rect area = viewport_.ToPixels(item.rect);
  if (!what.sprite || SDL_RectEmpty(&area)) return;
  const SizedSprite sized = Sized(item, what);
  const Texture& texture = sprites_.Get(sized, [&] { return MakeTexture(sized); });
  // A steady sprite's texture can be a pixel larger than its area, and then only the part that
  // fits is copied, one to one. A texture capped at kLargestTexture is smaller than its area and
  // is stretched.
  const SDL_Rect part{0, 0, std::min(area.w, texture.width), std::min(area.h, texture.height)};
  Copy(texture, &part, area, item.color, what.rotation);
}

// Snapping makes a moving sprite a pixel larger or smaller in turn. A large one is made once, at the larger size, and
// loses its last row or column when it must.
Renderer::SizedSprite Renderer::Sized(const DrawItem& item, const DrawSprite& what) const {
  const SDL_Rect area = viewport_.ToPixels(item.rect);
  // A sprite with a border follows the snapped size exactly, since losing the last row or column
  // would cut into its border.
  const bool isSteady = what.border == 0 && std::max(item.rect.w, item.rect.h) >= kLargeSprite;
  const auto length = [&](int snapped, float units) {
    const int roundedUp = Viewport::Snap(units * viewport_.scale + 0.499f);
    return std::min(isSteady ? std::max(snapped, roundedUp) : snapped, kLargestTexture);
  };
  return {what.sprite, length(area.w, item.rect.w), length(area.h, item.rect.h), what.border};
}

// Sheds idle textures down to what the new one leaves of the budget: with a budget of 4 MB and a
// sprite of 1 MB, 3 MB of them may stay. A sprite beyond the budget leaves 0, and all idle ones
// go. This runs inside sprites_.Get during a picture, so it must not end the round as Trim would.
Renderer::Texture Renderer::MakeTexture(const SizedSprite& sized) {
  // Room is made first, so that the pictures of the last screen and those of the new one are not all held at once.
  sprites_.Shed(std::max<std::ptrdiff_t>(SpriteBudget() - sizeof(Bitmap::Pixel) * sized.width * sized.height, 0));
  const int border = Viewport::Snap(sized.border);
  const int newBorder = Viewport::Snap(sized.border * viewport_.scale);
  const Vec2 size = sized.sprite->size;
  const bool isAsDrawn = size == Vec2{static_cast<float>(sized.width), static_cast<float>(sized.height)};
  // A sprite can match in size and still need its border scaled, so both are compared.
  if (keepsPixels_ && isAsDrawn && border == newBorder) return DecodeAsDrawn(*sized.sprite);

  const auto decode = [&] { return Decode(*sized.sprite); };
  // A sprite made in two pictures running counts as changing size. The first time, its source is
  // decoded and dropped; the second time it is decoded into sources_, and from the third on it
  // comes from there. One picture without a new size, and TrimCaches drops it.
  resizedNow_.insert(sized.sprite);
  Bitmap bitmap = resizedBefore_.contains(sized.sprite) ? sources_.Get(sized.sprite, decode) : decode();
  if (bitmap.width != sized.width || bitmap.height != sized.height || border != newBorder) {
    bitmap = bitmap.Resized(sized.width, sized.height, border, newBorder);
  }
  return Upload(bitmap);
}

// A software texture is pixels in memory: the decoded picture is handed straight to it and let go. A GPU's streaming
// texture would keep a second copy, so there a picture goes through a bitmap.
Renderer::Texture Renderer::DecodeAsDrawn(const Sprite& sprite) {
  PngReader png = ReaderOf(sprite);
  TextureHandle handle(
      png ? SDL_CreateTexture(&sdl_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STREAMING, png.Width(), png.Height())
          : nullptr);
  void* pixels = nullptr;
  int pitch = 0;
  if (!handle || SDL_LockTexture(handle.get(), nullptr, &pixels, &pitch) != 0) {
    // A failure of the texture or the lock says nothing about the picture, so only a failed reader
    // is reported.
    if (!png) ReportDamaged(sprite);
    // The empty result is cached like any other and Copy skips it, so a damaged picture is not
    // decoded again while its entry lasts.
    return {};
  }
  const bool isWhole = png.Read(pixels, pitch);
  bool isOpaque = isWhole;
  for (int y = 0; isOpaque && y < png.Height(); ++y) {
    const auto* row = static_cast<const Bitmap::Pixel*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch / 4;
    isOpaque = Bitmap::AreOpaque({row, static_cast<std::size_t>(png.Width())});
  }
  SDL_UnlockTexture(handle.get());
  if (!isWhole) {
    ReportDamaged(sprite);
    return {};
  }
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  return {std::move(handle), png.Width(), png.Height(), isOpaque};
}

// The pieces never overlap, so a translucent box shows no seams.
void Renderer::Draw(const DrawItem& item, const DrawBox& box) {
  const auto [x, y, w, h] = viewport_.ToPixels(item.rect);
  if (w <= 0 || h <= 0) return;
  const int half = std::min(w, h) / 2;
  const int radius = std::clamp(Viewport::Snap(box.radius * viewport_.scale), 0, half);
  // At least one pixel, so that a thin outline does not vanish in a small window.
  const int edge = box.stroke > 0 ? std::max(1, Viewport::Snap(box.stroke * viewport_.scale)) : 0;
  // An outline thicker than half the box would leave no hollow, so the box is filled instead: at
  // 10 by 10 pixels, an edge of 6 exceeds the half of 5 and the stroke becomes 0.
  const int stroke = edge <= half ? edge : 0;
  const int side = std::max(radius, stroke);

  if (side > 0) {
    // One texture holds the four corners in a two by two grid. The colour comes from the tint in
    // Copy, so boxes of different colours share it.
    const Texture& corners =
        corners_.Get({side, radius, stroke}, [&] { return Upload(Bitmap::Corners(side, radius, stroke)); });
    for (const int right : {0, 1}) {
      for (const int low : {0, 1}) {
        const SDL_Rect part{right * side, low * side, side, side};
        Copy(corners, &part, {x + right * (w - side), y + low * (h - side), side, side}, item.color);
      }
    }
  }
  // Take 100 by 40 pixels with a radius of 12. With a stroke of 2, the bands are 76 by 2 and the
  // sides 2 by 16. With none, the bands are 76 by 12, the third fill covers the whole middle at
  // 100 by 16, and the fourth is empty.
  const int band = stroke > 0 ? stroke : side;
  Fill({x + side, y, w - 2 * side, band}, item.color);
  Fill({x + side, y + h - band, w - 2 * side, band}, item.color);
  Fill({x, y + side, stroke > 0 ? stroke : w, h - 2 * side}, item.color);
  Fill({x + w - stroke, y + side, stroke, h - 2 * side}, item.color);
}

void Renderer::Draw(const DrawItem& item, const DrawText& text) {
  const float size = text.font.size * text.scale * viewport_.scale;
  const float outline = text.outline * text.scale * viewport_.scale;
  // Written as a negation so that a size that is not a number is refused as well.
  if (!text.text || !(size >= 1)) return;
  // The key holds everything that Rasterize depends on. The colour is left out, as Copy applies
  // it.
  const Texture& texture = texts_.Get({*text.text, size, outline, text.font.bold, text.traditional}, [&] {
    const Typeface::Ink ink = Typeface{text.font.bold, text.traditional}.Rasterize(*text.text, size, outline);
    Texture made = Upload(Bitmap::White(ink.width, ink.height, ink.coverage));
    made.baseline = ink.baseline;
    return made;
  });
  const Vec2 centre = viewport_.ToPixels(item.rect.Centre());
  const int left = Viewport::Snap(centre.x - texture.width / 2.0f);
  // The capitals are centred, not the texture: the baseline lies half their height below the
  // centre, whatever room the texture has above or below.
  const int baseline = Viewport::Snap(centre.y + size * Typeface::kCapHeight / 2);
  Copy(texture, nullptr, {left, baseline - texture.baseline, texture.width, texture.height}, item.color);
}

void Renderer::Fill(const SDL_Rect& area, Color color) {
  if (SDL_RectEmpty(&area)) return;
  SDL_SetRenderDrawBlendMode(&sdl_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&sdl_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
  SDL_RenderFillRect(&sdl_, &area);
}

void Renderer::Copy(const Texture& texture, const SDL_Rect* part, const SDL_Rect& area, Color tint, float rotation) {
  SDL_Texture* handle = texture.handle.get();
  if (!handle) return;
  // Blending is left out only where the picture replaces all that is beneath it. A cached texture
  // serves many items, so its mode and tint are set anew for each copy.
  const bool covers = texture.isOpaque && tint.a >= 1 && rotation == 0;
  SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(handle, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(handle, Channel(tint.a));
  // SDL turns clockwise for a positive angle, so a positive rotation in the draw list turns the
  // other way, about the middle of the area.
  SDL_RenderCopyEx(&sdl_, handle, part, &area, -rotation, nullptr, SDL_FLIP_NONE);
}

Renderer::Texture Renderer::Upload(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  TextureHandle handle(
      SDL_CreateTexture(&sdl_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  if (!handle) return {};
  SDL_UpdateTexture(handle.get(), nullptr, bitmap.pixels.data(), bitmap.Pitch());
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  return {std::move(handle), bitmap.width, bitmap.height, bitmap.IsOpaque()};
}

// Textures grow with the window, so their budgets are shares of one screen's worth of pixels.
std::size_t Renderer::ScreenBytes() const {
  const SDL_Rect screen = viewport_.ToPixels(kScreen);
  return sizeof(Bitmap::Pixel) * screen.w * screen.h;
}

std::ptrdiff_t Renderer::SpriteBudget() const { return static_cast<std::ptrdiff_t>(ScreenBytes() / 2); }

// On a screen of 1920 by 1080 pixels, ScreenBytes is 8294400: idle sprites may keep 4147200 bytes,
// texts 2073600 and corners 1036800. With a budget of 0, a source stays only if this picture used
// it.
void Renderer::TrimCaches() {
  const std::size_t screenBytes = ScreenBytes();
  sprites_.Trim(SpriteBudget());
  texts_.Trim(screenBytes / 4);
  corners_.Trim(screenBytes / 8);
  sources_.Trim(0);
  resizedBefore_ = std::exchange(resizedNow_, {});
}
