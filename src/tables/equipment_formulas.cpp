// Each product here is in single or double precision on purpose: the truncated results differ between the two.
#include "tables/equipment_formulas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "tables/ids.h"
#include "tables/numbers.h"
#include "tables/player_progress.h"
#include "tables/prop_helper.h"
#include "tables/res_helper.h"
#include "tables/table_sheet.h"
#include "tables/util.h"

namespace EquipmentHelper {
namespace {

using Saturating::ToInt;

constexpr char kTypeColumn[] = "类型";
constexpr char kProduceColumn[] = "制造材料";
constexpr char kWeightsColumn[] = "金木布皮药食";

constexpr int kLegendaryRarity = 5;
// The lowest level at which a curse instance gets its stats, however low its own level is.
constexpr int kLeastCurseLevel = 10;

// Ties a stat's value to its grade through member pointers, so that one loop over kStats treats
// all six stats alike.
struct StatRule {
  const char* name;
  int EquipmentData::*value;
  std::string EquipmentData::*grade;
  double rarityFactor;    // For each step of rarity or quality.
  float legendaryFactor;  // Once, when quality brings an item to legendary.
};

constexpr StatRule kStats[] = {
    {Stat::kAtkp, &EquipmentData::atkp, &EquipmentData::strAtkp, 1.15, 1.2f},
    {Stat::kAtkm, &EquipmentData::atkm, &EquipmentData::strAtkm, 1.15, 1.2f},
    {Stat::kDefp, &EquipmentData::defp, &EquipmentData::strDefp, 1.05, 1.1f},
    {Stat::kDefm, &EquipmentData::defm, &EquipmentData::strDefm, 1.05, 1.1f},
    {Stat::kHp, &EquipmentData::hp, &EquipmentData::strHp, 1.15, 1.2f},
    {Stat::kMp, &EquipmentData::mp, &EquipmentData::strMp, 1.15, 1.2f},
};

struct QualityPrefix {
  const char* zhs;
  const char* zht;
  const char* en;
};

// For the steps from 1 up.
constexpr QualityPrefix kQualityPrefixes[] = {
    {"优秀的", "優秀的", "good "},    {"精良的", "精良的", "rare "},   {"完美的", "完美的", "epic "},
    {"传说的", "傳說的", "lengend "}, {"诅咒的", "詛咒的", "cursed "},
};

// Overwrites every stat from its grade, so bonuses have to be added afterwards. The grades,
// storeType and rate must be set by then.
void SetStatsAtLevel(EquipmentData& item, int level) {
  for (const StatRule& stat : kStats) {
    item.*stat.value = Saturating::Scale(GetRealValue(item.*stat.grade, stat.name, level, item.storeType), item.rate);
  }
}

void AddRarityBonus(EquipmentData& item, int steps) {
  for (const StatRule& stat : kStats) {
    int& value = item.*stat.value;
    // A stat of 0 stays 0, so rarity adds no stat that the grades do not give. The sum secures at
    // least one point a step for small values: 3 at two steps of 1.15 is 3.97, cut to 3, so 3 + 2
    // = 5 is taken, while 100 becomes 132 by the product.
    if (value != 0) value = std::max(Saturating::Add(value, steps), ToInt(std::pow(stat.rarityFactor, steps) * value));
  }
}

void ReadStats(const TableRow& row, EquipmentData& item) {
  row.ReadGrades(item);
  item.strMp = row.Grade(Column::kMp);
  // An item without any grade needs no curve, so its type is checked against the stat table only
  // when there is a stat to work out.
  const bool hasStats =
      std::ranges::any_of(kStats, [&item](const StatRule& stat) { return !PropHelper::IsNoGrade(item.*stat.grade); });
  const std::string curve = GetStoreTypeName(item.storeType);
  if (hasStats && !PropHelper::GetPropData(curve)) row.Fail(kTypeColumn, "prop.csv has no curve " + curve);

  SetStatsAtLevel(item, item.levelReal);
  // Rarity 1 is the plain item; rarity 3 adds two steps.
  if (item.rare > 1) AddRarityBonus(item, item.rare - 1);
}

// The weights share out a budget of base materials that grows with the level.
void AddWeightedMaterials(const TableRow& row, EquipmentData& item) {
  const std::string& cell = row.Text(kWeightsColumn);
  if (cell.empty()) return;
  constexpr int kCount = Res::kBaseMaterials.size();
  // Six weights need five bars. Further pieces pass the check and are ignored.
  if (std::ranges::count(cell, '|') + 1 < kCount) row.Fail(kWeightsColumn, "six weights are needed");

  int weights[kCount];
  // Six large weights could overflow an int.
  std::int64_t sum = 0;
  for (int i = 0; i < kCount; ++i) {
    weights[i] = Util::C2Int(Util::Piece(cell, '|', i));
    sum += weights[i];
  }
  // Guards the division by the sum below.
  if (sum == 0) return;

  // At levelNeed 10 and rate 1 the budget is 65. Weights of 2|1|1|0|0|0 share it out as 32, 16 and
  // 16; what the cuts lose is not handed out again.
  const int budget = ToInt(item.rate * static_cast<float>(std::int64_t{item.levelNeed} * 6 + 5));
  for (int i = 0; i < kCount; ++i) {
    const int amount = Saturating::Scale(budget, static_cast<float>(weights[i]) / static_cast<float>(sum));
    if (amount < 1) continue;
    // Replaces an amount that the row's own material cell gave for the same id; a share below 1
    // leaves that amount alone. Research takes a multiple of it, levelNeed / 5 + 2 but at most 5:
    // at levelNeed 10, 16 becomes 64.
    item.dictProduceRes[Res::kBaseMaterials[i]] = amount;
    item.dictInventRes[Res::kBaseMaterials[i]] = Saturating::Multiply(amount, std::min(5, item.levelNeed / 5 + 2));
  }
}

// Puts the item's own blueprint id in the place of the general one. The dictionary is built anew
// because adding the new key to the old one would move it to the end. An amount already listed
// under the own id gives way to the general entry's. Needs item.id.
void NameOwnBlueprint(EquipmentData& item) {
  if (!item.dictInventRes.contains(Res::kBlueprint)) return;
  const std::string blueprint = Res::BlueprintOf(item.id);
  DictInt renamed;
  for (const auto& [id, amount] : item.dictInventRes) {
    if (id != blueprint) renamed[id == Res::kBlueprint ? blueprint : id] = amount;
  }
  item.dictInventRes = std::move(renamed);
}

void SetCostsAndTimes(EquipmentData& item) {
  const int level = item.levelNeed;
  // In 64 bits, so that the products with 10, 120, 1800 and 90 below do not overflow.
  const std::int64_t real = item.levelReal;
  const float rate = item.rate;
  const int tier = level / 6;
  // The division drops the rest, so levels 6 to 11 share a tier. For levelNeed 12, real level 12
  // and rate 1 the factor is 3: inventCost is 27 * 120 = 3240, and inventLoad is 4320, well under
  // its cap of 21600.
  const double factor = tier + 1;

  item.factoryLevel = level / 3;
  item.stage = Saturating::Subtract(level, 2);
  item.inventCost = ToInt(factor * factor * factor * static_cast<double>(real * 10) * rate);
  item.inventLoad = std::min(ToInt(factor * (rate * static_cast<float>(real * 120))), ToInt(real * 1800));
  item.inventRate = 1 - 0.1f * static_cast<float>(tier);
  // Reads inventLoad, which must be set before this. A load of 4320 gives 95, and at levelNeed 12
  // produceLoad is then 4 * 95 = 380.
  const int work = ToInt(rate * std::sqrt(static_cast<float>(item.inventLoad)) + 30);
  item.produceLoad = std::min(Saturating::Multiply(level / 4 + 1, work), ToInt(real * 90));
  item.sellTime = ToInt(rate * static_cast<float>(real) * 160);
}

// Below real level 10 an item sells for no more than its materials.
int PriceOfWorkmanship(const EquipmentData& item) {
  const int share = std::min(1, item.levelReal / 10);
  const int price = Saturating::Scale(share, item.rate * static_cast<float>(std::int64_t{item.levelReal} * 15));
  // Only rarities 3 and 4 raise this part. At real level 12, rate 1 and rarity 3 it is 180 * 2 =
  // 360, before the materials are added.
  return Saturating::Multiply(price, item.rare == 3 ? 2 : item.rare == 4 ? 4 : 1);
}

// Runs once dictProduceRes is complete, as each material in it adds its price times its amount.
void SetPrice(const TableRow& row, EquipmentData& item) {
  item.price = PriceOfWorkmanship(item);
  for (const auto& [id, amount] : item.dictProduceRes) {
    const RecordPtr<ResHelper::ResData> material = ResHelper::GetResData(id);
    if (!material) row.Fail(kProduceColumn, "unknown material " + id);
    item.price = Saturating::Add(item.price, std::int64_t{material->price} * amount);
  }
}

}  // namespace

EquipmentData MakeTableRecord(const TableRow& row) {
  EquipmentData item;
  row.ReadTexts(item);
  item.spriteId = row.Text("图片地址");
  item.storeType = GetStoreTypeByName(row.Text(kTypeColumn));
  item.equipmentType = row.Text("详细类型");
  item.levelNeed = row.Int("穿戴等级");
  item.rate = Util::C2Float(row.Text("比例"), true, 1);
  item.rare = row.Int("基础稀有度");
  // Each rarity above 1 counts as one more level: levelNeed 10 at rarity 3 is worked out at 12.
  item.levelReal = ToInt(std::int64_t{item.levelNeed} + item.rare - 1);
  item.listPreConditions = row.List("前置条件");
  item.listAdditionWords = row.List("附加词缀");
  item.listAdditionSkills = row.List("附加技能");

  item.dictInventRes = Util::String2DictInt(row.Text("研究材料"));
  item.dictProduceRes = Util::String2DictInt(row.Text(kProduceColumn));
  // Must come before batch and the price are worked out, since it adds to the production materials
  // that both read.
  AddWeightedMaterials(row, item);
  NameOwnBlueprint(item);
  item.batch = std::ranges::all_of(KeysOf(item.dictProduceRes), Res::IsBaseMaterial);

  ReadStats(row, item);
  SetCostsAndTimes(item);
  SetPrice(row, item);
  return item;
}

EquipmentData MakeQualityVariant(const EquipmentData& base, std::string_view id, int step) {
  EquipmentData item = Util::DeepCopy(base);
  item.id = id;
  item.rare = Saturating::Add(base.rare, step);
  AddRarityBonus(item, step);
  // The price triples with each step, so 100 becomes 900 at step 2, while the selling time grows
  // by a tenth a step.
  item.price = ToInt(std::pow(3.0, step) * base.price);
  item.sellTime = ToInt(std::pow(1.1, step) * base.sellTime);
  if (step >= 1 && step <= std::ssize(kQualityPrefixes)) {
    const QualityPrefix& prefix = kQualityPrefixes[step - 1];
    item.name_zhs.insert(0, prefix.zhs);
    item.name_zht.insert(0, prefix.zht);
    item.name_en.insert(0, prefix.en);
  }
  // Comes after the rarity bonus, so the factor acts on the raised stats. It needs a rarity of
  // exactly 5, as from a base of 3 at step 2.
  if (item.rare == kLegendaryRarity) {
    for (const StatRule& stat : kStats) item.*stat.value = Saturating::Scale(item.*stat.value, stat.legendaryFactor);
  }
  return item;
}

// Starts from an empty record and copies only what is listed, so costs, times, materials and price
// keep their defaults. The words come from the owned item and not from the table, and no rarity
// bonus is added.
EquipmentData MakeCurseInstance(const EquipmentData& base, const CurseEquip& owned) {
  EquipmentData item;
  static_cast<LocalisedRecord&>(item) = base;
  item.spriteId = base.spriteId;
  item.storeType = base.storeType;
  item.equipmentType = base.equipmentType;
  item.levelNeed = base.levelNeed;
  item.levelReal = base.levelReal;
  item.rate = base.rate;
  item.rare = base.rare;
  for (const StatRule& stat : kStats) item.*stat.grade = base.*stat.grade;
  // Enhancement counts as levels: real level 12 with 3 gives 15, while 6 with 3 is lifted to 10.
  SetStatsAtLevel(item, std::max(Saturating::Add(base.levelReal, owned.enhanceLevel), kLeastCurseLevel));
  item.listAdditionWords = owned.listWords;
  return item;
}

}  // namespace EquipmentHelper
