#include "shell/widgets/equipment_slot_ctrl.h"

#include <algorithm>

#include "shell/theme/theme.h"
#include "shell/widgets/item_look.h"
#include "tables/lang_helper.h"
#include "tables/sprite_helper.h"

namespace {

struct SlotType {
  std::string_view id;
  const char* key;
  const char* picture = key;
};

constexpr SlotType kSlotTypes[] = {
    {"单手剑", "slot_danshoujian"},
    {"双手剑", "slot_shuangshoujian"},
    {"匕首", "slot_bishou"},
    {"轻型弓", "slot_qingxinggong"},
    {"重型弓", "slot_zhongxinggong"},
    {"魔杖", "slot_mozhang"},
    {"法杖", "slot_fazhang", "slot_shuangshoufazhang"},
    {"竖琴", "slot_shuqin"},
    {"副手", "slot_fushou", "slot_mozhang"},
    {"盾牌", "slot_dunpai"},
    {"头盔", "slot_toukui"},
    {"皮帽", "slot_pimao"},
    {"布帽", "slot_bumao"},
    {"板甲", "slot_banjia"},
    {"皮衣", "slot_piyi"},
    {"布衣", "slot_buyi"},
    {"物理首饰", "slot_wulishoushi"},
    {"魔法首饰", "slot_mofashoushi"},
    {"防御首饰", "slot_fangyushoushi"},
    {"治疗首饰", "slot_zhiliaoshoushi"},
    {"消耗品", "slot_xiaohaopin"},
};

const SlotType* FindSlotType(std::string_view id) {
  const SlotType* found = std::ranges::find(kSlotTypes, id, &SlotType::id);
  return found == std::end(kSlotTypes) ? nullptr : found;
}

}  // namespace

std::string EquipmentSlotCtrl::GetEquipSlotWord(const std::string& id) {
  const SlotType* type = FindSlotType(id);
  return type ? LangHelper::GetString(type->key) : "";
}

void EquipmentSlotCtrl::Build() {
  Node pictures = Stack({Picture().LINK(goImageSlot), Picture().LINK(goImageEquip)});
  Compose(*this, Column({Framed(std::move(pictures), 80).LINK(goImageRare), Small().Centred().LINK(goTextEquipType)})
                     .Gap(2)
                     .Across(Align::centre));
}

void EquipmentSlotCtrl::Update() {
  if (const SlotType* type = FindSlotType(equipType)) {
    goImageSlot->sprite = SpriteHelper::GetSprite(std::string("equip/slot/") + type->picture);
  }
  const bool filled = !equipId.empty();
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
