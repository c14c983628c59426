#include "platform/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/sdl_handles.h"

namespace {

constexpr const char* kFiles[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                  "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};
constexpr int kSimplifiedFace = 2;
constexpr int kTraditionalFace = 3;
constexpr float kUnitsPerEm = 1000;
constexpr float kPointsPerInch = 72;

// An open face costs megabytes, so each weight has a single one, which is resized as needed.
struct OpenFace {
  TTF_Font* font = nullptr;
  int index = 0;
  int dpi = 0;
};

TTF_Font* Sized(Typeface typeface, float pixels) {
  static OpenFace faces[2];
  OpenFace& face = faces[typeface.bold];
  const int index = typeface.traditional ? kTraditionalFace : kSimplifiedFace;
  if (face.index != index) {
    if (!TTF_WasInit()) TTF_Init();
    if (face.font) TTF_CloseFont(face.font);
    face = {TTF_OpenFontIndex(kFiles[typeface.bold], 1, index), index};
    // Glyphs are not snapped to pixels, so a line's width is in proportion to its size.
    if (face.font) TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT_SUBPIXEL);
  }
  // Point sizes are whole numbers; one point at a chosen resolution gives any size.
  const int dpi = static_cast<int>(std::lround(std::max(pixels, 1.0f) * kPointsPerInch));
  if (face.font && face.dpi != dpi && TTF_SetFontSizeDPI(face.font, 1, dpi, dpi) == 0) face.dpi = dpi;
  return face.font;
}

// The palette of a shaded line runs from background to foreground, so its indices are the coverage.
Typeface::Ink Trimmed(const SDL_Surface& shaded, int baseline) {
  const auto row = [&](int y) { return static_cast<const std::uint8_t*>(shaded.pixels) + y * shaded.pitch; };
  const auto isBlank = [&](int y) { return std::count(row(y), row(y) + shaded.w, 0) == shaded.w; };
  int top = 0;
  int bottom = shaded.h;
  while (top < bottom && isBlank(top)) ++top;
  while (top < bottom && isBlank(bottom - 1)) --bottom;

  Typeface::Ink ink{shaded.w, bottom - top, baseline - top};
  for (int y = top; y < bottom; ++y) ink.coverage.insert(ink.coverage.end(), row(y), row(y) + shaded.w);
  return ink;
}

// Stamps the ink at every offset within a soft-edged disc.
Typeface::Ink Fattened(const Typeface::Ink& ink, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  Typeface::Ink fat{ink.width + 2 * reach, ink.height + 2 * reach, ink.baseline + reach};
  fat.coverage.resize(static_cast<std::size_t>(fat.width) * fat.height);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int weight = static_cast<int>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
      for (int y = 0; weight > 0 && y < ink.height; ++y) {
        const std::uint8_t* from = &ink.coverage[y * ink.width];
        std::uint8_t* to = &fat.coverage[(y + reach + dy) * fat.width + reach + dx];
        for (int x = 0; x < ink.width; ++x) to[x] = std::max<std::uint8_t>(to[x], from[x] * weight >> 8);
      }
    }
  }
  return fat;
}

}  // namespace

std::optional<std::string> Typeface::MissingFile() {
  for (const char* file : kFiles) {
    if (!Files::Exists(file)) return file;
  }
  return std::nullopt;
}

float Typeface::Advance(std::string_view text) const {
  // SDL measures ink as well as advance; between two ideographs, each one em wide, nothing overhangs.
  const std::string framed = "口" + std::string(text) + "口";
  TTF_Font* font = Sized(*this, kUnitsPerEm);
  int width = 0;
  if (!font || TTF_SizeUTF8(font, framed.c_str(), &width, nullptr) != 0) return 0;
  return std::max(0.0f, width / kUnitsPerEm - 2);
}

Typeface::Ink Typeface::Rasterize(const std::string& line, float size, float outline) const {
  TTF_Font* font = Sized(*this, size);
  if (!font) return {};
  const SurfaceHandle shaded(TTF_RenderUTF8_Shaded(font, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!shaded) return {};
  Ink ink = Trimmed(*shaded, TTF_FontAscent(font));
  return outline > 0 && ink.height > 0 ? Fattened(ink, outline) : ink;
}
