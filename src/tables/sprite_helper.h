// Pictures by resource path, each loaded once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Sprite;

namespace SpriteHelper {

inline constexpr char kFallback[] = "image/cancel_icon";

// A missing picture is logged once and shows as the fallback.
const Sprite* GetSprite(std::string_view id);

void Load(std::string_view id);
void Load(const std::vector<std::string>& ids);

}  // namespace SpriteHelper
