/*
 * Keeps one picture pointer per id in a dictionary shared by the whole program: a lookup that
 * misses loads the id first, while an explicit load fetches again and replaces the entry.
 */
#include "tables/sprite_helper.h"

#include "platform/log.h"
#include "platform/resources.h"
#include "tables/dict.h"

namespace SpriteHelper {
namespace {

Dict<const Sprite*> dict;

}  // namespace

const Sprite* GetSprite(std::string_view id) {
  if (const auto known = dict.find(id); known != dict.end()) return known->second;
  Load(id);
  return dict.at(id);
}

void Load(std::string_view id) {
  const std::string path(id);
  const Sprite* sprite = Resources::LoadSprite(path);
  if (!sprite) Log::Error("load sprite failed, id:{}", id);
  // The fallback is stored under the failed id, so later lookups find it and neither retry nor
  // log.
  dict[path] = sprite ? sprite : Resources::LoadSprite(kFallback);
}

void Load(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) Load(id);
}

}  // namespace SpriteHelper
