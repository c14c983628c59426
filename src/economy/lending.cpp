/*
 * Keeps one ledger, `lent`, of what team forming holds outside the stored game. Lending and
 * returning move items between storage and the ledger, SetOut adds the fame and the suspended
 * expedition, and ForgetLent clears it all. LentInSave briefly puts the ledger's contents back
 * into GameData for a save, so two must not live at once: the second would add the refund again.
 */
#include "economy/lending.h"

#include <utility>

#include "economy/game_data.h"
#include "economy/storage.h"
#include "tables/numbers.h"

namespace GameHelper {
namespace {

struct Lent {
  DictInt equipment;
  std::int64_t refund = 0;
  float fame = 0;
  bool setOut = false;
  Json::Document suspended;
  bool wasInBattle = false;
};

Lent lent;

}  // namespace

bool LendEquipment(const std::string& id) {
  // Asked before the take, which changes the stock that the answer depends on.
  const bool inStock = CanTakeEquipment(id, 1);
  TakeEquipment(id, 1);
  if (inStock) ++lent.equipment[id];
  return inStock;
}

void ReturnLentEquipment(const std::string& id) {
  StoreEquipment(id, 1);
  const auto found = lent.equipment.find(id);
  if (found == lent.equipment.end()) return;
  if (found->second > 1) {
    lent.equipment[id] = found->second - 1;
  } else {
    lent.equipment.erase(found);
  }
}

void OweOnLeaving(std::int64_t money) { lent.refund = money; }

std::int64_t PayOnLeaving() {
  // Copied first, because ForgetLent resets it.
  const std::int64_t refund = lent.refund;
  ChangeMoney(refund);
  ForgetLent();
  return refund;
}

void SetOut(float fame) {
  lent.fame = fame;
  lent.setOut = true;
  lent.suspended = std::move(GameData::main->battleData);
  lent.wasInBattle = GameData::main->inbattle;
  GameData::main->battleData = {};
  GameData::main->inbattle = false;
}

void ForgetLent() { lent = {}; }

void ReturnAllLent() {
  if (lent.setOut) return;
  StoreEquipment(lent.equipment);
  ForgetLent();
}

const DictInt& LentEquipment() { return lent.equipment; }

LentInSave::LentInSave() : money_(GameData::main->money), fame_(GameData::main->fame) {
  GameData& game = *GameData::main;
  // The snapshot of the new expedition holds the party with its items, and the fame paid for it.
  if (lent.setOut && game.inbattle) ForgetLent();
  game.money = Saturating::Add64(money_, lent.refund);
  game.fame = fame_ + lent.fame;
  keepsSuspended_ = lent.setOut;
  if (keepsSuspended_) {
    std::swap(game.battleData, lent.suspended);
    std::swap(game.inbattle, lent.wasInBattle);
  }
}

LentInSave::~LentInSave() {
  GameData& game = *GameData::main;
  game.money = money_;
  game.fame = fame_;
  // Swaps back only if the constructor swapped; the live expedition was parked in the ledger
  // meanwhile.
  if (keepsSuspended_) {
    std::swap(game.battleData, lent.suspended);
    std::swap(game.inbattle, lent.wasInBattle);
  }
}

DictInt LentInSave::Equipment() const {
  DictInt stored = GameData::dictEquipment;
  for (const auto& [id, count] : lent.equipment) stored[id] = Saturating::Add(ValueOr(stored, id), count);
  return stored;
}

}  // namespace GameHelper
