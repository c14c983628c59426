/*
 * Builds the quest detail window and ties its widgets to the handles that SetUI and Update write
 * to: title, tale, what is asked, what is paid, and the buttons.
 */
#include "shell/theme/theme.h"
#include "town/quests/dialog_quest_detail.h"
#include "town/quests/quest_board.h"

namespace {

// The caption stands over the text, and both grow beside the picture.
Node Item(std::string_view captionKey, Node picture, Node text) {
  return Card(Row({std::move(picture), Column({Caption(captionKey), std::move(text)}).Gap(2).Grow()}));
}

// A button with its price in tickets under its name.
Node TicketButton(ButtonKind kind, std::string_view key) {
  // Name and price share one colour: kText on a quiet button, kInk on the others.
  const Color ink = kind == ButtonKind::quiet ? Palette::kText : Palette::kInk;
  Node price = Row({Icon("ui/ticket", 26), Fixed(Small(), std::to_string(QuestBoard::kTicketPrice)).Tint(ink)});
  Node content = Column({Figure(key).Centred().Tint(ink), price.Gap(4).Along(Align::centre)});
  return ButtonWith(kind, content.Gap(0).Along(Align::centre));
}

}  // namespace

// Of the three buttons only the hand-in one has a handle, as Update hides it until the quest can
// be finished.
void DialogQuestDetail::Build() {
  Window(
      *this, Title().LINK(goTitle),
      Column({
          Body().LINK(goDesc),
          Item("quest_deliver", Framed(Picture().LINK(goImageNeed)).LINK(goImageRareNeed), Body().LINK(goTextNeed)),
          Item("quest_pays", Framed(Picture().LINK(goImageReward)).LINK(goImageRareReward), Body().LINK(goTextReward)),
          ButtonRow({
              TicketButton(ButtonKind::danger, "quest_give_up").OnClick("GiveUp", [this] { GiveUp(); }),
              TicketButton(ButtonKind::quiet, "quest_extend").OnClick("Extend", [this] { Extend(); }),
              MainButton("quest_hand_in").OnClick("Finish", [this] { Finish(); }).LINK(goButtonFinish),
          }),
      }));
}
