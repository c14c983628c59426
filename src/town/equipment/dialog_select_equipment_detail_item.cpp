/*
 * Shows one piece of equipment in a compact or a detailed form, with optional blocks for inventing
 * and producing it. Update calls the full refresh, Updatex, only when needRefresh is set or the id
 * or language has changed; otherwise it renews just the question mark, the count and the choice of
 * form. So after a change to showInventInfo, showProduceInfo or the game data behind the costs,
 * needRefresh has to be set. Taps go to the handler in cb.
 */
#include "town/equipment/dialog_select_equipment_detail_item.h"

#include <fmt/core.h>

#include "economy/buildings.h"
#include "economy/game_data.h"
#include "economy/storage.h"
#include "economy/work_lines.h"
#include "options/game_option.h"
#include "shell/theme/theme.h"
#include "shell/widgets/skill_ctrl.h"
#include "shell/widgets/word_ctrl.h"
#include "tables/id_words.h"
#include "tables/lang_helper.h"
#include "tables/sound_helper.h"
#include "tables/sprite_helper.h"
#include "tables/util.h"
#include "town/equipment/material_icons.h"

namespace {

// Affixes and skills: one line for each id, and no room taken when there are none.
template <class Line>
void ShowLines(Object& container, const std::vector<std::string>& ids, bool shown, std::string Line::*field) {
  // The member pointer says which field of the row takes the id, so one template serves WordCtrl
  // and SkillCtrl. When not shown, the container is bound to zero rows.
  container.SetActive(shown && !ids.empty());
  container.BindRows<Line>(shown ? ids.size() : 0, [&](Line& line, std::size_t i) { line.*field = ids[i]; });
}

// The player's word for an id that the tables keep in Chinese; "" for none.
std::string WordOf(std::string_view key) { return key.empty() ? "" : LangHelper::GetString(key); }

// The name of the building that makes items of a category, as its sign reads.
std::string FactoryName(EquipmentHelper::StoreType st) {
  // A category without a building gives an empty name.
  const auto factory = GameHelper::GetBuildingDataByStoreType(st);
  return factory ? LangHelper::GetString("b_" + factory->id) : "";
}

}  // namespace

void DialogSelectEquipmentDetailItem::Head::Show(const EquipmentData& item) const {
  const bool blank = item.id.empty();
  goImage->SetActive(!blank);
  goImage->sprite = blank ? nullptr : SpriteHelper::GetSprite(item.spriteId);
  // A rarity below 1 is drawn as 1, while the name takes a rarity colour only from 2 up.
  goImageRare->rarity = std::max(item.rare, 1);
  goTextName->SetText(item.name());
  goTextName->color = item.rare > 1 ? Palette::Rarity(item.rare) : Palette::kText;
  goTextLevel->SetText(fmt::format("Lv.{}", item.levelNeed));
}

void DialogSelectEquipmentDetailItem::Update() {
  if (needRefresh || eid != preid_ || preLang_ != GameOption::Current().lang) Updatex();

  // Updatex fills both heads, but mark and count are set only on the one in use.
  const Head& head = bShowDetail ? detailed_ : compact_;
  head.goQuestMark->SetActive(showQuestMark && !eid.empty());
  // The label's parent is switched, so that whatever shares it with the number goes too.
  head.goTextLeft->GetObject().Parent()->SetActive(showLeft && !eid.empty());
  if (showLeft) head.goTextLeft->SetText(Util::FormatNumber(GameHelper::GetEquipmentNum(eid)));
  goLine0->SetActive(!bShowDetail);
  goLine1->SetActive(bShowDetail);
}

void DialogSelectEquipmentDetailItem::Updatex() {
  needRefresh = false;
  // Remembered so that Update can tell when the id or the language differs from what is on show.
  preid_ = eid;
  preLang_ = GameOption::Current().lang;

  static const EquipmentData kBlank;
  // An empty id skips the lookup. Both an empty and an unknown id fall back to the blank record,
  // which clears the card instead of leaving the last item on it.
  const auto record = eid.empty() ? nullptr : EquipmentHelper::GetEquipmentData(eid);
  const EquipmentData& item = record ? *record : kBlank;
  compact_.Show(item);
  detailed_.Show(item);
  ShowStats(item);
  ShowDetails(item);
  goInvent->SetActive(record && showInventInfo);
  goProduce->SetActive(record && showProduceInfo);
  // Filled only when active, so without a record no costs or materials are looked up.
  if (goInvent->IsActive()) ShowInvention();
  if (goProduce->IsActive()) ShowProduction(item);
}

void DialogSelectEquipmentDetailItem::ShowStats(const EquipmentData& item) const {
  const auto show = [](const Handle<Label>& label, int value) {
    label->SetText(std::to_string(value));
    label->color = value == 0 ? Palette::kDim : Palette::kText;
  };
  show(goTextAtkp, item.atkp);
  show(goTextAtkm, item.atkm);
  show(goTextMp, item.mp);
  show(goTextDefp, item.defp);
  show(goTextDefm, item.defm);
  show(goTextHp, item.hp);
}

void DialogSelectEquipmentDetailItem::ShowDetails(const EquipmentData& item) const {
  // Tested by id, so that the storeType of the blank record is not shown as a category.
  goTextType->SetText(item.id.empty() ? "" : WordOf(IdWords::CategoryKey(item.storeType)));
  goTextDetailType->SetText(WordOf(IdWords::SlotKey(item.equipmentType)));
  goTextPrice->SetText(Util::FormatNumber(item.price));
  goTextDesc->SetText(item.desc());
  goTextDesc->SetActive(bShowDetail && !item.desc().empty());
  ShowLines(*goWordContainer, item.listAdditionWords, bShowDetail, &WordCtrl::word);
  ShowLines(*goSkillContainer, item.listAdditionSkills, bShowDetail, &SkillCtrl::skillId);
}

void DialogSelectEquipmentDetailItem::ShowInvention() const {
  const int cost = GameHelper::GetInventCost(eid);
  goInventCost->SetText(Util::FormatNumber(cost));
  // Red only when the money falls short; exactly the cost is enough.
  goInventCost->color = GameData::main->money >= cost ? Palette::kText : Palette::kRed;
  goInventTime->SetText(Util::Time2String(GameHelper::GetInventTime(eid)));
  ShowMaterials(*goInventResContainer, InCardOrder(GameHelper::GetInventRes(eid)));
}

void DialogSelectEquipmentDetailItem::ShowProduction(const EquipmentData& item) const {
  // Time and materials are those for making a single item.
  goProduceTime->SetText(Util::Time2String(GameHelper::GetProduceTime(eid, 1)));
  // The fraction is rounded before it is scaled: 0.256 becomes 0.26 and reads 26%.
  goTextExp->SetText(fmt::format("{:.0f}%", Util::Round(GameHelper::GetEquipmentExp(eid), 2) * 100));
  goBuildingLevel->SetText(fmt::format("{} Lv.{}", FactoryName(item.storeType), item.factoryLevel));
  // Red while the building is below the level the item needs; at level 3 for a need of 3 it is
  // dim.
  goBuildingLevel->color =
      GameHelper::GetStoreLevel(item.storeType) < item.factoryLevel ? Palette::kRed : Palette::kDim;
  ShowMaterials(*goProduceResContainer, InCardOrder(GameHelper::GetProduceRes(eid, 1)));
}

// Refreshes at once, because Update does not watch bShowDetail, and the description, word and
// skill rows depend on it.
void DialogSelectEquipmentDetailItem::ShowDetail() {
  bShowDetail = true;
  Updatex();
}

// Without a handler the card does not react to the pointer, just as OnPointerClick ignores the
// tap.
void DialogSelectEquipmentDetailItem::OnPointerEnter() {
  if (cb) TappableWidget::OnPointerEnter();
}

void DialogSelectEquipmentDetailItem::OnPointerClick() {
  if (!cb) return;
  // A copy, since the handler may give this card another id.
  cb->OnSelect(std::string(eid));
  SoundHelper::PlayAudio(Sound::kClick);
}
