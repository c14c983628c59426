/*
 * Keeps the materials of materials.csv and the blueprints made from equipment in one table, so
 * lookups treat both alike. The order is the equipment table first, then Load, then
 * AutoMakeDrawing, which must run again after each Load.
 */
#include "tables/res_helper.h"

#include "platform/log.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/table.h"

namespace ResHelper {
namespace {

Table<ResData> dictData;

ResData ReadRow(const TableRow& row) {
  ResData res;
  row.ReadTexts(res);
  res.price = row.Int("价格");
  res.rare = row.Int("稀有度");
  res.level = row.Int("等级");
  res.resType = row.Text("类别");
  res.spriteId = row.Text("图片地址");
  return res;
}

// The Chinese simplified name is the id itself. Price stays 0 and the descriptions stay empty.
ResData MakeBlueprint(const EquipmentHelper::EquipmentData& item) {
  ResData blueprint;
  blueprint.id = Res::BlueprintOf(item.id);
  blueprint.name_zhs = blueprint.id;
  blueprint.name_zht = "圖紙*" + item.id;
  blueprint.name_en = "BP*" + item.id;
  blueprint.rare = item.rare;
  blueprint.level = item.levelNeed;
  blueprint.resType = ResType::kBlueprint;
  blueprint.spriteId = "item/tuzhi";
  return blueprint;
}

}  // namespace

void Load() { dictData.Load("materials.csv", "res", ReadRow); }

void AutoMakeDrawing() {
  for (const std::string& id : EquipmentHelper::GetAllEquipmentId()) {
    // Not the player's copy of a curse item, which has no research materials.
    const auto item = EquipmentHelper::GetTableRecord(id);
    const std::string blueprintId = Res::BlueprintOf(id);
    // Only a blueprint that the item's own research lists is made. One already in the table is
    // kept, so a row in the file wins and a second run adds nothing.
    if (item->dictInventRes.contains(blueprintId) && !Has(blueprintId)) dictData.Store(MakeBlueprint(*item));
  }
}

RecordPtr<ResData> GetResData(std::string_view id) {
  RecordPtr<ResData> res = dictData.Find(id);
  if (!res) Log::Error("not find: {}", id);
  return res;
}

// Silent on a miss, which is the usual case while blueprints are being made.
bool Has(std::string_view id) { return dictData.Find(id) != nullptr; }

std::vector<std::string> GetResIdByType(std::string_view resType) {
  return dictData.IdsWhere([resType](const ResData& res) { return res.resType == resType; });
}

std::vector<std::string> GetAllDictDataKeys() { return dictData.Ids(); }

}  // namespace ResHelper
