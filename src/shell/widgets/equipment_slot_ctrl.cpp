/*
 * Draws a slot from two strings that the owner sets, equipType and equipId, and reports taps by
 * sibling index. Update reads both strings afresh, so changing them is enough to change the slot.
 * The empty slot's picture and the item's picture lie in one stack, and just one of them is active
 * at a time.
 */
#include "shell/widgets/equipment_slot_ctrl.h"

#include <algorithm>

#include "shell/theme/theme.h"
#include "shell/widgets/item_look.h"
#include "tables/id_words.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/sprite_helper.h"

namespace {

// The slot pictures that are not named as the slot's word.
struct SlotPicture {
  std::string_view slot;
  const char* picture;
};

constexpr SlotPicture kOtherPictures[] = {
    {Slot::kStaff, "slot_shuangshoufazhang"},
    {Slot::kOffHand, "slot_mozhang"},
};

std::string PictureOf(std::string_view slot) {
  // Without a match, find gives the end of the array, and the slot's own word names the picture.
  const SlotPicture* other = std::ranges::find(kOtherPictures, slot, &SlotPicture::slot);
  return std::string("equip/slot/") +
         (other != std::end(kOtherPictures) ? std::string(other->picture) : std::string(IdWords::SlotKey(slot)));
}

}  // namespace

std::string EquipmentSlotCtrl::GetEquipSlotWord(const std::string& id) {
  const std::string_view key = IdWords::SlotKey(id);
  return key.empty() ? "" : LangHelper::GetString(key);
}

void EquipmentSlotCtrl::Build() {
  Node pictures = Stack({Picture().LINK(goImageSlot), Picture().LINK(goImageEquip)});
  Compose(*this, Column({Framed(std::move(pictures), 80).LINK(goImageRare), Small().Centred().LINK(goTextEquipType)})
                     .Gap(2)
                     .Across(Align::centre));
}

void EquipmentSlotCtrl::Update() {
  // An unknown type leaves the slot picture as it was, since PictureOf would give a path that ends
  // at the slash.
  if (!IdWords::SlotKey(equipType).empty()) goImageSlot->sprite = SpriteHelper::GetSprite(PictureOf(equipType));
  const bool filled = !equipId.empty();
  // An empty slot uses ItemLook's defaults, no sprite and an empty frame, with the slot's word as
  // its name.
  const ItemLook look = filled ? ItemLook::Of(equipId) : ItemLook{.name = GetEquipSlotWord(equipType)};
  goImageSlot->SetActive(!filled);
  goImageEquip->SetActive(filled);
  goImageEquip->sprite = look.sprite;
  goImageRare->rarity = look.rare;
  goTextEquipType->SetText(look.name);
  goTextEquipType->color = filled ? Palette::kText : Palette::kDim;
}

void EquipmentSlotCtrl::Click() {
  if (cb) cb->OnClick(GetObject().SiblingIndex());
}
