/*
 * Lays out one quest row: the framed picture, and beside it the title with stars, the need, the
 * pay and the time.
 */
#include "shell/theme/theme.h"
#include "town/quests/dialog_quest_item.h"

void DialogQuestItem::Build() {
  Node title = Row({Heading().Grow().LINK(goName), Row().Gap(0).LINK(goStars)});
  Node lines = Column({
      std::move(title),
      Body().LINK(goNeed),
      Row({Caption("quest_pays"), Body().Grow().LINK(goReward),
           IconValue("ui/clock", Figure().OneLine().LINK(goTime))}),
  });
  Node card = Card(Row({Framed(Picture().LINK(goImageNeed), 80).LINK(goImageRareNeed), lines.Gap(4).Grow()}));
  // The edge starts clear; Update colours it.
  Compose(*this, card.Edge(Colors::kClear, 3).LINK(background));
}
