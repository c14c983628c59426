/*
 * Keeps one row of the quest list up to date and passes taps on. Update reads the quest, the
 * storage and the clock afresh each time, so the row follows them without being told. DialogQuest
 * sets `quest` and `cb`, and a tap goes back to it through OnClick.
 */
#include "town/quests/dialog_quest_item.h"

#include <algorithm>

#include "economy/game_data.h"
#include "economy/storage.h"
#include "shell/theme/theme.h"
#include "shell/widgets/item_look.h"
#include "tables/numbers.h"
#include "tables/sound_helper.h"
#include "tables/util.h"
#include "town/quests/quest_board.h"

namespace {

// The first entry of a need or a reward: the only one that a quest has.
std::pair<std::string, int> FirstOf(const DictInt& dict) {
  // begin() of an empty dict must not be read, so a blank id and 0 stand in.
  if (dict.empty()) return {"", 0};
  return {dict.begin()->first, dict.begin()->second};
}

}  // namespace

void DialogQuestItem::Update() {
  if (!quest) return;
  // The card and its edge change colour while the quest can be handed in.
  background->color = quest->CanFinish() ? Palette::kGoodCard : Palette::kCard;
  background->edgeColor = quest->CanFinish() ? Palette::kGreen : Colors::kClear;
  goName->SetText(QuestBoard::Title(*quest));
  // A quest that ran out this frame stays on the board until the board rebinds its rows.
  goTime->SetText(Util::Time2String(std::max(0, Saturating::ToInt(quest->ExpireTime - GameData::main->time))));

  const auto [rewardId, amount] = FirstOf(QuestBoard::Reward(*quest));
  goReward->SetText(ItemLook::Of(rewardId).name + "x" + Util::FormatNumber(amount));

  const auto [needId, count] = FirstOf(QuestBoard::Need(*quest));
  const ItemLook need = ItemLook::Of(needId);
  goNeed->SetText(need.name + "   " + Util::FormatNumber(GameHelper::GetEquipmentNum(needId)) + "/" +
                  Util::FormatNumber(count));
  goNeed->color = Palette::Rarity(need.rare);
  goImageNeed->sprite = need.sprite;
  goImageRareNeed->rarity = need.rare;
  ShowStars();
}

void DialogQuestItem::ShowStars() const {
  // Level 0 and below gives one star, level 3 gives four.
  const int stars = std::max(0, quest->questLevel) + 1;
  // Skipped while the count is right, since this runs with every Update.
  if (goStars->ChildCount() == stars) return;
  goStars->DestroyChildren();
  for (int i = 0; i < stars; ++i) Icon("ui/star", 24).Into(*goStars);
}

void DialogQuestItem::OnPointerClick() {
  if (!cb) return;
  SoundHelper::PlayAudio(Sound::kClick);
  cb->OnClick(quest);
}
