/*
 * Fills the card from `hero` on each Update, and tells a tap, which goes to the handler, from a
 * long press, which brings up the action buttons. Update first times the press that OnPointerDown
 * began, then chooses ShowHero or ShowNobody. The pointer methods and Update share isPointerDown_
 * and longPressTriggered_, and OnPointerClick reads the second so that a long press does not also
 * count as a tap. SetHero fixes the list of items against which borrowed equipment is later told
 * apart.
 */
#include "shell/widgets/hero_info_ctrl.h"

#include <algorithm>

#include "combat/hero.h"
#include "engine/frame_time.h"
#include "engine/touch.h"
#include "shell/theme/theme.h"
#include "shell/widgets/hero_bg.h"
#include "shell/widgets/skill_ctrl.h"
#include "shell/widgets/word_lines.h"
#include "tables/sound_helper.h"
#include "tables/sprite_helper.h"
#include "tables/word_helper.h"

namespace {

constexpr double kLongPressSeconds = 1;
// How far the finger may stray from where it went down before the press stops counting as a long
// one.
constexpr float kLongPressReach = 10;

// The action buttons come up just above the finger, so that they are in sight however the card is scrolled.
constexpr float kButtonsAboveFinger = 110;
// Height kept free at the card's lower end, so that the buttons do not slide out below it.
constexpr float kButtonsLeastRoom = 100;

// In the order of MajorType.
constexpr const char* kRolePictures[] = {"ui/tank", "ui/melee", "ui/range", "ui/healer"};

}  // namespace

void HeroInfoCtrl::SetHero(std::shared_ptr<Hero> shown) {
  hideDetail = false;
  hero = std::move(shown);
  // What the hero wears at this moment counts as its own, so borrowed items have to go back before
  // this is called again for the same hero. With no hero the list stays empty, and HasSlot then
  // refuses every index.
  listOldEquips_.clear();
  if (hero) listOldEquips_ = hero->listEquipments;
}

void HeroInfoCtrl::Update() {
  const bool held = isPointerDown_ && Touches::Single() && Time::Now() - timePressStarted_ > kLongPressSeconds;
  // The exchange runs only while the press is held long enough, and sets the flag as it reads it,
  // so OnHold is called once for each press and not on each Update.
  if (held && !std::exchange(longPressTriggered_, true)) OnHold();
  goButtonRefresh->SetActive(bShowRefresh);

  // ShowHero uses the hero and its class data without checking them again, so all three tests are
  // needed here.
  const bool filled = hero && !hero->majorId.empty() && hero->GetMajorData();
  background->color = filled && bSelected ? Palette::kGoodCard : Palette::kCard;
  background->edgeColor = filled && bSelected ? Palette::kGreen : Colors::kClear;
  goTextMajorName->SetActive(filled);
  goButtonDetail->SetActive(filled);
  goMajorType->SetActive(filled);
  filled ? ShowHero() : ShowNobody();
}

void HeroInfoCtrl::ShowHero() {
  const auto major = hero->GetMajorData();
  goImageMajor->sprite = SpriteHelper::GetSprite(major->spriteId);
  goImageMajorBg->rarity = HeroBg::main->GetHeroBgByLevel(major->level);
  goTextMajorName->SetText(major->name());
  goTextLevel->SetText("Lv." + std::to_string(hero->level));
  goHeroName->SetText(hero->name);
  goMajorType->sprite = SpriteHelper::GetSprite(kRolePictures[static_cast<int>(major->majorType)]);
  goEquipContainer->BindRows<EquipmentSlotCtrl>(major->listEquipmentSlots.size(), [&](auto& slot, std::size_t i) {
    slot.equipType = major->listEquipmentSlots[i];
    // A hero may have fewer items than its class has slots; the slots beyond the list are shown
    // empty.
    slot.equipId = i < hero->listEquipments.size() ? hero->listEquipments[i] : "";
    slot.cb = this;
  });
  ShowStats(*hero);
  ShowDetail(*hero);
  ShowMarks(*hero);
}

void HeroInfoCtrl::ShowNobody() {
  for (const auto& stat : {goTextAtkp, goTextAtkm, goTextMp, goTextDefp, goTextDefm, goTextHp}) stat->SetText("0");
  goImageMajor->sprite = nullptr;
  goImageMajorBg->rarity = RarityFrame::kEmpty;
  goTextLevel->SetText("");
  goHeroName->SetText("");
  // The slots are removed because their number comes from the class, whereas the skills and words
  // are only hidden and are bound again with the next hero.
  goEquipContainer->DestroyChildren();
  goSkillContailer->SetActive(false);
  goWordContainer->SetActive(false);
}

void HeroInfoCtrl::ShowStats(const Hero& shown) {
  goTextAtkp->SetText(std::to_string(shown.GetAtkp()));
  goTextAtkm->SetText(std::to_string(shown.GetAtkm()));
  goTextMp->SetText(std::to_string(shown.GetMpMax()));
  goTextDefp->SetText(std::to_string(shown.GetDefp()));
  goTextDefm->SetText(std::to_string(shown.GetDefm()));
  goTextHp->SetText(std::to_string(shown.GetHpMax()));
}

void HeroInfoCtrl::ShowDetail(const Hero& shown) {
  const std::vector<std::string> skills = shown.GetAllSkills();
  goSkillContailer->BindRows<SkillCtrl>(skills.size(), [&](auto& line, std::size_t i) { line.skillId = skills[i]; });
  goSkillContailer->SetActive(!skills.empty() && !hideDetail);
  BindWordLines(*goWordContainer, shown.GetWordsWithoutBuff(), shown.GetBuffWords());
  // ChildCount is right only after BindWordLines has made the lines, so the order matters. A hero
  // without words gets no empty container.
  goWordContainer->SetActive(goWordContainer->ChildCount() > 0 && !hideDetail);
}

void HeroInfoCtrl::ShowMarks(const Hero& shown) {
  // One mark stands for two classes: buff or hot for the first, debuff or dot for the second.
  // Empty ids and words without data are passed over.
  const auto hasWordOf = [&shown](const char* color, const char* otherColor) {
    return std::ranges::any_of(shown.listAdditionWords, [&](const std::string& id) {
      const auto word = id.empty() ? nullptr : WordHelper::GetWordData(id);
      return word && (word->strColor == color || word->strColor == otherColor);
    });
  };
  goMarkBuff->SetActive(hasWordOf(WordColor::kBuff, WordColor::kHot));
  goMarkDebuff->SetActive(hasWordOf(WordColor::kDebuff, WordColor::kDot));
}

void HeroInfoCtrl::OnPointerDown(Vec2 point) {
  // Pressing the card again puts its buttons away; a new long press brings them back.
  goButtons->SetActive(false);
  vStart_ = point;
  timePressStarted_ = Time::Now();
  isPointerDown_ = true;
  longPressTriggered_ = false;
}

void HeroInfoCtrl::OnPointerMove(Vec2 point) {
  // Nothing sets the flag again before the next press, so moving the finger back does not resume
  // the long press.
  if ((point - vStart_).Length() > kLongPressReach) isPointerDown_ = false;
}

void HeroInfoCtrl::OnPointerClick() {
  SoundHelper::PlayAudio(Sound::kClick);
  // A click that ends a long press still sounds, but the handler does not hear of it.
  if (!longPressTriggered_ && cb) cb->OnClick(GetObject().SiblingIndex());
}

void HeroInfoCtrl::OnHold() {
  // Closes the buttons of the sibling cards in the same pass, so that one card at a time shows
  // them.
  for (const auto& sibling : GetObject().Parent()->Children()) {
    if (HeroInfoCtrl* card = sibling->Get<HeroInfoCtrl>()) card->goButtons->SetActive(card == this);
  }
  const Rect card = GetObject().ScreenRect();
  const float below = card.Top() - (vStart_.y + kButtonsAboveFinger);
  // Screen y grows upwards, and the buttons hang from the card's top. With the top at 500 and the
  // finger at 300, below is 500 - 410 = 90, and they move down by 90. A finger at 450 gives -60,
  // which becomes 0. The inner max keeps the upper bound from falling below 0 on a card shorter
  // than 100, as clamp requires.
  goButtons->position.y = -std::clamp(below, 0.0f, std::max(0.0f, card.h - kButtonsLeastRoom));
  SoundHelper::PlayAudio(Sound::kClick);
}

void HeroInfoCtrl::Refresh() {
  goButtons->SetActive(false);
  if (cb) cb->OnRefresh(GetObject().SiblingIndex());
}

void HeroInfoCtrl::ToggleDetail() {
  hideDetail = !hideDetail;
  goButtons->SetActive(false);
}
