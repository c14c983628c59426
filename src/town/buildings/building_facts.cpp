/*
 * Turns a building's id and level into labelled rows of text by walking one constant table. A row
 * names its building, its label and a function that formats the value for a level, so a new fact
 * needs only a new row. The templates wrap the game's rules into functions of one common
 * signature. Of collects the matching rows in table order and adapts labels and values for the
 * panel.
 */
#include "town/buildings/building_facts.h"

#include "economy/buildings.h"
#include "economy/shop.h"
#include "economy/speed_up.h"
#include "economy/storage.h"
#include "tables/lang_helper.h"
#include "tables/util.h"

namespace {

using namespace GameHelper;
using EquipmentHelper::StoreType;

std::string Rate(double perSecond) { return Util::Double2String(perSecond) + "/s"; }

// The rule is a template argument, not a captured value, so each instance is an ordinary function
// whose address fits FactRow::value. The lambdas in the table fit for the same reason: they
// capture nothing.
template <auto rule>
std::string Whole(int level) {
  return std::to_string(rule(level));
}

template <auto rule>
std::string PerSecond(int level) {
  // The cast lets rules that return whole numbers and rules that return fractions share one
  // format.
  return Rate(static_cast<double>(rule(level)));
}

// The store type is fixed at compile time, which leaves the level as the sole argument that the
// table's signature allows.
template <StoreType type>
std::string Lines(int level) {
  return std::to_string(GetProduceLineNum(type, level));
}

template <StoreType type>
std::string Speed(int level) {
  return Rate(GetProducePointPerSecond(type, level));
}

struct FactRow {
  const char* building;
  const char* label;
  std::string (*value)(int level);
  bool localised = true;             // Otherwise the label is the text itself, in every language.
  const char* panelLabel = nullptr;  // The key that the panel shows instead.
};

// A producer's row of its cap, on the panel: what it holds now, then the cap.
constexpr char kStorageMax[] = "wd_storage_max";

// Gives the stock with a slash, such as "120/", to stand before the cap. An id that is no producer
// gives an empty string, which leaves the value unchanged.
std::string StoredOf(const std::string& producer) {
  for (const Producer& entry : GetProducers()) {
    if (producer == entry.buildingId) return std::to_string(GetResNum(entry.resId)) + "/";
  }
  return "";
}

// The order here is the order on screen. A producer's cap must keep the label of kStorageMax, for
// that is how Of recognises the row that gets the stock in front.
constexpr FactRow kRows[] = {
    {Building::kInn, "wd_income", PerSecond<GetLvdianEarnPerSecond>},
    {Building::kInn, "wd_hero_level", Whole<GetHeroLevelMax>},
    {Building::kTheatre, "wd_adv_speed_up", [](int lv) { return Util::Time2String(GetAdvertisementSpeedUpTime(lv)); }},
    {Building::kMine, "wd_mine_pro", PerSecond<GetProducerEarnPerSecond>},
    {Building::kMine, "wd_storage_max", Whole<GetProducerMax>},
    {Building::kWood, "wd_wood_pro", PerSecond<GetProducerEarnPerSecond>},
    {Building::kWood, "wd_storage_max", Whole<GetProducerMax>},
    {Building::kCloth, "wd_cloth_pro", PerSecond<GetProducerEarnPerSecond>},
    {Building::kCloth, "wd_storage_max", Whole<GetProducerMax>},
    {Building::kLeather, "wd_leather_pro", PerSecond<GetProducerEarnPerSecond>},
    {Building::kLeather, "wd_storage_max", Whole<GetProducerMax>},
    {Building::kHerb, "wd_herb_pro", PerSecond<GetProducerEarnPerSecond>},
    {Building::kHerb, "wd_storage_max", Whole<GetProducerMax>},
    {Building::kFood, "wd_food_pro", PerSecond<GetProducerEarnPerSecond>},
    {Building::kFood, "wd_storage_max", Whole<GetProducerMax>},
    {Building::kWorkshop, "研究流程", Whole<GetInventLineNum>, false, "wd_research_line"},
    {Building::kWorkshop, "研究效率", PerSecond<GetInventPointPerSecond>, false, "wd_research_efficiency"},
    {Building::kWeapon, "wd_produce_line", Lines<StoreType::weapon>},
    {Building::kWeapon, "wd_produce_efficiency", Speed<StoreType::weapon>},
    {Building::kArmor, "wd_produce_line", Lines<StoreType::armor>},
    {Building::kArmor, "wd_produce_efficiency", Speed<StoreType::armor>},
    {Building::kJewelry, "wd_produce_line", Lines<StoreType::jewelry>},
    {Building::kJewelry, "wd_produce_efficiency", Speed<StoreType::jewelry>},
    {Building::kGrocery, "wd_produce_line", Lines<StoreType::grocery>},
    {Building::kGrocery, "wd_produce_efficiency", Speed<StoreType::grocery>},
    {Building::kShop, "wd_sellspeed", PerSecond<GetShopSellValuePerSecond>},
    {Building::kShop, "wd_racks", Whole<GetShopSellRackNum>},
    {Building::kShop, "wd_queue", Whole<GetShopStoreRackNum>},
    {Building::kShop, "wd_numperrack", Whole<GetShopStackMax>},
    {Building::kMerge, "wd_merge_rate", [](int lv) { return Util::FormatPercent(GetMergeRateAdd(lv)); }},
    {Building::kWarehouse, "wd_more_storage", [](int lv) { return Util::FormatNumber(GetHubStore(lv)); }},
};

}  // namespace

BuildingFacts BuildingFacts::Of(const std::string& id, int level, Where where) {
  BuildingFacts facts;
  for (const FactRow& row : kRows) {
    // The search goes on after a match, since a building may have several rows: the shop has four.
    if (id != row.building) continue;
    const bool onPanel = where == Where::panel;
    if (onPanel && row.panelLabel) {
      facts.labels.push_back(LangHelper::GetString(row.panelLabel));
    } else {
      // An upgrade question shows a label that is not localised as it stands; on the panel its
      // panelLabel has already taken its place.
      facts.labels.push_back(row.localised ? LangHelper::GetString(row.label) : row.label);
    }
    // Compared as a string_view, because two plain char pointers would compare addresses and not
    // the text.
    const bool stored = onPanel && std::string_view(row.label) == kStorageMax;
    // Each pass adds one label and one value, so the two lists stay equal in length. With 120 in
    // stock and a cap of 500, the panel reads "120/500" and the upgrade question "500".
    facts.values.push_back((stored ? StoredOf(id) : "") + row.value(level));
  }
  return facts;
}
