#include "economy/lending.h"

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
};

Lent lent;

}  // namespace

bool LendEquipment(const std::string& id) {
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
  const std::int64_t refund = lent.refund;
  ChangeMoney(refund);
  ForgetLent();
  return refund;
}

void SetOut(float fame) {
  lent.fame = fame;
  lent.setOut = true;
}

void ForgetLent() { lent = {}; }

const DictInt& LentEquipment() { return lent.equipment; }

LentInSave::LentInSave() : money_(GameData::main->money), fame_(GameData::main->fame) {
  // The snapshot of the expedition holds the party with its items, and the fame paid for it.
  if (lent.setOut && GameData::main->inbattle) ForgetLent();
  GameData::main->money = Saturating::Add64(money_, lent.refund);
  GameData::main->fame = fame_ + lent.fame;
}

LentInSave::~LentInSave() {
  GameData::main->money = money_;
  GameData::main->fame = fame_;
}

DictInt LentInSave::Equipment() const {
  DictInt stored = GameData::dictEquipment;
  for (const auto& [id, count] : lent.equipment) stored[id] = Saturating::Add(ValueOr(stored, id), count);
  return stored;
}

}  // namespace GameHelper
