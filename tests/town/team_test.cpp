/*
 * Drives the stage list, the hiring of a party and the sweeps by taps, then checks the dialogs,
 * the game's data and what a saved game gives back. Most hiring tests start a town, open the
 * candidates of a stage through the fixture's HireCandidates and tap cards, which fill the slots
 * of the party held by DialogFormTeam::main. Sending the party out hands it to the expedition
 * through SceneTransfer. Where a step must be saved at once, the test reloads or restarts the game
 * without saving it first, so that only what the step itself wrote is found.
 */
#include <nlohmann/json.hpp>

#include "combat/scene_transfer.h"
#include "combat/stage.h"
#include "economy/game_data.h"
#include "economy/stage_rules.h"
#include "economy/storage.h"
#include "engine/frame_time.h"
#include "playtest/screen.h"
#include "shell/widgets/equipment_slot_ctrl.h"
#include "shell/widgets/hero_info_ctrl.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/util.h"
#include "town/equipment/equipment_card_list.h"
#include "town/stages/dialog_select_stage.h"
#include "town/stages/stage_button.h"
#include "town/stages/sweeps.h"
#include "town/team/dialog_change_equipment.h"
#include "town/team/dialog_form_team.h"
#include "town/team_fixture.h"

namespace {

TEST_F(TeamTest, APartyOfFourIsHiredEquippedAndSentOut) {
  StartEarlyTown();
  Game().fame = 10;
  Game().inbattle = true;  // A suspended expedition, which the new one replaces.
  HireCandidates(0);
  EXPECT_GE(Cards().size(), 8u);

  HeroInfoCtrl& tank = CardOf(MajorType::tank);
  Tap(tank.GetObject());
  // CardOf skips the cards already selected, and each tap moves on to the next empty slot, so the
  // three taps complete the party of four.
  for (const MajorType role : {MajorType::healer, MajorType::melee, MajorType::range}) Tap(CardOf(role).GetObject());
  ASSERT_TRUE(std::ranges::none_of(DialogFormTeam::main->Party(), [](const auto& hero) { return !hero; }));

  // The tank's first slot gets an item from storage.
  const std::string item = ItemFor(*tank.hero, 0);
  ASSERT_NE(item, "");
  // Two copies are stored so that the one left afterwards shows that equipping took exactly one.
  GameHelper::StoreEquipment(item, 2);
  // The first slot control found on the card is slot 0, the slot for which the item was chosen.
  Tap(*tank.GetObject().FindDescendant("EquipmentSlotCtrl"));
  EXPECT_EQ(TopDialog(), "DialogChangeEquipment");
  Tap("DialogChangeEquipment/goContainer/DialogSelectEquipmentDetailItem");
  EXPECT_EQ(TopDialog(), "DialogFormTeam");
  EXPECT_EQ(tank.hero->listEquipments.at(0), item);
  EXPECT_EQ(GameHelper::GetEquipmentNum(item), 1);

  // A copy, taken before the party leaves, to compare with what the expedition receives once the
  // town is gone.
  const auto party = DialogFormTeam::main->Party();
  Tap("DialogFormTeam/Go");
  Tap("ClickYes");  // Every hero's consumable slot is empty.
  Step(2);
  EXPECT_EQ(Scene::ActiveName(), SceneName::kExpedition);
  EXPECT_EQ(SceneTransfer::listHerosInTeam, party);
  EXPECT_EQ(SceneTransfer::stageId, 0);
  // The whole fame goes with the party: the 10 set above is carried along, and the town is left
  // with 0.
  EXPECT_EQ(SceneTransfer::fameChange, 10);
  EXPECT_EQ(Game().fame, 0);
  EXPECT_FALSE(Game().inbattle);
}

TEST_F(TeamTest, TheFirstStagesWantOneTankAndOneHealer) {
  StartEarlyTown();
  HireCandidates(0);
  int picked = 0;
  for (HeroInfoCtrl* card : Cards()) {
    // Passing over the healers gives a full party that is sure to lack one.
    if (picked < DialogFormTeam::kPartySize && !card->hero->Is(MajorType::healer)) {
      Tap(card->GetObject());
      ++picked;
    }
  }
  // With a slot still empty, the refusal below could have another cause than the missing healer.
  ASSERT_EQ(picked, DialogFormTeam::kPartySize);
  Tap("DialogFormTeam/Go");
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_advise_freshman_team")));
  // The advice holds the party back, so the town is still the active scene.
  EXPECT_EQ(Scene::ActiveName(), SceneName::kTown);
}

TEST_F(TeamTest, CandidatesFillTheSelectedSlotSwapAndLeave) {
  StartEarlyTown();
  HireCandidates(0);
  const std::vector<HeroInfoCtrl*> cards = Cards();
  // Kept as a reference, so each check below reads the slots as the latest tap left them.
  const auto& party = DialogFormTeam::main->Party();
  Tap(cards[0]->GetObject());
  Tap(cards[1]->GetObject());
  EXPECT_EQ(party[0], cards[0]->hero);
  EXPECT_EQ(party[1], cards[1]->hero);

  // The third slot is chosen next; a pick of the first slot's hero swaps the two.
  Tap(cards[0]->GetObject());
  // The hero moves from slot 0 to slot 2, and slot 0 takes what slot 2 held, which was nothing.
  EXPECT_EQ(party[2], cards[0]->hero);
  EXPECT_EQ(party[0], nullptr);

  // Tapping the highlighted portrait empties it.
  Tap(*Screen::Named("DialogFormTeam/goTeamContainer/HeroImageCtrl").at(2));
  EXPECT_EQ(party[2], nullptr);
}

TEST_F(TeamTest, ARerolledPartyMemberLeavesItsSlotAndGivesBackWhatItBorrowed) {
  StartEarlyTown();
  // Enough to pay for the reroll.
  Game().money = 1'000'000;
  HireCandidates(0);
  HeroInfoCtrl& card = *Cards().at(0);
  Tap(card.GetObject());
  const std::string item = ItemFor(*card.hero, 0);
  GameHelper::StoreEquipment(item, 1);
  // Equipping takes the single copy out of storage, so a count of 1 at the end can come only from
  // its return.
  card.SetEquip(item, 0);
  ASSERT_EQ(GameHelper::GetEquipmentNum(item), 0);
  const auto before = card.hero;

  // Read after the hiring, so that the difference below is the reroll's fee alone.
  const std::int64_t money = Game().money;
  // A hold of 1.2 seconds brings up the card's buttons, Refresh among them.
  Down(Reach(card.GetObject()));
  StepSeconds(1.2f);
  Up();
  Tap(*card.GetObject().FindDescendant("Refresh"));
  Tap("ClickYes");
  EXPECT_EQ(Game().money, money - GameHelper::GetFormTeamRefreshCost(0, 0));
  // The new hero takes the same place among the candidates, so the old one is compared by
  // position.
  EXPECT_NE(DialogFormTeam::main->Candidates().at(0), before);
  EXPECT_EQ(DialogFormTeam::main->Party().at(0), nullptr);
  EXPECT_EQ(GameHelper::GetEquipmentNum(item), 1);
}

TEST_F(TeamTest, ALongPressBringsUpTheCardsButtonsUnlessTheFingerDrags) {
  StartEarlyTown();
  HireCandidates(0);
  Object& card = Cards().at(0)->GetObject();
  Object& buttons = *card.FindDescendant("goButtons");
  const Vec2 point = Reach(card);

  Down(point);
  // The finger moves before the hold has lasted long enough. It then rests for 1.5 seconds, longer
  // than the 1.2 that suffice below, so only the drag can keep the buttons away.
  Move(point + Vec2{0, 40});
  StepSeconds(1.5f);
  Up();
  EXPECT_FALSE(buttons.IsActive());

  Down(point);
  StepSeconds(1.2f);
  Up();
  Step(2);
  EXPECT_TRUE(buttons.IsActive());
  EXPECT_FALSE(Cards().at(0)->bSelected);  // The click that ends a long press picks nobody.
}

TEST_F(TeamTest, LeavingTheEndlessStageRefundsHalfTheFeeAndSavesIt) {
  const int fee = OpenEndlessTeamForming();
  const auto money = static_cast<double>(Game().money);
  // The fee is paid by this tap, not on opening the dialog, so the money was read before it.
  Tap("DialogFormTeam/FormTeam");
  // The inn earns a little meanwhile.
  constexpr double kEarned = 200;
  EXPECT_NEAR(Game().money, money - fee, kEarned);
  Tap("DialogFormTeam/AskHide");
  Tap("ClickYes");
  EXPECT_EQ(TopDialog(), "DialogAlert");
  EXPECT_TRUE(DialogSelectStage::main->IsActive());
  Reload();
  // Half is rounded down: of a fee of 101, 50 would come back and 51 stay spent. Nothing was saved
  // by hand, so the refund must have saved itself.
  EXPECT_NEAR(Game().money, money - fee + fee / 2, kEarned);
}

TEST_F(TeamTest, ChangingEquipmentRestoresTheFrameRateHoweverTheListCloses) {
  StartLateTown();
  HireCandidates(39);
  HeroInfoCtrl& card = *Cards().at(0);
  Tap(card.GetObject());
  const auto major = card.hero->GetMajorData();
  // Far more than a screenful of items that fit the first slot.
  int stored = 0;
  for (const std::string& id : EquipmentHelper::GetAllEquipmentId()) {
    const auto item = EquipmentHelper::GetEquipmentData(id);
    if (item->equipmentType != major->listEquipmentSlots.at(0) || item->levelNeed > card.hero->level) continue;
    // Three qualities of one item are three entries in the list, hence the 3 added to the count.
    for (const std::string& quality : {id, id + "-1", id + "-2"}) GameHelper::StoreEquipment(quality, 1);
    stored += 3;
  }
  // With more than a screenful, the list still has rows to add after it opens, and the closings
  // below interrupt that work.
  ASSERT_GT(stored, EquipmentCardList::kScreenful);

  Tap(*card.GetObject().FindDescendant("EquipmentSlotCtrl"));
  // The first rows are there at once.
  EXPECT_GE(Screen::Named("DialogChangeEquipment/goContainer/DialogSelectEquipmentDetailItem").size(),
            std::size_t{EquipmentCardList::kScreenful});
  Tap("DialogChangeEquipment/Hide1");
  EXPECT_EQ(Time::TargetFrameRate(), Time::kNormalFrameRate);
  EXPECT_TRUE(DialogFormTeam::main->IsActive());

  Tap(*card.GetObject().FindDescendant("EquipmentSlotCtrl"));
  // This time the list is closed from outside, not by its own button, and must restore the frame
  // rate all the same.
  Dialog::HideAllDialogs();
  EXPECT_EQ(Time::TargetFrameRate(), Time::kNormalFrameRate);
}

TEST_F(TeamTest, DeletingTheSaveWhileHiringLeavesNoPanelOfTheOldGame) {
  StartLateTown();
  HireCandidates(39);
  Tap("ShowOption");
  Tap("DeleteSave");
  Tap("ClickYes");
  // Deleting the save must take down both the hiring dialog and the stage list behind it, cards
  // included.
  EXPECT_FALSE(DialogFormTeam::main->isShow);
  EXPECT_FALSE(DialogSelectStage::main->isShow);
  EXPECT_TRUE(Screen::Named("HeroInfoCtrl").empty());

  // The tabs answer again, on the new game.
  Tap("ClickUI:stage");
  // The new game has no shop yet, so the answer is the notice that one is needed.
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_require_shop_leve1")));
}

TEST_F(TeamTest, ASweepKilledAtAnyOfItsStepsIsFoundAsThatStepLeftIt) {
  StartLateTown();
  ChooseForStage(30, "quick");
  Tap("DialogSelectNumber/Confirm");
  // Kill starts the game again from its files, so the sweep found next was saved when it was
  // confirmed.
  Kill();
  ASSERT_EQ(Game().listFarmStatus.size(), 1u);
  EXPECT_EQ(Game().listFarmStatus[0]->stageId, 30);
  EXPECT_EQ(Game().listFarmStatus[0]->timeTotal, GameHelper::GetFarmTime(30));

  // Read after the restart, so that the fall in tickets below belongs to the speed-up alone.
  const int tickets = Game().moneyAdv;
  Tap("ClickUI:stage");
  Tap(*StageEntry(30).FindDescendant("SpeedUp"));
  // Pays with tickets and finishes the sweep: its speed-up button goes, and the entry says that it
  // is done.
  Tap("DialogSpeedUp/Click3");
  Step(2);
  EXPECT_FALSE(StageEntry(30).FindDescendant("SpeedUp")->IsActive());
  EXPECT_TRUE(Shows(LangHelper::GetString("quick_finish")));
  Kill();
  EXPECT_LT(Game().moneyAdv, tickets);
  EXPECT_GT(Game().listFarmStatus.at(0)->timeReduce, 0);

  // Killed while the gain dialog shows the take: the take is stored and the sweep is gone.
  const DictDouble before = GameData::dictRes;
  Tap("ClickUI:stage");
  // A tap on a finished sweep collects it and opens the gain dialog.
  Tap(StageEntry(30));
  EXPECT_EQ(TopDialog(), "DialogGain");
  // Copied while the gain dialog is still open; that it differs from before shows that the take is
  // stored without waiting for the dialog to close.
  const DictDouble collected = GameData::dictRes;
  ASSERT_NE(collected, before);
  Kill();
  EXPECT_TRUE(Game().listFarmStatus.empty());
  for (const auto& [id, amount] : collected) {
    // The town goes on making its base materials and ideas meanwhile.
    if (GameHelper::IsBaseRes(id) || id == Res::kInspiration) {
      EXPECT_GE(ValueOr(GameData::dictRes, id), amount) << id;
    } else {
      EXPECT_EQ(ValueOr(GameData::dictRes, id), amount) << id;
    }
  }
}

TEST_F(TeamTest, AClearBoughtWithTicketsIsSavedAtOnce) {
  StartLateTown();  // Stage 38 cleared.
  // Filled first, so that the 0 found after the clear shows that buying it spends the fame.
  Game().fame = GameHelper::GetFameMax();
  const int tickets = Game().moneyAdv;
  Tap("ClickUI:stage");
  Tap(StageEntry(39));
  // The second option of the stage's menu is the clear paid for with tickets.
  Tap(*Screen::Named("DialogSelect/DialogSelectItem").at(1));
  Tap("ClickYes");
  Reload();
  EXPECT_EQ(Game().stageDone, 39);
  EXPECT_EQ(Game().fame, 0);
  EXPECT_EQ(Game().moneyAdv, tickets - GameHelper::GetMoneyAdvNeedForKaihuangAuto(39));
}

TEST_F(TeamTest, NoFloorIsCurrentInTheTown) {
  // Stands in for a floor left over from an expedition; starting the town must let go of it.
  auto floor = std::make_shared<Stage>();
  floor->listPlayerStageWords = {"暴击-3"};
  Stage::currentStage = floor;
  StartTown();
  EXPECT_EQ(Stage::currentStage, nullptr);
}

TEST_F(TeamTest, TheStageListOpensOnTheNextChapterWithItsTenStagesAtOnce) {
  StartLateTown();  // Stage 38 cleared.
  Tap("ClickUI:stage");
  const std::vector<Object*> entries = Screen::Named("DialogSelectStage/StageButton");
  ASSERT_EQ(entries.size(), 10u);
  // Stage ids count from 0 in chapters of ten. With 38 cleared the next stage is 39, so the list
  // opens on 30 to 39.
  EXPECT_EQ(entries.front()->Get<StageButton>()->stageId, 30);
  // A touch point means that the first entry can be tapped without scrolling to it.
  EXPECT_TRUE(Screen::TouchPoint(*entries.front()).has_value());
  EXPECT_TRUE(Has("SwitchPage"));

  Tap("SwitchPage");
  // The other page holds a single entry, the endless stage.
  ASSERT_EQ(Screen::Named("DialogSelectStage/StageButton").size(), 1u);
  EXPECT_TRUE(Shows(LangHelper::GetString("vorlax_hub")));
}

TEST_F(TeamTest, TheStageListStaysClosedWithoutAShop) {
  StartTown();
  Tap("ClickUI:stage");
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_require_shop_leve1")));
  EXPECT_EQ(TopDialog(), "DialogAlert");
}

TEST_F(TeamTest, ASweepsTakeCountsEveryRunAndGivesEachBlueprintOnce) {
  StartLateTown();
  FarmStatus sweep;
  sweep.times = 2;
  sweep.stageId = 35;
  // RollLoot works on the sweep it is given and must use up this offset, leaving it at 0.
  sweep.dropOffset = 5;
  const std::optional<DictInt> loot = Sweeps::RollLoot(sweep);
  ASSERT_TRUE(loot.has_value());
  EXPECT_EQ(sweep.dropOffset, 0);
  for (const auto& [id, count] : *loot) {
    // With two runs the counts come out even, since each drop is counted once per run.
    EXPECT_EQ(count % 2, 0) << id;
    if (Res::IsBlueprint(id)) {
      // One blueprint of a kind per run at most, so no more than 2 for the two runs.
      EXPECT_LE(count, 2) << id;
    }
  }

  // A stage that the table lacks gives nothing, and says so.
  ExpectProblem("计算掉落失败");
  sweep.stageId = 12345;
  // An unknown stage gives no value at all, which a caller can tell apart from a sweep that found
  // nothing.
  EXPECT_FALSE(Sweeps::RollLoot(sweep).has_value());
}

}  // namespace
