/*
 * Fills the monster card from the monster it is given, at each update, so changes in a fight show
 * without a call. Build lays out the widgets and links the handles; Update writes the values and
 * binds the lines of affixes and buffs.
 */
#include "expedition/views/monster_info_ctrl.h"

#include "combat/monster.h"
#include "shell/theme/theme.h"
#include "shell/widgets/word_lines.h"
#include "tables/sprite_helper.h"

namespace {

constexpr float kPortrait = 120;

}  // namespace

void MonsterInfoCtrl::Build() {
  Node names = Column({
      Row({Heading().Grow().LINK(goTextName), Row({Icon("ui/crown"), Icon("ui/skull")}).Gap(2).LINK(goBadges)}),
      Fixed(Figure(), "").Tint(Palette::kGold).LINK(goTextLevel),
  });
  Node stats = Grid(3, {
                           IconValue("ui/atkp", Figure().LINK(goTextAtkp)),
                           IconValue("ui/atkm", Figure().LINK(goTextAtkm)),
                           IconValue("ui/hp", Figure().LINK(goTextHp)),
                           IconValue("ui/defp", Figure().LINK(goTextDefp)),
                           IconValue("ui/defm", Figure().LINK(goTextDefm)),
                           IconValue("ui/mp", Figure().LINK(goTextMp)),
                       });
  Compose(*this, Column({
                     Row({Framed(Picture().LINK(goImage), kPortrait), names.Gap(4).Grow()}),
                     stats.Gap(Metrics::kSmallGap),
                     Column().Gap(Metrics::kSmallGap).LINK(goWordContainer),
                 }));
}

void MonsterInfoCtrl::Update() {
  // Without a monster the card keeps what it last showed; hiding it is up to its owner.
  if (!monster) return;
  const Monster& m = *monster;
  const auto data = m.GetMonsterData();
  // A monster without table data still gets a card, with its id for a name and no picture.
  goTextName->SetText(data ? data->name : m.monsterId);
  goTextLevel->SetText("Lv." + std::to_string(m.level));
  goImage->sprite = data ? SpriteHelper::GetSprite(data->spriteId) : nullptr;
  goTextAtkp->SetText(std::to_string(m.GetAtkp()));
  goTextAtkm->SetText(std::to_string(m.GetAtkm()));
  goTextDefp->SetText(std::to_string(m.GetDefp()));
  goTextDefm->SetText(std::to_string(m.GetDefm()));
  goTextHp->SetText(std::to_string(m.hp));
  goTextMp->SetText(std::to_string(m.mp));
  goBadges->SetActive(m.isElite || m.isBoss);
  // The children are found by position, so they must keep the order in Build: crown first for an
  // elite, skull second for a boss.
  goBadges->Child(0).SetActive(m.isElite);
  goBadges->Child(1).SetActive(m.isBoss);

  const std::vector<std::string> words = m.GetWordsWithoutBuff();
  const std::vector<Buff> buffs = m.GetBuffWords();
  // Hidden only when both lists are empty.
  goWordContainer->SetActive(!words.empty() || !buffs.empty());
  BindWordLines(*goWordContainer, words, buffs);
}
