/*
 * Puts the town's panels on a canvas and opens them by id. AddTo creates them and has to run
 * first, since the open functions reach for a panel's `main` without a check. A building or tab id
 * then goes through Enter, which looks it up in one of two constant tables and calls the function
 * stored beside it.
 */
#include "town/panels.h"

#include <span>

#include "tables/ids.h"
#include "town/black_market/dialog_black_market.h"
#include "town/buildings/building_panels.h"
#include "town/buildings/dialog_factory.h"
#include "town/buildings/dialog_speed_up.h"
#include "town/classes/dialog_major_store.h"
#include "town/curse/dialog_curse_equip.h"
#include "town/market/dialog_market.h"
#include "town/merge/dialog_merge.h"
#include "town/merge/dialog_select_equipment_simpler.h"
#include "town/options/dialog_option.h"
#include "town/quests/dialog_quest.h"
#include "town/quests/dialog_quest_detail.h"
#include "town/shop/dialog_shop.h"
#include "town/stages/dialog_select_stage.h"
#include "town/storage/dialog_storage.h"
#include "town/team/dialog_change_equipment.h"
#include "town/team/dialog_form_team.h"
#include "town/town_ids.h"
#include "town/work_lines/dialog_select_equipment_detail.h"
#include "town/work_lines/dialog_select_produce_num.h"

namespace Panels {
namespace {

// `open` is a plain function pointer, so an entry can hold a template instance or a static method
// but no lambda with captures.
struct Entrance {
  const char* id;
  void (*open)();
};

// One instance for each panel type gives the table entries the same signature.
template <class Panel>
void Open() {
  Panel::main->Show(false);
}

// The four stores share DialogFactory, so the store type is fixed in the template argument, as
// `open` takes none.
template <EquipmentHelper::StoreType st>
void OpenFactory() {
  DialogFactory::main->Show(st);
}

// Building and TapId ids share this table, so they must differ from each other.
constexpr Entrance kBuildings[] = {
    {Building::kInn, Open<DialogLvdian>},
    {Building::kTheatre, Open<DialogJuyuan>},
    {Building::kMine, Open<DialogMine>},
    {Building::kWorkshop, Open<DialogWorkshop>},
    {Building::kWarehouse, Open<DialogHub>},
    {Building::kWeapon, OpenFactory<EquipmentHelper::StoreType::weapon>},
    {Building::kArmor, OpenFactory<EquipmentHelper::StoreType::armor>},
    {Building::kJewelry, OpenFactory<EquipmentHelper::StoreType::jewelry>},
    {Building::kGrocery, OpenFactory<EquipmentHelper::StoreType::grocery>},
    {TapId::kCurseAltar, DialogCurseEquip::Enter},
    {TapId::kClassStore, DialogMajorStore::Enter},
    {TapId::kShop, Open<DialogShop>},
    {TapId::kBlackMarket, Open<DialogBlackMarket>},
    {Building::kMerge, Open<DialogMerge>},
};

constexpr Entrance kTabs[] = {
    {Tab::kMarket, Open<DialogMarket>},
    {Tab::kStages, Open<DialogSelectStage>},
    {Tab::kQuests, Open<DialogQuest>},
    {Tab::kStorage, Open<DialogStorage>},
};

void Enter(std::span<const Entrance> entrances, const std::string& id) {
  for (const Entrance& entrance : entrances) {
    // Compares the text, not the pointers, and does not stop at a match: an id listed twice would
    // open both panels.
    if (id == entrance.id) entrance.open();
  }
}

}  // namespace

// A panel that neither table opens needs its line here too, such as DialogQuestDetail, which
// DialogQuest shows itself.
void AddTo(Object& canvas) {
  canvas.Instantiate<DialogMarket>();
  canvas.Instantiate<DialogShop>();
  canvas.Instantiate<DialogBlackMarket>();
  canvas.Instantiate<DialogOption>();
  canvas.Instantiate<DialogLvdian>();
  canvas.Instantiate<DialogJuyuan>();
  canvas.Instantiate<DialogHub>();
  canvas.Instantiate<DialogMine>();
  canvas.Instantiate<DialogWorkshop>();
  canvas.Instantiate<DialogFactory>();
  canvas.Instantiate<DialogSelectEquipmentDetail>();
  canvas.Instantiate<DialogSelectProduceNum>();
  canvas.Instantiate<DialogSpeedUp>();
  canvas.Instantiate<DialogSelectStage>();
  canvas.Instantiate<DialogFormTeam>();
  canvas.Instantiate<DialogChangeEquipment>();
  canvas.Instantiate<DialogQuest>();
  canvas.Instantiate<DialogQuestDetail>();
  canvas.Instantiate<DialogCurseEquip>();
  canvas.Instantiate<DialogMajorStore>();
  canvas.Instantiate<DialogStorage>();
  canvas.Instantiate<DialogMerge>();
  canvas.Instantiate<DialogSelectEquipmentSimpler>();
}

void OpenForBuilding(const std::string& tapId) { Enter(kBuildings, tapId); }

void OpenForTab(const std::string& tabId) { Enter(kTabs, tabId); }

// May be asked before AddTo has run, hence the test of `main`.
bool IsFormingTeam() { return DialogFormTeam::main && DialogFormTeam::main->isShow; }

}  // namespace Panels
