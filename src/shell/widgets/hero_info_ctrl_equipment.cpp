/*
 * Lends stored items to the hero on the card and gives them back. OnClick notes the slot and hands
 * the handler a list to choose from; the answer comes through Select or UnEquip to SetEquip.
 * Revert puts back the item recorded in listOldEquips_, so each change starts from the hero's own
 * item. Curse items are exchanged without any lending or returning.
 */
#include <algorithm>

#include "combat/hero.h"
#include "economy/game_data.h"
#include "economy/lending.h"
#include "economy/storage.h"
#include "shell/widgets/hero_info_ctrl.h"
#include "tables/equipment_helper.h"
#include "tables/numbers.h"

namespace {

constexpr int kOutgrownAfterLevels = 15;
constexpr int kLevelThatAnyoneMayWear = 70;

bool IsCurseItem(const std::string& eid) { return GameData::dictCurseEquip.contains(eid); }

bool Suits(const std::string& eid, int heroLevel) {
  const auto item = EquipmentHelper::GetEquipmentData(eid);
  // A hero of level 50 is offered items that need level 35 to 50, or 70 and above; at level 90 the
  // lower limit is 75.
  return item && item->levelNeed >= Saturating::Subtract(heroLevel, kOutgrownAfterLevels) &&
         (item->levelNeed <= heroLevel || item->levelNeed >= kLevelThatAnyoneMayWear);
}

}  // namespace

bool HeroInfoCtrl::HasSlot(int index) const {
  // Both lists are checked, since a hero set without SetHero has no recorded items and so no slot
  // that can be changed.
  return hero && index >= 0 && index < std::ssize(listOldEquips_) && index < std::ssize(hero->listEquipments);
}

void HeroInfoCtrl::OnClick(int index) {
  if (!bSelected || !cb || !HasSlot(index)) return;
  const auto major = hero->GetMajorData();
  if (!major || index >= std::ssize(major->listEquipmentSlots)) return;

  const std::string& own = listOldEquips_[index];
  // A copy, so that it still names the old item if the handler answers before it returns.
  const std::string worn = hero->listEquipments[index];
  std::vector<std::string> offered = GameHelper::GetAllEquipmentIdInStorageBySlot(major->listEquipmentSlots[index]);
  std::erase_if(offered, [&](const std::string& eid) { return eid == own || eid == worn; });
  // The hero's own item goes first, and only when something else is worn. Stored copies of it were
  // taken out above, so it is listed once. It must still pass Suits.
  if (!own.empty() && own != worn) offered.insert(offered.begin(), own);
  std::erase_if(offered, [this](const std::string& eid) { return !Suits(eid, hero->level); });

  // Set before the call, because Select and UnEquip use it as soon as the handler answers.
  slotIndexSelect_ = index;
  cb->OnChangeEquipment(offered, worn, this);
}

void HeroInfoCtrl::Revert(int index) {
  std::string& worn = hero->listEquipments[index];
  if (worn == listOldEquips_[index]) return;
  if (!IsCurseItem(worn)) GameHelper::ReturnLentEquipment(worn);
  worn = listOldEquips_[index];
}

void HeroInfoCtrl::SetEquip(const std::string& eid, int index) {
  if (!HasSlot(index)) return;
  const std::string wanted = eid;  // The caller may have passed the slot itself.
  Revert(index);
  // The slot now holds the hero's own item, so taking off a borrowed one, or choosing the own one,
  // ends here with nothing to borrow.
  if (wanted.empty() || wanted == hero->listEquipments[index]) return;
  // The last one may have left storage while the player was choosing; the storage logs its refusal.
  if (!IsCurseItem(wanted) && !GameHelper::LendEquipment(wanted)) return;
  hero->listEquipments[index] = wanted;
}

void HeroInfoCtrl::RemoveChangedEquipments() {
  for (int i = 0; HasSlot(i); ++i) {
    // Unlike SetEquip, this leaves a curse item in its slot.
    if (!IsCurseItem(hero->listEquipments[i])) Revert(i);
  }
}
