/*
 * Gathers the ids that the current game holds in its lists, dictionaries, jobs and quests, and
 * logs a warning for each one that the table lookups reject. Equipment and material ids go through
 * a set first, so an id held in several places is reported once. The game itself is only read.
 */
#include "economy/unknown_ids.h"

#include <set>

#include "economy/game_data.h"
#include "economy/work_lines.h"
#include "platform/log.h"
#include "tables/major_helper.h"
#include "tables/res_helper.h"
#include "tables/util.h"

namespace {

using Ids = std::set<std::string>;

template <class V>
void AddKeys(Ids& ids, const Dict<V>& dict) {
  for (const auto& entry : dict) ids.insert(entry.first);
}

void AddJobs(Ids& ids, const RecordList<WorkLine>& lines) {
  for (const auto& line : lines) {
    // A line without an item has an empty id, which must not go to the lookup.
    if (!line->equitmentId.empty()) ids.insert(line->equitmentId);
  }
}

Ids EquipmentIds(const GameData& game) {
  Ids ids(game.listEquipmentInvented.begin(), game.listEquipmentInvented.end());
  AddKeys(ids, GameData::dictEquipment);
  AddKeys(ids, GameData::dictCurseEquip);
  AddJobs(ids, game.listInventLines);
  // The lookup gives null outside its four cases, so this relies on kStoreTypes naming only those.
  for (const auto st : EquipmentHelper::kStoreTypes) AddJobs(ids, *GameHelper::GetListWorkLinesByStoreType(st));
  for (const auto& rack : game.listShopSell) ids.insert(rack->id);
  for (const auto& quest : game.listQuests) AddKeys(ids, Util::String2DictInt(quest->strNeed));
  return ids;
}

Ids MaterialIds(const GameData& game) {
  Ids ids;
  AddKeys(ids, GameData::dictRes);
  for (const auto& line : game.listShopBuy) ids.insert(line->id);
  return ids;
}

template <class List, class Lookup>
void Report(const char* kind, const List& ids, Lookup isKnown) {
  for (const std::string& id : ids) {
    if (!isKnown(id)) Log::Warning("the save names an unknown {}: {}", kind, id);
  }
}

}  // namespace

void LogUnknownIds() {
  const GameData& game = *GameData::main;
  Report("piece of equipment", EquipmentIds(game), EquipmentHelper::GetEquipmentData);
  Report("material", MaterialIds(game), ResHelper::Has);
  Report("class", game.listMajorBought, MajorHelper::GetMajorData);
}
