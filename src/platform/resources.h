// The game's tables and pictures, by resource path: "data/lang", "image/cancel_icon".
#pragma once

#include <optional>
#include <string>

#include "platform/geometry.h"

// A picture. It is decoded when first drawn and lives for the whole run, so plain pointers to it stay good.
struct Sprite {
  std::string path;
  Vec2 size;         // In pixels.
  std::string png;   // Its bytes, when it was made in memory.
  std::string file;  // Otherwise read again at each decoding: the bytes of hundreds of pictures are not kept.
};

namespace Resources {

// "assets" beside the program, unless a tool or a test chose another.
std::string Folder();
void SetFolder(std::string folder);

// The text of the table at `path` + ".csv", or nothing.
std::optional<std::string> LoadText(const std::string& path);

// The picture at `path` + ".png", or null.
const Sprite* LoadSprite(const std::string& path);

// The sprite's PNG; empty when its file cannot be read.
std::string PngOf(const Sprite& sprite);

}  // namespace Resources
