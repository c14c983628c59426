/*
 * Builds the whole node tree of one equipment card as a single column inside a Card. The parts
 * come from small helpers, and LINK ties the nodes whose content or visibility can change to
 * handles of the card or of its two heads. Build reads none of the card's settings: compact line,
 * detailed line, invention and production blocks are all put in. The compact and the detailed line
 * share the helpers of Head, called once on compact_ and once on detailed_, so the two lines have
 * separate handles.
 */
#include "shell/theme/theme.h"
#include "town/equipment/dialog_select_equipment_detail_item.h"
#include "town/equipment/quest_mark.h"

namespace {

constexpr float kCompactIcon = 72;
constexpr float kStatIcon = 28;

// The icon keeps its 28 units and the value grows into the rest of the cell, held to one line.
Node Stat(const std::string& icon, Node value) { return Row({Icon(icon, kStatIcon), value.OneLine().Grow()}).Gap(4); }

// Starts empty; the blocks below link it as the container for a list of materials whose length
// differs from item to item.
Node Materials() { return Flow().Gap(Metrics::kSmallGap); }

}  // namespace

// The suffix keeps node names apart within one card: "0" gives goImage0 for the compact line, ""
// gives goImage for the detailed one. The quest mark is added to the frame, not to the picture, so
// that it sits on the frame's corner.
Node DialogSelectEquipmentDetailItem::Head::Portrait(float size, const std::string& suffix) {
  return Framed(Picture().LINK(goImage).Name("goImage" + suffix), size)
      .LINK(goImageRare)
      .Name("goImageRare" + suffix)
      .Add(QuestMark().LINK(goQuestMark).Name("goQuestMark" + suffix));
}

// Links into the Head it is called on, so it has to be called on the member itself; a copy would
// leave the card's handles empty. The growing name pushes the level to the right end.
Node DialogSelectEquipmentDetailItem::Head::NameAndLevel(const std::string& suffix) {
  return Row({Heading().Grow().LINK(goTextName).Name("goTextName" + suffix),
              Caption().OneLine().LINK(goTextLevel).Name("goTextLevel" + suffix)});
}

Node DialogSelectEquipmentDetailItem::Head::Stock(const std::string& suffix) {
  return Row({Caption("ui_card_stock").OneLine(), Body().OneLine().LINK(goTextLeft).Name("goTextLeft" + suffix)})
      .Gap(Metrics::kSmallGap);
}

Node DialogSelectEquipmentDetailItem::CompactLine() {
  return Row({
      compact_.Portrait(kCompactIcon, "0"),
      Column({compact_.NameAndLevel("0"), compact_.Stock("0")}).Gap(0).Grow(),
      IconButton("ui/info").OnClick("ShowDetail", [this] { ShowDetail(); }),
  });
}

Node DialogSelectEquipmentDetailItem::DetailedLine() {
  // Only the middle label grows, which keeps the type at the left and the price at the right
  // whatever their lengths.
  Node kind = Row({
      Caption().OneLine().LINK(goTextType),
      Caption().OneLine().Grow().LINK(goTextDetailType),
      IconValue("ui/money", Body().OneLine().LINK(goTextPrice)),
  });
  return Row({
      detailed_.Portrait(Metrics::kItemIcon, ""),
      Column({detailed_.NameAndLevel(""), std::move(kind), detailed_.Stock("")}).Gap(2).Grow(),
  });
}

// Six cells for a grid of six fill exactly one row; a seventh value would begin another.
Node DialogSelectEquipmentDetailItem::Stats() {
  return Grid(6,
              {
                  Stat("ui/atkp", Body().LINK(goTextAtkp)),
                  Stat("ui/atkm", Body().LINK(goTextAtkm)),
                  Stat("ui/mp", Body().LINK(goTextMp)),
                  Stat("ui/defp", Body().LINK(goTextDefp)),
                  Stat("ui/defm", Body().LINK(goTextDefm)),
                  Stat("ui/hp", Body().LINK(goTextHp)),
              })
      .Gap(Metrics::kSmallGap);
}

// Build links the block as a whole to goInvent, so cost, time and materials can be shown or hidden
// together.
Node DialogSelectEquipmentDetailItem::InventBlock() {
  return Well(Column({
                         Row({
                             Caption("ui_card_invent").OneLine().Grow(),
                             IconValue("ui/money", Figure().LINK(goInventCost)),
                             IconValue("ui/clock", Body().OneLine().LINK(goInventTime)),
                         }),
                         Materials().LINK(goInventResContainer),
                     })
                  .Gap(Metrics::kSmallGap));
}

// Linked as a whole to goProduce. The building level grows, so the proficiency caption and its
// value stay together at the right.
Node DialogSelectEquipmentDetailItem::ProduceBlock() {
  return Well(Column({
                         Row({
                             Caption("ui_card_make_one").OneLine().Grow(),
                             IconValue("ui/clock", Body().OneLine().LINK(goProduceTime)),
                         }),
                         Materials().LINK(goProduceResContainer),
                         Row({
                                 Caption().OneLine().Grow().LINK(goBuildingLevel),
                                 Caption("ui_card_proficiency").OneLine(),
                                 Body().OneLine().LINK(goTextExp),
                             })
                             .Gap(Metrics::kSmallGap),
                     })
                  .Gap(Metrics::kSmallGap));
}

// Both head lines are present from the start, as goLine0 and goLine1, so changing between compact
// and detailed needs no rebuilding. The word and skill columns are created empty, to be filled
// through their handles.
void DialogSelectEquipmentDetailItem::Build() {
  Compose(*this, Card(Column({
                                 CompactLine().LINK(goLine0),
                                 DetailedLine().LINK(goLine1),
                                 Stats(),
                                 Caption().LINK(goTextDesc),
                                 Column().Gap(Metrics::kSmallGap).LINK(goWordContainer),
                                 Column().Gap(Metrics::kSmallGap).LINK(goSkillContainer),
                                 InventBlock().LINK(goInvent),
                                 ProduceBlock().LINK(goProduce),
                             })
                          .Gap(10)));
}
