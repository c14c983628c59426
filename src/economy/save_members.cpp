// The members of the save file, in their order. Players' files depend on these names.
#include "economy/game_data.h"

// SaveLimits bounds the level and both times after loading; the id and name stay as read.
void BuildingData::Members(Json::Archive& member) {
  member("id", id);
  member("name", name);
  member("level", level);
  member("startUpgradeTime", startUpgradeTime);
  member("reduceUpgradeTime", reduceUpgradeTime);
}

// The two types are stored, but LimitLines overwrites them on loading according to the list that
// holds the line.
void WorkLine::Members(Json::Archive& member) {
  member("workLineType", workLineType);
  member("storeType", storeType);
  member("level", level);
  // The spelling is part of the file format. Correcting it would make existing files lose the item
  // of each line.
  member("equitmentId", equitmentId);
  member("num", num);
  member("startTime", startTime);
  member("totalTime", totalTime);
  member("reduceTime", reduceTime);
  member("bUpgrading", bUpgrading);
}

// After loading, `times` is brought to between 1 and 1000, so a sweep stands for at least one run.
void FarmStatus::Members(Json::Archive& member) {
  member("times", times);
  member("stageId", stageId);
  member("timeStart", timeStart);
  member("timeTotal", timeTotal);
  member("timeReduce", timeReduce);
  member("dropOffset", dropOffset);
}

void Quest::Members(Json::Archive& member) {
  member("name", name);
  member("desc", desc);
  member("questLevel", questLevel);
  member("strNeed", strNeed);
  member("strReward", strReward);
  // The capital letter belongs to the name: JSON names are case-sensitive.
  member("ExpireTime", ExpireTime);
}

// Used by both shop lists. Entries whose `num` is 0 or less are dropped on loading.
void ItemInShopInfo::Members(Json::Archive& member) {
  member("id", id);
  member("num", num);
  member("leftSellTimeEach", leftSellTimeEach);
  member("isEquipment", isEquipment);
}

void GameData::Members(Json::Archive& member) {
  member("superInit", superInit);
  member("battleData", battleData);
  // FixSaveData clears this after loading when battleData is null, as there is then no battle to
  // return to.
  member("inbattle", inbattle);
  // Filled from dictCurseEquip by SaveText just before writing, as listBuildings is from its own
  // dictionary.
  member("listCurseEquip", listCurseEquip);
  member("userid", userid);
  member("speedUpTime", speedUpTime);
  member("preCalculateTime", preCalculateTime);
  member("time", time);
  member("money", money);
  member("moneyAdv", moneyAdv);
  member("fame", fame);
  member("stageDone", stageDone);
  member("stageInfinite", stageInfinite);
  member("b10001", b10001);
  member("b10002", b10002);
  member("b10003", b10003);
  member("lastSalaryDate", lastSalaryDate);
  member("listQuests", listQuests);
  member("listInventLines", listInventLines);
  member("listProduceLinesWeapon", listProduceLinesWeapon);
  member("listProduceLinesArmor", listProduceLinesArmor);
  member("listProduceLinesJewelry", listProduceLinesJewelry);
  member("listProduceLinesGrocery", listProduceLinesGrocery);
  // ReadGame takes a file without this name for no save at all, so it has to be written even when
  // the list is empty.
  member("listBuildings", listBuildings);
  // This and the next four are the text forms of the static inventories, which SaveText makes anew
  // for each save.
  member("strRes", strRes);
  member("strEquipment", strEquipment);
  member("strEquipmentExp", strEquipmentExp);
  member("strSellLog", strSellLog);
  member("strFlag", strFlag);
  member("listEquipmentProduceLogs", listEquipmentProduceLogs);
  member("listEquipmentInvented", listEquipmentInvented);
  member("listShopSell", listShopSell);
  member("listShopBuy", listShopBuy);
  member("lastRefreshBuyListTime", lastRefreshBuyListTime);
  member("listFarmStatus", listFarmStatus);
  member("listMajorBought", listMajorBought);
}
