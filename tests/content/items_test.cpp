// Classes, equipment and materials: there is always something to wear, to win and to make it from.
#include <algorithm>
#include <map>
#include <set>

#include "content/shipped_content.h"
#include "tables/black_market_helper.h"
#include "tables/csv_util.h"
#include "tables/id_words.h"
#include "tables/skill_helper.h"
#include "tables/util.h"

namespace {

using EquipmentHelper::kCurseRarity;
using EquipmentHelper::StoreType;

// The loops over hero levels below run up to and including this level.
constexpr int kTopLevel = 60;
constexpr int kOutgrownAfter = 15;  // A hero is not offered an item further below its level than this.

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The furthest a hero of `from` to the top level can be above the best of these item levels that it may wear.
int LongestWait(const std::set<int>& levels, int from) {
  int longest = 0;
  // With items of level 1 and 10, a hero from level 1 waits 8 at level 9 and 50 at level 60, so
  // the answer is 50. The tail up to the top level counts as well.
  for (int level = from; level <= kTopLevel; ++level) {
    // The first item too high to wear; the one before it is the best that fits. If there is none,
    // the wait becomes the full top level, so an empty set fails every limit used below.
    const auto above = levels.upper_bound(level);
    longest = std::max(longest, above == levels.begin() ? kTopLevel : level - *std::prev(above));
  }
  return longest;
}

TEST_F(ShippedContent, EveryRoleHasSixClassLevelsAndStartsWithTheFirst) {
  // Pairs of role and class level, where duplicates collapse, so the final count of 24 shows that
  // no role misses a level.
  std::set<std::pair<MajorHelper::MajorType, int>> filled;
  for (const auto& major : Classes()) {
    SCOPED_TRACE(major->id);
    filled.emplace(major->majorType, major->level);
    EXPECT_TRUE(major->level >= 1 && major->level <= 6);
    // Equality in both directions: first-level classes are open from the start, and no other class
    // is.
    EXPECT_EQ(major->unlockStage == -1, major->level == 1);
    EXPECT_LE(major->unlockStage, StageId::kLastMain);
    EXPECT_EQ(std::ranges::count(major->listEquipmentSlots, Slot::kConsumable), 1);
    for (const std::string& id : major->listPreMajor) {
      const auto before = MajorHelper::GetMajorData(id);
      // A class must open later than those it builds on, which also rules out a circle of
      // requirements.
      EXPECT_TRUE(before && before->unlockStage < major->unlockStage) << id;
    }
  }
  EXPECT_EQ(filled.size(), 4U * 6U);
}

TEST_F(ShippedContent, EveryWornSlotHasBatchItemsFromItsFirstUseOnBlueprintItemsAndACurse) {
  Dict<int> firstUse;  // The hero level that the inn allows when the slot's first class opens.
  for (const auto& major : Classes()) {
    for (const std::string& slot : major->listEquipmentSlots) {
      // Keeps the lowest level over the classes that use the slot. A class open from the start has
      // stage -1 and so gives level 1.
      firstUse[slot] = std::min(ValueOr(firstUse, slot, kTopLevel), major->unlockStage + 2);
    }
  }
  EXPECT_EQ(firstUse.size(), 21U);
  EXPECT_GE(Equipment().size(), 250U);
  // An item whose slot no class has could never be worn.
  for (const auto& item : Equipment()) EXPECT_TRUE(firstUse.contains(item->equipmentType)) << item->id;

  // Consumables follow rules of their own, checked with the staples below.
  firstUse.erase(Slot::kConsumable);
  for (const auto& [slot, level] : firstUse) {
    std::set<int> batchLevels;
    int blueprints = 0;
    int curses = 0;
    for (const auto& item : Equipment()) {
      if (item->equipmentType != slot) continue;
      // Only batch items up to rarity 4 count toward the wait, so a rare or one-off piece cannot
      // hide a gap in what is steadily available.
      if (item->batch && item->rare <= 4) batchLevels.insert(item->levelNeed);
      if (item->dictInventRes.contains(Res::BlueprintOf(item->id))) ++blueprints;
      if (item->rare == kCurseRarity && item->levelNeed >= 70) ++curses;
    }
    // At most 7 levels may pass between the hero and its best batch item, counted from the slot's
    // first use up to the top level.
    EXPECT_LT(LongestWait(batchLevels, level), 8) << slot;
    EXPECT_GE(blueprints, 1) << slot;
    EXPECT_EQ(curses, 1) << slot;
  }
}

TEST_F(ShippedContent, ANewGameCanMakeItsNineItemsAtOnce) {
  for (const char* id : {"木剑", "木杖", "小刀", "木弓", "小圆盾", "肮脏皮衣", "治疗药1", "破布衣", "硬面包"}) {
    const auto item = EquipmentHelper::GetTableRecord(id);
    // The item must need level 1, have the lowest rarity, be made in batches and sell for
    // something.
    EXPECT_TRUE(item && item->levelNeed == 1 && item->rare == 1 && item->batch && item->price > 0) << id;
  }
}

TEST_F(ShippedContent, HeroesNeverOutgrowTheStaples) {
  for (const char* skill : {"治疗药-", "火把-", "回城-", "帐篷-", "魔力药-"}) {
    std::set<int> levels;
    for (const auto& item : Equipment()) {
      const auto& skills = item->listAdditionSkills;
      // The first skill decides which staple a consumable is, so each consumable needs at least
      // one. The hyphen ends the name, so a longer name with the same beginning does not match.
      if (item->equipmentType == Slot::kConsumable && skills.at(0).starts_with(skill)) levels.insert(item->levelNeed);
    }
    ASSERT_FALSE(levels.empty()) << skill;
    // Counting starts at the lowest item of the kind, so heroes below that level are not held
    // against it.
    EXPECT_LE(LongestWait(levels, *levels.begin()), kOutgrownAfter) << skill;
  }
  // Resting tells tents by their id, so that they do not refill themselves.
  for (const auto& item : Equipment()) {
    const bool rests = std::ranges::any_of(item->listAdditionSkills, [](const auto& id) { return Holds(id, "帐篷"); });
    EXPECT_EQ(Holds(item->id, "帐篷"), rests) << item->id;
  }
}

TEST_F(ShippedContent, RewardsAndChestsHaveCandidatesAtEveryProgress) {
  auto worn = Equipment();
  // Groceries are taken out first, or a potion could stand in for the gear that these rewards
  // need.
  std::erase_if(worn, [](const auto& item) { return item->storeType == StoreType::grocery; });
  for (int level = 1; level <= kTopLevel; ++level) {
    // At level 10 the band covers items that need level 8 to 11.
    const auto inBand = [&](const auto& item) { return item->levelNeed >= level - 2 && item->levelNeed <= level + 1; };
    EXPECT_TRUE(std::ranges::any_of(worn, [&](const auto& item) { return item->rare <= 4 && inBand(item); }))
        << "no stage reward at level " << level;
    // Curse pieces come from the altar alone.
    EXPECT_TRUE(
        std::ranges::none_of(worn, [&](const auto& item) { return item->rare == kCurseRarity && inBand(item); }))
        << "a curse piece among the stage rewards at level " << level;
  }
  for (int progress = -1; progress <= StageId::kLastMain; ++progress) {
    // At progress 20 the chest reaches from level 10 to 28. It goes by levelReal, while the stage
    // rewards above go by levelNeed.
    const auto inChest = [&](int level) { return level >= progress - 10 && level <= progress + 8; };
    std::set<bool> lists;
    for (const auto& item : worn) {
      if (!inChest(item->levelReal)) continue;
      lists.insert(item->batch);
      EXPECT_NE(item->rare, kCurseRarity) << item->id;
    }
    // Both values of batch must turn up, so that neither of the two lists a chest draws from is
    // empty.
    EXPECT_EQ(lists.size(), 2U) << "equipment chest at progress " << progress;
    EXPECT_TRUE(std::ranges::any_of(Materials(),
                                    [&](const auto& material) {
                                      return material->resType == ResType::kMaterial && material->rare == 1 &&
                                             inChest(material->level);
                                    }))
        << "material chest at progress " << progress;
  }
}

TEST_F(ShippedContent, WhateverSomethingCostsCanBeObtainedInTime) {
  // The set grows in steps: basics first, then drops, then trades. Costs are compared with it only
  // once it is complete.
  std::set<std::string> obtainable{Res::kMoney, Res::kInspiration};
  obtainable.insert(Res::kBaseMaterials.begin(), Res::kBaseMaterials.end());
  for (const auto& monster : Monsters()) {
    for (const std::string& drops : {monster->strDropNormal, monster->strDropElite, monster->strDropBoss}) {
      for (const auto& [id, chance] : Util::String2Dict(drops)) {
        EXPECT_TRUE(ResHelper::Has(id) && chance > 0) << monster->id << " drops " << id;
        obtainable.insert(id);
      }
    }
  }
  EXPECT_GE(BlackMarketHelper::listData.size(), 20U);
  // Offers are taken in table order, and each must be paid with something already obtainable. An
  // offer may therefore use what an earlier one gave, but not what a later one gives.
  for (const auto& offer : BlackMarketHelper::listData) {
    EXPECT_TRUE(ResHelper::Has(offer->itemId) && offer->itemNum > 0) << offer->itemId;
    EXPECT_TRUE(obtainable.contains(offer->itemExId) && offer->itemExNum > 0) << offer->itemId;
    obtainable.insert(offer->itemId);
  }
  for (const char* id :
       {Res::kCurseDust, Res::kCursedBlood, Res::kCursedRelic, Res::kHolyWater, Res::kRepentanceSlate}) {
    EXPECT_TRUE(obtainable.contains(id)) << id;
  }

  for (const auto& item : Equipment()) {
    SCOPED_TRACE(item->id);
    // Curse pieces have no production cost, and all other items must have one.
    EXPECT_EQ(item->dictProduceRes.empty(), item->rare == kCurseRarity);
    for (const auto& [id, count] : Util::DictAddInt(item->dictInventRes, item->dictProduceRes)) {
      // A blueprint may be missing from the set if it is the item's own; the blueprint of another
      // item would fail.
      EXPECT_TRUE(obtainable.contains(id) || id == Res::BlueprintOf(item->id)) << id;
      // A material of a higher level than the item would come too late to make it.
      EXPECT_TRUE(ResHelper::Has(id) && ResHelper::GetResData(id)->level <= item->levelNeed && count > 0) << id;
    }
    EXPECT_LE(ValueOr(item->dictInventRes, Res::kInspiration), 10);  // The cap of a new workshop.
    for (const std::string& id : item->listPreConditions) {
      const auto before = EquipmentHelper::GetTableRecord(id);
      // The earlier item must need a strictly lower level, so requirements cannot run in a circle.
      EXPECT_TRUE(before && before->rare <= 4 && before->levelNeed < item->levelNeed) << id;
    }
  }
}

TEST_F(ShippedContent, MaterialsAreInTheCategoryThatTheRulesExpect) {
  const std::set<std::string> neverSold{Res::kMoney,     Res::kTicket,      Res::kFame,        Res::kInspiration,
                                        Res::kCurseDust, Res::kCursedBlood, Res::kCursedRelic, Res::kRepentanceSlate,
                                        Res::kHolyWater, Res::kReviveTicket};
  for (const auto& material : Materials()) {
    const std::string& id = material->id;
    SCOPED_TRACE(id);
    EXPECT_TRUE(material->rare >= 1 && material->rare <= 6);
    EXPECT_EQ(material->resType == ResType::kBlueprint, Res::IsBlueprint(id));
    // Only the plain material type has to carry a price and stay off the list above; other types
    // pass here.
    EXPECT_TRUE(material->resType != ResType::kMaterial || (material->price > 0 && !neverSold.contains(id)));
    if (Res::IsBlueprint(id)) {
      const auto item = EquipmentHelper::GetTableRecord(Res::EquipmentOfBlueprint(id));
      ASSERT_TRUE(item && item->dictInventRes.contains(id));
      // A blueprint takes its level and rarity from the item it makes, so the two must not drift
      // apart.
      EXPECT_EQ(std::pair(material->level, material->rare), std::pair(item->levelNeed, item->rare));
      continue;
    }

    // Using a box goes by what its id holds, and exactly one rule must answer.
    const auto kinds = {"资源箱", "装备宝箱", "材料宝箱", "图纸宝箱", "人气箱", "金币箱", "冒险祭海报"};
    // A sack is the id of a base material followed by "包"; other ids that end the same way are not
    // sacks.
    const bool isSack = id.ends_with("包") && Res::IsBaseMaterial(id.substr(0, id.rfind("包")));
    // Matches are added up and compared with a truth value: a consumable needs exactly 1, and
    // anything else needs 0.
    EXPECT_EQ(std::ranges::count_if(kinds, [&](const char* kind) { return Holds(id, kind); }) + isSack,
              material->resType == ResType::kConsumable);
    EXPECT_FALSE(Holds(id, "资源") && material->rare == 3) << "would hold a million of everything";
  }
}

TEST_F(ShippedContent, EveryCategorySlotAndSkillTargetIsReadInEveryLanguageAndAsItsIdInSimplifiedChinese) {
  // Rows are found by their first cell, the key. The other three hold the languages, with
  // Simplified Chinese first.
  std::map<std::string, CSVUtil::Row> texts;
  const CSVUtil::Rows rows = CSVUtil::Read("lang").value();
  for (const CSVUtil::Row& row : rows) texts[row.at(0)] = row;
  // Simplified Chinese reads the id itself.
  const auto expectWords = [&texts](std::string_view key, std::string_view simplified) {
    const auto found = texts.find(std::string(key));
    // A failed assertion here leaves only the lambda, so the remaining words are still checked.
    ASSERT_TRUE(!key.empty() && found != texts.end()) << "no word for " << simplified;
    const CSVUtil::Row& row = found->second;
    EXPECT_TRUE(row.size() == 4 && row[2] != "" && row[3] != "") << key;
    if (!simplified.empty()) {
      EXPECT_EQ(row.at(1), simplified) << key;
    }
  };

  for (const auto& item : Equipment()) {
    expectWords(IdWords::CategoryKey(item->storeType), EquipmentHelper::GetStoreTypeName(item->storeType));
    expectWords(IdWords::SlotKey(item->equipmentType), item->equipmentType);
  }
  for (const auto& major : Classes()) {
    for (const std::string& slot : major->listEquipmentSlots) expectWords(IdWords::SlotKey(slot), slot);
  }
  for (const std::string& id : SkillHelper::GetAllDictDataKeys()) {
    const SkillHelper::SkillTarget target = SkillHelper::GetSkillData(id)->skillTarget;
    // A target has no id in Chinese to compare with, so the empty text skips that step and only
    // the translations are checked.
    expectWords(IdWords::TargetKey(target), "");
  }
  // Goes over the word list itself as well, so an entry that no item or class uses still needs its
  // row.
  for (const IdWords::SlotWord& word : IdWords::SlotWords()) expectWords(word.key, word.slot);
}

}  // namespace
