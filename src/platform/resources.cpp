/*
 * Finds texts and pictures under one folder. LoadSprite reads just the start of a PNG to learn its
 * size, and the pixels are read later through the file name kept in the Sprite. The pointers it
 * gives lead into a map that never drops an entry or moves one as it grows, so they can serve as
 * keys elsewhere.
 */
#include "platform/resources.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <unordered_map>

#include "platform/files.h"

namespace Resources {
namespace {

std::string chosenFolder;
std::unordered_map<std::string, Sprite> spritesByFile;

constexpr std::size_t kHeaderBytes = 24;

// A PNG opens with its signature and a header chunk, which holds the width and the height.
std::optional<Vec2> PngSize(std::string_view png) {
  constexpr std::size_t kWidthAt = 16;
  constexpr std::size_t kHeightAt = 20;
  if (png.size() < kHeaderBytes || !png.starts_with("\x89PNG")) return std::nullopt;
  const auto numberAt = [png](std::size_t offset) {
    std::uint32_t number = 0;
    // The highest byte comes first: 00 00 01 40 gives 320. The cast keeps bytes above 127 from
    // turning negative.
    for (const char byte : png.substr(offset, 4)) number = number << 8 | static_cast<unsigned char>(byte);
    return static_cast<float>(number);
  };
  return Vec2{numberAt(kWidthAt), numberAt(kHeightAt)};
}

}  // namespace

std::string Folder() {
  if (!chosenFolder.empty()) return chosenFolder;
  std::error_code ignored;
  // If the link cannot be read, the path is empty and the result is plain "assets", relative to
  // the working directory.
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

void SetFolder(std::string folder) { chosenFolder = std::move(folder); }

std::optional<std::string> LoadText(const std::string& path) { return Files::Read(Folder() + "/" + path + ".csv"); }

const Sprite* LoadSprite(const std::string& path) {
  const std::string file = Folder() + "/" + path + ".png";
  if (const auto known = spritesByFile.find(file); known != spritesByFile.end()) return &known->second;
  const std::optional<std::string> header = Files::Read(file, kHeaderBytes);
  const std::optional<Vec2> size = header ? PngSize(*header) : std::nullopt;
  // A failure is not remembered, so the next call tries the file again.
  if (!size) return nullptr;
  return &spritesByFile.emplace(file, Sprite{.path = path, .size = *size, .file = file}).first->second;
}

std::string PngOf(const Sprite& sprite) {
  if (sprite.file.empty()) return sprite.png;
  return Files::Read(sprite.file).value_or("");
}

}  // namespace Resources
