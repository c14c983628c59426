/*
 * Fills a class card from the table record of majorId on each update, and passes a tap on to the
 * handler in cb. Whoever binds the card sets both fields; the card itself neither checks prices
 * nor grants the class.
 */
#include "town/classes/dialog_major_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/theme/pieces.h"
#include "shell/widgets/equipment_slot_ctrl.h"
#include "shell/widgets/hero_bg.h"
#include "shell/widgets/skill_ctrl.h"
#include "shell/widgets/word_ctrl.h"
#include "tables/lang_helper.h"
#include "tables/major_helper.h"
#include "tables/sound_helper.h"
#include "tables/sprite_helper.h"

namespace {

// In the order of MajorType.
constexpr const char* kRolePictures[] = {"ui/tank", "ui/melee", "ui/range", "ui/healer"};

// Joins the class text, a heading and the slot words, each slot led by a blank, as in "heading: A
// B".
std::string Description(const MajorHelper::MajorData& major) {
  std::string text = major.desc() + LangHelper::GetString("wd_can_equip") + ":";
  for (const std::string& slot : major.listEquipmentSlots) text += " " + EquipmentSlotCtrl::GetEquipSlotWord(slot);
  return text;
}

}  // namespace

void DialogMajorItem::Update() {
  const auto major = MajorHelper::GetMajorData(majorId);
  // An unknown id leaves the card showing what it showed before.
  if (!major) return;
  // Without a HeroBg the class level itself serves as the rarity.
  goImageBg->rarity = HeroBg::main ? HeroBg::main->GetHeroBgByLevel(major->level) : major->level;
  goImageMajor->sprite = SpriteHelper::GetSprite(major->spriteId);
  // The enum's value is the index, so a new MajorType needs its picture at the same place in
  // kRolePictures.
  goMajorType->sprite = SpriteHelper::GetSprite(kRolePictures[static_cast<int>(major->majorType)]);
  goTextName->SetText(major->name());
  goTextAtkp->SetText(major->strAtkp);
  goTextAtkm->SetText(major->strAtkm);
  goTextDefp->SetText(major->strDefp);
  goTextDefm->SetText(major->strDefm);
  goTextHp->SetText(major->strHp);
  goTextMp->SetText(major->strMp);
  goTextDesc->SetText(Description(*major));
  // The callback holds major by reference, so it is valid only while Update runs.
  goSkillContainer->BindRows<SkillCtrl>(major->listSkills.size(),
                                        [&](SkillCtrl& line, std::size_t i) { line.skillId = major->listSkills[i]; });
  goWordContainer->BindRows<WordCtrl>(major->listWords.size(),
                                      [&](WordCtrl& line, std::size_t i) { line.word = major->listWords[i]; });
  goSkillContainer->SetActive(!major->listSkills.empty());
  goWordContainer->SetActive(!major->listWords.empty());
}

// Without a handler the tap does nothing, not even the sound.
void DialogMajorItem::Click() {
  if (!cb) return;
  SoundHelper::PlayAudio(Sound::kClick);
  cb->OnClick(majorId);
}
