// The town's main road, played by touch on the shipped content: from a new game through the first party's expedition
// to the first invention, and a return after hours away.
#include <algorithm>
#include <functional>

#include "combat/scene_transfer.h"
#include "combat/team.h"
#include "economy/buildings.h"
#include "economy/shop.h"
#include "economy/storage.h"
#include "economy/work_lines.h"
#include "expedition/expedition_fixture.h"
#include "playtest/screen.h"
#include "shell/widgets/equipment_slot_ctrl.h"
#include "shell/widgets/hero_info_ctrl.h"
#include "shell/widgets/item_icon_num_price_ctrl.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/scene_names.h"
#include "town/equipment/dialog_select_equipment_detail_item.h"
#include "town/stages/stage_button.h"
#include "town/team/dialog_form_team.h"

namespace {

using EquipmentHelper::StoreType;
using MajorType = MajorHelper::MajorType;

constexpr char kBread[] = "硬面包";
constexpr char kTorch[] = "火把";  // The first invention that a cleared stage opens.
constexpr int kSold = 2;
constexpr int kBatch = Team::kSize + kSold;

// The expedition's fixture, for its player of floors.
class RoadTest : public ExpeditionTest {
 protected:
  // The clock moves in steps shorter than an absence that the town welcomes back, with a frame after each.
  void Wait(double seconds) {
    for (; seconds > 0; seconds -= 500) {
      Skip(std::min(seconds, 500.0));
      Step();
    }
    Step(2);
  }

  // A minute at a time, for at most a day.
  void WaitUntil(const std::function<bool()>& isDone, const char* what) {
    for (int minute = 0; minute < 24 * 60 && !isDone(); ++minute) Wait(60);
    if (!isDone()) throw Failure(std::string("a day passed before ") + what);
  }

  // The tutorial's next message, which shows once no panel is open.
  void Follow(const char* key) {
    StepUntil([this] { return TopDialog() == "DialogAlert"; }, 90);
    ASSERT_TRUE(Shows(LangHelper::GetString(key))) << key;
    Tap("DialogAlert/Hide");
  }

  // The pictures and messages that a return to the town may bring.
  void CloseNotices() {
    for (std::string top = TopDialog(); top == "DialogGuide" || top == "DialogAlert"; top = TopDialog()) {
      Tap(top + "/Hide");
    }
  }

  void Close() {
    const std::string panel = TopDialog();
    ASSERT_NE(panel, "");
    Tap(panel + "/Hide");
  }

  // Starts the next level of a building in its open panel, waits for it and collects it.
  void Raise(const std::string& bar, const std::string& id) {
    const int level = GameData::GetBuildingData(id)->level;
    const int cost = GameHelper::GetBuildingUpgradeCost(id, level);
    WaitUntil([cost] { return Game().money >= cost; }, "the money for an upgrade came in");
    Tap(bar + "/upgradeButton");
    Tap("DialogUpgradeConfirm/ClickYes");
    Wait(GameHelper::GetBuildingUpgradeTime(id, level) + 1);
    Tap(bar + "/upgradeButton");
    EXPECT_EQ(GameData::GetBuildingData(id)->level, level + 1) << id;
  }

  void Build(const std::string& tapId, const std::string& id) {
    Tap("building:" + tapId);
    Raise("goBuildingBaseBar", id);
    Close();
  }

  static std::vector<Object*> CardsOf(const std::string& id) {
    return Screen::Where([&id](const Object& object) {
      const auto* card = object.Get<DialogSelectEquipmentDetailItem>();
      return card && card->eid == id;
    });
  }

  void Choose(const std::string& id) {
    StepUntil([&id] { return !CardsOf(id).empty(); }, 60);
    ASSERT_FALSE(CardsOf(id).empty()) << id;
    Tap(*CardsOf(id).front());
  }

  static Object* StockTileOf(const std::string& id) {
    for (Object* tile : Screen::Named("goContainerEquipment/ItemIconNumPriceCtrl")) {
      if (tile->Get<ItemIconNumPriceCtrl>()->id == id) return tile;
    }
    return nullptr;
  }

  // The shop's tile of a stored item, under the filter of its category.
  Object& StockTile(const std::string& id) {
    for (int filter = 0; filter < 4 && !StockTileOf(id); ++filter) {
      Tap("DialogShop/SwitchType");
      Step(2);
    }
    if (!StockTileOf(id)) throw Failure("no tile of " + id);
    return *StockTileOf(id);
  }

  static Object& FirstStage() {
    for (Object* entry : Screen::Named("DialogSelectStage/StageButton")) {
      if (entry->Get<StageButton>()->stageId == 0) return *entry;
    }
    throw Failure("no entry for the first stage");
  }

  // The first card of a role that is not in the party yet.
  static HeroInfoCtrl& CandidateOf(MajorType role) {
    for (Object* card : Screen::Named("DialogFormTeam/HeroInfoCtrl")) {
      auto* candidate = card->Get<HeroInfoCtrl>();
      if (!candidate->bSelected && candidate->hero->GetMajorData()->majorType == role) return *candidate;
    }
    throw Failure("no candidate of that role");
  }

  // The consumable slot on the card of a hero in the party.
  static Object& PackOf(const Hero& hero) {
    for (Object* card : Screen::Named("DialogFormTeam/HeroInfoCtrl")) {
      auto* shown = card->Get<HeroInfoCtrl>();
      if (!shown->bSelected || shown->hero.get() != &hero) continue;
      for (Object* slot : Screen::Where(
               [card](const Object& o) { return o.Get<EquipmentSlotCtrl>() && Screen::IsWithin(o, *card); })) {
        if (slot->Get<EquipmentSlotCtrl>()->equipType == Slot::kConsumable) return *slot;
      }
    }
    throw Failure("no pack on the card of " + hero.name);
  }
};

TEST_F(RoadTest, ANewTownIsBuiltByTouchSendsOutItsFirstPartyInventsAndWelcomesItsWardenBack) {
  Start();
  PassOpening();
  StepUntil([this] { return TopDialog() == "DialogConfirm"; }, 90);
  Tap("DialogConfirm/ClickYes");

  Follow("guide_town_1");
  Build("lvdian", Building::kInn);

  Follow("guide_town_2");
  Tap("building:mine");
  for (const char* producer : {Building::kMine, Building::kWood, Building::kCloth, Building::kFood}) {
    Raise(std::string("goBuildingBaseBar:") + producer, producer);
  }
  Close();

  Follow("guide_town_3");
  Build("workshop", Building::kWorkshop);

  Follow("guide_town_4");
  Build("grocery", Building::kGrocery);

  Follow("guide_town_5");
  Build("store", Building::kShop);
  Follow("guide_town_6");
  Follow("guide_town_7");

  // Bread for the four heroes' packs, and two more for the shop, once the producers have made enough.
  WaitUntil([] { return GameHelper::CheckProduce(kBread, kBatch); }, "the bread's materials came in");
  Tap("building:grocery");
  Tap("WorkLineItem");
  Choose(kBread);
  for (int more = 1; more < kBatch; ++more) Tap("AddNum:1");
  Tap("DialogSelectProduceNum/Confirm");
  const WorkLine& line = *Game().listProduceLinesGrocery.at(0);
  ASSERT_EQ(line.num, kBatch);
  Tap("StartWorkLine");
  Wait(GameHelper::GetProduceTime(kBread, kBatch) + 1);
  Tap("WorkLineItem");
  Tap("DialogGain/OK");
  EXPECT_EQ(GameHelper::GetEquipmentNum(kBread), kBatch);
  Close();

  Tap("building:store");
  Tap(StockTile(kBread));
  // The number starts at the most that a rack takes.
  const int most = std::min(kBatch, GameHelper::GetShopStackMax(GameHelper::GetBuildingLevel(Building::kShop)));
  for (int num = most; num > kSold; --num) Tap("ChangeNum:-1");
  Tap("DialogSelectNumber/Confirm");
  ASSERT_EQ(GameHelper::GetEquipmentNum(kBread), Team::kSize);
  const std::int64_t money = Game().money;
  WaitUntil([] { return Game().listShopSell.empty(); }, "the rack sold out");
  EXPECT_EQ(GameData::dictSellLog[kBread], kSold);
  EXPECT_GE(Game().money, money + kSold * EquipmentHelper::GetEquipmentData(kBread)->price);
  Close();

  // The stage list, as the tutorial's last word says, and a party of one of each role.
  Tap("ClickUI:stage");
  Tap(FirstStage());
  TapText(LangHelper::GetString("form_fight"));
  if (TopDialog() == "DialogGuide") Tap("DialogGuide/Hide");
  Tap("DialogFormTeam/FormTeam");
  StepUntil([] { return DialogFormTeam::main->state() == DialogFormTeam::FormState::choosing; });
  for (const MajorType role : {MajorType::tank, MajorType::healer, MajorType::melee, MajorType::range}) {
    Tap(CandidateOf(role).GetObject());
  }
  const auto party = DialogFormTeam::main->Party();
  ASSERT_TRUE(std::ranges::none_of(party, [](const auto& hero) { return !hero; }));

  // Each packs a loaf.
  for (const auto& hero : party) {
    Tap(PackOf(*hero));
    ASSERT_EQ(TopDialog(), "DialogChangeEquipment");
    Choose(kBread);
  }
  EXPECT_EQ(GameHelper::GetEquipmentNum(kBread), 0);

  Tap("DialogFormTeam/Go");
  if (TopDialog() == "DialogConfirm") Tap("DialogConfirm/ClickYes");  // A slot that nothing in storage fits.
  StepUntil([] { return Scene::ActiveName() == SceneName::kExpedition; });
  EXPECT_EQ(SceneTransfer::listHerosInTeam, party);
  for (const auto& hero : SceneTransfer::listHerosInTeam) {
    EXPECT_THAT(hero->listEquipments, testing::Contains(kBread)) << hero->name;
  }

  // The first stage, played out, opens the first inventions.
  for (int floor = 0; floor < 10 && !Battle().HasOutcome(); ++floor) {
    while (TopDialog() == "DialogGuide") Tap("DialogGuide/Hide");
    ClearFloor();
  }
  ASSERT_TRUE(Battle().bWin);
  CloseGain();
  CloseGain();
  StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
  Step();
  CloseNotices();

  WaitUntil([] { return GameHelper::CheckInvent(kTorch); }, "the torch's materials came in");
  Tap("building:workshop");
  Tap("WorkLineItem");
  Choose(kTorch);
  Tap("StartWorkLine");
  EXPECT_EQ(Game().listInventLines.at(0)->equitmentId, kTorch);
  Wait(GameHelper::GetInventTime(kTorch) + 1);
  Tap("WorkLineItem");
  Tap("DialogAlert/Hide");
  EXPECT_TRUE(GameHelper::IsEquipmentInvented(kTorch));
  Close();

  // Hours later the warden comes back, and hears what the inn took meanwhile.
  Skip(3 * 3600);
  Restart();
  PassOpening();
  StepUntil([this] { return TopDialog() == "DialogAlert"; });
  EXPECT_THAT(TextOf("DialogAlert"), testing::HasSubstr("离线期间获得"));
  EXPECT_TRUE(GameHelper::IsEquipmentInvented(kTorch));
}

// A tap on a card that the player cannot pay for does nothing: no message, and the picker stays open.
TEST_F(RoadTest, AnInventionThatCannotBePaidForIsIgnored) {
  StartTown(0);
  for (const char* id : {Building::kMine, Building::kWorkshop}) GameData::GetBuildingData(id)->level = 1;
  GameData::CheckAll();  // The workshop's lines come with its level.
  Step();
  CloseNotices();
  Tap("building:workshop");
  Tap("WorkLineItem");
  for (const std::int64_t money : {0, 1'000'000}) {
    Game().money = money;
    GameData::dictRes.clear();
    Choose(kTorch);
    Step(2);
    EXPECT_EQ(TopDialog(), "DialogSelectEquipmentDetail") << money;
  }
  EXPECT_EQ(Game().listInventLines.at(0)->equitmentId, "");
  EXPECT_EQ(Game().money, 1'000'000);
}

}  // namespace
