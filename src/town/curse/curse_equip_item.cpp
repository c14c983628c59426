/*
 * Shows one curse item as a tile and passes its tap to the altar dialog. SetEquip gives the tile
 * its item and SetHighlight marks the selected one; both end in ShowState, which reads lock and
 * level from GameData::dictCurseEquip.
 */
#include "town/curse/curse_equip_item.h"

#include "economy/game_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/log.h"
#include "shell/theme/palette.h"
#include "tables/equipment_helper.h"
#include "tables/sprite_helper.h"
#include "town/curse/dialog_curse_equip.h"

// An unknown id is logged and changes nothing, so a new tile keeps an empty eid and ignores taps.
void CurseEquipItem::SetEquip(const std::string& id) {
  const auto record = EquipmentHelper::GetEquipmentData(id);
  if (!record) {
    Log::Error("not found curse equip {}", id);
    return;
  }
  image->sprite = SpriteHelper::GetSprite(record->spriteId);
  eid = id;
  ShowState();
}

void CurseEquipItem::SetHighlight(const std::string& selected) {
  imageHighlight->SetActive(!eid.empty() && eid == selected);
  ShowState();
}

void CurseEquipItem::ShowState() const {
  const auto owned = GameData::dictCurseEquip.find(eid);
  const bool unlocked = owned != GameData::dictCurseEquip.end();
  goLock->SetActive(!eid.empty() && !unlocked);
  image->color = unlocked ? Colors::kWhite : Palette::kDim;
  // A sealed item has no entry to read, so its level counts as 0 and the label is hidden.
  const int level = unlocked ? owned->second->enhanceLevel : 0;
  goTextLevel->GetObject().SetActive(level > 0);
  goTextLevel->SetText("+" + std::to_string(level));
}

void CurseEquipItem::OnClick() {
  if (!eid.empty() && DialogCurseEquip::main) DialogCurseEquip::main->Select(eid);
}
