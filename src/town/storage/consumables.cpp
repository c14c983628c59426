/*
 * Opens boxes by a mark in the id: Open sends posters and gold boxes to fixed tables of amounts
 * and everything else to the chest rolls. Each path changes the game at once and returns an Effect
 * that tells the caller what happened. Only the chest path can fail, and it does so before
 * anything is stored.
 */
#include "town/storage/consumables.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "combat/loot_helper.h"
#include "economy/game_data.h"
#include "economy/storage.h"
#include "platform/log.h"
#include "tables/ids.h"
#include "tables/numbers.h"
#include "tables/res_helper.h"
#include "tables/util.h"

namespace Consumables {
namespace {

struct Content {
  const char* id;
  int amount;
};

// Seconds of the sale speed-up.
constexpr Content kPosters[] = {{Res::kLargePoster, 43200}, {Res::kMediumPoster, 21600}};
constexpr int kOtherPosterSeconds = 3600;

// Money. A gold box of another id holds nothing.
constexpr Content kGoldBoxes[] = {
    {Res::kSmallGoldBox, 10000}, {Res::kMediumGoldBox, 50000}, {Res::kLargeGoldBox, 100000}};

int AmountOf(std::span<const Content> contents, const std::string& id, int otherwise) {
  const auto found = std::ranges::find(contents, id, &Content::id);
  return found == contents.end() ? otherwise : found->amount;
}

bool Contains(const std::string& id, const char* mark) { return id.find(mark) != std::string::npos; }

Effect OpenPosters(const std::string& id, int count) {
  GameData& game = *GameData::main;
  // Two medium posters give 43200 seconds. With the clock at 1000, a sale that ends at 5000 then
  // runs to 48200, and one that ended at 500 runs to 44200.
  const int seconds = Saturating::Multiply(AmountOf(kPosters, id, kOtherPosterSeconds), count);
  // A sale that runs is lengthened from its end; one that is over starts again now.
  game.speedUpTime = std::max(game.speedUpTime, game.time) + seconds;
  return {.kind = Effect::Kind::poster, .saleSeconds = seconds};
}

Effect OpenGoldBoxes(const std::string& id, int count) {
  // An unlisted gold box changes the money by 0 but still returns an Effect, so the caller takes
  // it as opened.
  GameHelper::ChangeMoney(Saturating::Multiply64(AmountOf(kGoldBoxes, id, 0), count));
  return {.kind = Effect::Kind::goldBox};
}

std::optional<Effect> OpenChests(const std::string& id, int count) {
  const auto record = ResHelper::GetResData(id);
  const int rare = record ? record->rare : 0;
  DictInt contents;
  for (int i = 0; i < count; ++i) {
    const std::optional<DictInt> loot = LootHelper::GetChestUseLoot(id, rare);
    if (!loot) {
      Log::Error("no rule opens the consumable {}", id);
      return std::nullopt;
    }
    // Gathered here and stored only after the last roll, so a roll that fails midway leaves the
    // storage as it was.
    contents = Util::DictAddInt(contents, *loot);
  }
  if (LootHelper::IsEquipmentChest(id)) {
    GameHelper::StoreEquipment(contents);
  } else {
    GameHelper::StoreRes(contents);
  }
  return Effect{.kind = Effect::Kind::chest, .contents = std::move(contents)};
}

}  // namespace

std::optional<Effect> Open(const std::string& id, int count) {
  if (Contains(id, Res::kPosterMark)) return OpenPosters(id, count);
  if (Contains(id, Res::kGoldBoxMark)) return OpenGoldBoxes(id, count);
  return OpenChests(id, count);
}

}  // namespace Consumables
